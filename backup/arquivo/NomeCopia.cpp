#include "backup/arquivo/NomeCopia.h"

#include <cctype>

namespace korv {

namespace {

bool MesmaLetra(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// '?' takes one character, '*' any run of them.
bool Casa(std::string_view padrao, std::string_view nome) {
  std::size_t p = 0, n = 0, estrela = std::string_view::npos, retorno = 0;
  while (n < nome.size()) {
    if (p < padrao.size() && (padrao[p] == '?' || MesmaLetra(padrao[p], nome[n]))) {
      ++p;
      ++n;
    } else if (p < padrao.size() && padrao[p] == '*') {
      estrela = p++;
      retorno = n;
    } else if (estrela != std::string_view::npos) {
      p = estrela + 1;
      n = ++retorno;
    } else {
      return false;
    }
  }
  while (p < padrao.size() && padrao[p] == '*') ++p;
  return p == padrao.size();
}

}  // namespace

std::string NomeArquivoCopia(std::string_view cnpj, std::string_view mofg, bool retificadora,
                             std::string_view situacaoEspecial, std::string_view rotuloSituacao) {
  std::string nome(cnpj);
  nome += "-KORVM38-";
  nome += mofg;
  nome += retificadora ? "-RETIF" : "-ORIGI";
  if (!situacaoEspecial.empty() && situacaoEspecial != "0") {
    nome += '-';
    nome += rotuloSituacao;
  }
  return nome + ".DBK";
}

std::filesystem::path PastaCopiasCnpj(const std::filesystem::path& destino, std::string_view cnpj) {
  return destino / std::string(cnpj.substr(0, 8));
}

bool NomeCopiaListavel(std::string_view nome) { return Casa(kPadraoNomeCopia, nome); }

bool ExtensaoCopia(std::string_view nome) { return Casa("*.dbk", nome); }

}  // namespace korv
