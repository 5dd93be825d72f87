#pragma once
// The extra identification some groups' debits carry (establishment,
// incorporation, CEI) as lists, titles and labels show it.
#include <string>
#include <string_view>

namespace korv {

// A value of six digits completes the declarant's eight-digit root; any
// other value is taken as it is.
std::string CnpjCompleto(std::string_view valor, std::string_view cnpjDeclarante);

// The stored identification of a debit of `grupo`, masked: the
// establishment (groups 03, 09) and the incorporation (group 10) as a whole
// CNPJ, the CEI (group 13) with its mask; empty for the other groups and
// when none is stored.
std::string IdentificacaoExibida(std::string_view grupo, std::string_view estabelecimento,
                                 std::string_view incorporacao, std::string_view cnpjDeclarante);

}  // namespace korv
