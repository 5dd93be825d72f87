#pragma once
// A file the program wrote, read back whole and cut at its CR LF line ends.
#include <filesystem>
#include <string>
#include <vector>

namespace korv::teste {

std::string LeArquivo(const std::filesystem::path& arquivo);
// The lines without their CR LF.
std::vector<std::string> LinhasCrLf(const std::string& texto);

}  // namespace korv::teste
