#pragma once
// korv importa ARQ…: imports each file in the order given, as the import
// screen does. Standard output, one line per file: the CNPJ and month read
// (empty when not read), the outcome and the number of pendencies,
// tab-separated. Standard error: the messages, then each pendency of the
// file. With a pendency file named, a file that left pendencies has them
// printed there, and a line "pendências", the file's full path and its page
// count follows its own. ERRO is left empty. Answers 0 when no file was refused, 1 otherwise.
// Throws ErroPasta when the folder cannot be used.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "import/leitura/LerDeclaracao.h"
#include "printing/motor/DocumentoPdf.h"

namespace korv {

struct OpcoesImporta {
  bool substitui = false;  // the answer to replacing the declaration of the same identity
};

// The importer over the folder's session and the verb's messages.
using FabricaImportador = std::function<ImportadorDeclaracao(Database& db, Mensagens& mensagens)>;
ImportadorDeclaracao LerDeclaracaoNaPasta(Database& db, Mensagens& mensagens);

// Where the pendencies of an import are printed; no file, no report.
struct PendenciasPdf {
  std::filesystem::path arquivo;
  AbrePdf abre;
};

int Importa(const std::filesystem::path& pasta, const std::vector<std::filesystem::path>& arquivos,
            const OpcoesImporta& opcoes, std::ostream& saida, std::ostream& erros,
            const FabricaImportador& fabrica = LerDeclaracaoNaPasta, const PendenciasPdf& pendenciasPdf = {});

}  // namespace korv
