/*
 * Tests that swap a declaration for an imported one with the same CNPJ and month: marking both
 * rows, confirming or discarding, recovery at start after an interrupted step, and removal of
 * temporary rows. The fixture creates a concluded old declaration with one debit and a new one
 * still importing. estados() snapshots In_Operacao and In_Decla_Excluida for every DECLARACAO row,
 * so a test compares the whole table at once and notices any extra or missing row.
 */
#include <gtest/gtest.h>

#include "core/estado/OperacaoDeclaracao.h"
#include "core/inicio/Recuperacao.h"
#include "import/troca/TrocaDeclaracao.h"
#include "tests/support/AmbienteTeste.h"

namespace korv {
namespace {

using teste::Insere;

// An old declaration with a debit, and its namesake being imported.
class Troca : public ::testing::Test {
 protected:
  // antiga is inserted first with one debit, then nova in the importing state. Both share the
  // declarant's CNPJ and month 202403.
  Troca() {
    antiga = declaracao(operacao::kConcluida);
    Insere(db(), "DEBITO", {{"Id_Declaracao", antiga}, {"In_Grupo_Tributo", "01"}});
    nova = declaracao(operacao::kImportando);
  }
  Database& db() { return banco.db(); }
  // Inserts a DECLARACAO for the declarant's CNPJ and 202403 in the given state, and returns its
  // id.
  std::int64_t declaracao(int estado) {
    return Insere(db(), "DECLARACAO",
                  {{"Nu_CNPJ", teste::kCnpjDeclarante}, {"In_mofg", "202403"}, {"In_Operacao", estado}});
  }
  // id → (In_Operacao, In_Decla_Excluida)
  std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> estados() {
    // Keyed by id, so a deleted row is simply absent. operator[] on an absent id would add {0, 0}.
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& r : db().query("SELECT * FROM DECLARACAO"))
      out[r.integer("Id_Declaracao")] = {r.integer("In_Operacao"), r.integer("In_Decla_Excluida")};
    return out;
  }
  std::int64_t debitos(std::int64_t id) {
    // Number of DEBITO rows still tied to that declaration.
    return db().first("SELECT COUNT(*) AS n FROM DEBITO WHERE Id_Declaracao = ?", {id})->integer("n");
  }

  teste::BancoTeste banco;
  std::int64_t antiga = 0;
  std::int64_t nova = 0;
};

TEST_F(Troca, AReplacementMarksBothThenLeavesOnlyTheNewOne) {
  // Marking links the two rows: the old one becomes kSubstituida pointing to nova, and the new one
  // stays kImportando pointing to antiga.
  MarcaSubstituicao(db(), nova, antiga);
  EXPECT_EQ(estados()[antiga], std::make_pair<std::int64_t>(operacao::kSubstituida, nova));
  EXPECT_EQ(estados()[nova], std::make_pair<std::int64_t>(operacao::kImportando, antiga));
  // Confirming deletes the old row and its debits, and clears both fields on the new one.
  ConfirmaImportacao(db(), nova, antiga);
  EXPECT_EQ(estados(), (std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>>{{nova, {0, 0}}}));
  EXPECT_EQ(debitos(antiga), 0);
}

TEST_F(Troca, ADiscardedImportLeavesTheOldOneAsItWas) {
  MarcaSubstituicao(db(), nova, antiga);
  // Discarding removes the new row and restores the old one with both fields 0 and its debit kept.
  DescartaImportacao(db(), nova, antiga);
  EXPECT_EQ(estados(), (std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>>{{antiga, {0, 0}}}));
  EXPECT_EQ(debitos(antiga), 1);
}

// What the next start finds after a crash at each step: the old declaration
// or the whole new one, never both.
TEST_F(Troca, RecoveryAfterACrashAtEachStep) {
  // Nothing marked yet: recovery removes both the importing nova and this temporary row, and
  // antiga stays unchanged.
  const auto temporaria = declaracao(operacao::kTemporaria);
  RecuperaOperacoesInterrompidas(db());
  EXPECT_EQ(estados(), (std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>>{{antiga, {0, 0}}}));
  EXPECT_FALSE(estados().count(temporaria));

  // Crash after marking but before confirming: recovery rolls back to antiga.
  nova = declaracao(operacao::kImportando);
  MarcaSubstituicao(db(), nova, antiga);
  RecuperaOperacoesInterrompidas(db());
  EXPECT_EQ(estados(), (std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>>{{antiga, {0, 0}}}));

  nova = declaracao(operacao::kImportando);
  MarcaSubstituicao(db(), nova, antiga);
  // Crash after nova reached kConfirmada: recovery completes the swap and keeps nova.
  db().execute("UPDATE DECLARACAO SET In_Operacao = ? WHERE Id_Declaracao = ?", {operacao::kConfirmada, nova});
  RecuperaOperacoesInterrompidas(db());
  EXPECT_EQ(estados(), (std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>>{{nova, {0, 0}}}));
}

TEST_F(Troca, TemporaryRowsGoAndNothingElse) {
  const auto a = declaracao(operacao::kTemporaria);
  // b has another CNPJ, so the sweep below removes temporary rows whatever their CNPJ.
  const auto b = Insere(db(), "DECLARACAO",
                        {{"Nu_CNPJ", "11444777000161"}, {"In_mofg", "202403"}, {"In_Operacao", operacao::kTemporaria}});
  ApagaTemporaria(db(), antiga);  // not a temporary row: stays
  ApagaTemporaria(db(), a);
  EXPECT_TRUE(estados().count(antiga));
  EXPECT_FALSE(estados().count(a));
  // Removes the remaining temporary b but leaves nova, which is importing rather than temporary.
  ApagaTemporariasRestantes(db());
  EXPECT_FALSE(estados().count(b));
  EXPECT_TRUE(estados().count(nova));
}

}  // namespace
}  // namespace korv
