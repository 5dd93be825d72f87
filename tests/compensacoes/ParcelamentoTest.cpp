/*
 * Tests Parcelamento, a single-row editor over the PARCELAMENTO_FORMALIZADO row that the fixture
 * creates for the debit. Unlike the list frames, it saves each accepted field to the row at once.
 * It recomputes the debit's Va_Parcelamento_Formalizado when it opens, when the value is left and
 * on fecha. With no row, it opens nothing for editing. Grava rewrites the row directly, so each
 * Parcelamento constructed after it sees the chosen state.
 */
#include <gtest/gtest.h>

#include "debits/compensacoes/Parcelamento.h"
#include "tests/compensacoes/AmbienteCompensacoes.h"

namespace korv {
namespace {

using teste::V;
using Campo = Parcelamento::Campo;

class ParcelamentoTest : public ::testing::Test {
 protected:
  // Dereferences the first match, so it needs the row to exist.
  Row Linha() {
    return *a.db().first("SELECT * FROM PARCELAMENTO_FORMALIZADO WHERE Id_Debito = ?", {a.estado.correntes.debito.id});
  }
  void Grava(const char* tipo, const char* numero, const char* valor) {
    a.db().execute(
        "UPDATE PARCELAMENTO_FORMALIZADO SET In_Tipo_processo = ?, Nu_Processo = ?, Va_Parcelado_Debito = ? "
        "WHERE Id_Debito = ?",
        {tipo, numero, V(valor), a.estado.correntes.debito.id});
  }

  teste::AmbienteCompensacoes a;
};

// Type 5 with 23 digits is masked as 123456789.012345678901-52; type 1 with 17 digits uses the
// 10190.001234/2025-02 form.
TEST_F(ParcelamentoTest, OpensOnTheDebitsRowWithItsNumberMaskedByLength) {
  Grava("5", teste::kProcesso23, "10,00");
  // Only constructing the editor already writes the 10,00 total to the debit.
  Parcelamento p(a.db(), a.mensagens, a.estado.correntes, ContextoCredito::DebitoMes);
  EXPECT_TRUE(p.existe());
  EXPECT_EQ(p.texto(Campo::Tipo), "5");
  EXPECT_EQ(p.texto(Campo::Numero), teste::kProcesso23);
  EXPECT_EQ(p.numeroExibido(), "123456789.012345678901-52");
  EXPECT_EQ(p.texto(Campo::Valor), "10,00");
  EXPECT_EQ(p.digitosNumero(), 23u);
  // Opening recomputes the debit's total from the row.
  EXPECT_EQ(a.debito().money("Va_Parcelamento_Formalizado"), V("10,00"));

  std::vector<std::string> tipos;
  for (const auto& t : p.tipos()) tipos.push_back(t.valor);
  EXPECT_EQ(tipos, (std::vector<std::string>{"0", "1", "5"}));

  Grava("1", teste::kProcesso17, "0");
  Parcelamento q(a.db(), a.mensagens, a.estado.correntes, ContextoCredito::DebitoMes);
  EXPECT_EQ(q.numeroExibido(), "10190.001234/2025-02");
  EXPECT_EQ(q.digitosNumero(), 17u);
}

// Each case resets the row to its type with an empty number, then opens a new editor whose focus
// starts on the type. An accepted number reaches the row at once and leaves no focus request. A
// refused one leaves both the field and the row empty and asks for focus on the number.
TEST_F(ParcelamentoTest, NumberIsCheckedWhenLeftAndSavedAtOnceWhenValid) {
  struct Caso {
    const char* tipo;
    const char* numero;
    const char* codigo;  // empty: accepted and saved
  } casos[] = {
      {"1", teste::kProcesso17, ""},
      {"1", "1019000123420250", "001942"},
      {"1", "10190001234202503", "001940"},
      {"5", teste::kProcesso23, ""},
      {"5", teste::kProcesso17, "001943"},
      {"5", "12345678901234567890153", "001939"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.numero);
    Grava(c.tipo, "", "0");
    a.ui.caixas.clear();
    Parcelamento p(a.db(), a.mensagens, a.estado.correntes, ContextoCredito::DebitoMes);
    EXPECT_EQ(p.tomaFocoPedido(), std::optional<Campo>(Campo::Tipo));
    p.edita(Campo::Numero, c.numero);
    EXPECT_EQ(p.sai(Campo::Numero), *c.codigo == 0);
    EXPECT_EQ(a.ultimoCodigo(), c.codigo);
    const std::string esperado = *c.codigo ? "" : c.numero;
    EXPECT_EQ(p.texto(Campo::Numero), esperado);
    EXPECT_EQ(Linha().text("Nu_Processo"), esperado);
    EXPECT_EQ(p.tomaFocoPedido(), *c.codigo ? std::optional<Campo>(Campo::Numero) : std::nullopt);
  }
}

// A refused number brings back the stored number, and the row is not touched.
TEST_F(ParcelamentoTest, ARefusedNumberPutsTheStoredOneBack) {
  Grava("1", teste::kProcesso17, "0");
  Parcelamento p(a.db(), a.mensagens, a.estado.correntes, ContextoCredito::DebitoMes);
  p.edita(Campo::Numero, "10190.001234/2025-03");
  EXPECT_FALSE(p.sai(Campo::Numero));
  EXPECT_EQ(a.ultimoCodigo(), "001940");
  EXPECT_EQ(p.texto(Campo::Numero), teste::kProcesso17);
  EXPECT_EQ(Linha().text("Nu_Processo"), teste::kProcesso17);
}

// Choosing the same type keeps the number. Type 5 saves the type and empties the number in the
// field and the row. Type 0 closes the number but not the value.
TEST_F(ParcelamentoTest, TheTypeDecidesTheNumberAndIsSavedAtOnce) {
  Grava("1", teste::kProcesso17, "0");
  Parcelamento p(a.db(), a.mensagens, a.estado.correntes, ContextoCredito::DebitoMes);
  EXPECT_TRUE(p.habilitado(Campo::Numero));
  p.escolhe("1");
  EXPECT_EQ(Linha().text("Nu_Processo"), teste::kProcesso17);
  p.escolhe("5");
  EXPECT_EQ(p.texto(Campo::Numero), "");
  EXPECT_EQ(Linha().text("In_Tipo_processo"), "5");
  EXPECT_EQ(Linha().text("Nu_Processo"), "");
  p.escolhe("0");
  EXPECT_FALSE(p.habilitado(Campo::Numero));
  EXPECT_TRUE(p.habilitado(Campo::Valor));
}

// Editing alone saves nothing; leaving writes 500,00 to both the row and the debit. "5x" is
// refused, the field goes back to 500,00, and focus is asked for the value.
TEST_F(ParcelamentoTest, LeavingTheValueRecomputesTheDebitsTotal) {
  Parcelamento p(a.db(), a.mensagens, a.estado.correntes, ContextoCredito::DebitoMes);
  p.edita(Campo::Valor, "500,00");
  EXPECT_EQ(a.debito().money("Va_Parcelamento_Formalizado"), Money());
  ASSERT_TRUE(p.sai(Campo::Valor));
  EXPECT_EQ(a.debito().money("Va_Parcelamento_Formalizado"), V("500,00"));
  EXPECT_EQ(Linha().money("Va_Parcelado_Debito"), V("500,00"));

  p.edita(Campo::Valor, "5x");
  EXPECT_FALSE(p.sai(Campo::Valor));
  EXPECT_EQ(p.texto(Campo::Valor), "500,00");
  EXPECT_EQ(p.tomaFocoPedido(), std::optional<Campo>(Campo::Valor));

  // Closing recomputes too.
  Grava("0", "", "7,00");
  // The row was changed behind the editor, and fecha yields 7,00 rather than the edited 500,00.
  p.fecha();
  EXPECT_EQ(a.debito().money("Va_Parcelamento_Formalizado"), V("7,00"));
}

// After the delete, Linha() must not be called.
TEST_F(ParcelamentoTest, ADebitWithoutItsRowOffersNothing) {
  a.db().execute("DELETE FROM PARCELAMENTO_FORMALIZADO");
  Parcelamento p(a.db(), a.mensagens, a.estado.correntes, ContextoCredito::DebitoMes);
  EXPECT_FALSE(p.existe());
  for (Campo c : {Campo::Tipo, Campo::Numero, Campo::Valor}) EXPECT_FALSE(p.habilitado(c));
}

}  // namespace
}  // namespace korv
