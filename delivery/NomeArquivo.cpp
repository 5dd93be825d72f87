/*
 * Builds the name under which a declaration is written, and recognises names of written
 * declarations by fixed positions.
 */
#include "delivery/NomeArquivo.h"

#include <cctype>

namespace korv {

namespace {

bool Digitos(std::string_view texto) {
  for (const char c : texto)
    if (c < '0' || c > '9') return false;
  return true;
}

// Only texto is upper-cased, so esperado must already be upper-case.
bool IgualSemCaixa(std::string_view texto, std::string_view esperado) {
  if (texto.size() != esperado.size()) return false;
  for (std::size_t i = 0; i < texto.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(texto[i])) != esperado[i]) return false;
  return true;
}

}  // namespace

std::string NomeArquivoDeclaracao(std::string_view cnpj, std::string_view mofg, bool retificadora,
                                  std::string_view situacaoEspecial, std::string_view rotuloSituacao) {
  std::string nome(cnpj);
  nome += "-KORVM38-";
  nome += mofg;
  nome += retificadora ? "-RETIF" : "-ORIGI";
  // The label is added only when the situation is set, is not "0", and has a label.
  if (!situacaoEspecial.empty() && situacaoEspecial != "0" && !rotuloSituacao.empty()) {
    nome += '-';
    nome += rotuloSituacao;
  }
  return nome + ".dec";
}

bool NomeDeclaracaoGravada(std::string_view nome) {
  // 14 + "-KORVM3" + 1 + "-" + 6 + "-" + 5
  if (nome.size() < 35) return false;
  return Digitos(nome.substr(0, 14)) && IgualSemCaixa(nome.substr(14, 7), "-KORVM3") && nome[21] >= '1' &&
         nome[21] <= '8' && nome[22] == '-' && Digitos(nome.substr(23, 6)) && nome[29] == '-';
}

}  // namespace korv
