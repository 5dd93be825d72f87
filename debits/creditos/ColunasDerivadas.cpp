#include "debits/creditos/ColunasDerivadas.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "core/consultas/Consultas.h"

namespace korv {

std::string OrdemOrigemCredito(const Database& db, std::string_view origem) {
  return RetornaCampo(db, "CB_ORIGEM_CREDITO", "In_Origem = ?", {Trim(origem)}, "In_Ordem");
}

std::string OrdemMotivoSuspensao(const Database& db, std::string_view motivo) {
  const std::string codigo = Trim(motivo);
  if (codigo.empty() || codigo == "00") return "00";
  const std::string ordem = RetornaCampo(db, "CB_MOTIVO_SUSPENSAO", "In_Motivo_Suspensao = ?", {codigo}, "In_Ordem");
  return ordem.empty() ? "00" : ordem;
}

std::string VencimentoInvertido(std::string_view vencimento) {
  if (vencimento.size() != 8 || !SoDigitos(vencimento)) return {};
  return InverteData(vencimento, DateFlip::ToYearFirst);
}

std::string CnpjDarfCompleto(std::string_view cnpjDeclarante, std::string_view entrada) {
  if (entrada.size() == 6 && SoDigitos(entrada)) return std::string(cnpjDeclarante.substr(0, 8)) + std::string(entrada);
  return std::string(entrada);
}

}  // namespace korv
