#pragma once
// The logic of the import screen's source: the volume ("Unidade Origem:")
// and folder ("Diretório Origem:"), the importable files of the folder and
// the name box ("Nome do Arquivo"). "Ok" is on when a name
// is chosen or typed; a typed name is taken inside the folder shown.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/EscolhaPasta.h"
#include "core/platform/Volumes.h"

namespace korv {

inline constexpr const char* kTituloImportacao = "Importar Declaração";
inline constexpr const char* kPromptImportacao = "Selecionar a origem dos dados.";

class EscolhaImportacao {
 public:
  // Starts on `pasta` (the program's folder); `volumes` are the machine's.
  EscolhaImportacao(std::vector<Volume> volumes, const std::filesystem::path& pasta, std::string exercicio);

  // The volume and folder shown, which the screen's folder frame walks.
  EscolhaPasta& origem() { return origem_; }
  const EscolhaPasta& origem() const { return origem_; }
  const std::filesystem::path& pasta() const { return origem_.pasta(); }
  // After the folder shown changed: the name chosen in the old one goes.
  void pastaMudou() { nome_.clear(); }

  // The importable files of the folder.
  const std::vector<std::string>& arquivos() const { return origem_.arquivos(); }
  void escolheArquivo(std::size_t indice);
  void digitaNome(std::string nome) { nome_ = std::move(nome); }
  const std::string& nome() const { return nome_; }
  // The file list's row of the name, or arquivos().size().
  std::size_t arquivoEscolhido() const;

  bool okHabilitado() const;
  // The name inside the folder shown (as it is when a full path is typed).
  std::filesystem::path arquivo() const;

 private:
  EscolhaPasta origem_;
  std::string nome_;
};

}  // namespace korv
