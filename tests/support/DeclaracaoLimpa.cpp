/*
 * Builds the columns of a fully filled declaration and of its representatives, then inserts both
 * rows. Caller columns replace defaults of the same name or are appended. The
 * REPRESENTANTE_RESPONSAVEL row is linked through the new declaration's id. Unlike
 * AmbienteTeste::insereDeclaracao, this does not make the declaration current.
 */
#include "tests/support/DeclaracaoLimpa.h"

#include <algorithm>

#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

Colunas ColunasDeclaracaoLimpa(const std::string& cnpj, const std::string& mofg) {
  // The period ends on day 31 whatever the month, so "201902" gives "3102". insereDeclaracao uses
  // the month's real last day instead.
  return {{"Nu_CNPJ", cnpj},
          {"In_mofg", mofg},
          {"Da_Periodo_Inicial", "01"},
          {"Da_Periodo_Final", "31" + mofg.substr(4, 2)},
          {"No_Nome_Empresarial", "ACME LTDA"},
          {"No_Logradouro", "Rua das Flores"},
          {"No_Municipio", "Brasília"},
          {"Co_UF_Logradouro", "DF"},
          {"Nu_CEP_UF_Logradouro", "70000000"},
          {"In_Qualificacao", "07"},
          {"In_Forma_Tributacao", "2"},
          {"In_Regime_Apuracao_PisPasep_Cofins", "0"},
          {"In_Situacao_PJ_Mes_Decla", "4"},
          {"In_Variacoes_Monetarias", "4"}};
}

Colunas ColunasRepresentantesLimpos() {
  return {{"Nu_CPF_Representante", "11144477735"},
          {"No_Representante", "JOSE DA SILVA"},
          {"Nu_CPF_Responsavel", "52998224725"},
          {"No_Responsavel", "MARIA SOUZA"}};
}

std::int64_t InsereDeclaracaoLimpa(Database& db, const std::string& cnpj, const std::string& mofg,
                                   const Colunas& outras) {
  auto colunas = ColunasDeclaracaoLimpa(cnpj, mofg);
  for (const auto& c : outras) {
    const auto mesma = std::find_if(colunas.begin(), colunas.end(), [&](const auto& b) { return b.first == c.first; });
    if (mesma != colunas.end())
      mesma->second = c.second;
    else
      colunas.push_back(c);
  }
  const auto id = Insere(db, "DECLARACAO", colunas);
  auto representantes = ColunasRepresentantesLimpos();
  // The id exists only after the declaration is inserted, so the representatives are added second.
  representantes.emplace_back("Id_Declaracao", id);
  Insere(db, "REPRESENTANTE_RESPONSAVEL", representantes);
  return id;
}

}  // namespace korv::teste
