#pragma once
// korv grava ID…: verifies each declaration in the order given and, when it
// has no error, writes its delivery file as the write command does, into its
// folder under "Declaracoes Gravadas" or into `destino`. The path of each
// file written goes to standard output; the messages go to standard error.
// Answers 0 when every file was written, 1 otherwise or when an id is unknown
// (then nothing runs). Throws ErroPasta when the folder cannot be used.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

namespace korv {

struct OpcoesGrava {
  std::optional<std::filesystem::path> destino;  // an existing folder
  bool substitui = false;                        // the answer to "replace the file written before?"
};

int Grava(const std::filesystem::path& pasta, const std::vector<std::int64_t>& ids, const OpcoesGrava& opcoes,
          std::ostream& saida, std::ostream& erros);

}  // namespace korv
