#pragma once
// The records built from the declaration row by the program's own code: R01
// (initial data), the trailer and the header. `declaracao` is the row of
// Monta_SQL_Tabela for DECLARACAO (its representative's columns after its own).
#include <array>
#include <string>

#include "core/base/Money.h"
#include "core/db/Database.h"

namespace korv {

std::string R01_DadosIniciais(const Row &declaracao);

// `registros` counts every record from the header to the trailer.
std::string Trailer(const Row &declaracao, int registros);

struct TotaisHeader {
  Money debitosMes;        // Va_Debito of every type "1" debit
  Money debitosDoPeriodo;  // those whose year and month are the declaration's
  // Quota balances of groups 01 and 05 (month summary), then the previous
  // quarter's debits of groups 01 and 05: only with a special situation or
  // in a quarter's last month, otherwise zeros.
  std::array<Money, 4> resumo{};
};

// Whether the header carries the summary amounts.
bool HeaderComResumo(const Row &declaracao);

// The header without its check value (364 characters). `cadeia` is the
// running text saved after the trailer.
std::string Header(const Row &declaracao, const std::string &cadeia, const TotaisHeader &totais);

}  // namespace korv
