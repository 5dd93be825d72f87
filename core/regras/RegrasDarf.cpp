/*
 * Reads a DARF from either a stored credit record or a statement row through one template, formats
 * its description and checks its reference number by revenue code. The payment and deduction rules
 * both start from the LinhaDarf built here.
 */
#include "core/regras/RegrasDarf.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/validadores/Digito11.h"
#include "core/validadores/Documentos.h"

namespace korv {

namespace {

bool ValidaReferencia1070(std::string_view referencia) {
  // An eight-digit reference that is not all zeros must also pass the ConfereDigito11 check.
  return referencia.size() == 8 && SoDigitos(referencia) && referencia != "00000000" &&
         ConfereDigito11(referencia, 8, 9);
}

// Both reader types offer texto and valor with the same meaning, so one body fills the struct;
// absent columns give empty text and zero money.
template <class Colunas>
LinhaDarf Monta(const Colunas& linha, std::string_view colunaValor) {
  LinhaDarf d;
  d.periodo = Trim(linha.texto("Da_Periodo_Apuracao"));
  d.cnpj = Trim(linha.texto("Nu_CNPJ_DARF"));
  d.receita = Trim(linha.texto("Co_Receita"));
  d.vencimento = Trim(linha.texto("Da_Vencimento"));
  d.referencia = Trim(linha.texto("Nu_Referencia"));
  d.principal = linha.valor("Va_Principal");
  d.multa = linha.valor("Va_Multa");
  d.juros = linha.valor("Va_Juros");
  d.valor = linha.valor(colunaValor);
  return d;
}

}  // namespace

LinhaDarf LinhaDarf::Le(const RegistroCredito& linha, std::string_view colunaValor) {
  return Monta(linha, colunaValor);
}

LinhaDarf LinhaDarf::Le(const ColunasLinha& linha, std::string_view colunaValor) {
  return Monta(linha, colunaValor);
}

Money LinhaDarf::total() const {
  // Only principal, fine and interest count; the row's own valor is not part of the total.
  MoneyTotal soma;
  soma.add(principal);
  soma.add(multa);
  soma.add(juros);
  return soma.value();
}

std::string DescricaoDarf(const LinhaDarf& linha) {
  return "PA - " + ApplyMask(linha.periodo, kMaskDate8) + " Receita - " + linha.receita + " Vencimento - " +
         ApplyMask(linha.vencimento, kMaskDate8) + "\r\nPrincipal - " + linha.principal.format();
}

std::string CodigoReferenciaDarf(std::string_view receita, std::string_view referencia) {
  // Only codes 4028 and 1070 have a reference rule; any other code returns empty whatever the
  // reference holds.
  if (receita == "4028" && !ValidaReferencia4028(referencia)) return "001585";
  if (receita == "1070" && !ValidaReferencia1070(referencia)) return "002180";
  return {};
}

}  // namespace korv
