/*
 * Prints a pendency report for the imprime-pendencias verb. The declaration is checked to exist
 * and verified with a silent progress object. Only a completed verification leads to
 * ImprimeRelatorioPendencias writing the PDF, and the output line adds the error and warning
 * counts to the file's path and page count.
 */
#include "cli/ImprimePendencias.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/ImpressaoPdf.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"
#include "declarations/declaracao/Declaracoes.h"
#include "printing/pendencias/RelatorioPendencias.h"
#include "verification/VerificaPendencias.h"

namespace korv {

namespace {

class SemProgresso : public ProgressoVerificacao {
 public:
  void avanca(int) override {}
  bool cancelado() override { return false; }
};

}  // namespace

int ImprimePendencias(const std::filesystem::path& pasta, std::int64_t id, const std::filesystem::path& arquivo,
                      const AbrePdf& abre, std::ostream& saida, std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  if (!LeDeclaracao(aberta.db, id)) {
    erros << "korv imprime-pendencias: não existe a declaração " << id << ".\n";
    return kSaidaRecusada;
  }
  InterfaceLote ui(erros);
  Mensagens mensagens(aberta.db, ui);
  SemProgresso progresso;
  const auto resultado = VerificaPendencias(aberta.db, mensagens, id, progresso);
  // An unfinished verification stops before any file is opened.
  if (!resultado.verificada()) return kSaidaRecusada;
  const auto paginas = ImprimeArquivoPdf(arquivo, abre, mensagens, [&](Impressora& imp) {
    // Only a Falhou outcome counts as a failure the report has already reported.
    return ImprimeRelatorioPendencias(imp, aberta.db, mensagens, id) != DesfechoPendencias::Falhou;
  });
  if (!paginas) return kSaidaRecusada;
  saida << LinhaPdf(arquivo, *paginas) << '\t' << resultado.erros << '\t' << resultado.avisos << '\n';
  return 0;
}

}  // namespace korv
