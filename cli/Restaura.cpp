/*
 * Restores backup copies in batch. Folders among the arguments are expanded into their copy files,
 * and RestauraCopias restores them in order while InterfaceLote answers its questions. Each file's
 * identity and outcome are written as one tab-separated line. AcompanhamentoLote follows the
 * restore's steps, never repeats failures, and can kill the process at a chosen step of the first
 * file when KORV_TESTE_PARADA is set. Any outcome other than restored, replaced or kept, and any
 * folder that cannot be read, makes the exit code a refusal.
 */
#include "cli/Restaura.h"

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string_view>

#include "backup/arquivo/NomeCopia.h"
#include "backup/restauracao/RestauraCopia.h"
#include "cli/CodigosSaida.h"
#include "cli/InterfaceLote.h"
#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"
#include "core/inicio/AberturaPasta.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

// KORV_TESTE_PARADA names the point of the first file's swap at which the
// verb kills itself, for the tests of start-up recovery.
std::optional<EtapaRestauracao> EtapaDeParada() {
  // An unset variable or an unknown name means no stop.
  const char* valor = std::getenv("KORV_TESTE_PARADA");
  if (!valor) return std::nullopt;
  const std::string_view nome(valor);
  if (nome == "gravando") return EtapaRestauracao::Gravando;
  if (nome == "marcada-1") return EtapaRestauracao::Marcada1;
  if (nome == "marcada-2") return EtapaRestauracao::Marcada2;
  if (nome == "excluida") return EtapaRestauracao::Excluida;
  if (nome == "concluida") return EtapaRestauracao::Concluida;
  return std::nullopt;
}

class AcompanhamentoLote : public AcompanhamentoRestauracao {
 public:
  AcompanhamentoLote() : parada_(EtapaDeParada()) {}
  void etapa(EtapaRestauracao etapa) override {
    // SIGKILL ends the process at once with no cleanup, leaving the folder as a crash at that step
    // would.
    if (parada_ == etapa) ::raise(SIGKILL);
  }
  void arquivo(const fs::path&, const IdentidadeCopia&) override {
    // The count passes 1 at the second file, so a stop meant for the first file's swap is dropped
    // before any later file can reach that step.
    if (++arquivos_ > 1) parada_.reset();
  }
  // Failures are reported, not retried.
  bool repeteFalhas() override { return false; }

 private:
  std::optional<EtapaRestauracao> parada_;
  int arquivos_ = 0;
};

// Plain paths, even ones that do not exist, pass through unchanged for the restore to judge. A
// folder contributes only the entries NomeCopiaListavel accepts, sorted by path so its files keep
// name order. A folder that fails partway sets falhou but still contributes the entries read
// before the error. Example: "A.bak DIR" gives A.bak, then DIR's copies in name order.
std::vector<fs::path> Copias(const std::vector<fs::path>& arquivos, std::ostream& erros, bool& falhou) {
  std::vector<fs::path> copias;
  for (const auto& arquivo : arquivos) {
    std::error_code erro;
    if (!fs::is_directory(arquivo, erro)) {
      copias.push_back(arquivo);
      continue;
    }
    std::vector<fs::path> daPasta;
    for (fs::directory_iterator it(arquivo, erro), fim; !erro && it != fim; it.increment(erro))
      if (NomeCopiaListavel(it->path().filename().string())) daPasta.push_back(it->path());
    if (erro) {
      erros << "korv: a pasta " << arquivo.string() << " não pode ser lida: " << erro.message() << '\n';
      falhou = true;
    }
    std::sort(daPasta.begin(), daPasta.end());
    copias.insert(copias.end(), daPasta.begin(), daPasta.end());
  }
  return copias;
}

const char* Desfecho(DesfechoRestauracao desfecho) {
  switch (desfecho) {
    case DesfechoRestauracao::Restaurada: return "restaurada";
    case DesfechoRestauracao::Substituida: return "substituída";
    case DesfechoRestauracao::Mantida: return "mantida";
    case DesfechoRestauracao::Alterada: return "alterada";
    case DesfechoRestauracao::VersaoNaoAceita: return "versão não aceita";
    case DesfechoRestauracao::NaoRestaurada: return "não restaurada";
    case DesfechoRestauracao::NaoProcessada: break;
  }
  return "não processada";
}

}  // namespace

int Restaura(const fs::path& pasta, const std::vector<fs::path>& arquivos, SubstituicaoRestaura substituicao,
             std::ostream& saida, std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  InterfaceLote ui(erros);
  ui.respondeSimNao(resposta::kYes);
  // Yes/No questions are always answered Yes; Pergunta becomes Cancel to the replace question.
  ui.respondeSimNaoCancela(substituicao == SubstituicaoRestaura::Substitui ? resposta::kYes
                           : substituicao == SubstituicaoRestaura::Mantem  ? resposta::kNo
                                                                           : resposta::kCancel);
  Mensagens mensagens(aberta.db, ui);
  AcompanhamentoLote acompanhamento;
  bool falhou = false;
  const auto copias = Copias(arquivos, erros, falhou);
  for (const auto& r : RestauraCopias(aberta.db, mensagens, copias, acompanhamento)) {
    const auto& id = r.identidade;
    // A file whose identity could not be read leaves the CNPJ and month columns empty, so the
    // outcome stays in the third column.
    saida << (id.cnpj.empty() ? std::string{} : FormataCPFCNPJ(id.cnpj, "1")) << '\t'
          << (id.mofg.empty() ? std::string{} : FormataMesAno(aberta.db, id.mofg, false)) << '\t'
          << Desfecho(r.desfecho);
    // A non-zero nova is printed as a fourth column; zero prints none.
    if (r.nova != 0) saida << '\t' << r.nova;
    saida << '\n';
    // Any of the other outcomes makes the run a refusal, but later files are still reported.
    if (r.desfecho != DesfechoRestauracao::Restaurada && r.desfecho != DesfechoRestauracao::Substituida &&
        r.desfecho != DesfechoRestauracao::Mantida)
      falhou = true;
  }
  return falhou ? kSaidaRecusada : 0;
}

}  // namespace korv
