/*
 * Verifies declarations and writes their delivery files for the grava verb. All ids are checked to
 * exist before any work. Then each id, in order and with repeats kept, is verified and, when it
 * has no errors, written through GravarDisqueteZAV with GravaArquivoDeclaracao as the writer.
 * Silent progress and panel objects take the place of the screens, and the preset yes/no answer
 * decides whether an earlier file is replaced.
 */
#include "cli/Grava.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"
#include "declarations/declaracao/Declaracoes.h"
#include "delivery/fluxo/GravarDisqueteZAV.h"
#include "delivery/gravacao/GravaDeclaracao.h"
#include "verification/VerificaPendencias.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

class SemProgresso : public ProgressoVerificacao {
 public:
  void avanca(int) override {}
  bool cancelado() override { return false; }
};

class SemPainel : public PainelGravacao {
 public:
  void titulo(const std::string&) override {}
  void destino(const std::string&) override {}
  void avanca(double) override {}
};

}  // namespace

int Grava(const fs::path& pasta, const std::vector<std::int64_t>& ids, const OpcoesGrava& opcoes, std::ostream& saida,
          std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  bool faltam = false;
  for (const auto id : ids) {
    if (LeDeclaracao(aberta.db, id)) continue;
    erros << "korv grava: não existe a declaração " << id << ".\n";
    faltam = true;
  }
  if (faltam) {
    erros << "korv grava: nenhuma declaração foi gravada.\n";
    return kSaidaRecusada;
  }

  InterfaceLote ui(erros);
  ui.respondeSimNao(opcoes.substitui ? resposta::kYes : resposta::kNo);
  Mensagens mensagens(aberta.db, ui);
  const auto programa = fs::absolute(pasta);
  // With a destination, the unit is that folder and the flag is false; without one, it is the
  // program folder with the flag true.
  const UnidadeGravacao unidade =
      opcoes.destino ? UnidadeGravacao{fs::absolute(*opcoes.destino), false} : UnidadeGravacao{programa, true};
  // Captures the database and the messages by reference, so it is used only while this call runs.
  const EscritorDeclaracao escritor = [&](std::int64_t id, const fs::path& arquivo, ProgressoGravacao& progresso) {
    return GravaArquivoDeclaracao(aberta.db, mensagens, id, arquivo, &progresso);
  };
  SemProgresso verificacao;
  SemPainel painel;

  int saidaFinal = 0;
  for (const auto id : ids) {
    const auto verificada = VerificaPendencias(aberta.db, mensagens, id, verificacao);
    // A verification that did not complete stops the whole run at once, and later ids are not
    // processed.
    if (!verificada.verificada()) return kSaidaRecusada;
    erros << id << ": " << verificada.erros << " erro(s), " << verificada.avisos << " aviso(s)\n";
    // A declaration with errors is skipped with message 002380 and exit code 1, but the run goes
    // on with the next id.
    if (verificada.erros > 0) {
      erros << UmaLinha(mensagens.MontaMensagem("002380")) << '\n';
      saidaFinal = kSaidaRecusada;
      continue;
    }
    const auto gravacao = GravarDisqueteZAV(aberta.db, mensagens, id, programa, unidade, painel, escritor);
    if (gravacao.desfecho == ResultadoGravacao::Desfecho::Gravada)
      saida << gravacao.arquivo.string() << '\n';
    else
      saidaFinal = kSaidaRecusada;
  }
  return saidaFinal;
}

}  // namespace korv
