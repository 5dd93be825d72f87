/*
 * Checks an import file before anything is read into the database. ExaminaArquivo tests, in order,
 * that the path exists and is a regular file the stream can open, that it has at least one
 * non-empty line, that it ends with the trailer, and that it begins with the header; it also
 * counts the non-empty lines. The scan reads lines through LinhasImportacao. It keeps the first 16
 * bytes of the first line and a sliding window holding the first 8 bytes of each of the last six
 * lines, and Termina matches that window. MostraRecusa turns the refusal into one critical
 * message.
 */
#include "import/arquivo/ExameArquivo.h"

#include <array>
#include <fstream>
#include <string>
#include <string_view>

#include "core/base/Utf8.h"
#include "import/arquivo/LinhasImportacao.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

// What follows the trailer in a file this program wrote.
constexpr std::array<std::string_view, 6> kFimDaEntrega{"T9", "KORVM   ", "REC001", "REC002", "REC003", "R9"};

// Two endings are accepted. The first is a last line that starts with T9. The second is six final
// lines whose prefixes match kFimDaEntrega in order: T9, KORVM, REC001, REC002, REC003, R9. With
// fewer than six lines read, the window's front slots are still empty, so only the first test can
// pass.
bool Termina(const std::array<std::string, 6>& ultimas, std::size_t lidas) {
  if (lidas >= 1 && ultimas[5].starts_with("T9")) return true;
  if (lidas < kFimDaEntrega.size()) return false;
  for (std::size_t i = 0; i < kFimDaEntrega.size(); ++i)
    if (!ultimas[i].starts_with(kFimDaEntrega[i])) return false;
  return true;
}

}  // namespace

ExameImportacao ExaminaArquivo(const fs::path& arquivo) {
  using Recusa = ExameImportacao::Recusa;
  ExameImportacao exame;
  std::error_code erro;
  const auto estado = fs::status(arquivo, erro);
  if (!fs::exists(estado)) {
    // status with an error_code does not throw. A not-found error, or no error at all, counts as a
    // missing file; any other probing error is reported as unreadable.
    exame.recusa = erro && erro != std::errc::no_such_file_or_directory ? Recusa::Ilegivel : Recusa::NaoEncontrado;
    return exame;
  }
  std::ifstream entrada(arquivo, std::ios::binary);
  // A directory, or a file the stream fails to open, is refused as unreadable.
  if (!fs::is_regular_file(estado) || !entrada) {
    exame.recusa = Recusa::Ilegivel;
    return exame;
  }
  LinhasImportacao linhas(entrada);
  LinhaImportacao linha;
  std::array<std::string, 6> ultimas;  // the prefixes of the last six lines, oldest first
  std::string primeira;
  try {
    while (linhas.proxima(linha)) {
      // Empty lines are neither counted nor shifted into the window, so blank lines after R9 do
      // not hide the trailer.
      if (linha.tamanho == 0) continue;
      if (exame.registros++ == 0) primeira = linha.bytes.substr(0, 16);
      // Each slot moves one place toward the front, dropping the oldest prefix, so the window
      // stays in file order.
      for (std::size_t i = 0; i + 1 < ultimas.size(); ++i) ultimas[i] = std::move(ultimas[i + 1]);
      ultimas.back() = linha.bytes.substr(0, 8);
    }
  } catch (const std::ios_base::failure&) {
    exame.recusa = Recusa::Ilegivel;
    return exame;
  }
  // The order of the tests decides which refusal is reported: a file with neither trailer nor
  // header reports the missing trailer.
  if (exame.registros == 0)
    exame.recusa = Recusa::Vazio;
  else if (!Termina(ultimas, exame.registros))
    exame.recusa = Recusa::SemTrailer;
  else if (!Trim(primeira).starts_with("KORVM"))
    exame.recusa = Recusa::SemHeader;
  return exame;
}

void MostraRecusa(Mensagens& mensagens, const ExameImportacao& exame, const fs::path& arquivo) {
  using Recusa = ExameImportacao::Recusa;
  const auto nome = arquivo.string();
  switch (exame.recusa) {
    case Recusa::Nenhuma:
      return;
    case Recusa::NaoEncontrado:
      mensagens.MostraMensagem("990053", estilo::kCritical);
      return;
    case Recusa::Ilegivel:
      mensagens.MostraTexto(
          "Não foi possível ler o arquivo " + nome + ". Verifique a unidade, a pasta e a permissão de leitura.",
          estilo::kCritical);
      return;
    case Recusa::Vazio:
      mensagens.MostraTexto("O arquivo " + nome + " está vazio.", estilo::kCritical);
      return;
    case Recusa::SemTrailer:
      mensagens.MostraTexto("Trailler inexistente.", estilo::kCritical);
      return;
    case Recusa::SemHeader:
      mensagens.MostraMensagem("900040", estilo::kCritical);
      return;
  }
}

}  // namespace korv
