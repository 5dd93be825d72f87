// The import reads back what the writer wrote: every dictionary record of the
// example's delivery file gives the values of the row it was made from.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Utf8.h"
#include "delivery/CaracterValido.h"
#include "delivery/dicionario/Dicionario.h"
#include "delivery/dicionario/MontaSqlTabela.h"
#include "delivery/gravacao/GravaDeclaracao.h"
#include "import/leitura/ImportaRegistro.h"
#include "tests/entrega/DeclaracaoExemplo.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/ArquivoTexto.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

// A dictionary record is longer than three characters and starts with R and two digits. R01 lines
// are left out, so the first type the test collects is R02.
bool RegistroDoDicionario(const std::string& linha) {
  return linha.size() > 3 && linha[0] == 'R' && SoDigitos(linha.substr(1, 2)) && linha.substr(1, 2) != "01";
}

// Totals the import recomputes from the credit rows afterwards.
const std::set<std::string> kRecalculados{"Va_Pagamentos_DARF",          "Va_Compensacao_Com_Darf",
                                          "Va_Compensacao_Sem_Darf",     "Va_Exigibilidade_Suspensa",
                                          "Va_Parcelamento_Formalizado", "Va_Deducao_Com_DARF",
                                          "Va_Creditos_Vinculados_Quotas", "Va_Credito_Vinculados"};

// The value the column should read back as, from the row it was written from.
ValorLido Esperado(const ColunaLida& lida, const Row& fonte, const Row* debito) {
  // posicao indexes the source row at the column the import read. The rest turns that stored value
  // into the form the import yields, chosen by the type of the value read.
  const Value& v = fonte.at(static_cast<std::size_t>(lida.posicao));
  if (std::holds_alternative<Money>(lida.valor)) {
    // Recalculated totals are not taken from the file, so they are expected as a default Money
    // whatever the row holds.
    if (kRecalculados.contains(lida.coluna)) return Money{};
    // Amounts are written in cents.
    const auto* n = std::get_if<std::int64_t>(&v);
    // Other amounts come from the row's integer, or 0 when the row holds none, and are rounded to
    // whole cents.
    return Money::FromCents(Money::FromUnits(n ? *n : 0).roundedCents());
  }
  if (std::holds_alternative<bool>(lida.valor)) {
    // A flag reads back true only for a nonzero integer; any other stored value counts as false.
    const auto* n = std::get_if<std::int64_t>(&v);
    return n && *n != 0;
  }
  // Text is compared trimmed, and must first pass the writer's character rule.
  std::string texto = Trim(Row::ToText(v));
  TestaCaracterValido(texto, RegraCaracter::Gravacao);
  // A group 10 incorporation of 6 characters is written after the declarant's root.
  if (lida.coluna == "Nu_CNPJ_Incorporacao" && debito && debito->trimmed("In_Grupo_Tributo") == "10" &&
      texto.size() == 6)
    return std::string(teste::kCnpjExemplo).substr(0, 8) + texto;
  // This is the text as read from the record; its length is the field's width in the file.
  const auto& lido = std::get<std::string>(lida.valor);
  // Digit fields are written with leading zeros.
  if (SoDigitos(lido) && lido.size() > texto.size() && (texto.empty() || SoDigitos(texto)))
    return std::string(lido.size() - texto.size(), '0') + texto;
  return texto;
}

// Hands out source rows per owner in record order. The first request for a table, owner and type
// runs that table's query once, and each call then takes the next row from the front of its queue.
class ArquivoGravado : public ::testing::Test {
 protected:
  // The rows of one owner's table, in the order their records were written.
  const Row& proxima(const std::string& tabela, std::int64_t dono, std::string_view tipo = {}) {
    // The key joins table, owner and type. An empty type keeps its slash, so an untyped key never
    // matches a typed one.
    auto& fila = filas_[tabela + "/" + std::to_string(dono) + "/" + std::string(tipo)];
    // Queues are marked by address, which is stable for a std::map node, so a query that returned
    // no rows is not run again.
    if (!consultadas_.contains(&fila)) {
      consultadas_.insert(&fila);
      const auto consulta = Monta_SQL_Tabela({tabela, dono, tipo, tipo.empty() ? "" : "VP"});
      for (auto& r : ambiente.db().query(consulta.sql, consulta.params)) fila.push_back(std::move(r));
    }
    EXPECT_FALSE(fila.empty()) << tabela;
    // The row is kept in lidas_, a deque whose elements keep their addresses as more are appended.
    // This keeps the returned reference, and the debit pointer the test holds, valid across later
    // calls.
    lidas_.push_back(fila.front());
    fila.pop_front();
    return lidas_.back();
  }

  teste::AmbienteTeste ambiente{teste::PreparaDeclaracaoExemplo};

 private:
  std::map<std::string, std::deque<Row>> filas_;
  std::set<const std::deque<Row>*> consultadas_;
  // Every row handed out, kept alive for the references given to callers.
  std::deque<Row> lidas_;
};

// Writes the example's delivery file, then walks its dictionary records in order. Each record is
// paired with its source row, and every imported column is checked against Esperado.
TEST_F(ArquivoGravado, EveryRecordReadsBackItsRowsValues) {
  auto& db = ambiente.db();
  const auto ids = teste::IdsDeclaracaoExemplo(db);
  const fs::path arquivo = ambiente.banco.pasta() / "exemplo.dec";
  ASSERT_TRUE(GravaArquivoDeclaracao(db, ambiente.mensagens, ids.declaracao, arquivo));

  Dicionario dicionario(db);
  const Row* debito = nullptr;
  std::int64_t idDebito = 0;
  std::int64_t idQuota = 0;
  std::vector<std::string> tipos;
  for (const auto& linha : teste::LinhasCrLf(teste::LeArquivo(arquivo))) {
    if (!RegistroDoDicionario(linha)) continue;
    const std::string numero = linha.substr(1, 2);
    tipos.push_back("R" + numero);
    SCOPED_TRACE(linha);
    const auto& ficha = dicionario.ficha(numero);
    const Row* fonte = nullptr;
    // R02 and R03 belong to the declaration. R10 and R20 are debits of type 1 and 2 and become the
    // current debit. R30 belongs to that debit and sets the current quota. Other records go to the
    // quota when their number compares at or above "31" as a string, and to the debit otherwise,
    // so R33 reads quota rows and R11 to R16 read debit rows.
    if (numero == "02" || numero == "03") {
      fonte = &proxima(ficha.tabela, ids.declaracao);
    } else if (numero == "10" || numero == "20") {
      fonte = debito = &proxima(ficha.tabela, ids.declaracao, numero == "10" ? "1" : "2");
      idDebito = debito->integer("Id_Debito");
    } else if (numero == "30") {
      fonte = &proxima(ficha.tabela, idDebito);
      idQuota = fonte->integer("Id_Quota");
    } else {
      fonte = &proxima(ficha.tabela, numero >= "31" ? idQuota : idDebito);
    }
    const auto lido = Importa_Registro(ficha, linha, "380", dicionario.colunas(ficha.tabela));
    EXPECT_TRUE(lido.aceito());
    for (const auto& coluna : lido.valores) {
      // The names must match, or Esperado would read the wrong value from the row.
      EXPECT_EQ(coluna.coluna, fonte->name(static_cast<std::size_t>(coluna.posicao)));
      EXPECT_EQ(coluna.valor, Esperado(coluna, *fonte, debito)) << coluna.coluna;
    }
  }
  // The exact sequence fixes how many records of each type the example writes, so a missing or
  // extra record fails even if every value matched.
  EXPECT_EQ(tipos, (std::vector<std::string>{"R02", "R03", "R10", "R10", "R11", "R11", "R12", "R13", "R14", "R15",
                                             "R16", "R20", "R30", "R33"}));
}

}  // namespace
}  // namespace korv
