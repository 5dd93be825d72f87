/*
 * Computes the delivery file's check values with zlib's CRC-32, each written as ten zero-padded
 * digits. The chained variants fold records into a caller-held ValorCorrente, and NumeroControle
 * rearranges a saved chain text into the header's control number.
 */
#include "delivery/ValorVerificacao.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "core/base/texto/ParametroInvalido.h"
#include "core/mensagens/UserInterface.h"
#include "core/validadores/Digito11.h"

namespace korv {

// `inicio` continues an earlier CRC, so feeding bytes in pieces gives the same value as feeding
// them whole.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t inicio) {
  uLong crc = inicio;
  // zlib takes at most a uInt per call.
  while (!bytes.empty()) {
    const auto parte = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), parte);
    bytes.remove_prefix(parte);
  }
  return static_cast<std::uint32_t>(crc);
}

// Ten digits fit any 32-bit value; for example, 255 becomes "0000000255".
std::string DezDigitos(std::uint32_t valor) {
  char texto[11];
  std::snprintf(texto, sizeof texto, "%010lu", static_cast<unsigned long>(valor));
  return texto;
}

std::string CalcHash10(std::string_view bytes, ValorCorrente& corrente) {
  const auto proprio = DezDigitos(Crc32(bytes));
  // The chain advances over the bytes and then over the ten-digit text of their own value.
  corrente.valor = Crc32(proprio, Crc32(bytes, corrente.valor));
  corrente.texto = DezDigitos(corrente.valor);
  return proprio;
}

std::string CalcHash10Recibo(std::string_view bytes, ValorCorrente& corrente) {
  const auto proprio = DezDigitos(Crc32(bytes));
  corrente.valor = Crc32(bytes, corrente.valor);
  corrente.texto = DezDigitos(corrente.valor);
  return proprio;
}

std::string CalcHash10Header(std::string_view cnpj, std::string_view header) {
  std::string texto(cnpj.substr(0, 8));
  texto += kEtiquetaHeader;
  texto += header;
  // Only the returned value matters here; this running value is discarded.
  ValorCorrente proprio;
  return CalcHash10(texto, proprio);
}

std::string NumeroControle(std::string_view textoCadeia, std::string_view cnpj) {
  // Throws when the chain text is not 10 characters long, when the CNPJ is not 14, or when either
  // check digit comes back empty.
  if (textoCadeia.size() != 10 || cnpj.size() != 14) throw ParametroInvalido(estilo::kCritical);
  std::string numero = "1";
  // Positions are 1-based, so the first entry, 7, takes textoCadeia[6].
  for (const int posicao : kOrdemDigitosControle) numero += textoCadeia[posicao - 1];
  numero += cnpj[12];
  for (const int posicao : {13, 14}) {
    const auto digito = CalculaDigito11(numero, posicao, 9);
    if (digito.empty()) throw ParametroInvalido(estilo::kCritical);
    numero += digito;
  }
  return numero;
}

}  // namespace korv
