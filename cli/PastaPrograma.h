#pragma once
// Where korv finds its program folder.
#include <filesystem>

namespace korv {

// The folder of the running executable: where the program and its database
// are laid out.
std::filesystem::path PastaDoExecutavel();

}  // namespace korv
