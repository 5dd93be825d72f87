#pragma once
// Writing the backup copies of a list of declarations into a chosen folder:
// one ".DBK" file per declaration in the sub-folder of its CNPJ root, an
// earlier copy of the same declaration replaced after a question, the free
// space checked before anything is written, failures turned into the
// program's messages with their follow-up questions.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

// What the progress window shows of the declaration being copied.
struct DeclaracaoCopiada {
  std::int64_t id = 0;
  std::string cnpj;
  std::string nome;
  std::string mofg;
  std::string situacao;
  std::string dataEvento;
  bool retificadora = false;
};

struct CopiaGravada {
  std::int64_t id = 0;
  bool gravada = false;
  std::filesystem::path arquivo;  // when written
  std::uint64_t tamanho = 0;      // bytes, when written
};

struct ResultadoCopias {
  std::vector<CopiaGravada> copias;  // the declarations the run reached, in its order
  bool interrompida = false;         // stopped before the last declaration was done
  int gravadas() const;
};

class AcompanhamentoCopia {
 public:
  virtual ~AcompanhamentoCopia() = default;
  // Before each attempt at a declaration (again when it is repeated).
  virtual void inicia(const DeclaracaoCopiada& declaracao, std::size_t indice, std::size_t total) = 0;
  // The size of the copy about to be written, once it is built.
  virtual void tamanho(std::uint64_t bytes) = 0;
  // After its copy is written (the free space has changed).
  virtual void gravada(const CopiaGravada& copia) = 0;
  // Asked between declarations: true stops the run.
  virtual bool cancela() = 0;
};

struct OpcoesCopia {
  // Free bytes of the volume holding a folder; the machine's when empty. May
  // throw std::filesystem::filesystem_error.
  std::function<std::uint64_t(const std::filesystem::path&)> espacoLivre;
};

// The messages of a failure as the user sees them; `numero` is the program's
// error number, `descricao` the text for a number the table does not name.
// `pasta` is the copy's folder.
std::string TextoFalhaCopia(Mensagens& mensagens, int numero, const std::string& descricao,
                            const std::filesystem::path& pasta);

inline constexpr const char* kCopiaGravada = "Cópia de Segurança da Declaração gravada com sucesso.";
inline constexpr const char* kCopiasGravadas = "Declarações gravadas com sucesso.";

// Copies the declarations in the order given into `destino` (which must
// exist); ends with the success text when at least one copy was written.
ResultadoCopias GravaCopias(const Database& db, Mensagens& mensagens, const std::filesystem::path& destino,
                            const std::vector<std::int64_t>& ids, AcompanhamentoCopia& acompanhamento,
                            const OpcoesCopia& opcoes = {});

}  // namespace korv
