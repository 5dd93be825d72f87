#include "tests/gravacao/DeclaracoesGravacao.h"

#include <algorithm>

namespace korv::teste {

std::int64_t InsereParaGravar(Database& db, Pendencias pendencias, const std::string& cnpj, const std::string& nome,
                              const std::string& mofg, const Colunas& outras) {
  Colunas colunas{{"Nu_CNPJ", cnpj},
                  {"In_mofg", mofg},
                  {"Da_Periodo_Inicial", "01"},
                  {"Da_Periodo_Final", "31" + mofg.substr(4, 2)},
                  {"No_Nome_Empresarial", nome},
                  {"No_Logradouro", "Rua das Flores"},
                  {"No_Municipio", "Brasília"},
                  {"Co_UF_Logradouro", "DF"},
                  {"Nu_CEP_UF_Logradouro", "70000000"},
                  {"In_Qualificacao", "07"},
                  {"In_Forma_Tributacao", "2"},
                  {"In_Regime_Apuracao_PisPasep_Cofins", "0"},
                  {"In_Situacao_PJ_Mes_Decla", "4"},
                  {"In_Variacoes_Monetarias", "4"}};
  for (const auto& c : outras) {
    const auto mesma = std::find_if(colunas.begin(), colunas.end(), [&](const auto& b) { return b.first == c.first; });
    if (mesma != colunas.end()) mesma->second = c.second;
    else colunas.push_back(c);
  }
  const auto id = Insere(db, "DECLARACAO", colunas);
  // Without its representatives the declaration has errors.
  if (pendencias != Pendencias::Erros)
    Insere(db, "REPRESENTANTE_RESPONSAVEL",
           {{"Id_Declaracao", id},
            {"Nu_CPF_Representante", "11144477735"},
            {"No_Representante", "JOSE DA SILVA"},
            {"Nu_CPF_Responsavel", "52998224725"},
            {"No_Responsavel", "MARIA SOUZA"}});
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
  return id;
}

}  // namespace korv::teste
