#pragma once
// The check values that protect every record of the delivery file: CRC-32
// (zlib) of the record's Windows-1252 bytes, written as 10 unsigned decimal
// digits. Records are chained: the running value continues over each record
// and its own check value, from 0 at the start of a file.
#include <cstdint>
#include <string>
#include <string_view>

namespace korv {

// The tag between the CNPJ root and the header in the header's own check value.
inline constexpr std::string_view kEtiquetaHeader = "KV38";

// The running value of one file and its 10-digit text.
struct ValorCorrente {
  std::uint32_t valor = 0;
  std::string texto;
};

std::uint32_t Crc32(std::string_view bytes, std::uint32_t inicio = 0);
std::string DezDigitos(std::uint32_t valor);

// The record's own check value; the running value continues over the record
// followed by that value.
std::string CalcHash10(std::string_view bytes, ValorCorrente& corrente);

// As CalcHash10, but the running value continues over the record alone.
std::string CalcHash10Recibo(std::string_view bytes, ValorCorrente& corrente);

// The header's own check value, outside the chain: over the first 8 characters
// of the CNPJ, the tag and the header without its check value (364 characters).
std::string CalcHash10Header(std::string_view cnpj, std::string_view header);

// The header's 14-digit control number: "1", the chain's 10 digits in the
// order of kOrdemDigitosControle, the CNPJ's 13th character and two check
// digits (the CNPJ rule over the first 12, then the first 13). `cnpj` is the
// header's 14 digits, `textoCadeia` the running text saved after the trailer.
std::string NumeroControle(std::string_view textoCadeia, std::string_view cnpj);

// Positions (1 = leftmost) of the chain's digits, in the control number's order.
inline constexpr int kOrdemDigitosControle[10] = {7, 3, 9, 1, 5, 10, 2, 8, 4, 6};

}  // namespace korv
