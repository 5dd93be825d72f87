/*
 * Runs one import: the file is examined first, then inside one transaction ERRO is emptied, every
 * non-empty line goes to a LeitorDeclaracao, and PoeEmLugar turns the reader's state into an
 * outcome before the commit. A cancelled reading, a file that cannot be opened or a stream failure
 * throws LeituraInterrompida, which, like database and other exceptions, skips the commit and
 * gives Descartada. The closing message follows only from the outcome: 990040 for Importada or
 * Substituida, 990045 for Descartada, and none for Recusada or Mantida.
 */
#include "import/leitura/LerDeclaracao.h"

#include <fstream>

#include "core/mensagens/TrataErro.h"
#include "core/platform/ErrorNumbers.h"
#include "import/arquivo/ExameArquivo.h"
#include "import/arquivo/LinhasImportacao.h"
#include "import/leitura/LeitorDeclaracao.h"
#include "import/totais/RecalculaTotais.h"
#include "import/troca/TrocaDeclaracao.h"

namespace korv {

namespace {

using Desfecho = ResultadoImportacao::Desfecho;

// The count is shown for each of the first records (a question may come
// there), then every so many.
constexpr std::size_t kPassoContagem = 64;

// The reading ended without an outcome of its own: nothing of it stays.
struct LeituraInterrompida {};

// Lines are taken until the reader has finished or the file runs out; empty lines never reach the
// reader.
void LeRegistros(LeitorDeclaracao& leitor, const std::filesystem::path& arquivo, Mensagens& mensagens,
                 AcompanhamentoImportacao& acompanhamento) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) {
    TrataErro(mensagens, erro::kPermissaoNegada, arquivo.string());
    throw LeituraInterrompida{};
  }
  LinhasImportacao linhas(entrada);
  LinhaImportacao linha;
  try {
    while (!leitor.terminou() && linhas.proxima(linha)) {
      if (linha.tamanho == 0) continue;
      leitor.le(linha);
      // With a step of 64, every count from 1 to 63 is reported, then only 64, 128, 192 and so on;
      // the last count is reported once more after the loop.
      if (const auto n = leitor.registros(); n < kPassoContagem || n % kPassoContagem == 0) acompanhamento.lidos(n);
      // Cancellation is asked after each line and leaves through LeituraInterrompida, so the whole
      // import is discarded.
      if (acompanhamento.cancelada()) throw LeituraInterrompida{};
    }
  } catch (const std::ios_base::failure&) {
    TrataErro(mensagens, erro::kErroDispositivo, arquivo.string());
    throw LeituraInterrompida{};
  }
  acompanhamento.lidos(leitor.registros());
}

// Mantida is checked first; without a header or R01 there is no new declaration id, so Descartada
// is returned without touching the database.
Desfecho PoeEmLugar(Database& db, const LeitorDeclaracao& leitor) {
  if (leitor.mantida()) return Desfecho::Mantida;
  if (!leitor.headerLido() || !leitor.r01Lido()) return Desfecho::Descartada;
  if (!leitor.valida()) {
    DescartaImportacao(db, *leitor.nova(), leitor.antiga());
    return Desfecho::Descartada;
  }
  // Only a valid reading is confirmed and gets its totals recalculated; it counts as Substituida
  // when a previous declaration existed.
  ConfirmaImportacao(db, *leitor.nova(), leitor.antiga());
  RecalculaTotais(db, *leitor.nova());
  return leitor.antiga() ? Desfecho::Substituida : Desfecho::Importada;
}

// A fresh result, so the identity and pendency count read before the failure are dropped.
ResultadoImportacao Descartada() {
  ResultadoImportacao resultado;
  resultado.desfecho = Desfecho::Descartada;
  return resultado;
}

}  // namespace

ResultadoImportacao Ler_Declaracao(Database& db, Mensagens& mensagens, const std::filesystem::path& arquivo,
                                   AcompanhamentoImportacao& acompanhamento) {
  ResultadoImportacao resultado;
  const auto exame = ExaminaArquivo(arquivo);
  if (!exame.aceito()) {
    MostraRecusa(mensagens, exame, arquivo);
    // A refused file keeps the default Recusada outcome and never opens the transaction.
    return resultado;
  }
  acompanhamento.estimativa(exame.registros);

  try {
    Transaction transacao(db);
    db.execute("DELETE FROM ERRO");
    LeitorDeclaracao leitor(db, mensagens, acompanhamento);
    LeRegistros(leitor, arquivo, mensagens, acompanhamento);
    resultado.desfecho = PoeEmLugar(db, leitor);
    resultado.identidade = leitor.identidade();
    resultado.pendencias = leitor.pendencias();
    // The declaration id is given only when the outcome put one in place.
    if (resultado.desfecho == Desfecho::Importada || resultado.desfecho == Desfecho::Substituida)
      resultado.idDeclaracao = leitor.nova();
    // The commit is reached only when no exception left the block.
    transacao.commit();
  } catch (const LeituraInterrompida&) {
    resultado = Descartada();
  } catch (const ErroBanco& e) {
    mensagens.MostraTexto(std::string("Não foi possível gravar a declaração importada no banco de dados.\n") +
                              e.what() + " (erro " + std::to_string(e.codigo()) + ")",
                          estilo::kCritical);
    resultado = Descartada();
  } catch (const std::exception& e) {
    mensagens.MostraTexto(std::string("A importação foi interrompida por um erro inesperado:\n") + e.what(),
                          estilo::kCritical);
    resultado = Descartada();
  }

  if (resultado.desfecho == Desfecho::Importada || resultado.desfecho == Desfecho::Substituida)
    mensagens.MostraMensagem("990040", estilo::kInformation);
  else if (resultado.desfecho == Desfecho::Descartada)
    mensagens.MostraMensagem("990045", estilo::kCritical);
  return resultado;
}

}  // namespace korv
