#include "debits/compensacoes/NumeroProcesso.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/criticas/NumerosProcesso.h"
#include "core/validadores/Processos.h"

namespace korv {

namespace {

constexpr const char* kMascara17 = "@@@@@.@@@@@@/@@@@-@@";
constexpr const char* kMascaraJudicial = "@@@@@@@-@@.@@@@.@.@@.@@@@";

bool Administrativo(std::string_view tipo) { return tipo == "1" || tipo == "5"; }
bool Nevdo(std::string_view tipo) { return tipo == "3" || tipo == "4"; }

std::string CodigoNevdo(const std::string& numero, std::string_view cnpjDeclarante) {
  if (numero.size() != 24 || !ValidaNumeroNevdo(numero)) return "001680";
  if (!ConfereNevdoDeclarante(numero, cnpjDeclarante.substr(0, 8))) return "001700";
  return {};
}

}  // namespace

std::size_t DigitosDoTipo(std::string_view tipo) {
  if (tipo == "0") return 0;
  if (Administrativo(tipo)) return 21;
  if (Nevdo(tipo)) return 24;
  return 20;
}

bool NumeroCabeNoTipo(std::string_view tipo, std::string_view numero) {
  const std::string n = Trim(numero);
  if (tipo == "0") return n.empty();
  if (Administrativo(tipo)) return n.size() == 17 || n.size() == 21;
  if (Nevdo(tipo)) return n.size() == 24;
  return n.size() <= 20;
}

std::string MascaraDoNumero(std::string_view tipo, std::string_view numero) {
  if (tipo == "0" || tipo == "2") return {};
  switch (Trim(numero).size()) {
    case 17: return kMascara17;
    case 20: return kMascaraJudicial;
    case 21: return "@@@@@@@.@@@@@@@@/@@@@-@@";
    case 24: return std::string(kMaskNevdo);
    default: return {};
  }
}

std::string NumeroExibido(std::string_view tipo, std::string_view numero) {
  const std::string mascara = MascaraDoNumero(tipo, numero);
  return mascara.empty() ? Trim(numero) : ApplyMask(Trim(numero), mascara);
}

std::string MascaraDeEdicao(std::string_view tipo) { return Nevdo(tipo) ? std::string(kMaskNevdo) : std::string{}; }

std::size_t DigitosDoParcelamento(std::string_view tipo) {
  if (tipo == "0") return 0;
  return tipo == "1" ? 17 : 23;
}

std::string MascaraDoParcelamento(std::size_t digitos) {
  if (digitos == 17) return kMascara17;
  if (digitos == 23) return "@@@@@@@@@.@@@@@@@@@@@@-@@";
  return {};
}

std::string NumeroParcelamentoExibido(std::string_view numero) {
  const std::string n = Trim(numero);
  const std::string mascara = MascaraDoParcelamento(n.size());
  return mascara.empty() ? n : ApplyMask(n, mascara);
}

std::string NumeroDigitado(std::string_view texto, std::size_t digitos) {
  std::string n;
  for (char c : texto)
    if (c != '.' && c != '/' && c != '-' && c != ' ') n += c;
  return n.substr(0, digitos);
}

bool CriticaNumeroCompensacao(Mensagens& mensagens, CampoEmEdicao& campo, std::string_view tipo,
                              std::string_view cnpjDeclarante) {
  const std::string numero = Trim(campo.valor);
  if (numero.empty()) return false;
  std::string codigo;
  if (Administrativo(tipo)) codigo = CodigoNumeroCompensacao(numero, cnpjDeclarante);
  else if (Nevdo(tipo)) codigo = CodigoNevdo(numero, cnpjDeclarante);
  return CriticaProcesso(mensagens, campo, codigo);
}

}  // namespace korv
