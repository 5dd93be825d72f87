/*
 * Checks RecalculaTotais, which rewrites the total columns of one declaration's debits and quotas
 * from the sums of their payment and credit rows. The fixture loads an example declaration whose
 * stored totals its rows do not support, so a recomputed value differs from the stored one.
 * Further tests show that another declaration is left alone, that the work rolls back with a
 * caller's transaction, and that sums are exact integers. A sum beyond 64 bits throws ErroBanco
 * and changes nothing.
 */
#include "import/totais/RecalculaTotais.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/entrega/DeclaracaoExemplo.h"
#include "tests/support/AmbienteTeste.h"

namespace korv {
namespace {

using teste::Insere;
using teste::V;

class Totais : public ::testing::Test {
 protected:
  // Reads one column of a debit, by id, as Money.
  Money debito(std::int64_t id, const char* coluna) {
    return ambiente.db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {id})->money(coluna);
  }
  Money quota(std::int64_t id, const char* coluna) { return ambiente.quota(id).money(coluna); }

  // Another declaration whose debit and quota keep totals no row supports.
  std::pair<std::int64_t, std::int64_t> outraDeclaracao() {
    auto& db = ambiente.db();
    const auto decl = ambiente.insereDeclaracao("202406", "33000167000101");
    const auto deb = Insere(db, "DEBITO",
                            {{"Id_Declaracao", decl},
                             {"In_Tipo", "2"},
                             {"In_Grupo_Tributo", "01"},
                             {"Va_Pagamentos_DARF", V("7,00")},
                             {"Va_Creditos_Vinculados_Quotas", V("8,00")}});
    const auto quo = Insere(db, "QUOTA", {{"Id_Debito", deb}, {"Nu_Quota", 1}, {"Va_Compensacao_Com_Darf", V("9,00")},
                                          {"Va_Credito_Vinculados", V("9,00")}});
    return {deb, quo};
  }

  // ids is declared after ambiente, so the example is already loaded when its ids are looked up.
  teste::AmbienteTeste ambiente{teste::PreparaDeclaracaoExemplo};
  teste::DeclaracaoExemplo ids = teste::IdsDeclaracaoExemplo(ambiente.db());
};

TEST_F(Totais, DebitsAndQuotasTakeTheSumsOfTheirCreditRows) {
  const auto [outroDebito, outraQuota] = outraDeclaracao();
  // Only the example declaration is recomputed. The other debit and quota must keep their
  // unsupported 7,00, 8,00 and 9,00.
  RecalculaTotais(ambiente.db(), ids.declaracao);

  struct Caso {
    std::int64_t debito;
    const char* coluna;
    const char* valor;
  };
  // The example stores 1,00 of payments on every debit and quota totals of
  // 175,00 that its rows do not support.
  const Caso debitos[] = {
      {ids.debitoMes, "Va_Pagamentos_DARF", "200,00"},
      {ids.debitoMes, "Va_Compensacao_Com_Darf", "5,00"},
      {ids.debitoMes, "Va_Compensacao_Sem_Darf", "2,50"},
      {ids.debitoMes, "Va_Exigibilidade_Suspensa", "4,00"},
      {ids.debitoMes, "Va_Parcelamento_Formalizado", "3,00"},
      {ids.debitoMes, "Va_Deducao_Com_DARF", "2,00"},
      {ids.debitoMes, "Va_Creditos_Vinculados_Quotas", "0"},
      {ids.debitoNegativo, "Va_Pagamentos_DARF", "0"},
      {ids.debitoTrimestre, "Va_Pagamentos_DARF", "0"},
      {ids.debitoTrimestre, "Va_Creditos_Vinculados_Quotas", "25,00"},
      {outroDebito, "Va_Pagamentos_DARF", "7,00"},
      {outroDebito, "Va_Creditos_Vinculados_Quotas", "8,00"},
  };
  for (const auto& c : debitos) EXPECT_EQ(debito(c.debito, c.coluna), V(c.valor)) << c.debito << " " << c.coluna;

  // Money{} is zero: the example quota has no DARF payment or compensation rows left to sum.
  EXPECT_EQ(quota(ids.quota, "Va_Pagamentos_DARF"), Money{});
  EXPECT_EQ(quota(ids.quota, "Va_Compensacao_Com_Darf"), Money{});
  EXPECT_EQ(quota(ids.quota, "Va_Compensacao_Sem_Darf"), V("25,00"));
  // The quota's linked credit equals its 25,00 compensation without DARF. The quarterly debit's
  // Va_Creditos_Vinculados_Quotas takes that same 25,00.
  EXPECT_EQ(quota(ids.quota, "Va_Credito_Vinculados"), V("25,00"));
  EXPECT_EQ(quota(outraQuota, "Va_Credito_Vinculados"), V("9,00"));
}

TEST_F(Totais, JoinTheCallersTransaction) {
  {
    // The transaction is never committed, so its end undoes the recalculation. RecalculaTotais
    // therefore does not commit on its own.
    Transaction transacao(ambiente.db());
    RecalculaTotais(ambiente.db(), ids.declaracao);
    EXPECT_EQ(debito(ids.debitoMes, "Va_Pagamentos_DARF"), V("200,00"));
  }
  // Back to the example's stored 1,00 and 175,00 once the transaction is gone.
  EXPECT_EQ(debito(ids.debitoMes, "Va_Pagamentos_DARF"), V("1,00"));
  EXPECT_EQ(quota(ids.quota, "Va_Credito_Vinculados"), V("175,00"));
}

TEST_F(Totais, SumsStayExactAndOneBeyond64BitsChangesNothing) {
  auto& db = ambiente.db();
  // Beyond a double's 53 bits of precision: a floating-point sum would lose the 3.
  const std::int64_t grande = (std::int64_t{1} << 62) - 1;
  // Three times 2^62 − 1 exceeds the int64 maximum of about 9.22·10^18. Debit 1,00 unchanged shows
  // the failed run left every total as it was.
  for (int i = 0; i < 3; ++i)
    Insere(db, "PAGAMENTO_COM_DARF", {{"Id_Debito", ids.debitoNegativo}, {"Va_Pago_Debito", Money::FromUnits(grande)}});
  EXPECT_THROW(RecalculaTotais(db, ids.declaracao), ErroBanco);
  EXPECT_EQ(debito(ids.debitoMes, "Va_Pagamentos_DARF"), V("1,00"));

  db.execute("DELETE FROM PAGAMENTO_COM_DARF WHERE Id_Debito = ?", {ids.debitoNegativo});
  Insere(db, "QUOTA_PAGAMENTO_COM_DARF", {{"Id_Quota", ids.quota}, {"Va_Pago_Debito", Money::FromUnits(grande)}});
  // 2^62 − 1 + 3 = 2^62 + 2 still fits in 64 bits, and the exact sum is expected.
  Insere(db, "QUOTA_PAGAMENTO_COM_DARF", {{"Id_Quota", ids.quota}, {"Va_Pago_Debito", Money::FromUnits(3)}});
  RecalculaTotais(db, ids.declaracao);
  EXPECT_EQ(quota(ids.quota, "Va_Pagamentos_DARF"), Money::FromUnits(grande + 3));
  // The 250000 units are the quota's 25,00 compensation without DARF, added to the payments. The
  // quarterly debit then carries the quota's whole total.
  EXPECT_EQ(quota(ids.quota, "Va_Credito_Vinculados"), Money::FromUnits(grande + 3 + 250000));
  EXPECT_EQ(debito(ids.debitoTrimestre, "Va_Creditos_Vinculados_Quotas"), Money::FromUnits(grande + 3 + 250000));
}

}  // namespace
}  // namespace korv
