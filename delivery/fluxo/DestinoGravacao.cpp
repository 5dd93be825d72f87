/*
 * Reads the declaration's CNPJ, period, rectification flag, special situation and event date, and
 * builds the delivery file's name from them. For another volume or a chosen folder, the file goes
 * straight into the unit's root. On the program's volume, it goes into a per-declaration subfolder
 * of kPastaDeclaracoesGravadas, which is created here. The screen text is upper-cased and, for the
 * program volume, puts the folder, subfolder and name on separate lines.
 */
#include "delivery/fluxo/DestinoGravacao.h"

#include <stdexcept>

#include "core/base/Utf8.h"
#include "core/consultas/Consultas.h"
#include "core/estado/EstadoPrograma.h"
#include "delivery/NomeArquivo.h"

namespace korv {

namespace fs = std::filesystem;

DestinoGravacao MontaDestino(const Database& db, std::int64_t idDeclaracao, const fs::path& pastaPrograma,
                             const UnidadeGravacao& unidade) {
  const auto declaracao = db.first(
      "SELECT Nu_CNPJ, In_mofg, In_Retificadora, In_Situacao_Especial, Da_Evento FROM DECLARACAO "
      "WHERE Id_Declaracao = ?",
      {idDeclaracao});
  if (!declaracao) throw std::runtime_error("a declaração " + std::to_string(idDeclaracao) + " não existe.");

  const auto situacao = declaracao->text("In_Situacao_Especial");
  DestinoGravacao destino;
  destino.nome = NomeArquivoDeclaracao(declaracao->text("Nu_CNPJ"), declaracao->text("In_mofg"),
                                       declaracao->flag("In_Retificadora"), situacao,
                                       SituacaoEspecial(db, situacao, EscolhaSituacao::Arquivo));
  if (!unidade.doPrograma) {
    destino.pasta = unidade.raiz;
    destino.arquivo = destino.pasta / destino.nome;
    destino.texto = Maiusculas(destino.arquivo.string());
    return destino;
  }

  std::string subpasta = fs::path(destino.nome).stem().string();
  const auto evento = Trim(declaracao->text("Da_Evento"));
  // A blank event or "00000000" adds nothing; otherwise a file named N.dec with event E gets the
  // subfolder "N-E".
  if (!evento.empty() && evento != "00000000") subpasta += "-" + evento;
  destino.pasta = pastaPrograma / kPastaDeclaracoesGravadas / subpasta;
  destino.arquivo = destino.pasta / destino.nome;
  destino.texto = Maiusculas(std::string(kPastaDeclaracoesGravadas) + "\r\n" + subpasta + "\r\n" + destino.nome);
  std::error_code ignorado;
  // Errors are ignored here; the probe of the folder reports them.
  fs::create_directories(destino.pasta, ignorado);
  return destino;
}

}  // namespace korv
