#pragma once
// The first pass over an import file, before anything is read into the
// database: it must exist and be readable, not be empty, begin with the
// header and end with the trailer. Our own delivery files end with the
// receipt section after the trailer: those five records are allowed. The
// pass counts the records for the estimate shown while reading.
#include <cstddef>
#include <filesystem>

#include "core/mensagens/Mensagens.h"

namespace korv {

struct ExameImportacao {
  enum class Recusa {
    Nenhuma,
    NaoEncontrado,  // "990053"
    Ilegivel,       // the file cannot be read
    Vazio,
    SemTrailer,  // "Trailler inexistente."
    SemHeader,   // "900040"
  };
  Recusa recusa = Recusa::Nenhuma;
  std::size_t registros = 0;  // lines that are not empty
  bool aceito() const { return recusa == Recusa::Nenhuma; }
};

ExameImportacao ExaminaArquivo(const std::filesystem::path& arquivo);

// The refusal's message, with the error icon; nothing for an accepted file.
void MostraRecusa(Mensagens& mensagens, const ExameImportacao& exame, const std::filesystem::path& arquivo);

}  // namespace korv
