#pragma once
// The character rule of every record written to, or read from, the delivery
// file. The text is UTF-8; a character counts by its Windows-1252 code, and
// one without such a code is never valid.
#include <string>

namespace korv {

enum class RegraCaracter {
  Gravacao = 1,    // folds accents and upper-cases the text in place, whatever the outcome
  Importacao = 2,  // checks a line as read, changing nothing
};

// True when every character of the text is valid under the rule.
bool TestaCaracterValido(std::string& texto, RegraCaracter regra);

}  // namespace korv
