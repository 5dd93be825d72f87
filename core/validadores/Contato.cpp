#include "core/validadores/Contato.h"

#include "core/base/Utf8.h"
#include "core/validadores/TipoCaracteres.h"

namespace korv {
namespace {

bool EmBranco(std::string_view texto) { return Trim(texto).empty(); }

bool DigitosEntre(std::string_view texto, std::size_t minimo, std::size_t maximo) {
  return TipoCaracteres(texto) == 1 && texto.size() >= minimo && texto.size() <= maximo;
}

}  // namespace

std::string VerificaNome(std::string_view nome) {
  const std::string n = Trim(nome);
  if (n.empty()) return "000550";
  if (Comprimento(n) < 3) return "000560";
  if (TipoCaracteres(n) == 1) return "000570";
  return {};
}

bool ValidaCEP(std::string_view cep) {
  return !EmBranco(cep) && cep.size() >= 8 && TipoCaracteres(cep) == 1;
}

bool ValidaDDD(std::string_view ddd) { return EmBranco(ddd) || DigitosEntre(ddd, 2, 4); }

bool ValidaTelefone(std::string_view numero) { return EmBranco(numero) || DigitosEntre(numero, 6, 9); }

bool ValidaEmail(std::string_view email) {
  const std::string e = Trim(email);
  return e.empty() || (Comprimento(e) > 4 && e.find('@') != std::string::npos && e.find('.') != std::string::npos);
}

}  // namespace korv
