/*
 * Restores copies one file at a time with a single Restauracao. That object keeps, across files,
 * whether the user chose to replace every existing declaration and whether the run stopped. After
 * a stop, the remaining entries keep NaoProcessada. Each file goes through tenta, which turns any
 * exception into a numbered Falha and removes a half-written declaration. restaura then shows the
 * failure and retries, moves on or stops, as SegueFalhaRestauracao decides.
 */
#include "backup/restauracao/RestauraCopia.h"

#include "backup/arquivo/FormatoCopia.h"
#include "backup/gravacao/GravaCopia.h"
#include "backup/restauracao/LeituraCopia.h"
#include "backup/restauracao/ConfereCopia.h"
#include "backup/restauracao/FalhaRestauracao.h"
#include "backup/restauracao/InsereCopia.h"
#include "backup/restauracao/TrocaRestauracao.h"
#include "backup/restauracao/VersoesCopia.h"
#include "core/base/texto/Mascaras.h"

namespace korv {

namespace {

// These are the numbers given to TextoFalhaCopia and SegueFalhaRestauracao: kCorrompido for a
// CopiaCorrompida, kOutroErro for any other exception.
constexpr int kCorrompido = 1000;
constexpr int kOutroErro = 0;

struct Falha {
  int numero;
  std::string texto;
};

class Restauracao {
 public:
  Restauracao(Database& db, Mensagens& mensagens, AcompanhamentoRestauracao& acompanhamento)
      : db_(db), mensagens_(mensagens), acompanhamento_(acompanhamento) {}

  bool parou() const { return parou_; }

  // One file, retried while the user asks to.
  void restaura(RestauracaoArquivo& r, bool ultimo) {
    for (;;) {
      const auto falha = tenta(r);
      if (!falha) return;
      // Any failure marks the file not restored, even one that is retried and later succeeds,
      // until tenta sets the real outcome.
      r.desfecho = DesfechoRestauracao::NaoRestaurada;
      mensagens_.MostraMensagem("997005", estilo::kInformation);
      const auto texto = TextoFalhaCopia(mensagens_, falha->numero, falha->texto, r.arquivo.parent_path());
      const auto seguimento = SegueFalhaRestauracao(mensagens_, falha->numero, texto, ultimo, acompanhamento_.repeteFalhas());
      if (seguimento == Seguimento::Repete) continue;
      // Only Para stops the run; any other answer moves on to the next file.
      parou_ = seguimento == Seguimento::Para;
      return;
    }
  }

 private:
  std::optional<Falha> tenta(RestauracaoArquivo& r) {
    // nova stays 0 until InsereCopia has returned an id, so a failure before that deletes nothing.
    std::int64_t nova = 0;
    try {
      r.desfecho = restauraUma(r, nova);
      return std::nullopt;
    } catch (const ErroArquivoCopia& e) {
      desfaz(nova);
      return Falha{e.numero, e.what()};
    } catch (const CopiaCorrompida& e) {
      desfaz(nova);
      return Falha{kCorrompido, e.what()};
    } catch (const std::exception& e) {
      desfaz(nova);
      return Falha{kOutroErro, e.what()};
    }
  }

  void desfaz(std::int64_t nova) {
    if (nova != 0) DesfazRestauracao(db_, nova);
  }

  DesfechoRestauracao restauraUma(RestauracaoArquivo& r, std::int64_t& nova) {
    if (!ConfereCopia(r.arquivo)) {
      mensagens_.MostraTexto("A restauração desta declaração não será\r\npossível pois foi alterada.", estilo::kCritical);
      return DesfechoRestauracao::Alterada;
    }
    r.identidade = LeIdentidadeCopia(db_, r.arquivo);
    acompanhamento_.arquivo(r.arquivo, r.identidade);
    const auto grupo = GrupoDaVersao(r.identidade.versao);
    if (!grupo) {
      mensagens_.MostraMensagem("999997", estilo::kInformation);
      return DesfechoRestauracao::VersaoNaoAceita;
    }
    // 0 means no declaration has this copy's key.
    const auto existente = DeclaracaoDaCopia(db_, r.identidade);
    if (existente != 0 && !substituiTodas_) {
      const auto resposta = mensagens_.MostraMensagem("000320", estilo::kYesNoCancel + estilo::kQuestion);
      if (resposta == resposta::kNo) return DesfechoRestauracao::Mantida;
      // Anything but Yes or No, such as Cancel, stops the whole run and leaves this file
      // unprocessed.
      if (resposta != resposta::kYes) {
        parou_ = true;
        return DesfechoRestauracao::NaoProcessada;
      }
      // After a Yes, later files replace their existing declarations without asking again.
      substituiTodas_ = true;
    }
    const auto inserida = InsereCopia(db_, r.arquivo, *grupo, existente, acompanhamento_);
    if (const auto* conflito = std::get_if<ConflitoTributo>(&inserida)) {
      mensagens_.MostraMensagem("000330", estilo::kInformation, {},
                                {conflito->grupoCopia, conflito->grupoTabela, ApplyMask(conflito->codigo, kMaskRevenueCode)});
      mensagens_.MostraMensagem("997005", estilo::kInformation);
      return DesfechoRestauracao::NaoRestaurada;
    }
    if (std::holds_alternative<CopiaCancelada>(inserida)) {
      mensagens_.MostraMensagem("997005", estilo::kInformation);
      return DesfechoRestauracao::NaoRestaurada;
    }
    // nova is set before ConcluiRestauracao so that a throw inside it reaches desfaz with the new
    // id.
    nova = std::get<std::int64_t>(inserida);
    ConcluiRestauracao(db_, nova, existente, acompanhamento_);
    r.nova = nova;
    r.substituida = existente;
    mensagens_.MostraMensagem("000340", estilo::kInformation);
    return existente != 0 ? DesfechoRestauracao::Substituida : DesfechoRestauracao::Restaurada;
  }

  Database& db_;
  Mensagens& mensagens_;
  AcompanhamentoRestauracao& acompanhamento_;
  bool substituiTodas_ = false;
  bool parou_ = false;
};

}  // namespace

std::vector<RestauracaoArquivo> RestauraCopias(Database& db, Mensagens& mensagens,
                                               const std::vector<std::filesystem::path>& arquivos,
                                               AcompanhamentoRestauracao& acompanhamento) {
  // Every entry gets its path, even a file skipped after a stop.
  std::vector<RestauracaoArquivo> restauradas(arquivos.size());
  Restauracao restauracao(db, mensagens, acompanhamento);
  for (std::size_t i = 0; i < arquivos.size(); ++i) {
    restauradas[i].arquivo = arquivos[i];
    if (restauracao.parou()) continue;
    // The failure dialog is told whether this is the last file.
    restauracao.restaura(restauradas[i], i + 1 == arquivos.size());
  }
  return restauradas;
}

std::optional<std::int64_t> SubstitutaDa(const std::vector<RestauracaoArquivo>& restauradas, std::int64_t corrente) {
  // The first entry that replaced `corrente` wins.
  for (const auto& r : restauradas)
    if (r.desfecho == DesfechoRestauracao::Substituida && r.substituida == corrente) return r.nova;
  return std::nullopt;
}

}  // namespace korv
