#pragma once
// The import of one file into a declaration (Ler_Declaracao): the first pass
// over the file, then every record read, checked and stored, and the outcome
// put in place. Everything the import writes to the declarations happens in
// one transaction; the pendencies it finds are left in ERRO for the list.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "import/pendencias/RelacaoPendenciasImportacao.h"

namespace korv {

// What the import screen's panel shows about the declaration being read.
struct IdentidadeImportada {
  std::string nomeEmpresarial;
  std::string cnpj;      // masked "@@.@@@.@@@/@@@@-@@"
  std::string periodo;   // the period text
  std::string tipo;      // "Original" or "Retificadora"
  std::string situacao;  // the special situation's description
  std::string evento;    // "DD/MM/AAAA", empty without an event date
};

// How the caller follows a reading; by default it follows nothing (korv,
// benchmarks). The screen processes its events in `lidos` and `cancelada`.
class AcompanhamentoImportacao {
 public:
  virtual ~AcompanhamentoImportacao() = default;
  virtual void estimativa(std::size_t) {}  // "Qtd. Estimada de Registros: "
  virtual void lidos(std::size_t) {}       // "Qtd. Registros Lidos: "
  virtual void identidade(const IdentidadeImportada&) {}
  // Asked between records: true stops the reading and discards the import.
  virtual bool cancelada() { return false; }
};

struct ResultadoImportacao {
  enum class Desfecho {
    Recusada,     // refused before reading (missing, unreadable, no trailer, no header): its box shown
    Importada,    // a new declaration: "990040"
    Substituida,  // replaced the declaration of the same identity: "990040"
    Mantida,      // "No" to replacing the declaration of the same identity: nothing changed
    Descartada,   // not valid, stopped or cancelled: "990045", nothing changed
  };
  Desfecho desfecho = Desfecho::Recusada;
  // As read from R01 (the header's CNPJ and period before it); empty parts when not read.
  IdentidadeImportacao identidade;
  std::optional<std::int64_t> idDeclaracao;  // the declaration in place after an Importada or Substituida
  std::size_t pendencias = 0;                // rows the import wrote to ERRO
};

// Empties ERRO and Chaves_TXT, then reads `arquivo`. Messages and the
// "900010" question go through `mensagens`. Database failures on the way
// go to TrataErro; one that cannot be retried discards the import.
ResultadoImportacao Ler_Declaracao(Database& db, Mensagens& mensagens, const std::filesystem::path& arquivo,
                                   AcompanhamentoImportacao& acompanhamento);

// The import as the screen and korv call it: Ler_Declaracao in the program,
// a fake in tests.
using ImportadorDeclaracao =
    std::function<ResultadoImportacao(const std::filesystem::path& arquivo, AcompanhamentoImportacao& acompanhamento)>;

}  // namespace korv
