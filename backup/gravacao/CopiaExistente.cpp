/*
 * Finds an earlier backup copy of a declaration by scanning a folder's copy files in sorted path
 * order and comparing the fixed-width fields of each file's second line against a key.
 * SegundaLinha reads that line, Confere decodes it with the declaration table's column widths, and
 * CopiaExistente returns the first file that matches.
 */
#include "backup/gravacao/CopiaExistente.h"

#include <algorithm>
#include <fstream>

#include "backup/arquivo/NomeCopia.h"
#include "core/base/Utf8.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

// The file is opened in binary so a CR before the LF stays in the line and is removed here. A file
// that cannot be read, or has fewer than two lines, yields nullopt.
std::optional<std::string> SegundaLinha(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::string linha;
  if (!std::getline(entrada, linha) || !std::getline(entrada, linha)) return std::nullopt;
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return linha;
}

// Fields are read from position 2, after the "01" table number, each taking its column's width.
// The loop counts the five key columns and succeeds on the fifth. A line shorter than its columns,
// or one in which any key column is missing, fails.
bool Confere(const std::vector<ColunaCopia>& colunas, std::string_view linha, const ChaveCopia& chave) {
  if (linha.substr(0, 2) != "01") return false;
  std::size_t posicao = 2;
  int conferidas = 0;
  for (const auto& c : colunas) {
    const auto largura = static_cast<std::size_t>(c.largura);
    if (posicao + largura > linha.size()) return false;
    const auto campo = linha.substr(posicao, largura);
    posicao += largura;
    const auto texto = [&] { return Trim(std::get<std::string>(DecodificaCampo(c, campo))); };
    if (SameName(c.nome, "In_Retificadora")) {
      // A type field other than "0" or "1" is not compared, but it still counts toward the five.
      if ((campo == "0" || campo == "1") && (campo == "1") != chave.retificadora) return false;
    } else if (SameName(c.nome, "Nu_CNPJ")) {
      if (texto() != Trim(chave.cnpj)) return false;
    } else if (SameName(c.nome, "In_mofg")) {
      if (texto() != Trim(chave.mofg)) return false;
    } else if (SameName(c.nome, "In_Situacao_Especial")) {
      if (texto() != Trim(chave.situacao)) return false;
    } else if (SameName(c.nome, "Da_Evento")) {
      if (texto() != Trim(chave.dataEvento)) return false;
    } else {
      continue;
    }
    if (++conferidas == 5) return true;
  }
  return false;
}

}  // namespace

std::optional<fs::path> CopiaExistente(const fs::path& pasta, const std::vector<ColunaCopia>& colunasDeclaracao,
                                       const ChaveCopia& chave) {
  std::error_code erro;
  std::vector<fs::path> arquivos;
  // A directory error, such as a missing folder, ends the scan with whatever was gathered, so a
  // missing folder simply has no match.
  for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
    if (ExtensaoCopia(it->path().filename().string()) && it->is_regular_file(erro)) arquivos.push_back(it->path());
  // Sorting makes the chosen file the same from run to run when several files carry the same key.
  std::sort(arquivos.begin(), arquivos.end());
  for (const auto& arquivo : arquivos) {
    const auto linha = SegundaLinha(arquivo);
    if (linha && Confere(colunasDeclaracao, *linha, chave)) return arquivo;
  }
  return std::nullopt;
}

}  // namespace korv
