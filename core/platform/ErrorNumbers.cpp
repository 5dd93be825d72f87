#include "core/platform/ErrorNumbers.h"

#include <cerrno>

namespace korv {

int NumeroErro(const std::error_code& code, const std::filesystem::path& path) {
  if (!code) return 0;
  if (code.category() != std::generic_category() && code.category() != std::system_category()) return 1000;
  switch (code.value()) {
    case ENOENT: {
      std::error_code ignored;
      const auto parent = path.parent_path();
      return parent.empty() || std::filesystem::is_directory(parent, ignored) ? erro::kArquivoNaoEncontrado
                                                                             : erro::kCaminhoNaoEncontrado;
    }
    case ENOTDIR: return erro::kCaminhoNaoEncontrado;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return erro::kNomeArquivoInvalido;
    case ETXTBSY:
    case EBUSY: return erro::kArquivoJaAberto;
    case EIO: return erro::kErroDispositivo;
    case EEXIST: return erro::kArquivoJaExiste;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return erro::kDiscoCheio;
    case EMFILE:
    case ENFILE: return erro::kArquivosDemais;
    case ENODEV:
    case ENXIO: return erro::kDispositivoIndisponivel;
    case EACCES:
    case EPERM:
    case EROFS: return erro::kPermissaoNegada;
    case ENOMEDIUM: return erro::kDiscoNaoPronto;
    case EXDEV: return erro::kRenomearOutroDisco;
    case EISDIR:
    case ENOTEMPTY: return erro::kAcessoCaminho;
    default: return 1000;
  }
}

}  // namespace korv
