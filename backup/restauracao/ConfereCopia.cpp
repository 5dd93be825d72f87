/*
 * Checks a copy's integrity by feeding every line, with its ending restored, into
 * IntegridadeCopia. Before the header is fed, its code field is set aside and replaced with zeros.
 * The copy is accepted when the computed code equals the stored one. Both overloads share
 * Conferencia and treat CopiaCorrompida as a failed check.
 */
#include "backup/restauracao/ConfereCopia.h"

#include <string>

#include "backup/arquivo/FormatoCopia.h"
#include "backup/restauracao/LeituraCopia.h"
#include "core/base/Utf8.h"

namespace korv {

namespace {

class Conferencia {
 public:
  // False when the line alone already refuses the copy.
  bool alimenta(std::string& linha) {
    if (linha.size() < 2) return valida_ = false;
    if (linha.starts_with("00")) {
      // The header must be 38 characters before its CR LF is restored.
      if (linha.size() + 2 != 40) return valida_ = false;
      guardado_ = Trim(std::string_view(linha).substr(kInicioCodigoCopia, kLarguraCodigoCopia));
      // The code is computed with its own field as zeros, so it cannot depend on itself.
      linha.replace(kInicioCodigoCopia, kLarguraCodigoCopia, kLarguraCodigoCopia, '0');
      linha += "\r\n";
    } else if (linha.starts_with("99")) {
      // The trailer ends with kFimArquivoCopia rather than CR LF.
      linha += kFimArquivoCopia;
    } else {
      linha += "\r\n";
    }
    integridade_.alimenta(linha);
    lida_ = true;
    return true;
  }
  // An input with no lines is refused because lida_ stays false.
  bool confere() const { return valida_ && lida_ && integridade_.codigo() == guardado_; }

 private:
  IntegridadeCopia integridade_;
  std::string guardado_;
  bool lida_ = false;
  bool valida_ = true;
};

}  // namespace

bool ConfereCopia(std::istream& entrada) {
  Conferencia conferencia;
  LinhasCopia linhas(entrada);
  std::string linha;
  try {
    while (linhas.proxima(linha))
      if (!conferencia.alimenta(linha)) return false;
  } catch (const CopiaCorrompida&) {
    return false;
  }
  return conferencia.confere();
}

bool ConfereCopia(const std::filesystem::path& arquivo) {
  Conferencia conferencia;
  bool recusada = false;
  try {
    // The callback returns false on a refused line, which stops the walk and records the refusal.
    PercorreCopia(arquivo, [&](std::string& linha) { return !(recusada = !conferencia.alimenta(linha)); });
  } catch (const CopiaCorrompida&) {
    return false;
  }
  return !recusada && conferencia.confere();
}

}  // namespace korv
