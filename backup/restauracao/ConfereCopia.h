#pragma once
// Whether a backup copy is as the program wrote it: the integrity code in
// its header against the code of its lines.
#include <filesystem>
#include <istream>

namespace korv {

bool ConfereCopia(std::istream& entrada);
// Throws ErroArquivoCopia when the file cannot be read.
bool ConfereCopia(const std::filesystem::path& arquivo);

}  // namespace korv
