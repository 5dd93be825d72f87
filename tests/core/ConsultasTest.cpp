/*
 * Checks the reference look-ups against rows SetUp puts in place: months with their quarters, two
 * qualifications, two special situations and two tax groups. Each test calls the Consultas
 * functions on the fixture database and compares text, so changes in the shipped reference rows
 * cannot hide a fault in a look-up. Process types and declarations are added by the tests that
 * need them.
 */
#include <gtest/gtest.h>

#include "core/consultas/Consultas.h"
#include "core/consultas/ListasReferencia.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// Known reference rows, so the look-ups are tested apart from the shipped content.
class ConsultasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& db = b.db();
    db.execute("DELETE FROM CB_PAMES");
    const char* meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                           "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Each month row gets its two-digit code, its name and its quarter (m + 2) / 3. For example, m
    // = 5 gives 7 / 3 = 2, and m = 12 gives 14 / 3 = 4.
    for (int m = 1; m <= 12; ++m)
      db.execute("INSERT INTO CB_PAMES VALUES (?, ?, ?, '30')",
                 {fmt(m), meses[m - 1], std::to_string((m + 2) / 3)});
    db.execute("DELETE FROM CB_QUALIFICACAO");
    db.execute("INSERT INTO CB_QUALIFICACAO VALUES ('07', 'Pessoa jurídica em geral', '01')");
    db.execute("INSERT INTO CB_QUALIFICACAO VALUES ('01', 'Banco', '02')");
    db.execute("DELETE FROM CB_SITUACAO");
    db.execute("INSERT INTO CB_SITUACAO VALUES ('0', 'Normal', 'NORMAL')");
    db.execute("INSERT INTO CB_SITUACAO VALUES ('1', 'Extinção', 'EXTINCAO')");
    db.execute("DELETE FROM TRIBUTO_GRUPO");
    db.execute("INSERT INTO TRIBUTO_GRUPO VALUES ('01', 'IRPJ', 'Imposto de Renda Pessoa Jurídica')");
    db.execute("INSERT INTO TRIBUTO_GRUPO VALUES ('10', 'RET/PAGAMENTO UNIFICADO', 'RET/Pagamento Unificado de Tributos')");
  }
  // Pads to two digits: 8 becomes "08", and 11 stays "11".
  static std::string fmt(int m) { return (m < 10 ? "0" : "") + std::to_string(m); }
  teste::BancoTeste b;
};

TEST_F(ConsultasTest, QualificationOutsideTheTableIsReadAsTheGeneralOne) {
  // An unknown code and an empty code both fall back to the name of code "07".
  EXPECT_EQ(NomeQualificacao(b.db(), "99"), "Pessoa jurídica em geral");
  EXPECT_EQ(NomeQualificacao(b.db(), ""), "Pessoa jurídica em geral");
  EXPECT_EQ(NomeQualificacao(b.db(), "01"), "Banco");
}

TEST_F(ConsultasTest, SpecialSituationOutsideZeroToSixIsEmpty) {
  // The code is trimmed, so " 1 " finds "1". Tela picks the display name and Arquivo the
  // upper-case file name.
  EXPECT_EQ(SituacaoEspecial(b.db(), " 1 ", EscolhaSituacao::Tela), "Extinção");
  EXPECT_EQ(SituacaoEspecial(b.db(), "1", EscolhaSituacao::Arquivo), "EXTINCAO");
  // Codes outside the table, negative numbers, empty text and non-digits all read as empty.
  for (const char* fora : {"7", "-1", "", "x"}) {
    SCOPED_TRACE(fora);
    EXPECT_EQ(SituacaoEspecial(b.db(), fora, EscolhaSituacao::Tela), "");
  }
}

TEST_F(ConsultasTest, TaxGroupLookUpModes) {
  auto& db = b.db();
  EXPECT_EQ(GrupoTributo(db, ModoGrupo::CodigoCurto, "01", "", ""), "IRPJ");
  EXPECT_EQ(GrupoTributo(db, ModoGrupo::Grupo, "", "IRPJ", ""), "01");
  EXPECT_EQ(GrupoTributo(db, ModoGrupo::Nome, "10", "", ""), "RET/Pagamento Unificado de Tributos");
  // NomeECodigo joins the long name and the short name with " - " for group 01. Group 10 expects
  // only its short name.
  EXPECT_EQ(GrupoTributo(db, ModoGrupo::NomeECodigo, "01", "", ""), "Imposto de Renda Pessoa Jurídica - IRPJ");
  EXPECT_EQ(GrupoTributo(db, ModoGrupo::NomeECodigo, "10", "", ""), "RET/PAGAMENTO UNIFICADO");
  // An empty code yields empty text.
  EXPECT_EQ(GrupoTributo(db, ModoGrupo::CodigoCurto, "", "", ""), "");
}

TEST_F(ConsultasTest, MonthAndQuarterTexts) {
  auto& db = b.db();
  // true gives the full month name in upper case, and false gives three letters.
  EXPECT_EQ(FormataMesAno(db, "201408", true), "AGOSTO 2014");
  EXPECT_EQ(FormataMesAno(db, "201403", false), "MAR 2014");
  // Month 13 has no row, so only the space and the year remain.
  EXPECT_EQ(FormataMesAno(db, "201413", true), " 2014");
  // The look-up returns a month name for a date in the current year, and adds "do próximo ano"
  // when the month falls in the next year.
  EXPECT_EQ(MesAposProximoTrimestre(db, "202502"), "Junho");
  EXPECT_EQ(MesAposProximoTrimestre(db, "202511"), "Março do próximo ano");
}

TEST_F(ConsultasTest, RetornaCampoBindsItsValues) {
  auto& db = b.db();
  EXPECT_EQ(RetornaCampo(db, "CB_SITUACAO", "In_Situacao = ?", {"1"}, "No_Situacao"), "Extinção");
  // The value is bound, not pasted into the SQL, so the quote trick matches no row and gives "".
  EXPECT_EQ(RetornaCampo(db, "CB_SITUACAO", "In_Situacao = ?", {"1' OR '1'='1"}, "No_Situacao"), "");
  EXPECT_EQ(RetornaCampo(db, "CB_SITUACAO", "In_Situacao = ?", {"9"}, "No_Situacao"), "");
}

TEST_F(ConsultasTest, ListsComeInTheirOrders) {
  auto& db = b.db();
  // Qualification "07" comes first, even though it was inserted before "01".
  const auto qualificacoes = CarregaLista(db, "CB_QUALIFICACAO");
  ASSERT_EQ(qualificacoes.size(), 2u);
  EXPECT_EQ(qualificacoes[0].text("In_Qualificacao"), "07");
  // A row with code '00' is counted only when the fifth argument is false: 12 rows against 13.
  db.execute("INSERT INTO CB_PAMES VALUES ('00', '', '', '')");
  EXPECT_EQ(CarregaLista(db, "CB_PAMES", {}, {}, true).size(), 12u);
  EXPECT_EQ(CarregaLista(db, "CB_PAMES").size(), 13u);
  EXPECT_EQ(CarregaLista(db, "CB_SITUACAO", " WHERE In_Situacao = ?", {"1"}).size(), 1u);
  const auto situacoes = ListaSituacoes(db, true);
  ASSERT_EQ(situacoes.size(), 2u);
  // Situation values come padded to two digits, so "1" is listed as "01".
  EXPECT_EQ(situacoes[1].valor, "01");
  EXPECT_EQ(situacoes[1].texto, "Extinção");
}

TEST_F(ConsultasTest, ProcessTypeListsFilterByKind) {
  auto& db = b.db();
  db.execute("DELETE FROM CB_TIPO_PROCESSO");
  // Six process types, 0 to 5, each with a third column of 9 - t.
  for (int t = 0; t <= 5; ++t)
    db.execute("INSERT INTO CB_TIPO_PROCESSO VALUES (?, ?, ?)",
               {std::to_string(t), "Tipo " + std::to_string(t), std::to_string(9 - t)});
  const auto tipos = [&](int lista) {
    std::string out;
    for (const auto& r : ListaTiposProcesso(db, lista)) out += r.text("In_Tipo");
    return out;
  };
  // Each list number selects its own subset and order, spelled here by In_Tipo. List 0 gives all
  // six, from 5 down to 0.
  EXPECT_EQ(tipos(1), "12345");
  EXPECT_EQ(tipos(2), "1235");
  EXPECT_EQ(tipos(3), "4310");
  EXPECT_EQ(tipos(4), "135");
  EXPECT_EQ(tipos(5), "510");
  EXPECT_EQ(tipos(0), "543210");
}

TEST_F(ConsultasTest, CreditSumsAreExact) {
  auto& db = b.db();
  db.execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg) VALUES ('11222333000181', '202501')");
  const auto decl = db.lastInsertId();
  db.execute("INSERT INTO DEBITO (Id_Declaracao, In_Grupo_Tributo) VALUES (?, '01')", {decl});
  const auto debito = db.lastInsertId();
  db.execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Va_Principal, Va_Multa) VALUES (?, 1, 2)", {debito});
  // A principal of 10^15 units plus 1 and 2 from the first row must sum to exactly
  // 1000000000000003 units.
  db.execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Va_Principal) VALUES (?, 1000000000000000)", {debito});
  EXPECT_EQ(SomaPorDebito(db, "PAGAMENTO_COM_DARF", {"Va_Principal", "Va_Multa"}, debito).units(),
            1000000000000003);
  // A debit with no rows sums to an empty Money.
  EXPECT_EQ(SomaPorDebito(db, "PAGAMENTO_COM_DARF", {"Va_Juros"}, 999), Money());
}

TEST_F(ConsultasTest, DeclarationListColumnsAndIdentification) {
  auto& db = b.db();
  db.execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, No_Nome_Empresarial, In_Situacao_Especial, Da_Evento, "
             "In_Retificadora) VALUES ('11222333000181', '202508', 'ACME LTDA', '1', '20250815', 1)");
  const auto row = db.first("SELECT * FROM DECLARACAO");
  const auto c = ColunasDaDeclaracao(db, *row);
  // The 14-digit CNPJ gets its dots, slash and dash, and '202508' reads as "AGO 2025".
  EXPECT_EQ(c.cnpj, "11.222.333/0001-81");
  EXPECT_EQ(c.mesAno, "AGO 2025");
  EXPECT_EQ(c.situacao, "Extinção");
  EXPECT_EQ(c.dataEvento, "15/08/2025");
  EXPECT_EQ(c.tipo, "Retificadora");

  db.execute("UPDATE DECLARACAO SET In_Situacao_Especial = '5', Da_Evento = '00000000'");
  const auto semNome = ColunasDaDeclaracao(db, *db.first("SELECT * FROM DECLARACAO"));
  // Situation '5' has no row in SetUp, so its raw code is shown. A date of all zeros shows as
  // empty.
  EXPECT_EQ(semNome.situacao, "5");
  EXPECT_EQ(semNome.dataEvento, "");

  // The CNPJ is followed by 27 spaces and then the month. The date appears only when it is not all
  // zeros, as the second call shows.
  EXPECT_EQ(IdentificaDeclaracao(db, "11222333000181", "ACME LTDA", "202508", "1", "20250815", false),
            "Nome Empresarial: \r\nACME LTDA\r\nCNPJ: 11.222.333/0001-81" + std::string(27, ' ') +
                "Mês/Ano: AGO 2025\r\nSituação: Extinção   Data: 15/08/2025\r\nTipo: Original\r\n");
  EXPECT_EQ(IdentificaDeclaracao(db, "11222333000181", "X", "202508", "0", "00000000", true),
            "Nome Empresarial: \r\nX\r\nCNPJ: 11.222.333/0001-81" + std::string(27, ' ') +
                "Mês/Ano: AGO 2025\r\nSituação: Normal\r\nTipo: Retificadora\r\n");
}

}  // namespace
}  // namespace korv
