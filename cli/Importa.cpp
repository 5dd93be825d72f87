/*
 * Imports files for the importa verb. One importer is built from the factory over the opened
 * database and the batch messages. Every file then goes through ImportaArquivo in order, sharing
 * the current-records state and the progress object. After each file, its pendency list is written
 * to standard error, optionally printed to a PDF, closed, and summed up on one line of standard
 * output. The exit code records refused files and failed prints.
 */
#include "cli/Importa.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/ImpressaoPdf.h"
#include "cli/InterfaceLote.h"
#include "core/base/Utf8.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/inicio/AberturaPasta.h"
#include "import/fluxo/ImportaArquivo.h"
#include "import/pendencias/RelacaoPendenciasImportacao.h"
#include "printing/importacao/RelatorioImportacao.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

// Maps each outcome to its output word; Recusada and Descartada both print as recusada.
const char* Desfecho(ResultadoImportacao::Desfecho desfecho) {
  switch (desfecho) {
    case ResultadoImportacao::Desfecho::Importada:
      return "importada";
    case ResultadoImportacao::Desfecho::Substituida:
      return "substituida";
    case ResultadoImportacao::Desfecho::Mantida:
      return "mantida";
    case ResultadoImportacao::Desfecho::Recusada:
    case ResultadoImportacao::Desfecho::Descartada:
      break;
  }
  return "recusada";
}

bool Recusada(ResultadoImportacao::Desfecho desfecho) {
  return desfecho == ResultadoImportacao::Desfecho::Recusada || desfecho == ResultadoImportacao::Desfecho::Descartada;
}

// A list cell on one line: its breaks and the spaces around them as one space.
std::string Celula(std::string_view texto) {
  // Drops leading spaces and collapses runs of spaces into one, with line breaks already turned
  // into spaces, so "a \r\n b" becomes "a b". Only the space character is collapsed.
  std::string celula;
  for (const char c : UmaLinha(texto))
    if (c != ' ' || (!celula.empty() && celula.back() != ' ')) celula += c;
  return Trim(celula);
}

// The name of the declaration the import put in place; none when it put none.
std::string NomeEmpresarial(const Database& db, const ResultadoImportacao& resultado) {
  if (!resultado.idDeclaracao) return {};
  const auto d =
      db.first("SELECT No_Nome_Empresarial FROM DECLARACAO WHERE Id_Declaracao = ?", {*resultado.idDeclaracao});
  return d ? d->trimmed("No_Nome_Empresarial") : std::string{};
}

}  // namespace

ImportadorDeclaracao LerDeclaracaoNaPasta(Database& db, Mensagens& mensagens) {
  // The lambda holds references to db and mensagens, so the importer must not outlive them.
  return [&db, &mensagens](const fs::path& arquivo, AcompanhamentoImportacao& acompanhamento) {
    return Ler_Declaracao(db, mensagens, arquivo, acompanhamento);
  };
}

int Importa(const fs::path& pasta, const std::vector<fs::path>& arquivos, const OpcoesImporta& opcoes,
            std::ostream& saida, std::ostream& erros, const FabricaImportador& fabrica,
            const PendenciasPdf& pendenciasPdf) {
  auto aberta = AbrePastaPrograma(pasta);
  InterfaceLote ui(erros);
  ui.respondeSimNao(opcoes.substitui ? resposta::kYes : resposta::kNo);
  Mensagens mensagens(aberta.db, ui);
  // The factory runs once, so every file uses the same importer.
  const auto importador = fabrica(aberta.db, mensagens);
  AcompanhamentoImportacao acompanhamento;
  RegistrosCorrentes correntes;

  int saidaFinal = 0;
  for (const auto& arquivo : arquivos) {
    const auto desfecho = ImportaArquivo(aberta.db, correntes, importador, arquivo, acompanhamento);
    const auto& resultado = desfecho.resultado;
    RelacaoPendenciasImportacao relacao(aberta.db, resultado.identidade);
    for (const auto& l : relacao.linhas())
      erros << Celula(l.registro) << '\t' << Celula(l.tipoRegistro) << '\t' << Celula(l.campo) << '\t'
            << Celula(l.definicao) << '\t' << Celula(l.descricao) << '\n';
    std::optional<int> paginas;
    // The PDF is attempted only when a file was named and this file left pendencies; otherwise no
    // print can fail.
    const bool imprime = !pendenciasPdf.arquivo.empty() && !relacao.linhas().empty();
    if (imprime) {
      paginas = ImprimeArquivoPdf(pendenciasPdf.arquivo, pendenciasPdf.abre, mensagens, [&](Impressora& imp) {
        return ImprimeRelatorioImportacao(imp, aberta.db, mensagens, resultado.identidade,
                                          NomeEmpresarial(aberta.db, resultado)) != DesfechoImportacaoImpressa::Falhou;
      });
    }
    relacao.fecha();
    saida << resultado.identidade.cnpj << '\t' << resultado.identidade.periodo << '\t' << Desfecho(resultado.desfecho)
          << '\t' << relacao.linhas().size() << '\n';
    if (paginas) saida << "pendências\t" << LinhaPdf(pendenciasPdf.arquivo, *paginas) << '\n';
    // Exit code 1 for a refused or discarded file, or for a print that was attempted but wrote no
    // file; the remaining files still run.
    if (Recusada(resultado.desfecho) || (imprime && !paginas)) saidaFinal = kSaidaRecusada;
  }
  return saidaFinal;
}

}  // namespace korv
