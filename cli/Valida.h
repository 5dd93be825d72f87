#pragma once
// korv valida TIPO [--cnpj N] [VALOR…]: one line per value, the value, a tab
// and the result.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korv {

// The validator for a type name, given the declarant's CNPJ where the type
// needs it; nullopt for an unknown type.
std::optional<std::function<std::string(const std::string&)>> ValidadorDoTipo(const std::string& tipo,
                                                                             const std::string& cnpj);
std::vector<std::string> TiposValidaveis();

// Runs the verb over the arguments after "valida"; values come from `entrada`
// (one per line) when none are given. Returns the exit code.
int Valida(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& saida,
           std::ostream& erros);

}  // namespace korv
