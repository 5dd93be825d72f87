#pragma once
// Repair and compaction of the database file, before the session opens it.
#include <filesystem>
#include <string>
#include <vector>

namespace korv {

struct ErroReparo {
  int numero;
  std::string descricao;
};

// Checks the file's structure; each problem the engine reports is one entry.
std::vector<ErroReparo> ReparaBanco(const std::filesystem::path& banco);

// Compacts into "Nw" + the file name beside it (a leftover copy is deleted
// first) and puts the copy in place of the original atomically. A file with
// no free pages gains nothing and is left as it is. Throws on failure; the
// original is untouched then.
void CompactaBanco(const std::filesystem::path& banco);

}  // namespace korv
