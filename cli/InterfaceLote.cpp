/*
 * Answers for the user in batch runs: every message goes to standard error, and each question gets
 * the answer preset for its button set, printed after the text.
 */
#include "cli/InterfaceLote.h"

#include <ostream>

namespace korv {

namespace {

const char* NomeResposta(int resposta) {
  switch (resposta) {
    case resposta::kYes: return "Sim";
    case resposta::kNo: return "Não";
    case resposta::kCancel: return "Cancelar";
    case resposta::kAbort: return "Anular";
    default: return "OK";
  }
}

}  // namespace

// Turns each CR and each CRLF into one newline, so "a\r\nb" prints as two lines.
int InterfaceLote::showMessage(const std::string& text, int style, const std::string&) {
  std::string linhas;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      linhas += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      linhas += text[i];
    }
  }
  int resposta = resposta::kOk;
  // The low three bits of the style pick the button set; Yes/No and Yes/No/Cancel get the preset
  // answers, and a plain OK answers OK.
  switch (style & 7) {
    case estilo::kYesNo: resposta = simNao_; break;
    case estilo::kYesNoCancel: resposta = simNaoCancela_; break;
    // Nothing is retried without a user to fix the cause.
    case estilo::kRetryCancel:
    case estilo::kOkCancel: resposta = resposta::kCancel; break;
    case estilo::kAbortRetryIgnore: resposta = resposta::kAbort; break;
    default: break;
  }
  erros_ << linhas << '\n';
  // A plain OK message prints no answer line.
  if ((style & 7) != estilo::kOk) erros_ << "(resposta: " << NomeResposta(resposta) << ")\n";
  return resposta;
}

// A CR before an LF is dropped and every remaining break becomes a space, so "a\r\nb" gives "a b"
// and so does "a\rb".
std::string UmaLinha(std::string_view texto) {
  std::string linha;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
    linha += texto[i] == '\n' || texto[i] == '\r' ? ' ' : texto[i];
  }
  return linha;
}

}  // namespace korv
