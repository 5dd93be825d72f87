/*
 * Builds declarations for the write-flow tests: a clean declaration with the given name, CNPJ and
 * month, then changed so the verification finds the requested pendency level.
 */
#include "tests/gravacao/DeclaracoesGravacao.h"

#include "tests/support/DeclaracaoLimpa.h"

namespace korv::teste {

std::int64_t InsereParaGravar(Database& db, Pendencias pendencias, const std::string& cnpj, const std::string& nome,
                              const std::string& mofg, const Colunas& outras) {
  // The company name comes first, and any extra columns from the caller are appended after it.
  Colunas colunas{{"No_Nome_Empresarial", nome}};
  colunas.insert(colunas.end(), outras.begin(), outras.end());
  const auto id = InsereDeclaracaoLimpa(db, cnpj, mofg, colunas);
  // Without its representatives the declaration has errors.
  if (pendencias == Pendencias::Erros)
    db.execute("DELETE FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {id});
  // Two debits of one revenue code in different months: a warning.
  if (pendencias == Pendencias::SoAvisos)
    for (const auto& [mes, pa] : {std::pair{"02", "Fevereiro/2024"}, std::pair{"01", "Janeiro/2024"}})
      Insere(db, "DEBITO",
             {{"Id_Declaracao", id},
              {"In_Tipo", "1"},
              {"In_Grupo_Tributo", "02"},
              {"Co_Receita", "056101"},
              {"In_Periodicidade", "M"},
              {"In_Mes_Apuracao", mes},
              {"In_Ano_Apuracao", "2024"},
              {"No_Pa", pa},
              {"Va_Debito", V("100,00")}});
  // Nenhuma changes nothing, so the clean declaration is returned as built.
  return id;
}

}  // namespace korv::teste
