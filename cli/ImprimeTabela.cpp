/*
 * Prints the revenue-code table for the imprime-tabela verb. The codes are read once; when none is
 * printable the run is refused with a message, and otherwise the table is composed into the PDF
 * with the given clock. The output line gives the path and page count.
 */
#include "cli/ImprimeTabela.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/ImpressaoPdf.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"

namespace korv {

int ImprimeTabela(const std::filesystem::path& pasta, const std::filesystem::path& arquivo, const AbrePdf& abre,
                  std::ostream& saida, std::ostream& erros, const Relogio& relogio) {
  auto aberta = AbrePastaPrograma(pasta);
  InterfaceLote ui(erros);
  Mensagens mensagens(aberta.db, ui);
  DesfechoTabela desfecho = DesfechoTabela::Impressa;
  // The empty table is told before any file is opened.
  const auto codigos = LeTabelaCodigos(aberta.db);
  if (!TemCodigoImprimivel(codigos)) {
    mensagens.MostraTexto(kNenhumRegistro, estilo::kOk);
    return kSaidaRecusada;
  }
  const auto paginas = ImprimeArquivoPdf(arquivo, abre, mensagens, [&](Impressora& imp) {
    desfecho = ImprimeTabelaCodigos(imp, codigos, mensagens, relogio);
    // A Falhou outcome makes the composer answer false, so the failure is not reported twice.
    return desfecho != DesfechoTabela::Falhou;
  });
  if (!paginas) return kSaidaRecusada;
  saida << LinhaPdf(arquivo, *paginas) << '\n';
  return 0;
}

}  // namespace korv
