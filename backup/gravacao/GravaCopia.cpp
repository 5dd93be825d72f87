/*
 * Writes the backup copies of a list of declarations, one per id, and turns each failure into a
 * message and a decision about what to do next. GravaCopias loads each DECLARACAO row and hands it
 * to Execucao::copia. That method looks for an earlier copy, builds the content, checks the free
 * space, creates the CNPJ folder, writes the file and removes the file it replaces. Failures
 * arrive as a thrown Falha, ErroCopia or ErroBanco, and Execucao::segue maps each one to a Passo:
 * Repete runs the same id again, Proxima moves on, and Para ends the run. One Execucao, and so one
 * MontadorCopia, serves the whole run.
 */
#include "backup/gravacao/GravaCopia.h"

#include <algorithm>

#include "backup/arquivo/NomeCopia.h"
#include "backup/gravacao/ArquivoCopia.h"
#include "backup/gravacao/ConteudoCopia.h"
#include "backup/gravacao/CopiaExistente.h"
#include "core/consultas/Consultas.h"
#include "core/consultas/ListasReferencia.h"
#include "core/mensagens/TrataErro.h"
#include "core/platform/ErrorNumbers.h"
#include "core/platform/Volumes.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

// Bytes required on top of the copy's size when its folder must still be created.
constexpr std::uint64_t kReservaPastaNova = 512;
constexpr const char* kCrLf = "\r\n";

// A failure as thrown inside copia: the program's error number (0 when only the text describes
// it), the text used for numbers the message table does not name, and the copy's folder.
struct Falha {
  int numero;
  std::string descricao;
  fs::path pasta;
};

// Gravada means written, Proxima go on to the next id, Repete try the same id again, and Para stop
// the run.
enum class Passo { Gravada, Proxima, Repete, Para };

// The mount point of the volume holding the folder, which the disk-full message names.
std::string Unidade(const fs::path& pasta) {
  return VolumeDaPasta(VolumesDaMaquina(), fs::absolute(pasta)).pontoMontagem.string();
}

DeclaracaoCopiada Identidade(const Row& linha) {
  return {linha.integer("Id_Declaracao"), linha.trimmed("Nu_CNPJ"),
          linha.trimmed("No_Nome_Empresarial"), linha.trimmed("In_mofg"),
          linha.trimmed("In_Situacao_Especial"), linha.trimmed("Da_Evento"),
          linha.flag("In_Retificadora")};
}

class Execucao {
 public:
  Execucao(const Database& db, Mensagens& mensagens, const fs::path& destino, const OpcoesCopia& opcoes,
           AcompanhamentoCopia& acompanhamento)
      : db_(db), mensagens_(mensagens), destino_(destino), opcoes_(opcoes), acompanhamento_(acompanhamento),
        montador_(db) {}

  // The earlier copy is found and confirmed before anything is built. The free-space check counts
  // the size of the file being replaced, because that file is removed afterwards. The old file is
  // deleted only after the new one is written, and only when its name differs. Example: 10000
  // bytes free, an existing copy of 3000 bytes, new content of 12000 bytes and the folder already
  // there give 13000 >= 12000, so writing goes on.
  Passo copia(const Row& linha, const DeclaracaoCopiada& d, bool ultima, CopiaGravada& copia) {
    const auto pasta = PastaCopiasCnpj(destino_, d.cnpj);
    std::error_code erro;
    const bool pastaNova = !fs::is_directory(pasta, erro);
    const auto existente =
        CopiaExistente(pasta, montador_.colunas(1), {d.cnpj, d.mofg, d.situacao, d.dataEvento, d.retificadora});
    std::uint64_t liberado = 0;
    if (existente) {
      const auto identificacao =
          IdentificaDeclaracao(db_, d.cnpj, d.nome, d.mofg, d.situacao, d.dataEvento, d.retificadora);
      const int r = mensagens_.MostraMensagem("000260", estilo::kYesNoCancel | estilo::kQuestion, {}, {identificacao});
      if (r == resposta::kCancel) return Passo::Para;
      // Answering No skips this declaration: on the last one the run stops, and otherwise the user
      // is asked whether to go on with the rest.
      if (r != resposta::kYes) return ultima ? Passo::Para : seguirComAsDemais();
      liberado = fs::file_size(*existente, erro);
      // If the old file's size cannot be read, nothing is counted as freed.
      if (erro) liberado = 0;
    }

    const auto conteudo = montador_.monta(linha);
    acompanhamento_.tamanho(conteudo.size());
    std::uint64_t livre = 0;
    try {
      // The size is taken from the injected espacoLivre when it is set, and otherwise from the
      // machine. A filesystem_error becomes a Falha for the destination.
      livre = opcoes_.espacoLivre ? opcoes_.espacoLivre(destino_) : fs::space(destino_).available;
    } catch (const fs::filesystem_error& e) {
      throw FalhaSistema(e.code(), destino_, pasta);
    }
    const std::uint64_t reserva = pastaNova ? kReservaPastaNova : 0;
    // The disk-full number lets segue offer to repeat once space has been made.
    if (livre + liberado < reserva + conteudo.size()) throw Falha{erro::kDiscoCheio, {}, pasta};

    // std::filesystem::create_directory reports no error when the folder already exists, so this
    // step also holds for existing folders.
    fs::create_directory(pasta, erro);
    if (erro) throw FalhaSistema(erro, pasta, pasta);
    const auto arquivo =
        pasta / NomeArquivoCopia(d.cnpj, d.mofg, d.retificadora, d.situacao,
                                 SituacaoEspecial(db_, d.situacao, EscolhaSituacao::Arquivo));
    // A non-zero result is the program's error number for the write.
    if (const int numero = GravaArquivoCopia(arquivo, conteudo)) throw Falha{numero, Sistema(numero, pasta), pasta};
    // The copy is recorded before the old file is removed, so a failure while removing still
    // reports the new file as written.
    copia.gravada = true;
    copia.arquivo = arquivo;
    copia.tamanho = conteudo.size();
    if (existente && *existente != arquivo) {
      fs::remove(*existente, erro);
      if (erro) throw FalhaSistema(erro, *existente, pasta);
    }
    return Passo::Gravada;
  }

  // A kNomeArquivoInvalido failure offers Retry or Cancel, even on the last declaration. On the
  // last declaration any other failure is only shown. A full disk offers Yes to repeat, and No
  // leads to the question about the remaining declarations. Any other failure asks whether to
  // continue.
  Passo segue(const Falha& falha, bool ultima) {
    const auto texto = TextoFalhaCopia(mensagens_, falha.numero, falha.descricao, falha.pasta);
    if (falha.numero == erro::kNomeArquivoInvalido) {
      const int r = mensagens_.MostraTexto("Coloque um disquete no drive." + std::string(kCrLf) + texto,
                                           estilo::kRetryCancel | estilo::kCritical);
      return r == resposta::kRetry ? Passo::Repete : Passo::Para;
    }
    if (ultima) {
      mensagens_.MostraTexto(texto, estilo::kCritical);
      return Passo::Para;
    }
    if (falha.numero == erro::kDiscoCheio) {
      if (mensagens_.MostraTexto(texto, estilo::kYesNo | estilo::kCritical) == resposta::kYes) return Passo::Repete;
      return seguirComAsDemais();
    }
    const int r = mensagens_.MostraTexto(
        "Deseja continuar com a gravação da cópia de segurança?" + std::string(kCrLf) + texto,
        estilo::kYesNo | estilo::kCritical);
    return r == resposta::kYes ? Passo::Proxima : Passo::Para;
  }

 private:
  // Message 000310: Yes goes on to the next declaration, and any other answer stops the run.
  Passo seguirComAsDemais() {
    return mensagens_.MostraMensagem("000310", estilo::kYesNo | estilo::kQuestion) == resposta::kYes ? Passo::Proxima
                                                                                                  : Passo::Para;
  }

  // The text comes from the message table when CB_MENSAGENS has a row for the error's code.
  // Otherwise it is a generic text that names the folder and the number.
  std::string Sistema(int numero, const fs::path& pasta) const {
    const auto codigo = CodigoMensagemErro(numero);
    if (db_.first("SELECT 1 FROM CB_MENSAGENS WHERE Co_Mensagem = ?", {codigo})) return mensagens_.MontaMensagem(codigo);
    return "Não foi possível gravar a cópia de segurança em " + pasta.string() + " (erro " + std::to_string(numero) +
           ").";
  }

  // Number 0 makes TextoFalhaCopia fall through to its default case, so the system's own message
  // is shown.
  Falha FalhaSistema(const std::error_code& codigo, const fs::path& caminho, const fs::path& pasta) const {
    const int numero = NumeroErro(codigo, caminho);
    // An error the program has no number for is not a damaged file.
    if (numero == 1000)
      return {0, "Não foi possível gravar a cópia de segurança em " + pasta.string() + ": " + codigo.message() + ".",
              pasta};
    return {numero, Sistema(numero, pasta), pasta};
  }

  const Database& db_;
  Mensagens& mensagens_;
  fs::path destino_;
  const OpcoesCopia& opcoes_;
  AcompanhamentoCopia& acompanhamento_;
  MontadorCopia montador_;
};

}  // namespace

// Counts only the entries whose gravada flag is set.
int ResultadoCopias::gravadas() const {
  return static_cast<int>(std::count_if(copias.begin(), copias.end(), [](const auto& c) { return c.gravada; }));
}

// Several error numbers share one message. Path and disk-availability errors show 000120 with the
// folder, a full disk shows 000270 with the volume, the access errors show 990075, 1000 means a
// damaged file, and any other number, 0 included, shows the given description.
std::string TextoFalhaCopia(Mensagens& mensagens, int numero, const std::string& descricao, const fs::path& pasta) {
  switch (numero) {
    case erro::kNomeArquivoInvalido:
    case erro::kArquivoNaoEncontrado:
    case erro::kDispositivoIndisponivel:
    case erro::kDiscoNaoPronto:
    case erro::kCaminhoNaoEncontrado: return mensagens.MontaMensagem("000120", {pasta.string()});
    case erro::kDiscoCheio: return mensagens.MontaMensagem("000270", {Unidade(pasta)});
    case 64: return std::string("Erro no nome do arquivo.") + kCrLf + "Insira um novo disco para continuar.";
    case erro::kPermissaoNegada:
    case erro::kAcessoCaminho:
    case 419: return mensagens.MontaMensagem("990075", {pasta.string()});
    case 1000: return "Arquivo corrompido.";
    default: return descricao;
  }
}

// Cancelling is checked only between declarations, never before the first one. Every id that is
// reached gets an entry in copias, even when nothing was written for it. A Para from any
// declaration, the last one included, sets interrompida.
ResultadoCopias GravaCopias(const Database& db, Mensagens& mensagens, const fs::path& destino,
                            const std::vector<std::int64_t>& ids, AcompanhamentoCopia& acompanhamento,
                            const OpcoesCopia& opcoes) {
  ResultadoCopias resultado;
  Execucao execucao(db, mensagens, destino, opcoes, acompanhamento);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0 && acompanhamento.cancela()) {
      resultado.interrompida = true;
      break;
    }
    const bool ultima = i + 1 == ids.size();
    CopiaGravada copia;
    copia.id = ids[i];
    Passo passo = Passo::Para;
    // Repete reads the row again and calls inicia again, so a retry works on the row's current
    // data.
    do {
      try {
        const auto linha = db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {ids[i]});
        // A missing id becomes a number-0 Falha, which is shown with its own text.
        if (!linha) throw Falha{0, "A declaração " + std::to_string(ids[i]) + " não existe.", destino};
        const auto declaracao = Identidade(*linha);
        acompanhamento.inicia(declaracao, i, ids.size());
        passo = execucao.copia(*linha, declaracao, ultima, copia);
      } catch (const Falha& falha) {
        passo = execucao.segue(falha, ultima);
      } catch (const ErroCopia& e) {
        passo = execucao.segue({0, e.what(), destino}, ultima);
      } catch (const ErroBanco& e) {
        passo = execucao.segue({0, std::string("Erro no banco de dados: ") + e.what(), destino}, ultima);
      }
    } while (passo == Passo::Repete);
    resultado.copias.push_back(copia);
    if (copia.gravada) acompanhamento.gravada(copia);
    if (passo == Passo::Para) {
      resultado.interrompida = true;
      break;
    }
  }
  if (const int n = resultado.gravadas(); n > 0)
    mensagens.MostraTexto(n == 1 ? kCopiaGravada : kCopiasGravadas, estilo::kInformation);
  return resultado;
}

}  // namespace korv
