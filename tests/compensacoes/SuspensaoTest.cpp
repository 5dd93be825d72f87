/*
 * Drives the suspension part through one MolduraCredito per test, built in the fixture's
 * constructor. The motive decides what opens: the judicial fields (process, court, municipality,
 * state), the deposit fields and the with-deposit tick. The tests check how changing the motive
 * resets those fields, the checks made when a field is left, the codes and focus from ok, the
 * stored row, and the debit total.
 */
#include <gtest/gtest.h>

#include <memory>

#include "debits/compensacoes/ParteSuspensao.h"
#include "debits/creditos/MolduraCredito.h"
#include "tests/compensacoes/AmbienteCompensacoes.h"

namespace korv {
namespace {

using teste::V;
using Campo = ParteSuspensao::Campo;

constexpr Campo kJudicial[] = {Campo::Processo, Campo::Vara, Campo::Municipio, Campo::UF};
constexpr Campo kDeposito[] = {Campo::Deposito,   Campo::Periodo,   Campo::Depositante, Campo::Receita,
                               Campo::Vencimento, Campo::Principal, Campo::Multa,       Campo::Juros};

class SuspensaoTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: `a` before `m`, so ambiente() is called on a built
  // fixture, and `parte` after `m`, so it binds to the part `m` holds.
  SuspensaoTest()
      : m(a.ambiente(), std::make_unique<ParteSuspensao>(a.ambiente())),
        parte(static_cast<ParteSuspensao&>(m.parte())) {}

  // The result of sai is ignored, so a refused value leaves whatever the field reverts to.
  void Digita(Campo campo, const char* texto) {
    m.edita(campo, texto);
    m.sai(campo);
  }
  template <std::size_t N>
  bool Algum(const Campo (&campos)[N]) {
    for (Campo c : campos)
      if (m.habilitado(c)) return true;
    return false;
  }
  template <std::size_t N>
  bool Todos(const Campo (&campos)[N]) {
    for (Campo c : campos)
      if (!m.habilitado(c)) return false;
    return true;
  }
  // The judicial block of a measure and its deposit, every field valid.
  void PreencheJudicial() {
    Digita(Campo::Processo, "0001234-31.2023.4.01.3400");
    Digita(Campo::Vara, "00001");
    Digita(Campo::Municipio, "Brasília");
    Digita(Campo::UF, "df");
  }
  void PreencheDeposito() {
    // Fine and interest stay at 0,00, so the deposit total equals the principal, 1.000,00.
    Digita(Campo::Deposito, "1234567890123452");
    Digita(Campo::Periodo, "15032024");
    Digita(Campo::Depositante, "11.222.333/0001-81");
    Digita(Campo::Receita, "7429");
    Digita(Campo::Vencimento, "20032024");
    Digita(Campo::Principal, "1.000,00");
  }

  teste::AmbienteCompensacoes a;
  MolduraCredito m;
  ParteSuspensao& parte;
};

// A new row has motive "00", the tick unset and disabled, and both blocks closed; seven motives
// are offered.
TEST_F(SuspensaoTest, IncludeStartsWithoutMotiveAndWithBothBlocksClosed) {
  EXPECT_EQ(m.rotuloTotal(), "Total da Suspensão: 0,00");
  m.inclui();
  EXPECT_EQ(m.texto(Campo::Motivo), "00");
  EXPECT_EQ(m.texto(Campo::ComDeposito), "0");
  EXPECT_EQ(m.texto(Campo::Valor), "0,00");
  EXPECT_FALSE(m.habilitado(Campo::ComDeposito));
  EXPECT_FALSE(Algum(kJudicial));
  EXPECT_FALSE(Algum(kDeposito));
  EXPECT_EQ(m.opcoes(Campo::Motivo).size(), 7u);
}

// The cases run one after another on a single row, so each also tests the change from the previous
// motive. Motive 02 forces the tick to "1", disables it, and opens both blocks; 01, 03, 05 and 06
// open only the judicial block with the tick free; 07 and 00 close everything.
TEST_F(SuspensaoTest, TheMotiveOpensTheBlocks) {
  struct Caso {
    const char* motivo;
    bool comDepositoAberto;
    const char* comDeposito;
    bool judicial;
    bool deposito;
  } casos[] = {
      {"01", true, "0", true, false}, {"02", false, "1", true, true},  {"03", true, "0", true, false},
      {"05", true, "0", true, false}, {"06", true, "0", true, false},  {"07", false, "0", false, false},
      {"00", false, "0", false, false},
  };
  m.inclui();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    m.escolhe(Campo::Motivo, c.motivo);
    EXPECT_EQ(m.habilitado(Campo::ComDeposito), c.comDepositoAberto);
    EXPECT_EQ(m.texto(Campo::ComDeposito), c.comDeposito);
    EXPECT_EQ(Todos(kJudicial), c.judicial);
    EXPECT_EQ(Algum(kJudicial), c.judicial);
    EXPECT_EQ(Todos(kDeposito), c.deposito);
    EXPECT_EQ(Algum(kDeposito), c.deposito);
  }
}

// Unticking empties the text fields, sets the principal to 0,00 and brings the total to zero.
TEST_F(SuspensaoTest, TickingOpensTheDepositAndUntickingEmptiesIt) {
  m.inclui();
  m.escolhe(Campo::Motivo, "01");
  m.escolhe(Campo::ComDeposito, "1");
  EXPECT_TRUE(Todos(kDeposito));
  PreencheDeposito();
  EXPECT_EQ(parte.totalDeposito(), V("1.000,00"));
  m.escolhe(Campo::ComDeposito, "0");
  EXPECT_FALSE(Algum(kDeposito));
  for (Campo c : {Campo::Deposito, Campo::Periodo, Campo::Depositante, Campo::Receita, Campo::Vencimento})
    EXPECT_EQ(m.texto(c), "") << c;
  EXPECT_EQ(m.texto(Campo::Principal), "0,00");
  EXPECT_EQ(parte.totalDeposito(), Money());
}

// Motive 04 drops the deposit but keeps the judicial block; 07 also empties the judicial fields.
TEST_F(SuspensaoTest, AnotherMotiveResetsTheChoicesAndTheSameOneKeepsThem) {
  m.inclui();
  m.escolhe(Campo::Motivo, "01");
  PreencheJudicial();
  m.escolhe(Campo::ComDeposito, "1");
  PreencheDeposito();

  m.escolhe(Campo::Motivo, "01");
  EXPECT_EQ(m.texto(Campo::ComDeposito), "1");
  EXPECT_EQ(m.texto(Campo::Deposito), "1234567890123452");

  m.escolhe(Campo::Motivo, "02");  // a deposit is mandatory: it stays
  EXPECT_EQ(m.texto(Campo::ComDeposito), "1");
  EXPECT_EQ(m.texto(Campo::Deposito), "1234567890123452");
  EXPECT_EQ(m.texto(Campo::Vara), "00001");

  m.escolhe(Campo::Motivo, "04");
  EXPECT_EQ(m.texto(Campo::ComDeposito), "0");
  EXPECT_EQ(m.texto(Campo::Deposito), "");
  EXPECT_EQ(m.texto(Campo::Vara), "00001");

  m.escolhe(Campo::Motivo, "07");
  for (Campo c : kJudicial) EXPECT_EQ(m.texto(c), "") << c;
}

TEST_F(SuspensaoTest, MeasureOfAnotherAuthorLeavesNoProcessDataOnTheRow) {
  // IRRF admits the motive.
  a.db().execute("UPDATE DEBITO SET In_Grupo_Tributo = '02', Co_Receita = '042201'");
  // Reloaded because the current debit keeps the columns read when the fixture was built.
  a.estado.correntes.debito.carrega(a.debito());
  a.db().execute(
      "INSERT INTO SUSPENSAO (Id_Debito, Va_Suspenso_Debito, In_Motivo_Suspensao, Nu_Processo, Nu_Vara, No_Municipio, "
      "Co_UF) VALUES (?, ?, '07', ?, '00001', 'Brasília', 'DF')",
      {a.estado.correntes.debito.id, V("10,00"), teste::kProcessoJudicial});
  MolduraCredito reaberta(a.ambiente(), std::make_unique<ParteSuspensao>(a.ambiente()));
  reaberta.altera();
  // ok rewrites the row inserted with process data and, for motive 07, leaves those columns empty.
  ASSERT_TRUE(reaberta.ok());
  const auto linha = *a.db().first("SELECT * FROM SUSPENSAO");
  EXPECT_EQ(linha.text("Nu_Processo"), "");
  EXPECT_EQ(linha.text("Nu_Vara"), "");
  EXPECT_EQ(linha.text("No_Municipio"), "");
  EXPECT_EQ(linha.text("Co_UF"), "");
  EXPECT_EQ(linha.text("In_Motivo_Suspensao_Ordem"), "07");
}

// Motive 02 keeps both blocks open for every case. Accepted documents and processes are kept as
// digits only, refused values end up empty, and receipt 7429 is kept.
TEST_F(SuspensaoTest, FieldsAreCheckedWhenLeft) {
  struct Caso {
    Campo campo;
    const char* texto;
    const char* codigo;  // empty: accepted
    const char* depois;
  } casos[] = {
      {Campo::Depositante, "11.222.333/0001-81", "", "11222333000181"},
      {Campo::Depositante, "529.982.247-25", "", "52998224725"},
      {Campo::Depositante, "11.222.333/0001-80", "000025", ""},
      {Campo::Processo, "0001234-31.2023.4.01.3400", "", teste::kProcessoJudicial},
      {Campo::Processo, "0001234312023401340", "001934", ""},
      {Campo::Processo, "00012343220234013400", "001930", ""},
      {Campo::Processo, "10000000320205020001", "001932", ""},
      {Campo::Processo, "00105889420154058300", "001925", ""},  // barred
      {Campo::Deposito, "1234567890123451", "001936", ""},
      {Campo::Periodo, "30022024", "000040", ""},
      {Campo::Receita, "7431", "001765", ""},
      {Campo::Receita, "7429", "", "7429"},
  };
  m.inclui();
  m.escolhe(Campo::Motivo, "02");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    a.ui.caixas.clear();
    m.edita(c.campo, c.texto);
    EXPECT_EQ(m.sai(c.campo), *c.codigo == 0);
    EXPECT_EQ(a.ultimoCodigo(), c.codigo);
    EXPECT_EQ(m.texto(c.campo), c.depois);
  }
}

// The state is stored uppercase. "XX" shows message 999992 with the title as its parameter and
// goes back to "SP", not to empty.
TEST_F(SuspensaoTest, StateMustExistAndGoesBackToTheLastAcceptedOne) {
  m.inclui();
  m.escolhe(Campo::Motivo, "01");
  Digita(Campo::UF, "sp");
  EXPECT_EQ(m.texto(Campo::UF), "SP");
  m.edita(Campo::UF, "XX");
  EXPECT_FALSE(m.sai(Campo::UF));
  ASSERT_EQ(a.ui.caixas.size(), 1u);
  EXPECT_EQ(a.ui.caixas[0].texto, a.mensagens.MontaMensagem("999992", {m.titulo()}));
  EXPECT_EQ(m.texto(Campo::UF), "SP");
}

// A due date of 10032024 before the period 15032024 shows 001675, but sai returns true and keeps
// the date.
TEST_F(SuspensaoTest, DueDateBeforeThePeriodOnlyInforms) {
  m.inclui();
  m.escolhe(Campo::Motivo, "02");
  Digita(Campo::Periodo, "15032024");
  m.edita(Campo::Vencimento, "10032024");
  EXPECT_TRUE(m.sai(Campo::Vencimento));
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"001675"});
  EXPECT_EQ(m.texto(Campo::Vencimento), "10032024");
}

// With no motive, ok gives 001910 and focus on the motive. With depositor 99.888.771/0001-24 it
// gives 001895 and focus on the depositor. Putting back 11.222.333/0001-81 stores the row: motive
// order 02, In_Tipo_Suspensao set, state DF, and a debit total of 1.000,00.
TEST_F(SuspensaoTest, OkRunsTheSuspensionRulesThenStoresAndTotals) {
  m.inclui();
  Digita(Campo::Valor, "1.000,00");
  ASSERT_FALSE(m.ok());
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"001910"});
  EXPECT_EQ(m.tomaFocoPedido(), (MolduraCredito::Foco{MolduraCredito::Foco::Alvo::Campo, Campo::Motivo}));

  m.escolhe(Campo::Motivo, "02");
  PreencheJudicial();
  PreencheDeposito();
  Digita(Campo::Depositante, "99.888.771/0001-24");
  a.ui.caixas.clear();
  ASSERT_FALSE(m.ok());
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"001895"});
  EXPECT_EQ(m.tomaFocoPedido(), (MolduraCredito::Foco{MolduraCredito::Foco::Alvo::Campo, Campo::Depositante}));

  Digita(Campo::Depositante, "11.222.333/0001-81");
  ASSERT_TRUE(m.ok());
  const auto linha = *a.db().first("SELECT * FROM SUSPENSAO");
  EXPECT_EQ(linha.text("In_Motivo_Suspensao_Ordem"), "02");
  EXPECT_TRUE(linha.flag("In_Tipo_Suspensao"));
  EXPECT_EQ(linha.text("Co_UF"), "DF");
  EXPECT_EQ(a.debito().money("Va_Exigibilidade_Suspensa"), V("1.000,00"));
  EXPECT_EQ(m.celula(0, 1), "Depósito Judicial do Montante Integral");
  EXPECT_EQ(m.celula(0, 2), "Sim");
  EXPECT_EQ(m.celula(0, 3), "0001234-31.2023.4.01.3400");
}

TEST_F(SuspensaoTest, DepositTotalThatDoesNotFitIsRefused) {
  m.inclui();
  m.escolhe(Campo::Motivo, "02");
  Digita(Campo::Principal, "999.999.999.999,00");
  Digita(Campo::Multa, "1,00");
  EXPECT_EQ(parte.totalDeposito(), Money());
  EXPECT_EQ(a.ultimoCodigo(), "000010");
}

}  // namespace
}  // namespace korv
