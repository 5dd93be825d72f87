#include "cli/PastaPrograma.h"

#include <ostream>

#include "core/estado/EstadoPrograma.h"

namespace korv {

namespace fs = std::filesystem;

fs::path PastaDoExecutavel() {
  std::error_code erro;
  const auto exe = fs::read_symlink("/proc/self/exe", erro);
  return erro ? fs::current_path() : exe.parent_path();
}

std::unique_ptr<PastaLote> AbrePastaPrograma(const fs::path& pasta, std::ostream& erros) {
  if (!fs::is_directory(pasta)) {
    erros << "korv: a pasta " << pasta.string() << " não existe.\n";
    return nullptr;
  }
  auto lock = std::make_unique<InstanceLock>(pasta);
  if (!lock->acquired()) {
    erros << "korv: o programa KORV Mensal 3.8 está aberto na pasta " << pasta.string()
          << " (ou outro korv trabalha nela). Feche-o e tente de novo.\n";
    return nullptr;
  }
  const auto arquivo = pasta / kArquivoBanco;
  if (!fs::exists(arquivo)) {
    erros << "korv: o banco de dados " << arquivo.string() << " não foi encontrado.\n";
    return nullptr;
  }
  try {
    Database db(arquivo, Database::Mode::ReadWrite);
    std::optional<Row> header;
    try {
      header = db.first("SELECT Versao FROM HEADER");
    } catch (const ErroBanco&) {
      // A file without a readable HEADER is refused just below.
    }
    const std::string versao = header ? header->text("Versao") : "";
    if (versao != kChaveVersao) {
      erros << "korv: o banco de dados " << arquivo.string() << " é de outra versão (" << (versao.empty() ? "sem versão" : versao)
            << "; esperada " << kChaveVersao << "). Nada foi alterado.\n";
      return nullptr;
    }
    return std::make_unique<PastaLote>(std::move(lock), std::move(db));
  } catch (const ErroBanco& e) {
    erros << "korv: não foi possível abrir o banco de dados " << arquivo.string() << ": " << e.what() << "\n";
    return nullptr;
  }
}

}  // namespace korv
