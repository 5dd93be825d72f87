#pragma once
// What the destination folder holds, seen from one declaration: its own
// ".dec" and ".rec" files, or anything else.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace korv {

struct ConteudoPasta {
  std::error_code erro;               // the folder could not be read
  std::vector<std::string> entradas;  // names other than "." and ".."
};

// Temporary files the writer left behind (`<declaration>.dec.tmp<digits>`)
// are removed and not listed, so an interrupted run never blocks the next
// ones; one that cannot be removed is listed like any other entry.
ConteudoPasta SondaPasta(const std::filesystem::path& pasta);

// `nome` with its extension replaced by `extensao`, letters in any case.
bool MesmoArquivo(const std::string& entrada, const std::string& nome, const std::string& extensao);

// Removes every file of the folder named like `nome` with any three-character
// extension, in any case, except `manter` itself. Returns the first failure
// and the path it happened on.
std::error_code ApagaArquivosDaDeclaracao(const std::filesystem::path& pasta, const std::string& nome,
                                          const std::string& manter, std::filesystem::path& falhou);

}  // namespace korv
