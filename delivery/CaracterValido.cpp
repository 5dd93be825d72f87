/*
 * Checks a text character by character under one of two byte rules. Gravacao also folds the listed
 * accented letters to plain ones and upper-cases the whole text. Pure ASCII takes a byte path that
 * checks and upper-cases in place. Conversion goes on after a failure, so the text is rewritten
 * even when the result is false.
 */
#include "delivery/CaracterValido.h"

#include "core/base/Cp1252.h"
#include "core/base/Utf8.h"

namespace korv {

namespace {

// The two strings pair by position: the k-th accented letter becomes the k-th plain one, so both
// must keep the same length and order.
constexpr std::u32string_view kAcentuadas = U"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäçèéêëìíîïñòóôõöùúûüýÿ";
constexpr std::u32string_view kSemAcento = U"AAAAACEEEEIIIINOOOOOUUUUYaaaaaceeeeiiiinooooouuuuyy";

// Allows bytes 32 to 122, except 34 to 37 and 91 to 93.
bool ValidoNaGravacao(unsigned char c) { return c >= 32 && c <= 122 && !(c >= 34 && c <= 37) && !(c >= 91 && c <= 93); }

bool ValidoNaImportacao(unsigned char c) {
  if (c < 32 || (c >= 34 && c <= 37) || c == 59 || c == 61 || (c >= 91 && c <= 93) || (c >= 123 && c <= 191))
    return false;
  switch (c) {
    case 197: case 198: case 208: case 215: case 216: case 222: case 223: case 229: case 230: case 240: case 247:
    case 248: case 254:
      return false;
    default:
      return true;
  }
}

// Every record of the program's own is plain ASCII but for a few names:
// those bytes are checked and upper-cased in place.
bool SoAscii(std::string_view texto) {
  for (const char c : texto)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Each byte is judged before it is upper-cased; lower-case letters pass either way because they
// lie below 123.
bool GravacaoAscii(std::string& texto) {
  bool valido = true;
  for (char& c : texto) {
    const auto u = static_cast<unsigned char>(c);
    if (!ValidoNaGravacao(u)) valido = false;
    if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 'a' + 'A');
  }
  return valido;
}

}  // namespace

bool TestaCaracterValido(std::string& texto, RegraCaracter regra) {
  if (regra == RegraCaracter::Gravacao && SoAscii(texto)) return GravacaoAscii(texto);
  auto caracteres = ParaCaracteres(texto);
  bool valido = true;
  for (auto& c : caracteres) {
    if (regra == RegraCaracter::Gravacao) {
      // Folding comes before the code lookup, so a folded letter is judged as its plain form.
      if (const auto k = kAcentuadas.find(c); k != std::u32string_view::npos) c = kSemAcento[k];
    }
    const auto codigo = CodigoCp1252(c);
    if (!codigo || !(regra == RegraCaracter::Gravacao ? ValidoNaGravacao(*codigo) : ValidoNaImportacao(*codigo)))
      valido = false;
  }
  if (regra == RegraCaracter::Gravacao) texto = Maiusculas(ParaUtf8(caracteres));
  return valido;
}

}  // namespace korv
