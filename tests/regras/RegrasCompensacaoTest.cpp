#include <gtest/gtest.h>

#include "tests/regras/RegrasTeste.h"
#include "core/regras/RegrasCompensacao.h"

namespace korv {
namespace {

// Numbers of compensation declarations of the declarant 11.222.333, dated
// 15/03/24 unless said.
constexpr const char* kNevdo = "123456789015032413001099";
constexpr const char* kNevdoDigitoErrado = "123456789015032413001098";
constexpr const char* kNevdoTipo2 = "123456789015032423001024";      // digit 17 is "2"
constexpr const char* kNevdoPedido = "123456789015032412001044";     // digit 18 is "2"
constexpr const char* kNevdoOutraRaiz = "123456789015032413001765";  // of 99.888.771
constexpr const char* kNevdo2020 = "123456789015012017001008";       // dated 15/01/20
constexpr const char* kProcesso17 = "10000000001202493";
constexpr const char* kProcesso21 = "123456789012345678988";

using teste::Codigos;
using teste::Reais;

using RegrasCompensacaoTest = teste::RegrasTeste<LinhaCompensacao, CriticaCompensacaoPIM>;

TEST_F(RegrasCompensacaoTest, FindingsOfOneRow) {
  struct Caso {
    const char* tipo;
    const char* numero;
    long long valor;
    Codigos esperados;
  } casos[] = {
      {"0", "", 100, {"001790"}},
      {"0", "", 0, {"001790", "002205"}},
      {"", "", 100, {"001790"}},
      {"1", "", 100, {"001760", "001730"}},
      {"1", kProcesso17, 100, {"001730"}},  // an administrative process is always worth a warning
      {"1", kProcesso21, 100, {"001730"}},
      {"1", "12345", 100, {"001941", "001730"}},
      {"1", "10000000001202494", 100, {"001940", "001730"}},
      {"3", kNevdo, 100, {}},
      {"4", kNevdo, 100, {}},
      {"3", "", 100, {"001760"}},
      {"3", "12345", 100, {"001680"}},
      {"4", "000000000000000000000000", 100, {"001680"}},
      {"3", kNevdoDigitoErrado, 100, {"001680"}},
      {"3", kNevdoTipo2, 100, {"001740"}},
      {"3", kNevdoPedido, 100, {"001710"}},
      {"4", kNevdoOutraRaiz, 100, {"001700"}},
      {"3", kNevdo2020, 100, {"001820"}},
      {"3", kNevdo, 0, {"002205"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.numero + " " + std::to_string(c.valor));
    EXPECT_EQ(CodigosDe({c.tipo, c.numero, Reais(c.valor)}), c.esperados);
  }
}

TEST_F(RegrasCompensacaoTest, NevdoDateIsComparedWithTheStartOfTheDebitsPeriod) {
  debito.periodicidade = "D";
  debito.dia = "20";
  EXPECT_EQ(CodigosDe({"3", kNevdo, Reais(1)}), Codigos{"001820"});
  debito.dia = "15";
  EXPECT_EQ(CodigosDe({"3", kNevdo, Reais(1)}), Codigos{});
  // Bimonthly, four-monthly and half-yearly debits take no date test.
  debito.periodicidade = "B";
  debito.mes = "02";
  EXPECT_EQ(CodigosDe({"3", kNevdo2020, Reais(1)}), Codigos{});
}

TEST_F(RegrasCompensacaoTest, EveryFindingCarriesTheCreditsDescription) {
  const auto achados = CriticaCompensacaoPIM(Db(), {"1", kProcesso17, Reais(1234) + Money::FromCents(56)},
                                             debito, declaracao);
  ASSERT_EQ(achados.size(), 1u);
  EXPECT_EQ(achados[0].descricaoCredito,
            "Formalização - Processo Administrativo\r\nNúmero - 10000.000001/2024-93 Valor Compensado - 1.234,56");
  EXPECT_TRUE(achados[0].parametros.empty());

  struct Caso {
    const char* tipo;
    const char* numero;
    const char* descricao;
  } casos[] = {
      {"3", kNevdo, "Formalização - Nevdo\r\nNúmero - 12345.67890.150324.1.3.00-1099 Valor Compensado - 0,00"},
      {"1", kProcesso21,
       "Formalização - Processo Administrativo\r\nNúmero - 1234567.89012345/6789-88 Valor Compensado - 0,00"},
      {"3", "12345", "Formalização - Nevdo\r\nNúmero - 12345 Valor Compensado - 0,00"},
      {"0", "", "Formalização - Sem Processo\r\nNúmero -  Valor Compensado - 0,00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(DescricaoCompensacao(Db(), {c.tipo, c.numero, Money()}), c.descricao);
  }
}

TEST_F(RegrasCompensacaoTest, ReadsTheStoredRow) {
  Db().execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg) VALUES ('11222333000181', '202403')");
  Db().execute("INSERT INTO DEBITO (Id_Declaracao, In_Grupo_Tributo) VALUES (?, '01')",
                     {Db().lastInsertId()});
  Db().execute(
      "INSERT INTO COMPENSACAO_COM_DARF (Id_Debito, In_Tipo_processo, Nu_Processo, Va_Compensado_Debito) "
      "VALUES (?, '3', ?, ?)",
      {Db().lastInsertId(), kNevdo, Reais(7)});
  const auto linha = LinhaCompensacao::Le(*Db().first("SELECT * FROM COMPENSACAO_COM_DARF"));
  EXPECT_EQ(linha.tipoProcesso, "3");
  EXPECT_EQ(linha.numero, kNevdo);
  EXPECT_EQ(linha.valor, Reais(7));
}

}  // namespace
}  // namespace korv
