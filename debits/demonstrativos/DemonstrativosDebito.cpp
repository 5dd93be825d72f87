#include "debits/demonstrativos/DemonstrativosDebito.h"

#include "debits/demonstrativos/DemonstrativoMes.h"
#include "debits/demonstrativos/DemonstrativoQuotas.h"
#include "debits/demonstrativos/DemonstrativosTrimestre.h"

namespace korv {

namespace {

bool TrimestreAnterior(const Row& debito) { return debito.trimmed("In_Tipo") == "2"; }

}  // namespace

std::optional<Row> LeDebitoDemonstrativo(const Database& db, std::int64_t idDebito) {
  return db.first(
      "SELECT DEBITO.*, DECLARACAO.In_mofg FROM DEBITO JOIN DECLARACAO "
      "ON DECLARACAO.Id_Declaracao = DEBITO.Id_Declaracao WHERE DEBITO.Id_Debito = ?",
      {idDebito});
}

Demonstrativo MontaSaldoAPagar(const Database& db, const Mensagens& mensagens, const Row& debito) {
  return TrimestreAnterior(debito) ? MontaSaldoAPagarTrimestre(db, mensagens, debito)
                                   : MontaDemonstrativoMes(db, mensagens, debito);
}

Demonstrativo MontaDemonstrativo(const Database& db, const Mensagens& mensagens, std::int64_t idDebito,
                                 TipoDemonstrativo tipo) {
  const auto debito = LeDebitoDemonstrativo(db, idDebito);
  const bool saldoAPagar = tipo == TipoDemonstrativo::SaldoAPagar;
  if (!debito) return {saldoAPagar ? kTituloSaldoAPagar : kTituloSaldoDebito, {}, {}};
  return saldoAPagar ? MontaSaldoAPagar(db, mensagens, *debito) : MontaSaldoDebitoTrimestre(db, mensagens, *debito);
}

std::vector<Demonstrativo> DemonstrativosDoDebito(const Database& db, const Mensagens& mensagens, const Row& debito) {
  if (!TrimestreAnterior(debito)) return {MontaDemonstrativoMes(db, mensagens, debito)};
  return {MontaDemonstrativoQuotas(db, mensagens, debito), MontaSaldoDebitoTrimestre(db, mensagens, debito),
          MontaSaldoAPagarTrimestre(db, mensagens, debito)};
}

}  // namespace korv
