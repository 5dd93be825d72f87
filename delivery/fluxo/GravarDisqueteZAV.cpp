/*
 * Runs one declaration's write. It sets the frame caption, builds the destination, then loops
 * probing the folder until it can write or the user stops. An empty folder is written at once. A
 * folder holding only this declaration's .dec asks before overwriting. Its .dec with its .rec is
 * refused, and anything else asks the user to retry after clearing it. After a write over an
 * existing .dec, the declaration's other files are removed. RestauraTitulo puts the caption back
 * on every exit.
 */
#include "delivery/fluxo/GravarDisqueteZAV.h"

#include "core/mensagens/TrataErro.h"
#include "core/platform/ErrorNumbers.h"
#include "core/platform/FileSystem.h"
#include "delivery/fluxo/DestinoGravacao.h"
#include "delivery/fluxo/PastaDestino.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTituloGravando = "Gravando Declaração para Entrega à ZAV";
constexpr const char* kTituloVerificando = "Verificando pendências da declaração";
constexpr const char* kTituloGravar = "Gravar Declaração para Entrega à ZAV";

constexpr int kRepeteCancelaAviso = estilo::kRetryCancel + estilo::kExclamation;
constexpr int kSimNaoPergunta = estilo::kYesNo + estilo::kQuestion;

// The frame's caption goes back however the run ends, an exception included.
class RestauraTitulo {
 public:
  explicit RestauraTitulo(PainelGravacao& painel) : painel_(painel) {}
  ~RestauraTitulo() { painel_.titulo(kTituloVerificando); }
  RestauraTitulo(const RestauraTitulo&) = delete;
  RestauraTitulo& operator=(const RestauraTitulo&) = delete;

 private:
  PainelGravacao& painel_;
};

enum class Conteudo { Vazia, SoDec, DecERec, Outros };

// Names are compared without case and against the file name's stem; any extra entry makes the
// folder Outros.
Conteudo Classifica(const std::vector<std::string>& entradas, const std::string& nome) {
  const auto dec = [&](const std::string& e) { return MesmoArquivo(e, nome, ".dec"); };
  const auto rec = [&](const std::string& e) { return MesmoArquivo(e, nome, ".rec"); };
  if (entradas.empty()) return Conteudo::Vazia;
  if (entradas.size() == 1 && dec(entradas[0])) return Conteudo::SoDec;
  if (entradas.size() == 2 && ((dec(entradas[0]) && rec(entradas[1])) || (rec(entradas[0]) && dec(entradas[1]))))
    return Conteudo::DecERec;
  return Conteudo::Outros;
}

}  // namespace

ResultadoGravacao GravarDisqueteZAV(Database& db, Mensagens& mensagens, std::int64_t idDeclaracao,
                                    const fs::path& pastaPrograma, const UnidadeGravacao& unidade,
                                    PainelGravacao& painel, const EscritorDeclaracao& escritor) {
  using Desfecho = ResultadoGravacao::Desfecho;
  const ResultadoGravacao naoGravada{Desfecho::NaoGravada, {}};
  painel.titulo(kTituloGravando);
  RestauraTitulo restaura(painel);
  painel.avanca(0);

  DestinoGravacao destino;
  // Also refreshes the lower message area with the new destination text.
  const auto monta = [&] {
    destino = MontaDestino(db, idDeclaracao, pastaPrograma, unidade);
    painel.destino(mensagens.MontaMensagem("002450", {destino.texto}));
  };
  // A Retry after the user removed the folder builds it again.
  const auto remonta = [&] {
    std::error_code ignorado;
    if (!fs::is_directory(destino.pasta, ignorado)) monta();
  };
  // The program volume's message names the folder; the one for another volume does not.
  const auto pastaOcupada = [&] {
    return unidade.doPrograma ? mensagens.MostraMensagem("000160", kRepeteCancelaAviso, {}, {destino.pasta.string()})
                              : mensagens.MostraMensagem("000170", kRepeteCancelaAviso);
  };

  monta();
  for (;;) {
    const auto sondagem = SondaPasta(destino.pasta);
    if (sondagem.erro) {
      const auto resposta = mensagens.MostraMensagem(unidade.doPrograma ? "000160" : "000120", kRepeteCancelaAviso, {},
                                                     {destino.pasta.string()});
      // Only an answer other than Retry at a read error gives Cancelada, which keeps the screen on
      // this declaration.
      if (resposta != resposta::kRetry) return {Desfecho::Cancelada, {}};
      remonta();
      continue;
    }

    const auto conteudo = Classifica(sondagem.entradas, destino.nome);
    if (conteudo == Conteudo::DecERec) {
      mensagens.MostraMensagem("000150", estilo::kCritical);
      // This case is refused outright with a critical message and offers no retry.
      return naoGravada;
    }
    if (conteudo == Conteudo::Outros) {
      if (pastaOcupada() != resposta::kRetry) return naoGravada;
      remonta();
      continue;
    }
    if (conteudo == Conteudo::SoDec && mensagens.MostraMensagem("000130", kSimNaoPergunta) != resposta::kYes)
      return naoGravada;

    // The writer's rename replaces the old file only once the new one is
    // whole, so a refused run leaves it as it was; a copy of it under the
    // name in another case goes afterwards.
    if (!escritor(idDeclaracao, destino.arquivo, painel)) return naoGravada;
    // manter is the new file's own name. Other files with the same stem and a three-character
    // extension, in any case, are removed. Any answer but Retry stops the removal, and the run
    // still reports Gravada.
    if (conteudo == Conteudo::SoDec) {
      fs::path falhou;
      while (const auto erro =
                 ApagaArquivosDaDeclaracao(destino.pasta, destino.nome, destino.arquivo.filename().string(), falhou)) {
        if (TrataErro(mensagens, NumeroErro(erro, falhou), falhou.string(), IsRemovableFolder(destino.pasta)) !=
            resposta::kRetry)
          break;
      }
    }
    mensagens.MostraMensagem("000140", estilo::kInformation, kTituloGravar);
    return {Desfecho::Gravada, destino.arquivo};
  }
}

}  // namespace korv
