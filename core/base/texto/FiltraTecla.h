#pragma once
#include <string_view>

namespace korv {

// Keystroke filter of the data screens, on Windows-1252 codes (0–255).
// Returns the code to insert, or 0 when the keystroke is dropped. Backspace
// (8) always passes.
// - tipo "1", numeric: digits and blank; with `decimal` also "," and "." (a
//   "." becomes ","); with `negativo` also "-".
// - tipo "2" and "3", alphanumeric: digits, blank and the letters A–Z in
//   either case, kept as typed; accented letters are dropped.
// - tipo "4", e-mail: as "2", plus "-", ".", "_" and "@".
// - any other tipo, free text: everything except control characters, the
//   codes 123–191, the symbols " # $ % ; = [ \ ] ^ ` × ÷ and the letters
//   Å Æ Ð Ñ Ø Ý Þ ß ÿ (with their lower case).
int FiltraTecla(int codigo, std::string_view tipo, bool decimal, bool negativo);

}  // namespace korv
