#pragma once
// korv nova: creates a declaration with the rules and messages of the screen
// "Nova Declaração". Messages go to standard error; on success standard
// output gets the declaration's id, a tab and "criada" or "existente".
#include <filesystem>
#include <iosfwd>
#include <string>

namespace korv {

struct OpcoesNova {
  std::string cnpj;
  std::string mes;       // AAAAMM
  std::string situacao;  // empty or "0": none
  std::string evento;    // DDMMAAAA
  bool copiar = false;   // take the company data over from its latest declaration

  bool especial() const { return !situacao.empty() && situacao != "0"; }
};

// Throws ErroPasta when the folder cannot be used.
int Nova(const std::filesystem::path& pasta, const OpcoesNova& opcoes, std::ostream& saida, std::ostream& erros);

}  // namespace korv
