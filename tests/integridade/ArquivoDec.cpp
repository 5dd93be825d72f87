/*
 * Builds test declaration files with check values taken straight from zlib's crc32, without using
 * the delivery code. Each body line gets its own value over its text. A running chain then
 * continues over the text plus that value. The header carries the chain as it stands after the
 * trailer and ends with its own value, which stays outside the chain.
 */
#include "tests/integridade/ArquivoDec.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>

namespace korv::teste {

std::string DezDigitos(unsigned long valor) {
  char texto[11];
  // Ten digits plus the terminator; any 32-bit CRC fits, 4294967295 being the longest.
  std::snprintf(texto, sizeof texto, "%010lu", valor);
  return texto;
}

std::string Crc10(std::string_view bytes, unsigned long inicio) {
  return DezDigitos(crc32(inicio, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

namespace {

struct Cadeia {
  unsigned long valor = 0;
  std::string linha(const std::string& texto) {
    const auto proprio = Crc10(texto);
    // Continues the chain from its previous value over the line and its own value, with CR LF left
    // out.
    valor = std::stoul(Crc10(texto + proprio, valor));
    return texto + proprio + "\r\n";
  }
};

std::string Corpo(const ArquivoDec& a, std::string* aposTrailer) {
  Cadeia cadeia;
  std::string corpo;
  for (const auto& r : a.registros) corpo += cadeia.linha(r);
  *aposTrailer = DezDigitos(cadeia.valor);
  for (const auto& r : a.recibo) corpo += cadeia.linha(r == "R9" ? r + DezDigitos(cadeia.valor) : r);
  return corpo;
}

}  // namespace

std::string ArquivoDec::header() const {
  std::string aposTrailer;
  // Corpo runs only for the chain after the trailer; its body is thrown away.
  Corpo(*this, &aposTrailer);
  std::string h(364, ' ');
  h.replace(0, 5, "KORVM");
  h.replace(21, 14, cnpj);
  h.replace(101, 10, cadeiaNoHeader.empty() ? aposTrailer : cadeiaNoHeader);
  // The header's value covers the first eight CNPJ characters, the tag and the 364 header
  // characters.
  return h + Crc10(cnpj.substr(0, 8) + "KV38" + h);
}

std::string ArquivoDec::conteudo() const {
  std::string aposTrailer;
  const auto corpo = Corpo(*this, &aposTrailer);
  return header() + "\r\n" + corpo;
}

std::filesystem::path Grava(const std::filesystem::path& pasta, const std::string& nome, const std::string& bytes) {
  const auto arquivo = pasta / nome;
  std::ofstream(arquivo, std::ios::binary) << bytes;
  return arquivo;
}

}  // namespace korv::teste
