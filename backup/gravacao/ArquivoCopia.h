#pragma once
// A copy file put in place whole: written under a temporary name in its
// folder (never "*.DBK"), synced, then renamed over the final name, so a
// failure never leaves part of a copy under a copy's name.
#include <filesystem>
#include <string_view>

namespace korv {

// 0, or the program's error number of the step that failed (the temporary
// file is then removed).
int GravaArquivoCopia(const std::filesystem::path& arquivo, std::string_view conteudo);

}  // namespace korv
