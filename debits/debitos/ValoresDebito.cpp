#include "debits/debitos/ValoresDebito.h"

#include "debits/TiposCredito.h"

namespace korv {

ValoresDebito ValoresDe(const Row& debito, bool semParcelamentoEDeducao) {
  MoneyTotal creditos;
  for (const auto tipo : TodosTiposCredito()) {
    if (semParcelamentoEDeducao && (tipo == TipoCredito::Parcelamento || tipo == TipoCredito::DeducaoDarf)) continue;
    creditos.add(debito.money(Descricao(tipo).totalDebito));
  }
  ValoresDebito v;
  v.debito = debito.money("Va_Debito");
  v.creditos = creditos.value();
  const Money saldo = v.debito - v.creditos;
  v.saldo = saldo < Money{} ? Money{} : saldo;
  return v;
}

}  // namespace korv
