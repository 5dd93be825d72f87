/*
 * Turns a record's UTF-8 text into Windows-1252 bytes for the delivery file. The text is checked
 * and normalised, converted, given a hash, and for ordinary records checked for length. The result
 * is either the bytes or a RegistroRecusado with its message. The header takes its own hash from
 * eight of its bytes and skips the length check.
 */
#include "delivery/PreparaRegistro.h"

#include "core/base/Cp1252.h"
#include "delivery/CaracterValido.h"

namespace korv {

namespace {

// Gives an empty string when the start lies past the end; substr clamps the length.
std::string Parte(std::string_view texto, std::size_t inicio, std::size_t tamanho) {
  return inicio < texto.size() ? std::string(texto.substr(inicio, tamanho)) : std::string{};
}

}  // namespace

std::string MensagemCaracterInvalido(TipoRegistro tipo, std::string_view registro) {
  switch (tipo) {
    case TipoRegistro::Header:
      return "Registro referente ao Header da Declaração contem algum caracter inválido.";
    case TipoRegistro::DadosIniciais:
      return "Registro referente a ficha 01 contem algum caracter inválido.";
    case TipoRegistro::Trailer:
      return "Registro referente ao Trailler da Declaração contem algum caracter inválido.";
    case TipoRegistro::Ficha:
      break;
  }
  // A ficha is named by characters two and three of the record.
  return "Registro referente a ficha < " + Parte(registro, 1, 2) + " > contem algum caracter inválido.";
}

std::string MensagemTamanhoInvalido(std::string_view registro, int esperado, int atual) {
  return " Registro " + Parte(registro, 0, 3) + " com tamanho inválido.\r=> " + std::to_string(esperado) + " x " +
         std::to_string(atual);
}

// The length counts the bytes with the hash plus 2: 98 bytes give 100. Without tamanho nothing is
// compared. The same ValorCorrente is handed to CalcHash10 on each call.
std::variant<std::string, RegistroRecusado> PreparaRegistro(std::string texto, TipoRegistro tipo,
                                                            std::optional<int> tamanho, ValorCorrente& corrente) {
  if (!TestaCaracterValido(texto, RegraCaracter::Gravacao))
    return RegistroRecusado{MensagemCaracterInvalido(tipo, texto)};
  auto bytes = Utf8ParaCp1252(texto);
  bytes += CalcHash10(bytes, corrente);
  const auto atual = static_cast<int>(bytes.size()) + 2;
  if (tamanho && atual != *tamanho) return RegistroRecusado{MensagemTamanhoInvalido(bytes, *tamanho, atual)};
  return bytes;
}

std::variant<std::string, RegistroRecusado> PreparaHeader(std::string texto) {
  if (!TestaCaracterValido(texto, RegraCaracter::Gravacao))
    return RegistroRecusado{MensagemCaracterInvalido(TipoRegistro::Header, texto)};
  auto bytes = Utf8ParaCp1252(texto);
  // The header's hash takes the eight bytes from offset 21 together with the whole record.
  bytes += CalcHash10Header(Parte(bytes, 21, 8), bytes);
  return bytes;
}

}  // namespace korv
