// The verification run: its steps and their order, the debit passes with
// their credit rows and quotas, the stop flag, the counts, and what a cancel
// or a failing write leaves in ERRO.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/AmbienteTeste.h"
#include "tests/support/GravacaoRecusada.h"
#include "verification/VerificaPendencias.h"
#include "verification/pendencias/PendenciasGravadas.h"

namespace korv::teste {
namespace {

// Progresso records every reported percentage. cancelado turns true once the last value reported
// reaches cancelaEm_. With cancelaEm_ at 50, it is false after avanca(40) and true after
// avanca(50). A zero never cancels.
class Progresso : public ProgressoVerificacao {
 public:
  explicit Progresso(int cancelaEm = 0) : cancelaEm_(cancelaEm) {}
  void avanca(int percentual) override { valores.push_back(percentual); }
  bool cancelado() override { return cancelaEm_ != 0 && !valores.empty() && valores.back() >= cancelaEm_; }
  std::vector<int> valores;

 private:
  int cancelaEm_;
};

// Area, form, code, group, revenue code, PA, quota and credit of a row.
using Local = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string, std::string,
                         std::string>;

class VerificaPendenciasTest : public ::testing::Test {
 protected:
  // id is initialised from ambiente, which is safe only because ambiente is declared before id and
  // is therefore constructed first.
  VerificaPendenciasTest() : id(ambiente.insereDeclaracao("202403", kCnpjDeclarante)) {}

  // The default debit is monthly, February 2024, valued at 100,00. Each column in outras replaces
  // a column of the same name in place, or is appended if new. Returns the inserted row's id.
  std::int64_t debito(const std::string& tipo, const std::string& grupo, const std::string& receita,
                      const Colunas& outras = {}) {
    Colunas colunas{{"Id_Declaracao", id},      {"In_Tipo", tipo},           {"In_Grupo_Tributo", grupo},
                    {"Co_Receita", receita},    {"In_Periodicidade", "M"},   {"In_Mes_Apuracao", "02"},
                    {"In_Ano_Apuracao", "2024"}, {"No_Pa", "Fevereiro/2024"}, {"Va_Debito", V("100,00")}};
    for (const auto& c : outras) {
      const auto mesma = std::find_if(colunas.begin(), colunas.end(), [&](const auto& b) { return b.first == c.first; });
      if (mesma != colunas.end()) mesma->second = c.second;
      else colunas.push_back(c);
    }
    return Insere(db(), "DEBITO", colunas);
  }

  // The current id is read at call time, so a test that changes id verifies another declaration.
  ResultadoVerificacao verifica(ProgressoVerificacao& progresso) {
    return VerificaPendencias(db(), ambiente.mensagens, id, progresso);
  }
  ResultadoVerificacao verifica() {
    Progresso progresso;
    return verifica(progresso);
  }

  // The rows of the debit areas, in the list's order.
  std::vector<Local> debitos() {
    // Keeps only area "02" and "03" rows, in the order LePendencias returns them.
    std::vector<Local> locais;
    for (const auto& p : LePendencias(db()))
      if (p.area == "02" || p.area == "03")
        locais.emplace_back(p.area, p.ficha, p.codigo, p.grupo, p.receita, p.periodo, p.quota, p.credito);
    return locais;
  }
  // Unlike debitos, tem searches the rows of every area.
  bool tem(const std::string& codigo) {
    for (const auto& p : LePendencias(db()))
      if (p.codigo == codigo) return true;
    return false;
  }

  Database& db() { return ambiente.db(); }
  AmbienteTeste ambiente;
  std::int64_t id;
};

TEST_F(VerificaPendenciasTest, SemDebitosNaoHaAchadosDeDebito) {
  const auto resultado = verifica();
  ASSERT_TRUE(resultado.verificada());
  EXPECT_TRUE(debitos().empty());
  // The result's counts must match ContaPendencias, with linhas equal to erros plus avisos.
  const auto contagem = ContaPendencias(db());
  EXPECT_EQ(resultado.erros, contagem.erros);
  EXPECT_EQ(resultado.avisos, contagem.avisos);
  EXPECT_EQ(resultado.linhas, contagem.erros + contagem.avisos);
}

TEST_F(VerificaPendenciasTest, UmAvisoDeDebitosPorTipoComDebitos) {
  debito("1", "02", "056101");
  // Two monthly debits of the same type must give exactly one 001965 row in area "02" (ficha "10",
  // group "00", no revenue) and none in "03".
  debito("1", "02", "056101", {{"In_Mes_Apuracao", "01"}, {"No_Pa", "Janeiro/2024"}});
  ASSERT_TRUE(verifica().verificada());
  int mes = 0, trimestre = 0;
  for (const auto& [area, ficha, codigo, grupo, receita, pa, quota, credito] : debitos()) {
    if (codigo != "001965") continue;
    EXPECT_EQ(ficha, "10");
    EXPECT_EQ(grupo, "00");
    EXPECT_EQ(receita, "");
    (area == "02" ? mes : trimestre)++;
  }
  EXPECT_EQ(mes, 1);
  EXPECT_EQ(trimestre, 0);
}

TEST_F(VerificaPendenciasTest, CadaCreditoNoSeuDebito) {
  // Two debits listed in an order other than their ids; each has a DARF of
  // the judicial-deposit code 7429, found on that debit's own row.
  const auto segundo = debito("1", "02", "056101", {{"In_Mes_Apuracao", "02"}});
  // Inserted second, primeiro gets the higher id but is expected first in the list, so the order
  // follows the list rather than the ids.
  const auto primeiro = debito("1", "01", "236201", {{"No_Pa", "Fevereiro/2024 IRPJ"}});
  // Each debit gets its own DARF value, 10,00 or 20,00, so the credit text shows which debit the
  // row was found on.
  for (const auto& [dono, valor] : {std::pair{segundo, "10,00"}, std::pair{primeiro, "20,00"}})
    Insere(db(), "PAGAMENTO_COM_DARF",
           {{"Id_Debito", dono}, {"Da_Periodo_Apuracao", "29022024"}, {"Nu_CNPJ_DARF", kCnpjDeclarante},
            {"Co_Receita", "7429"}, {"Da_Vencimento", "20032024"}, {"Va_Principal", V(valor)},
            {"Va_Pago_Debito", V(valor)}});
  ASSERT_TRUE(verifica().verificada());
  std::vector<std::pair<std::string, std::string>> depositos;
  for (const auto& [area, ficha, codigo, grupo, receita, pa, quota, credito] : debitos()) {
    if (codigo != "001605") continue;
    EXPECT_EQ(ficha, "11");
    EXPECT_NE(credito.find("Receita - 7429"), std::string::npos) << credito;
    // Only the tail from "Principal - " is compared, so each credit can be matched to its revenue.
    depositos.emplace_back(receita, credito.substr(credito.find("Principal - ")));
  }
  const std::vector<std::pair<std::string, std::string>> esperados{{"236201", "Principal - 20,00"},
                                                                   {"056101", "Principal - 10,00"}};
  EXPECT_EQ(depositos, esperados);
}

TEST_F(VerificaPendenciasTest, DebitoSemCodigoParaAPassagemSemLevarOContextoAnterior) {
  // A group-08 debit would be found by a cross-debit rule of this
  // qualification.
  db().execute("UPDATE DECLARACAO SET In_Qualificacao = '02' WHERE Id_Declaracao = ?", {id});
  debito("1", "01", "236201");
  // The empty-revenue debit must give exactly one 001560 row (group "00", ficha "10"). No
  // empty-revenue row may carry the previous debit's group "01".
  debito("1", "02", "");
  debito("1", "08", "123401");
  ASSERT_TRUE(verifica().verificada());
  int paradas = 0;
  for (const auto& [area, ficha, codigo, grupo, receita, pa, quota, credito] : debitos()) {
    if (codigo == "001560") {
      ++paradas;
      EXPECT_EQ(grupo, "00");
      EXPECT_EQ(ficha, "10");
    }
    if (receita.empty()) {
      EXPECT_NE(grupo, "01") << codigo;
    }
  }
  EXPECT_EQ(paradas, 1);
  // The cross-debit rules do not run after a stop.
  EXPECT_FALSE(tem("001310"));
}

TEST_F(VerificaPendenciasTest, QuotasLevamSeuPeriodoENumero) {
  ambiente.db().execute("UPDATE DECLARACAO SET Da_Periodo_Inicial = '01' WHERE Id_Declaracao = ?", {id});
  const auto d = debito("2", "01", "236201",
                        {{"In_Periodicidade", "T"}, {"In_Trimestre_Apuracao", "4"}, {"In_Mes_Apuracao", "04"},
                         {"In_Ano_Apuracao", "2023"}, {"No_Pa", "4º Trimestre/2023"}, {"Nu_Qtd_Quotas", "2"},
                         {"In_saldo_quotas", 1}, {"Va_Debito", V("9000,00")}});
  // Quota number 0 is expected as row 002590 in area "03", ficha "30", with quota "0". Its PA is
  // "0ª Quota - " plus the debit's PA, cut to 19 characters.
  Insere(db(), "QUOTA", {{"Id_Debito", d}, {"Nu_Quota", 0}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "236201"}});
  ASSERT_TRUE(verifica().verificada());
  bool semNumero = false;
  for (const auto& [area, ficha, codigo, grupo, receita, pa, quota, credito] : debitos()) {
    if (codigo != "002590") continue;
    semNumero = true;
    EXPECT_EQ(area, "03");
    EXPECT_EQ(ficha, "30");
    EXPECT_EQ(quota, "0");
    EXPECT_EQ(pa, "0ª Quota - 4º Trime");  // its first 19 characters
  }
  EXPECT_TRUE(semNumero);
}

TEST_F(VerificaPendenciasTest, ProgressoDeDezACemSemVoltar) {
  debito("1", "02", "056101");
  Progresso progresso;
  ASSERT_TRUE(verifica(progresso).verificada());
  ASSERT_FALSE(progresso.valores.empty());
  EXPECT_EQ(progresso.valores.front(), 10);
  EXPECT_EQ(progresso.valores.back(), 100);
  // Values must start at 10, end at 100 and never go down.
  EXPECT_TRUE(std::is_sorted(progresso.valores.begin(), progresso.valores.end()));
}

TEST_F(VerificaPendenciasTest, CancelarOuFalharDeixaAsLinhasAnteriores) {
  debito("1", "02", "056101", {{"Va_Debito", V("0,50")}});
  // This first run leaves rows that later runs must not disturb.
  ASSERT_TRUE(verifica().verificada());
  const auto anteriores = LePendencias(db());
  ASSERT_FALSE(anteriores.empty());

  // Adding another debit makes a full rerun differ. Cancelling at 50 must return Cancelada and
  // leave ERRO exactly as before.
  debito("1", "02", "056101", {{"In_Mes_Apuracao", "01"}, {"Va_Debito", V("2000000,00")}});
  Progresso cancela(50);
  EXPECT_EQ(verifica(cancela).estado, ResultadoVerificacao::Estado::Cancelada);
  EXPECT_EQ(LePendencias(db()), anteriores);

  {
    // While recusada is in scope the run is expected to throw ErroBanco. After it, the earlier
    // rows must still be intact.
    GravacaoRecusada recusada(db(), "ERRO");
    Progresso progresso;
    EXPECT_THROW(verifica(progresso), ErroBanco);
  }
  EXPECT_EQ(LePendencias(db()), anteriores);
}

TEST_F(VerificaPendenciasTest, SemDeclaracaoNadaVerificado) {
  // Moving id past every inserted declaration makes the run find none; one message box is
  // expected.
  id += 1000;
  EXPECT_EQ(verifica().estado, ResultadoVerificacao::Estado::SemDeclaracao);
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
}

TEST_F(VerificaPendenciasTest, NovaExecucaoApagaAsLinhasDeOutraDeclaracao) {
  debito("1", "02", "056101", {{"Va_Debito", V("0,50")}});
  ASSERT_TRUE(verifica().verificada());
  // The second run, for a new declaration with no debits, must remove the rows of the first, so
  // 001465 is absent.
  id = ambiente.insereDeclaracao("202404", kCnpjDeclarante);
  ASSERT_TRUE(verifica().verificada());
  for (const auto& p : LePendencias(db())) EXPECT_NE(p.codigo, "001465");
  EXPECT_FALSE(tem("001465"));
}

}  // namespace
}  // namespace korv::teste
