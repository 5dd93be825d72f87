#pragma once
// The folder of a copy screen: the volume ("Unidade") and the folder with
// its subfolders, walked down and up; both screens share it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/Volumes.h"

namespace korv {

inline constexpr const char* kPastaAcimaCopia = "..";

class EscolhaPasta {
 public:
  // Starts on `pasta`, or on its root when it cannot be read.
  EscolhaPasta(std::vector<Volume> volumes, const std::filesystem::path& pasta);

  const std::vector<Volume>& unidades() const { return volumes_; }
  // The volume that holds the folder shown; unidades().size() when none does.
  std::size_t unidadeEscolhida() const { return unidade_; }
  // The volume's mount point in upper case, as the space label names it.
  std::string textoUnidade() const;

  const std::filesystem::path& pasta() const { return pasta_; }
  // Subfolders sorted letters in any case, kPastaAcimaCopia first below the root.
  const std::vector<std::string>& pastas() const { return pastas_; }

  // Each returns empty when done; otherwise the reason, and the folder stays.
  std::string escolheUnidade(std::size_t indice);
  std::string entraPasta(std::size_t indice);
  std::string mostraPasta(const std::filesystem::path& pasta);

 private:
  std::vector<Volume> volumes_;
  std::size_t unidade_ = 0;
  std::filesystem::path pasta_;
  std::vector<std::string> pastas_;
};

}  // namespace korv
