/*
 * Reads a destination folder for the write run, removing the writer's leftover temporaries on the
 * way, and compares names by stem without regard to case. Both folder walks use error codes
 * instead of exceptions, so a read failure comes back as a value. ApagaArquivosDaDeclaracao first
 * collects its targets and removes them only after the walk, so it never changes the folder it is
 * still iterating.
 */
#include "delivery/fluxo/PastaDestino.h"

#include <algorithm>
#include <cctype>

#include "delivery/NomeArquivo.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values.
bool IgualSemCaixa(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Only a delivery file's temporary: a user's own "*.tmp1" on a volume's root
// is not ours to remove.
bool TemporarioDoEscritor(const std::string& nome) {
  // For "X.dec.tmp12" the base is "X.dec" and the digits are "12". "X.dec.tmp" has no digits and
  // is kept, and the base must also pass NomeDeclaracaoGravada.
  const auto marca = nome.rfind(".tmp");
  if (marca == std::string::npos) return false;
  const auto arquivo = std::string_view(nome).substr(0, marca);
  const auto digitos = std::string_view(nome).substr(marca + 4);
  return !digitos.empty() && std::all_of(digitos.begin(), digitos.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         arquivo.size() > 4 && IgualSemCaixa(arquivo.substr(arquivo.size() - 4), ".dec") &&
         NomeDeclaracaoGravada(arquivo);
}

std::string_view Radical(std::string_view nome) {
  const auto ponto = nome.rfind('.');
  return ponto == std::string_view::npos ? nome : nome.substr(0, ponto);
}

}  // namespace

ConteudoPasta SondaPasta(const fs::path& pasta) {
  ConteudoPasta conteudo;
  fs::directory_iterator it(pasta, conteudo.erro);
  for (; !conteudo.erro && it != fs::directory_iterator(); it.increment(conteudo.erro)) {
    const auto nome = it->path().filename().string();
    if (TemporarioDoEscritor(nome)) {
      std::error_code falha;
      fs::remove(it->path(), falha);
      if (!falha) continue;
    }
    conteudo.entradas.push_back(nome);
  }
  // A read error mid-way drops the partial list, so an error never comes with entries.
  if (conteudo.erro) conteudo.entradas.clear();
  return conteudo;
}

bool MesmoArquivo(const std::string& entrada, const std::string& nome, const std::string& extensao) {
  return IgualSemCaixa(entrada, std::string(Radical(nome)) + extensao);
}

std::error_code ApagaArquivosDaDeclaracao(const fs::path& pasta, const std::string& nome, const std::string& manter,
                                          fs::path& falhou) {
  std::error_code erro;
  std::vector<fs::path> alvos;
  for (fs::directory_iterator it(pasta, erro); !erro && it != fs::directory_iterator(); it.increment(erro)) {
    const auto entrada = it->path().filename().string();
    const auto ponto = entrada.rfind('.');
    // A size difference of 4 means a dot plus three characters: "N.rec" matches and "N.html" does
    // not.
    if (entrada != manter && ponto != std::string::npos && entrada.size() - ponto == 4 &&
        IgualSemCaixa(Radical(entrada), Radical(nome)))
      alvos.push_back(it->path());
  }
  if (erro) {
    falhou = pasta;
    return erro;
  }
  for (const auto& alvo : alvos) {
    if (fs::remove(alvo, erro); erro) {
      falhou = alvo;
      return erro;
    }
  }
  return {};
}

}  // namespace korv
