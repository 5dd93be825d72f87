/*
 * Finds the running executable's folder by reading the /proc/self/exe link, and falls back to the
 * current directory when that link cannot be read.
 */
#include "cli/PastaPrograma.h"

namespace korv {

namespace fs = std::filesystem;

fs::path PastaDoExecutavel() {
  std::error_code erro;
  const auto exe = fs::read_symlink("/proc/self/exe", erro);
  return erro ? fs::current_path() : exe.parent_path();
}

}  // namespace korv
