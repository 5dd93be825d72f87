#pragma once
// The intact-file test of a written delivery file: its name, the header's own
// check value and layout, every later record's check value along the chain,
// the chain after the trailer against the header's copy of it, and the
// closing "R9" record. The file is read line by line, never whole.
#include <filesystem>

#include "core/mensagens/Mensagens.h"

namespace korv {

enum class ResultadoTesta {
  Intacto,
  NaoIntacto,
  // The check itself could not run: a line too short to hold a check value,
  // or a failure reading the file.
  NaoVerificado,
};

ResultadoTesta TestaArquivoDeclaracao(const std::filesystem::path& arquivo);

// True when intact; a file that could not be checked shows "999998" with its path.
bool Testa_Decla(const std::filesystem::path& arquivo, Mensagens& mensagens);

}  // namespace korv
