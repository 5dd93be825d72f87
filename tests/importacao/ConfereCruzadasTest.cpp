// The cross checks on a row built from an imported record: a valid row of
// each kind with one value changed gives the import's code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "import/registros/ConfereCruzadas.h"
#include "import/registros/ReferenciasImportacao.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// The declarant's CNPJ. It is used both as the declaration's CNPJ and as the DARF's Nu_CNPJ_DARF
// in the valid rows, so the valid cases start with the payer and the declarant the same.
constexpr const char* kCnpj = "11222333000181";

// Turns whole reais into Money by multiplying by Money::kUnidades. For example, Reais(1000) is
// Money::FromUnits(1000 * kUnidades), so amounts in the cases read as plain reais.
Money Reais(std::int64_t reais) { return Money::FromUnits(reais * Money::kUnidades); }

// The three inputs ConfereCruzadas takes besides the record type and the references. Each case
// copies a valid one and changes only what it tests.
struct Cenario {
  RegistroCredito linha;
  DebitoCorrente debito;
  DeclaracaoCorrente declaracao;
};

// One named change to a valid scenario, with the codes ConfereCruzadas must return. A null muda
// means the scenario is checked unchanged.
struct Caso {
  const char* nome;
  std::function<void(Cenario&)> muda;
  // Compared as a whole vector, so the order and any repeats of the codes must match exactly.
  std::vector<std::string> codigos;
};

class ConfereCruzadasTest : public ::testing::Test {
 protected:
  // Every test copies base_: declaration 1 of kCnpj for period 202403, with a monthly debit of
  // group 01 and code 236201.
  ConfereCruzadasTest() {
    base_.declaracao.id = 1;
    base_.declaracao.cnpj = kCnpj;
    base_.declaracao.mofg = "202403";
    base_.debito = Debito("01", "236201", "M");
  }

  // Only group, code and periodicity vary. Id, type, month 03, year 2024 and quarter 1 are fixed,
  // so each debit falls in the same year and month as the base declaration's mofg.
  static DebitoCorrente Debito(const char* grupo, const char* receita, const char* periodicidade) {
    DebitoCorrente d;
    d.id = 1;
    d.tipo = "1";
    d.grupo = grupo;
    d.receita = receita;
    d.periodicidade = periodicidade;
    d.mes = "03";
    d.ano = "2024";
    d.trimestre = "1";
    return d;
  }

  // Runs each case on its own copy of the valid scenario and collects the codes of the returned
  // findings in their returned order. The trace labels a failure, e.g. "R11: valid".
  void confere(const char* ficha, const Cenario& valido, const std::vector<Caso>& casos) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string("R") + ficha + ": " + c.nome);
      // A fresh copy per case keeps one case's change from leaking into the cases after it.
      Cenario cenario = valido;
      if (c.muda) c.muda(cenario);
      std::vector<std::string> codigos;
      for (const auto& a : ConfereCruzadas(ficha, cenario.linha, cenario.debito, cenario.declaracao, refs_))
        codigos.push_back(a.codigo);
      // EXPECT rather than ASSERT, so one failing case does not hide the ones after it.
      EXPECT_EQ(codigos, c.codigos);
    }
  }

  // Members are built in declaration order, and refs_ is built from banco_.db(), so banco_ must
  // stay above refs_.
  teste::BancoTeste banco_;
  ReferenciasImportacao refs_{banco_.db()};
  Cenario base_;
};

// DARF payment rows. The valid row pays the debit in full (principal 1000, paid 1000) with
// Co_Receita 2362, which is the first four digits of the debit's 236201.
TEST_F(ConfereCruzadasTest, PaymentAgainstItsDebit) {
  Cenario valido = base_;
  auto& l = valido.linha;
  // Dates are DDMMAAAA; 31032024 is the last day of the declaration's month.
  l.poeTexto("Da_Periodo_Apuracao", "31032024");
  l.poeTexto("Nu_CNPJ_DARF", kCnpj);
  l.poeTexto("Co_Receita", "2362");
  l.poeTexto("Da_Vencimento", "30042024");
  l.poeTexto("Nu_Referencia", "");
  l.poeValor("Va_Principal", Reais(1000));
  l.poeValor("Va_Pago_Debito", Reais(1000));
  // Builds a change that sets only Co_Receita. The inner lambda copies codigo with [=] because it
  // runs later, after the outer call has returned.
  const auto receita = [](const char* codigo) { return [=](Cenario& c) { c.linha.poeTexto("Co_Receita", codigo); }; };
  // Sets principal, fine and paid together. For example, valores(500, 0, 1000) leaves principal
  // 500 below paid 1000, and the case expects 900660.
  const auto valores = [](std::int64_t principal, std::int64_t multa, std::int64_t pago) {
    return [=](Cenario& c) {
      c.linha.poeValor("Va_Principal", Reais(principal));
      c.linha.poeValor("Va_Multa", Reais(multa));
      c.linha.poeValor("Va_Pago_Debito", Reais(pago));
    };
  };
  // Several cases expect more than one code, in the order ConfereCruzadas returns them; code 4290
  // gives 900630 and then 900615.
  const std::vector<Caso> casos = {
      {"valid", nullptr, {}},
      {"another company's CNPJ", [](Cenario& c) { c.linha.poeTexto("Nu_CNPJ_DARF", "11444777000161"); }, {"900610"}},
      {"a code of the group that does not pay the debit", receita("2430"), {"900615"}},
      {"a code of another group", receita("4290"), {"900630", "900615"}},
      {"4028 on a debit of another code", receita("4028"), {"900630", "900651", "901170"}},
      {"a debit of 4028 paid under another code",
       [](Cenario& c) {
         // The debit becomes group 04, code 402802, while the DARF pays under 4020.
         c.debito = Debito("04", "402802", "M");
         c.linha.poeTexto("Co_Receita", "4020");
       },
       {"900630", "901170"}},
      {"4028 with a wrong reference",
       [](Cenario& c) {
         c.debito = Debito("04", "402802", "M");
         c.linha.poeTexto("Co_Receita", "4028");
         // With 4028 paying its own debit, only the reference 12344 is changed, and only 900651
         // comes back.
         c.linha.poeTexto("Nu_Referencia", "12344");
       },
       {"900651"}},
      {"CIDE paid with 9438",
       [](Cenario& c) {
         c.debito = Debito("09", "874101", "M");
         // The establishment 000181 equals the last six digits of kCnpj.
         c.debito.cnpjEstabelecimento = "000181";
         c.linha.poeTexto("Co_Receita", "9438");
       },
       {"900625", "900615"}},
      {"IPI paid under another establishment",
       [](Cenario& c) {
         c.debito = Debito("03", "066801", "M");
         c.debito.cnpjEstabelecimento = "000181";
         c.linha.poeTexto("Co_Receita", "0668");
         // This CNPJ keeps kCnpj's first eight digits but ends in 000262, not the debit's
         // establishment 000181.
         c.linha.poeTexto("Nu_CNPJ_DARF", "11222333000262");
       },
       {"900631"}},
      {"nothing paid", valores(0, 0, 0), {"900650"}},
      {"less than the debit's part", valores(500, 0, 1000), {"900660"}},
      {"principal without a part", valores(1000, 0, 0), {"900670"}},
      {"a part without principal", valores(0, 1000, 500), {"900820"}},
  };
  // All the cases run as R11.
  confere("11", valido, casos);
  // R21 reruns only casos[3], code 4290, and must give the same two codes as R11.
  confere("21", valido, {casos[3]});
  // The same change on R31 gives 900940 where R11 gives 900630; 900615 still follows.
  confere("31", valido, {{"a quota's code of another group", receita("4290"), {"900940", "900615"}}});
}

// Deduction rows (R16). The valid row pays 8741 against debit 874101, with principal 1000 and a
// deduction of 200.
TEST_F(ConfereCruzadasTest, DeductionOfTheSpecialCodes) {
  Cenario valido = base_;
  valido.debito = Debito("09", "874101", "M");
  auto& l = valido.linha;
  l.poeTexto("Da_Periodo_Apuracao", "31032024");
  l.poeTexto("Nu_CNPJ_DARF", kCnpj);
  l.poeTexto("Co_Receita", "8741");
  l.poeTexto("Da_Vencimento", "19042024");
  l.poeValor("Va_Principal", Reais(1000));
  l.poeValor("Va_Deducao_Debito", Reais(200));
  // Moves the period end and due date to a given year and sets the deduction, leaving principal at
  // 1000. For 2005, 70% is 700 plus 1,00 makes 701, so 701 passes and 702 gives 901080. For 2010,
  // 30% plus 1,00 is 301, so 302 gives 901090.
  const auto periodo = [](const char* ano, std::int64_t deducao) {
    return [=](Cenario& c) {
      c.linha.poeTexto("Da_Periodo_Apuracao", std::string("3103") + ano);
      c.linha.poeTexto("Da_Vencimento", std::string("1904") + ano);
      c.linha.poeValor("Va_Deducao_Debito", Reais(deducao));
    };
  };
  confere("16", valido,
          {
              {"valid", nullptr, {}},
              {"933101 with its own code",
               [](Cenario& c) {
                 // The other special code passes when debit and DARF agree (933101 with 9331).
                 c.debito = Debito("09", "933101", "M");
                 c.linha.poeTexto("Co_Receita", "9331");
               },
               {}},
              {"a debit of another code", [](Cenario& c) { c.debito = Debito("01", "236201", "M"); }, {"900870"}},
              {"the other special code", [](Cenario& c) { c.linha.poeTexto("Co_Receita", "9331"); }, {"900880"}},
              {"a DARF code no deduction takes", [](Cenario& c) { c.linha.poeTexto("Co_Receita", "2362"); }, {"901020"}},
              {"2005: up to 70% and 1,00", periodo("2005", 701), {}},
              {"2005: above 70% and 1,00", periodo("2005", 702), {"901080"}},
              {"2010: above 30% and 1,00", periodo("2010", 302), {"901090"}},
              {"above the DARF", periodo("2024", 1001), {"901095"}},
              {"nothing deducted", periodo("2024", 0), {"900706"}},
          });
}

// Suspension rows. The valid R14 suspends 400 for reason 01 with no deposit, naming a 20-digit
// process, a court, a municipality and a UF.
TEST_F(ConfereCruzadasTest, Suspension) {
  Cenario valido = base_;
  auto& l = valido.linha;
  l.poeValor("Va_Suspenso_Debito", Reais(400));
  l.poeTexto("In_Motivo_Suspensao", "01");
  // poeMarca stores the flag. The "deposit flag of 2" case writes the text "2" into it instead and
  // expects 900745.
  l.poeMarca("In_Tipo_Suspensao", false);
  // The "wrong check digit" case changes a single digit of this number (the 1 before 20234 becomes
  // 2).
  l.poeTexto("Nu_Processo", "00012343120234013400");
  l.poeTexto("Nu_Vara", "12");
  l.poeTexto("No_Municipio", "GOIANIA");
  l.poeTexto("Co_UF", "GO");
  // The column and value are string literals, so copying the pointers into the change is enough.
  const auto texto = [](const char* coluna, const char* valor) {
    return [=](Cenario& c) { c.linha.poeTexto(coluna, valor); };
  };
  confere(
      "14", valido,
      {
          {"valid", nullptr, {}},
          {"no reason", texto("In_Motivo_Suspensao", "00"), {"900705"}},
          {"an unknown reason", texto("In_Motivo_Suspensao", "99"), {"900705"}},
          {"a third party's measure with a process on IRPJ", texto("In_Motivo_Suspensao", "07"), {"900711", "900710"}},
          {"a third party's measure without a process on IRRF",
           [](Cenario& c) {
             // The whole row is replaced by an empty one holding only the suspended value and
             // reason 07 on debit 056101. With no process, court or place it expects nothing,
             // while reason 07 on the base row gives 900711 and 900710.
             c.debito = Debito("02", "056101", "M");
             c.linha = RegistroCredito{};
             c.linha.poeValor("Va_Suspenso_Debito", Reais(400));
             c.linha.poeTexto("In_Motivo_Suspensao", "07");
           },
           {}},
          {"no process", texto("Nu_Processo", ""), {"900714"}},
          {"a wrong check digit", texto("Nu_Processo", "00012343220234013400"), {"900715"}},
          {"no court", texto("Nu_Vara", ""), {"900775"}},
          {"an integral deposit without the deposit", texto("In_Motivo_Suspensao", "02"), {"900746"}},
          {"a deposit flag of 2", texto("In_Tipo_Suspensao", "2"), {"900745"}},
      });

  // R24 starts from the valid suspension and adds an integral deposit: reason 02, flag true, a
  // deposit id, and a deposit DARF whose principal equals the 400 suspended. Principal 399 gives
  // 900765.
  Cenario comDeposito = valido;
  auto& d = comDeposito.linha;
  d.poeTexto("In_Motivo_Suspensao", "02");
  d.poeMarca("In_Tipo_Suspensao", true);
  // Changing only the last digit, to 1234567890123453, gives 900751.
  d.poeTexto("Co_Identificacao_Deposito", "1234567890123452");
  d.poeTexto("Da_Periodo_Apuracao", "31032024");
  // R24 takes the depositor in Nu_CNPJ, not in the Nu_CNPJ_DARF that R11 uses.
  d.poeTexto("Nu_CNPJ", kCnpj);
  d.poeTexto("Co_Receita", "7429");
  // Due 30042024 is after the period end 31032024. 30032024 falls before it and gives 900760.
  d.poeTexto("Da_Vencimento", "30042024");
  d.poeValor("Va_Principal", Reais(400));
  confere("24", comDeposito,
          {
              {"valid", nullptr, {}},
              {"no deposit", texto("Co_Identificacao_Deposito", ""), {"900750"}},
              {"a wrong deposit", texto("Co_Identificacao_Deposito", "1234567890123453"), {"900751"}},
              {"a wrong depositor", texto("Nu_CNPJ", "11222333000182"), {"900752"}},
              {"no deposit code", texto("Co_Receita", ""), {"900753"}},
              {"another group's deposit code", texto("Co_Receita", "7431"), {"900754"}},
              {"due before the period", texto("Da_Vencimento", "30032024"), {"900760"}},
              {"less principal than suspended",
               [](Cenario& c) { c.linha.poeValor("Va_Principal", Reais(399)); },
               {"900765"}},
          });
}

// One valid row serves R12, R15 and R13: process type 1 with a 17-digit number, 500 compensated
// and 300 in instalments.
TEST_F(ConfereCruzadasTest, CompensationAndInstalmentProcesses) {
  Cenario valido = base_;
  valido.linha.poeTexto("In_Tipo_processo", "1");
  valido.linha.poeTexto("Nu_Processo", "10000000000000064");
  valido.linha.poeValor("Va_Compensado_Debito", Reais(500));
  valido.linha.poeValor("Va_Parcelado_Debito", Reais(300));
  const auto processo = [](const char* tipo, const char* numero) {
    return [=](Cenario& c) {
      c.linha.poeTexto("In_Tipo_processo", tipo);
      c.linha.poeTexto("Nu_Processo", numero);
    };
  };
  // On R12 a 21-digit number of type 1 passes, a 12-digit one gives 900825, and a wrong check
  // digit and a malformed type 3 both give 901130.
  confere(
      "12", valido,
      {
          {"valid", nullptr, {}},
          {"21 digits", processo("1", "123456789012345678988"), {}},
          {"no process", processo("0", ""), {"900472"}},
          {"no number", processo("1", ""), {"901120"}},
          {"a number of 12 digits", processo("1", "100000000000"), {"900825"}},
          {"a wrong check digit", processo("1", "10000000000000065"), {"901130"}},
          {"a malformed compensation declaration", processo("3", "123"), {"901130"}},
          {"nothing compensated", [](Cenario& c) { c.linha.poeValor("Va_Compensado_Debito", Money{}); }, {"900905"}},
      });
  // R15 reports a missing number and a wrong check digit as 901100 and 901110, where R12 uses
  // 901120 and 901130. Type 5 takes 23 digits and rejects 17.
  confere("15", valido,
          {
              {"valid", nullptr, {}},
              {"an instalment request", processo("5", "12345678901234567890152"), {}},
              {"no process", processo("0", "10000000000000064"), {"900472"}},
              {"no number", processo("1", ""), {"901100"}},
              {"an administrative number of 12 digits", processo("1", "100000000000"), {"900825"}},
              {"a request of 17 digits", processo("5", "10000000000000064"), {"900825"}},
              {"a wrong check digit", processo("1", "10000000000000065"), {"901110"}},
          });
  // R13 has no unchanged case; the known origin 03 is its passing case.
  confere("13", valido,
          {
              {"a known origin", [](Cenario& c) { c.linha.poeTexto("In_Origem_Credito", "03"); }, {}},
              {"an unknown origin", [](Cenario& c) { c.linha.poeTexto("In_Origem_Credito", "99"); }, {"900473"}},
          });
}

// SCP debits. The valid debit 236208 is flagged debitoScp 1 on a declaration with pjScp true; flag
// 2 is the incorporation case and 0 is ordinary.
TEST_F(ConfereCruzadasTest, ScpDebits) {
  Cenario valido = base_;
  valido.debito = Debito("01", "236208", "M");
  valido.debito.debitoScp = 1;
  valido.declaracao.pjScp = true;
  const auto debito = [](const char* grupo, const char* receita, const char* periodicidade, int scp) {
    return [=](Cenario& c) {
      c.debito = Debito(grupo, receita, periodicidade);
      c.debito.debitoScp = scp;
    };
  };
  // casos[5], the annual SCP debit, is reused below for R20.
  const std::vector<Caso> casos = {
      {"valid", nullptr, {}},
      {"an incorporation debit", debito("10", "409501", "M", 2), {}},
      {"a declaration without SCP debits", [](Cenario& c) { c.declaracao.pjScp = false; }, {"900520"}},
      {"an ordinary code as SCP", debito("01", "236201", "M", 1), {"900500"}},
      {"an SCP code as ordinary", debito("01", "236208", "M", 0), {"900500"}},
      {"an annual SCP debit", debito("01", "243008", "A", 1), {"900530"}},
      {"a presumed-profit code as incorporation", debito("01", "208909", "T", 2), {"900500", "900535"}},
      {"a root that is never SCP", debito("01", "023101", "M", 1), {"900500", "901175"}},
  };
  // R10 runs every case; R20 reruns only the annual SCP debit and must also give 900530.
  confere("10", valido, casos);
  confere("20", valido, {casos[5]});
}

}  // namespace
}  // namespace korv
