/*
 * Builds the known data set the revenue-code table tests run against. PreparaTabela empties the
 * four lookup and code tables and then inserts 13 groups, three debit kinds, four periodicities
 * with a display order, and eight revenue codes across groups 01, 02 and 13. It also adds one
 * declaration with one debit that refers to 022002. CodigosGrupo supplies the group short codes by
 * index, as the table is given them at construction.
 */
#include "tests/tributos/TabelaTeste.h"

namespace korv::teste {

void PreparaTabela(Database& db) {
  // Only these four tables are emptied. DECLARACAO and DEBITO receive inserts further down without
  // being cleared here.
  for (const char* tabela : {"TRIBUTO", "TRIBUTO_GRUPO", "CB_TIPO_DEBITO", "CB_PERIODICIDADE"})
    db.execute(std::string("DELETE FROM ") + tabela);

  const char* grupos[][3] = {
      {"01", "IRPJ", "Imposto sobre a Renda da Pessoa Jurídica"},
      {"02", "IRRF", "Imposto sobre a Renda Retido na Fonte"},
      {"03", "IPI", "Imposto sobre Produtos Industrializados"},
      {"04", "IOF", "Imposto sobre Operações Financeiras"},
      {"05", "CSLL", "Contribuição Social sobre o Lucro Líquido"},
      {"06", "PIS/PASEP", "PIS/PASEP"},
      {"07", "COFINS", "Contribuição para o Financiamento da Seguridade Social"},
      {"08", "CPMF", "Contribuição Provisória sobre Movimentação Financeira"},
      {"09", "CIDE", "Contribuição de Intervenção no Domínio Econômico"},
      {"10", "RET", "RET/Pagamento Unificado de Tributos"},
      {"11", "CSRF", "Contribuições Sociais Retidas na Fonte"},
      {"12", "COSIRF", "Contribuições Sociais e IR Retidos na Fonte"},
      {"13", "CP", "Contribuições Previdenciárias"},
  };
  for (const auto& g : grupos)
    db.execute("INSERT INTO TRIBUTO_GRUPO (In_Grupo_Tributo, Co_Grupo_Tributo, No_Grupo_Tributo) VALUES (?, ?, ?)",
               {g[0], g[1], g[2]});

  // Structured bindings over pairs of C strings. Co_Tipo_Debito holds "0", "1" and "2", in the
  // order the kind list is later expected.
  for (const auto& [codigo, nome] : {std::pair{"0", "Não"}, {"1", "SCP"}, {"2", "INC"}})
    db.execute("INSERT INTO CB_TIPO_DEBITO (Co_Tipo_Debito, No_Tipo_Debito) VALUES (?, ?)", {codigo, nome});

  // In_Ordem is stored as two-digit text, and the rows are inserted out of that order, so a list
  // sorted by In_Ordem reads D, M, T, A and differs from the insertion order.
  const char* periodicidades[][3] = {
      {"A", "Anual", "10"}, {"M", "Mensal", "02"}, {"D", "Diário", "01"}, {"T", "Trimestral", "03"}};
  for (const auto& p : periodicidades)
    db.execute("INSERT INTO CB_PERIODICIDADE (In_Periodicidade, No_Periodicidade, In_Ordem) VALUES (?, ?, ?)",
               {p[0], p[1], p[2]});

  const char* tributos[][6] = {
      // Co_Receita, group, name, periodicity, kind, QEL
      {"208901", "01", "IRPJ - Lucro real", "T", "0", "3"},
      {"022001", "01", "IRPJ - Estimativa mensal", "M", "0", "2"},
      {"022002", "01", "Código do usuário em uso", "M", "1", "1"},
      {"022003", "01", "Código do usuário livre", "A", "2", "1"},
      {"236201", "01", "Classificação desconhecida", "M", "0", "9"},
      {"056101", "02", "IRRF - Trabalho assalariado", "M", "0", "2"},
      {"298501", "13", "CP - Código fixo", "M", "0", "3"},
      {"217201", "13", "CP - Código do usuário", "M", "0", "1"},
  };
  // Co_Grupo_Tributo is inserted blank, so any write that fills it in, such as "IRPJ" after a QEL
  // 1 alteration, can be seen.
  for (const auto& t : tributos)
    db.execute(
        "INSERT INTO TRIBUTO (Co_Receita, In_Grupo_Tributo, Co_Grupo_Tributo, No_Receita, In_Periodicidade, "
        "In_Debito_SCP, In_QEL) VALUES (?, ?, '', ?, ?, ?, ?)",
        {t[0], t[1], t[2], t[3], t[4], t[5]});

  db.execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg) VALUES ('11222333000181', '202401')");
  // lastInsertId must be read straight after the DECLARACAO insert, so that the debit belongs to
  // that declaration. The debit is what makes 022002 impossible to delete.
  db.execute(
      "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita) VALUES (?, '1', '01', '022002')",
      {db.lastInsertId()});
}

// Index i holds the short code of group i, so index 1 gives "IRPJ  " for group "01" and index 13
// gives "CP" for group "13".
std::vector<std::string> CodigosGrupo() {
  return {"",       "IRPJ  ", "IRRF", "IPI", "IOF",  "CSLL",   "PIS/PASEP",
          "COFINS", "CPMF",   "CIDE", "RET", "CSRF", "COSIRF", "CP"};
}

}  // namespace korv::teste
