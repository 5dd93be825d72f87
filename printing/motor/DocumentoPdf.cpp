/*
 * Prints a report into a PDF file by way of a temporary file. ReservaTemporario creates an empty,
 * uniquely named hidden file in the destination's folder. Imprime opens the canvas on that file,
 * lets the caller compose, finishes the canvas, and renames the file onto the destination. On any
 * exception it aborts the canvas when needed, deletes the temporary and rethrows. The two
 * ImprimePdf overloads differ only in what the Impressora is built with.
 */
#include "printing/motor/DocumentoPdf.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "core/platform/ErrorNumbers.h"

namespace korv {

namespace {

constexpr int kTentativasNome = 100;

// Three error numbers get a fixed reason; any other number uses the system's message for the code.
std::string Motivo(int numero, const std::error_code& codigo) {
  switch (numero) {
    case erro::kCaminhoNaoEncontrado:
      return "a pasta não existe";
    case erro::kPermissaoNegada:
      return "permissão negada";
    case erro::kDiscoCheio:
      return "disco cheio";
    default:
      return codigo.message();
  }
}

ErroImpressao ErroGravacao(const std::filesystem::path& destino, const std::error_code& codigo,
                           const std::filesystem::path& caminho) {
  const int numero = NumeroErro(codigo, caminho);
  return ErroImpressao(
      numero, fmt::format("Não foi possível gravar o arquivo \"{}\": {}.", destino.string(), Motivo(numero, codigo)));
}

// Claims a new hidden name in the destination's folder; one that no listing
// of the destination's kind of file picks up.
std::filesystem::path ReservaTemporario(const std::filesystem::path& destino) {
  // A bare file name is placed in the current directory.
  const auto pasta = destino.parent_path().empty() ? std::filesystem::path(".") : destino.parent_path();
  std::error_code codigo;
  if (!std::filesystem::is_directory(pasta, codigo))
    throw ErroImpressao(erro::kCaminhoNaoEncontrado,
                        fmt::format("Não foi possível gravar o arquivo \"{}\": a pasta não existe.", destino.string()));
  std::random_device semente;
  std::mt19937 sorteio(semente());
  // O_EXCL fails when the name exists, so each print gets a file of its own. On EEXIST another
  // name is drawn, up to kTentativasNome times; any other errno is thrown at once.
  for (int i = 0; i < kTentativasNome; ++i) {
    auto nome = pasta / fmt::format(".korv-impressao-{:08x}.tmp", sorteio());
    const int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return nome;
    }
    if (errno != EEXIST) throw ErroGravacao(destino, std::error_code(errno, std::generic_category()), nome);
  }
  throw ErroGravacao(destino, std::make_error_code(std::errc::file_exists), destino);
}

// The file's own failures are told by the destination's name, not the temporary's.
[[noreturn]] void NoDestino(const ErroImpressao& e, const std::filesystem::path& destino) {
  throw ErroImpressao(e.numero(),
                      fmt::format("Não foi possível gravar o arquivo \"{}\": {}", destino.string(), e.what()));
}

int Imprime(const std::filesystem::path& destino, const AbrePdf& abre,
            const std::function<Impressora(Canvas&)>& impressora, const std::function<void(Impressora&)>& compoe) {
  const auto temporario = ReservaTemporario(destino);
  std::unique_ptr<Canvas> canvas;
  bool abandonado = false;  // a cancel has already aborted the canvas
  try {
    try {
      canvas = abre(temporario);
    } catch (const ErroImpressao& e) {
      NoDestino(e, destino);
    }
    auto imp = impressora(*canvas);
    compoe(imp);
    abandonado = imp.cancelada();
    if (abandonado) throw ErroImpressao(kImpressaoCancelada, "Impressão cancelada.");
    try {
      canvas->finish();
    } catch (const ErroImpressao& e) {
      NoDestino(e, destino);
    }
    // The canvas is destroyed before the file is renamed.
    canvas.reset();
    std::error_code codigo;
    // On success the rename replaces any file already at the destination.
    std::filesystem::rename(temporario, destino, codigo);
    if (codigo) throw ErroGravacao(destino, codigo, destino);
    return imp.paginas();
  } catch (...) {
    // Any exception lands here, including those from `compoe`. A failing abort is ignored, removal
    // errors are ignored, and the original exception is rethrown.
    if (canvas && !abandonado) {
      try {
        canvas->abort();
      } catch (const ErroImpressao&) {
        // The temporary goes below whatever the canvas left in it.
      }
    }
    canvas.reset();
    std::error_code ignorado;
    std::filesystem::remove(temporario, ignorado);
    throw;
  }
}

}  // namespace

int ImprimePdf(const std::filesystem::path& destino, const AbrePdf& abre, UserInterface& ui,
               const std::function<void(Impressora&)>& compoe) {
  return Imprime(
      destino, abre, [&ui](Canvas& canvas) { return Impressora(canvas, ui); }, compoe);
}

int ImprimePdf(const std::filesystem::path& destino, const AbrePdf& abre, Mensagens& mensagens,
               const std::function<void(Impressora&)>& compoe) {
  return Imprime(
      destino, abre, [&mensagens](Canvas& canvas) { return Impressora(canvas, mensagens); }, compoe);
}

}  // namespace korv
