/*
 * Decides from the upper-cased name alone whether the import screen lists a file. It tries four
 * name shapes in turn, then accepts any name ending in ZAV or DEC.
 */
#include "import/arquivo/NomeImportavel.h"

#include <string>

#include "core/base/Utf8.h"

namespace korv {

namespace {

bool Digitos(std::string_view texto) { return !texto.empty() && SoDigitos(texto); }

}  // namespace

bool NomeImportavel(std::string_view nome, std::string_view exercicio) {
  const auto n = Maiusculas(nome);
  const std::string_view v(n);
  // The size test comes first because it guards the substr at index 15, so shorter names fall
  // through to the later shapes.
  if (v.size() >= 20 && Digitos(v.substr(0, 14)) && v.substr(15, 5) == "KORV-") return true;
  if (v.size() == 12 && Digitos(v) && v[9] == '9' && (v[11] == '0' || v[11] == '1' || v[11] == '2')) return true;
  if (v == "KORVMENSAL.TXT" || v == "KORV" + std::string(exercicio) + ".TXT") return true;
  return v.ends_with("ZAV") || v.ends_with("DEC");
}

}  // namespace korv
