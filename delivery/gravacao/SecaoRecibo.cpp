/*
 * Builds the receipt section. TotaisRecibo gathers cent totals for each group as each debit is
 * written, and rec001 and rec002 print them. CabecalhoRecibo, Rec003 and R9 format the declaration
 * row. Amounts are summed as integer cents from rounded Money values and turned back into Money
 * only when printed.
 */
#include "delivery/gravacao/SecaoRecibo.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "delivery/gravacao/CamposFixos.h"

namespace korv {

namespace {

std::int64_t Centavos(const Row &r, std::string_view coluna) { return r.money(coluna).roundedCents(); }

std::string Quantia(std::int64_t centavos) { return Quantia14(Money::FromCents(centavos)); }

// Index of a group "01" … "13", or -1.
int IndiceGrupo(const std::string &grupo) {
  if (grupo.size() != 2 || !SoDigitos(grupo)) return -1;
  // Example: "07" gives index 6, while "00", "14" or "7 " give -1.
  const int n = (grupo[0] - '0') * 10 + (grupo[1] - '0');
  return n >= 1 && n <= 13 ? n - 1 : -1;
}

}  // namespace

// Called once per written debit. creditosQuotas is used only in the previous-quarter branch.
void TotaisRecibo::soma(const Row &d, std::int64_t creditosQuotas) {
  const auto debito = Centavos(d, "Va_Debito");
  const auto creditos = Centavos(d, "Va_Pagamentos_DARF") + Centavos(d, "Va_Compensacao_Com_Darf") +
                        Centavos(d, "Va_Compensacao_Sem_Darf") + Centavos(d, "Va_Exigibilidade_Suspensa") +
                        Centavos(d, "Va_Parcelamento_Formalizado");
  const auto grupo = d.trimmed("In_Grupo_Tributo");
  const int indice = IndiceGrupo(grupo);
  // Debits outside groups 01–13 are left out of every total.
  if (indice < 0) return;
  if (d.trimmed("In_Tipo") == "1") {
    // The balance is floored at zero: a debit of 100.00 against 120.00 of credits adds 0. The DARF
    // deduction lowers only this month balance.
    const auto saldo = std::max<std::int64_t>(debito - creditos - Centavos(d, "Va_Deducao_Com_DARF"), 0);
    auto &linha = mes_[static_cast<std::size_t>(indice)];
    linha[0] += debito;
    // Each month row holds debit, then balance without quotas, then balance in quotas;
    // In_saldo_quotas chooses which balance column gets the amount.
    linha[d.flag("In_saldo_quotas") ? 2 : 1] += saldo;
  } else if (grupo == "01" || grupo == "05") {
    auto &linha = trimestre_[grupo == "01" ? 0 : 1];
    linha[0] += debito;
    linha[1] += std::max<std::int64_t>(debito - creditos - creditosQuotas, 0);
  }
}

std::string TotaisRecibo::rec001() const {
  std::string out = "REC001";
  // Groups in order, and within each group its amounts in column order, each as 14 characters.
  for (const auto &linha : mes_)
    for (const auto valor : linha) out += Quantia(valor);
  return out;
}

std::string TotaisRecibo::rec002() const {
  std::string out = "REC002";
  // The same layout as REC001, with group 01's row first and group 05's row second.
  for (const auto &linha : trimestre_)
    for (const auto valor : linha) out += Quantia(valor);
  return out;
}

std::string CabecalhoRecibo(const Row &d, const std::string &headerTotal, const std::string &controle) {
  const auto evento = Normaliza(d.text("Da_Evento"));
  // headerTotal and controle come from the header's total and control positions, so the receipt
  // repeats what the header carries.
  return "KORVM   " + Z(d.text("Nu_CNPJ"), 14) + L(d.text("No_Nome_Empresarial"), 115) + Z(d.text("In_mofg"), 6) +
         Z(Normaliza(d.text("In_Retificadora")), 1) + Z(Normaliza(d.text("Nu_Retificada")), 12) +
         Z(d.text("In_Situacao_Especial"), 1) +
         Z(evento == "0" ? evento : InverteData(evento, DateFlip::ToDayFirst), 8) + headerTotal + controle +
         Indicador(d.flag("In_PJ_Inativa")) + Z(d.text("Da_Periodo_Inicial"), 2) + Z(d.text("Da_Periodo_Final"), 4) +
         std::string(10, ' ');
}

std::string Rec003(const Row &d) {
  // Every representative field is left-aligned and space-padded, including the CPF and the phone
  // numbers, which are never zero-filled.
  return "REC003" + L(d.text("No_Representante"), 60) + L(d.text("Nu_CPF_Representante"), 11) +
         L(d.text("Nu_DDD_Telefone_Representante"), 4) + L(d.text("Nu_Telefone_Representante"), 9) +
         L(d.text("Nu_Ramal_Representante"), 5) + L(d.text("Nu_DDD_Fax_Representante"), 4) +
         L(d.text("Nu_Fax_Representante"), 9) + L(d.text("No_Email_Representante"), 40);
}

std::string R9(const Row &d, const std::string &cadeia) {
  // cadeia is the running text as it stands before R9 itself is prepared.
  return "R9" + L(d.text("No_Nome_Empresarial"), 115) + "00004" + cadeia;
}

}  // namespace korv
