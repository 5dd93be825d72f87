#pragma once
// A DARF as a payment or a deduction holds it, and what its two rule
// families share.
#include <string>
#include <string_view>

#include "core/base/Money.h"
#include "core/regras/RegistroCredito.h"

namespace korv {

struct LinhaDarf {
  std::string periodo;     // Da_Periodo_Apuracao, DDMMAAAA
  std::string cnpj;        // Nu_CNPJ_DARF
  std::string receita;     // Co_Receita, four digits
  std::string vencimento;  // Da_Vencimento, DDMMAAAA
  std::string referencia;  // Nu_Referencia
  Money principal;
  Money multa;
  Money juros;
  Money valor;  // the part of the DARF for this debit: Va_Pago_Debito or Va_Deducao_Debito

  // Texts trimmed; `colunaValor` names the row's own amount.
  static LinhaDarf Le(const RegistroCredito& linha, std::string_view colunaValor);
  static LinhaDarf Le(const ColunasLinha& linha, std::string_view colunaValor);
  // Principal + fine + interest, exact.
  Money total() const;
};

// "PA - DD/MM/AAAA Receita - 1234 Vencimento - DD/MM/AAAA" CR LF
// "Principal - 1.234,56".
std::string DescricaoDarf(const LinhaDarf& linha);

// The reference number a revenue code asks for: "001585" when the code is
// 4028 and the reference is not five digits (not all zeros) with its
// check digit, "002180" when the code is 1070 and it is not eight such
// digits; empty when valid or free.
std::string CodigoReferenciaDarf(std::string_view receita, std::string_view referencia);

}  // namespace korv
