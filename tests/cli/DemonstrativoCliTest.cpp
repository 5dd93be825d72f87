/*
 * Runs korv demonstrativo on a folder whose debits are known and checks both the printed
 * statements and the refusals. PastaComDebitos fills the database for each test with two
 * declarations: a March one with a quarter debit and a month debit, and a February one whose debit
 * must never appear. The expected text gets its message lines from the same Mensagens the program
 * uses, so the test fixes only the layout and the figures.
 */
#include <gtest/gtest.h>

#include "tests/cli/PastaKorv.h"
#include "tests/support/FakeUserInterface.h"

namespace korv {
namespace {

using teste::Contem;

// Parses a money literal in the comma-decimal format used throughout, such as "1.234,56".
Money V(const char* texto) { return *Money::Parse(texto); }

struct PastaComDebitos : teste::PastaKorv {
  // Row ids of the declaration under test and of its two debits, because the expected output
  // quotes the debit ids.
  std::int64_t declaracao = 0, mes = 0, trimestre = 0;
  PastaComDebitos() {
    auto& db = banco.db();
    // A February declaration whose debit must stay out of the March statement.
    const auto outra = teste::InsereDeclaracao(db, {{"In_mofg", "201402"}});
    declaracao = teste::InsereDeclaracao(db, {{"In_mofg", "201403"}});
    const char* debito =
        "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, No_Pa, Nu_Qtd_Quotas, Va_Debito, "
        "Va_Pagamentos_DARF, Va_Parcelamento_Formalizado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    // Written out of order: korv prints month debits first, by group and code.
    db.execute(debito, {declaracao, "2", "01", "022001", "2013 / 4º Trimestre", "3", V("3.000,00"), V("100,00"),
                        V("50,00")});
    trimestre = db.lastInsertId();
    // One quota with 900,00 paid by DARF, which the quota section subtracts: 2.900,00 - 900,00 =
    // 2.000,00.
    db.execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota, Va_Pagamentos_DARF) VALUES (?, 1, ?)",
               {trimestre, V("900,00")});
    db.execute("INSERT INTO QUOTA_PAGAMENTO_COM_DARF (Id_Quota, Va_Pago_Debito) VALUES (?, 0)", {db.lastInsertId()});
    db.execute(debito, {declaracao, "1", "02", "056101", "Março/2014", "", V("1.234,56"), V("34,56"), V("0,00")});
    mes = db.lastInsertId();
    db.execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Va_Pago_Debito) VALUES (?, 0)", {mes});
    db.execute(debito, {outra, "1", "01", "022001", "Fevereiro/2014", "", V("10,00"), V("0,00"), V("0,00")});
  }
};

TEST(KorvDemonstrativo, PrintsEveryStatementOfEveryDebitInScreenOrder) {
  PastaComDebitos p;
  const auto r = p.korv({"demonstrativo", std::to_string(p.declaracao)});
  ASSERT_EQ(r.codigo, 0) << r.erros;
  EXPECT_EQ(r.erros, "");
  teste::FakeUserInterface ui;
  const Mensagens m(p.banco.db(), ui);
  // Builds a message line as the program prints it: the word texto, a tab, the text with its
  // parameters filled in, and a newline.
  const auto texto = [&](const char* codigo, std::vector<std::string> parametros = {}) {
    return "texto\t" + m.MontaMensagem(codigo, parametros) + "\n";
  };
  // Shared by the two quota statements of the quarter debit: 3.000,00 - 100,00 leaves 2.900,00 in
  // quotas, and the 900,00 paid on the quota leaves 2.000,00.
  const std::string trimestreComum =
      "Débito Apurado\t3.000,00\n"
      "Pagamento com DARF\t100,00\n"
      "Compensação de Pagamento Indevido ou a Maior\t0,00\n"
      "Outras Compensações\t0,00\n"
      "Suspensão\t0,00\n"
      "Créditos Vinculados ao Débito\t100,00\n"
      "Saldo a Pagar do Débito em Quotas\t2.900,00\n"
      "(*) Pagamento\t900,00\n"
      "Compensações\t0,00\n"
      "Créditos Vinculados às Quotas\t900,00\n"
      "Saldo do Débito\t2.000,00\n";
  // The month debit comes first: 1.234,56 - 34,56 = 1.200,00. The quarter debit follows: 2.900,00
  // over 3 quotas prints 966,66, with the cents cut. Its last statement also takes the 50,00 of
  // parcelamento, so 2.000,00 - 50,00 = 1.950,00.
  const std::string esperado =
      "debito\t" + std::to_string(p.mes) + "\t1\t02\t056101\tMarço/2014\n" +
      "Demonstrativo do Saldo a Pagar do Débito\n"
      "Débito Apurado\t1.234,56\n"
      "(*) Pagamento\t34,56\n"
      "Compensações\t0,00\n"
      "Outras Compensações\t0,00\n"
      "Parcelamento\t0,00\n"
      "Suspensão\t0,00\n"
      "Créditos Vinculados ao Débito\t34,56\n"
      "Saldo a Pagar do Débito\t1.200,00\n" +
      texto("002640") + texto("001960", {"1.200,00"}) +
      "debito\t" + std::to_string(p.trimestre) + "\t2\t01\t022001\t2013 / 4º Trimestre\n" +
      "Demonstrativo do Saldo a Pagar do Débito em Quotas\n"
      "Débito Apurado\t3.000,00\n"
      "Pagamento\t100,00\n"
      "Compensações\t0,00\n"
      "Outras Compensações\t0,00\n"
      "Suspensão\t0,00\n"
      "Créditos Vinculados ao Débito\t100,00\n"
      "Saldo a Pagar do Débito em Quotas\t2.900,00\n"
      "Quantidade de Quotas\t3\n"
      "Valor da Quota\t966,66\n" +
      texto("002270") + "Demonstrativo do Saldo do Débito\n" + trimestreComum +
      "Demonstrativo do Saldo a Pagar do Débito\n" + trimestreComum +
      "Parcelamento\t50,00\n"
      "Saldo a Pagar do Débito\t1.950,00\n" +
      texto("001960", {"1.950,00"});
  EXPECT_EQ(r.saida, esperado);
}

TEST(KorvDemonstrativo, RefusesUnknownIdsAndWrongArguments) {
  // The folder path is appended after these arguments, so "2" in the last case is the unexpected
  // argument and an empty id counts as not an id.
  const struct {
    std::vector<std::string> args;
    int codigo;
    const char* texto;
  } casos[] = {
      {{"demonstrativo", "99"}, 1, "não existe a declaração 99"},
      {{"demonstrativo"}, 106, "informe o id"},
      {{"demonstrativo", "x"}, 105, "não é um id de declaração"},
      {{"demonstrativo", ""}, 105, "não é um id de declaração"},
      {{"demonstrativo", "1", "2"}, 109, "argumento inesperado: 2"},
  };
  // Each case gets a fresh folder, and every refusal must leave standard output empty.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    PastaComDebitos p;
    const auto r = p.korv(c.args);
    EXPECT_EQ(r.codigo, c.codigo);
    EXPECT_EQ(r.saida, "");
    EXPECT_TRUE(Contem(r.erros, c.texto)) << r.erros;
  }
}

}  // namespace
}  // namespace korv
