#pragma once
// The totals that the credit rows keep on their debit or quota, always
// recomputed from the rows (never adjusted by differences), and the two
// operations on all the credits of a debit that the quota choice uses.
//
// Each operation runs in the caller's transaction when one is open, else in
// its own.
#include <cstdint>

#include "core/base/Money.h"
#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/navegacao/Navegacao.h"
#include "debits/TiposCredito.h"

namespace korv {

// Whose rows a credit screen shows: a debit (contexts 1 and 2) or a quota
// of the current debit (context 3).
struct DonoCredito {
  ContextoCredito contexto = ContextoCredito::DebitoMes;
  std::int64_t idDebito = 0;
  std::int64_t idQuota = 0;

  bool quota() const { return contexto == ContextoCredito::Quota; }
  // The kind's table for this owner and the column holding the owner's key.
  const char* tabela(TipoCredito tipo) const;
  const char* colunaDono() const { return quota() ? "Id_Quota" : "Id_Debito"; }
  std::int64_t id() const { return quota() ? idQuota : idDebito; }
};

DonoCredito DonoDoContexto(const RegistrosCorrentes& correntes, ContextoCredito contexto);

// Sums the kind's amounts over the owner's rows and writes the sum into the
// owner's total; for a quota then its Va_Credito_Vinculados and the debit's
// Va_Creditos_Vinculados_Quotas. Returns the kind's sum.
Money RecalculaTotal(Database& db, TipoCredito tipo, const DonoCredito& dono);

// The debit's Va_Creditos_Vinculados_Quotas from its quotas' totals.
void RecalculaCreditosQuotas(Database& db, std::int64_t idDebito);

// The debit's payments, compensations and suspensions are deleted, its
// instalment row is emptied (process number and value) and its six credit
// totals become 0. Deductions stay; only their total is zeroed.
void LimpaCreditos(Database& db, std::int64_t idDebito);

// True when the debit has a payment, compensation or suspension row, or an
// instalment of a value other than 0.
bool TemCreditos(const Database& db, std::int64_t idDebito);

}  // namespace korv
