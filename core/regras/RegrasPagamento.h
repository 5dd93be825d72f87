#pragma once
// The rules on one payment with DARF (of a debit or of a quota): the
// verification records every finding, the entry screen's confirmation shows
// the first.
#include "core/db/Database.h"
#include "core/regras/ReferenciasRegras.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/Achado.h"
#include "core/regras/RegrasDarf.h"

namespace korv {

struct EscopoPagamento {
  // A quota's payment: its own codes for the period and the amounts, and
  // "001290" for a blank CNPJ.
  bool quota = false;
  // The entry screen also refuses a code 1070 without its reference.
  bool entrada = false;
};

Achados CriticaPagamentoDarf(const ReferenciasRegras& refs, const LinhaDarf& linha, const DebitoCorrente& debito,
                             const DeclaracaoCorrente& declaracao, EscopoPagamento escopo = {});

inline Achados CriticaPagamentoDarf(const Database& db, const LinhaDarf& linha, const DebitoCorrente& debito,
                                    const DeclaracaoCorrente& declaracao, EscopoPagamento escopo = {}) {
  return CriticaPagamentoDarf(ReferenciasBanco(db), linha, debito, declaracao, escopo);
}

}  // namespace korv
