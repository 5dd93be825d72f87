// The payment screen's part: defaults, enabling, field critiques, the DARF
// total, the row critique and what is stored.
#include <gtest/gtest.h>

#include "debits/creditos/MolduraCredito.h"
#include "debits/creditos/PartePagamento.h"
#include "tests/creditos/AmbienteCreditos.h"
#include "tests/creditos/Preenchimento.h"

namespace korv {
namespace {

using Codigos = std::vector<std::string>;
using Foco = MolduraCredito::Foco;
using teste::V;

class Pagamento : public ::testing::Test {
 protected:
  Pagamento() { amb.criaDeclaracao("201403"); }
  MolduraCredito& abre(ContextoCredito contexto = ContextoCredito::DebitoMes) {
    auto parte = std::make_unique<PartePagamento>(amb.ambiente(contexto));
    parte_ = parte.get();
    moldura_ = std::make_unique<MolduraCredito>(amb.ambiente(contexto), std::move(parte));
    return *moldura_;
  }
  Row pagamento() { return *amb.db().first("SELECT * FROM PAGAMENTO_COM_DARF"); }

  teste::AmbienteCreditos amb;
  PartePagamento* parte_ = nullptr;
  std::unique_ptr<MolduraCredito> moldura_;
};

TEST_F(Pagamento, IncludeDefaultsByGroup) {
  const std::string estabelecimento = teste::AmbienteCreditos::Estabelecimento();
  struct Caso {
    const char* nome;
    const char* grupo;
    const char* receita;
    std::string estabelecimento;
    std::string incorporacao;
    int scp;
    std::string cnpj;
    bool editavel;
  } casos[] = {
      {"IRPJ: the declarant", "01", "236201", "", "", 0, teste::kCnpjDeclarante, true},
      {"IPI: the establishment", "03", "066801", estabelecimento.substr(8), "", 0, estabelecimento, false},
      {"CIDE: the establishment", "09", "874101", estabelecimento.substr(8), "", 0, estabelecimento, false},
      {"RET with a company of its own", "10", "409501", "", teste::kCnpjOutraEmpresa, 1, teste::kCnpjOutraEmpresa,
       false},
      {"RET with an incorporation", "10", "409501", "", "000262", 2, "11222333000262", false},
      {"RET without incorporation", "10", "106802", "", "", 0, teste::kCnpjDeclarante, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto debito = teste::DebitoDoMes(c.grupo, c.receita);
    debito.estabelecimento = c.estabelecimento;
    debito.incorporacao = c.incorporacao;
    debito.scp = c.scp;
    amb.criaDebito(debito);
    auto& m = abre();
    m.inclui();
    EXPECT_EQ(m.texto(ParteDarf::Receita), std::string(c.receita).substr(0, 4));
    EXPECT_EQ(m.texto(ParteDarf::Cnpj), c.cnpj);
    EXPECT_EQ(m.habilitado(ParteDarf::Cnpj), c.editavel);
    EXPECT_TRUE(m.habilitado(ParteDarf::Receita));
    EXPECT_EQ(m.texto(ParteDarf::Periodo), "");
  }
}

TEST_F(Pagamento, OnAlterTheCnpjOfAnIncorporationDebitStaysLocked) {
  auto incorporacao = teste::DebitoDoMes("10", "409501");
  incorporacao.scp = 2;
  amb.criaDebito(incorporacao);
  auto& m = abre();
  m.inclui();
  EXPECT_TRUE(m.habilitado(ParteDarf::Cnpj));  // no incorporation to put in
  m.cancela();
  amb.db().execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito) VALUES (?)", {amb.estado.correntes.debito.id});
  auto& outra = abre();
  outra.altera();
  EXPECT_FALSE(outra.habilitado(ParteDarf::Cnpj));
}

TEST_F(Pagamento, FieldCritiques) {
  amb.criaDebito();
  struct Caso {
    const char* nome;
    std::size_t campo;
    std::string digitado;
    Codigos caixas;
    std::string fica;  // the field's value afterwards
    bool aceito;
  } casos[] = {
      {"a valid period", ParteDarf::Periodo, "31032014", {}, "31032014", true},
      {"a period that is no date", ParteDarf::Periodo, "30022014", {"000040"}, "", false},
      {"an empty period waits for Ok", ParteDarf::Periodo, "", {}, "", true},
      {"a punctuated CNPJ", ParteDarf::Cnpj, "11.222.333/0001-81", {}, teste::kCnpjDeclarante, true},
      {"six digits follow the declarant's root", ParteDarf::Cnpj, "000181", {}, teste::kCnpjDeclarante, true},
      {"a wrong check digit", ParteDarf::Cnpj, "11222333000182", {"000020"}, "", false},
      {"another company", ParteDarf::Cnpj, teste::kCnpjOutraEmpresa, {"001285"}, "", false},
      {"a code of the table", ParteDarf::Receita, "9004", {}, "9004", true},
      {"a code of another group", ParteDarf::Receita, "0561", {}, "0561", true},
      {"a code outside the table", ParteDarf::Receita, "9999", {"001650"}, "", false},
      {"a due date that is no date", ParteDarf::Vencimento, "32012014", {"000040"}, "", false},
      {"a free reference", ParteDarf::Referencia, "ABC123", {}, "ABC123", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    amb.ui.caixas.clear();
    auto& m = abre();
    m.inclui();
    m.tomaFocoPedido();
    EXPECT_EQ(m.escolhe(c.campo, c.digitado), c.aceito);
    EXPECT_EQ(amb.codigos(), c.caixas);
    EXPECT_EQ(m.texto(c.campo), c.fica);
    EXPECT_EQ(m.tomaFocoPedido(), c.aceito ? std::nullopt : std::optional(Foco{Foco::Alvo::Campo, c.campo}));
  }
}

TEST_F(Pagamento, AnInvalidCnpjIsToldUnderAtencao) {
  amb.criaDebito();
  auto& m = abre();
  m.inclui();
  m.escolhe(ParteDarf::Cnpj, "11222333000182");
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].titulo, "Atenção!");
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kCritical);
}

TEST_F(Pagamento, AlteringPutsTheStoredValueBack) {
  amb.criaDebito();
  auto& m = abre();
  ASSERT_TRUE(teste::IncluiDarf(m, "1,00", "1,00"));
  m.altera();
  m.escolhe(ParteDarf::Periodo, "01012014");
  EXPECT_FALSE(m.escolhe(ParteDarf::Periodo, "99999999"));
  EXPECT_EQ(amb.codigos(), Codigos{"000040"});
  EXPECT_EQ(m.texto(ParteDarf::Periodo), "31032014");
}

TEST_F(Pagamento, ReferenceOfCodes4028And1070) {
  amb.db().execute("INSERT OR IGNORE INTO TRIBUTO (Co_Receita, In_Grupo_Tributo, No_Receita) VALUES ('107001', '02', '')");
  amb.criaDebito(teste::DebitoDoMes("04", "402802"));
  struct Caso {
    const char* receita;
    const char* referencia;
    Codigos caixas;
  } casos[] = {
      {"4028", "12343", {}},
      {"4028", "12345", {"001585"}},
      {"4028", "00000", {"001585"}},
      {"4028", "123430", {"001585"}},
      {"1070", "12345679", {}},
      {"1070", "12345670", {"002180"}},
      {"1070", "1234567", {"002180"}},
      {"0561", "12345", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.receita) + " " + c.referencia);
    amb.ui.caixas.clear();
    auto& m = abre();
    m.inclui();
    m.escolhe(ParteDarf::Receita, c.receita);
    m.escolhe(ParteDarf::Referencia, c.referencia);
    EXPECT_EQ(amb.codigos(), c.caixas);
  }
}

TEST_F(Pagamento, AReferenceIsNeededOnOkFor4028) {
  amb.criaDebito(teste::DebitoDoMes("04", "402802"));
  auto& m = abre();
  m.inclui();
  teste::Preenche(m, teste::DarfDoTrimestre("1,00", "1,00"));
  m.tomaFocoPedido();
  EXPECT_FALSE(m.ok());
  EXPECT_EQ(amb.codigos(), Codigos{"001585"});
  EXPECT_EQ(m.tomaFocoPedido(), (Foco{Foco::Alvo::Campo, ParteDarf::Referencia}));
  m.escolhe(ParteDarf::Referencia, "12343");
  EXPECT_TRUE(m.ok());
}

TEST_F(Pagamento, DarfTotal) {
  amb.criaDebito();
  auto& m = abre();
  m.inclui();
  teste::Preenche(m, {{ParteDarf::Principal, "100,00"}, {ParteDarf::Multa, "20,00"}, {ParteDarf::Juros, "5,50"}});
  EXPECT_EQ(parte_->totalDarf(), V("125,50"));
  // The rest of the DARF pays other debits.
  teste::Preenche(m, {{ParteDarf::Periodo, "31032014"}, {ParteDarf::Vencimento, "30042014"}, {ParteDarf::Valor, "60,00"}});
  EXPECT_TRUE(m.ok());
  EXPECT_EQ(parte_->totalDarf(), V("125,50"));  // of the stored row shown
  EXPECT_TRUE(amb.ui.caixas.empty());

  m.inclui();
  EXPECT_EQ(parte_->totalDarf(), Money{});
  teste::Preenche(m, {{ParteDarf::Principal, "999.999.999.999,99"}, {ParteDarf::Multa, "0,01"}});
  EXPECT_EQ(parte_->totalDarf(), Money{});
  EXPECT_EQ(amb.codigos(), Codigos{"000010"});
}

TEST_F(Pagamento, ADueDateBeforeThePeriodIsOnlyToldOnce) {
  amb.criaDebito();
  auto& m = abre();
  m.inclui();
  teste::Preenche(m, teste::DarfDoTrimestre("1,00", "1,00"));
  EXPECT_TRUE(m.escolhe(ParteDarf::Vencimento, "15032014"));
  EXPECT_EQ(amb.codigos(), Codigos{"001670"});
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kInformation);
  EXPECT_EQ(m.texto(ParteDarf::Vencimento), "15032014");
  EXPECT_TRUE(m.ok());  // a warning of the row does not block
  EXPECT_EQ(amb.codigos(), Codigos{"001670"});
}

TEST_F(Pagamento, StoresTheDerivedColumns) {
  amb.criaDebito();
  auto& m = abre();
  m.inclui();
  teste::Preenche(m, teste::DarfDoTrimestre("1,00", "1,00"));
  teste::Preenche(m, {{ParteDarf::Referencia, "77"}, {ParteDarf::Multa, "0,10"}, {ParteDarf::Juros, "0,05"}});
  ASSERT_TRUE(m.ok());
  const Row r = pagamento();
  EXPECT_EQ(r.integer("Id_Debito"), amb.estado.correntes.debito.id);
  EXPECT_EQ(r.text("Da_Periodo_Apuracao"), "31032014");
  EXPECT_EQ(r.text("Nu_CNPJ_DARF"), teste::kCnpjDeclarante);
  EXPECT_EQ(r.text("Co_Receita"), "0220");
  EXPECT_EQ(r.text("DV_Invertida"), "20140430");
  EXPECT_EQ(r.text("PA_Invertido"), "");
  EXPECT_EQ(r.text("Nu_Referencia"), "77");
  EXPECT_EQ(r.money("Va_Multa"), V("0,10"));
  EXPECT_EQ(r.money("Va_Juros"), V("0,05"));
  EXPECT_EQ(r.money("Va_Pago_Debito"), V("1,00"));
}

TEST_F(Pagamento, AQuotasPaymentGoesToTheQuotaTable) {
  teste::DebitoTeste trimestreAnterior;
  trimestreAnterior.tipo = "2";
  amb.criaDebito(trimestreAnterior);
  const auto quota = amb.criaQuota(2);
  auto& m = abre(ContextoCredito::Quota);
  EXPECT_EQ(m.titulo(), "Pagamento - IRPJ - 0220-01 - 2014 / 1º Trimestre / 2ª Quota");
  m.inclui();
  teste::Preenche(m, teste::DarfDoTrimestre("1,00", "2,00"));
  m.escolhe(ParteDarf::Valor, "3,00");
  m.tomaFocoPedido();
  EXPECT_FALSE(m.ok());
  EXPECT_EQ(amb.codigos(), Codigos{"002790"});
  EXPECT_EQ(m.tomaFocoPedido(), (Foco{Foco::Alvo::Campo, ParteDarf::Valor}));
  m.escolhe(ParteDarf::Valor, "2,00");
  ASSERT_TRUE(m.ok());
  EXPECT_EQ(amb.conta("QUOTA_PAGAMENTO_COM_DARF", "Id_Quota", quota), 1);
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", amb.estado.correntes.debito.id), 0);
}

}  // namespace
}  // namespace korv
