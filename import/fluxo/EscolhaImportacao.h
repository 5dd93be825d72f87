#pragma once
// The logic of the import screen's source: the volume ("Unidade Origem:"),
// the folder ("Diretório Origem:") with its subfolders, the importable files
// of the folder and the name box ("Nome do Arquivo"). "Ok" is on when a name
// is chosen or typed; a typed name is taken inside the folder shown.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/platform/Volumes.h"

namespace korv {

inline constexpr const char* kTituloImportacao = "Importar Declaração";
inline constexpr const char* kPromptImportacao = "Selecionar a origem dos dados.";
inline constexpr const char* kPastaAcima = "..";

// A folder's subfolders and importable files, each sorted letters in any
// case; entries that cannot be examined are left out.
struct ConteudoOrigem {
  std::error_code erro;  // the folder itself could not be read
  std::vector<std::string> pastas;
  std::vector<std::string> arquivos;
};
ConteudoOrigem LeOrigem(const std::filesystem::path& pasta, std::string_view exercicio);

class EscolhaImportacao {
 public:
  // Starts on `pasta` (the program's folder); `volumes` are the machine's.
  EscolhaImportacao(std::vector<Volume> volumes, const std::filesystem::path& pasta, std::string exercicio);

  const std::vector<Volume>& unidades() const { return volumes_; }
  // The volume that holds the folder shown; unidades().size() when none does.
  std::size_t unidadeEscolhida() const { return unidade_; }
  // The volume's root is shown. Empty when done; otherwise the reason, and
  // the folder stays.
  std::string escolheUnidade(std::size_t indice);

  const std::filesystem::path& pasta() const { return pasta_; }
  // The subfolders, kPastaAcima first below the root.
  const std::vector<std::string>& pastas() const { return pastas_; }
  // Into the subfolder at `indice` (or up); as escolheUnidade.
  std::string entraPasta(std::size_t indice);
  std::string mostraPasta(const std::filesystem::path& pasta);

  const std::vector<std::string>& arquivos() const { return arquivos_; }
  void escolheArquivo(std::size_t indice);
  void digitaNome(std::string nome) { nome_ = std::move(nome); }
  const std::string& nome() const { return nome_; }
  // The file list's row of the name, or arquivos().size().
  std::size_t arquivoEscolhido() const;

  bool okHabilitado() const;
  // The name inside the folder shown (as it is when a full path is typed).
  std::filesystem::path arquivo() const;

 private:
  std::vector<Volume> volumes_;
  std::string exercicio_;
  std::size_t unidade_ = 0;
  std::filesystem::path pasta_;
  std::vector<std::string> pastas_;
  std::vector<std::string> arquivos_;
  std::string nome_;
};

}  // namespace korv
