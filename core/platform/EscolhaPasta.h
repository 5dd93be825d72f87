#pragma once
// A folder chosen on a screen: the volume ("Unidade") and the folder with its
// subfolders, walked down and up, and optionally the files of the folder
// that a screen can take. The copy and import screens share it.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/Volumes.h"

namespace korv {

inline constexpr const char* kPastaAcima = "..";

class EscolhaPasta {
 public:
  // Whether a file of the folder is listed, by its name.
  using FiltroArquivo = std::function<bool(const std::string& nome)>;

  // Starts on `pasta`, or on its root when it cannot be read. Without a
  // filter no file is listed.
  EscolhaPasta(std::vector<Volume> volumes, const std::filesystem::path& pasta, FiltroArquivo filtro = {});

  const std::vector<Volume>& unidades() const { return volumes_; }
  // The volume that holds the folder shown; unidades().size() when none does.
  std::size_t unidadeEscolhida() const { return unidade_; }
  // The volume's mount point in upper case, as the space label names it.
  std::string textoUnidade() const;

  const std::filesystem::path& pasta() const { return pasta_; }
  // Subfolders sorted letters in any case, kPastaAcima first below the root.
  const std::vector<std::string>& pastas() const { return pastas_; }
  // The files the filter takes, sorted the same way.
  const std::vector<std::string>& arquivos() const { return arquivos_; }

  // Each returns empty when done; otherwise the reason, and the folder stays.
  std::string escolheUnidade(std::size_t indice);
  std::string entraPasta(std::size_t indice);
  std::string mostraPasta(const std::filesystem::path& pasta);

 private:
  std::vector<Volume> volumes_;
  FiltroArquivo filtro_;
  std::size_t unidade_ = 0;
  std::filesystem::path pasta_;
  std::vector<std::string> pastas_;
  std::vector<std::string> arquivos_;
};

}  // namespace korv
