#pragma once
// The six kinds of credit that settle a debit: where their rows live, which
// column holds each row's amount, which total they keep on the debit or the
// quota, and the order their rows are listed and written in.
#include <optional>
#include <string>
#include <vector>

namespace korv {

enum class TipoCredito {
  PagamentoDarf,
  CompensacaoComDarf,
  CompensacaoSemDarf,
  Suspensao,
  Parcelamento,
  DeducaoDarf,
};

struct DescricaoCredito {
  TipoCredito tipo;
  const char* tabelaDebito;               // rows owned by a debit
  const char* tabelaQuota;                // rows owned by a quota; nullptr when quotas take none
  const char* colunaValor;                // amount of one row
  const char* totalDebito;                // total kept on DEBITO
  const char* totalQuota;                 // total kept on QUOTA; nullptr when none
  const char* ordem;                      // ORDER BY of the list and of the delivery file
};

const DescricaoCredito& Descricao(TipoCredito tipo);
const std::vector<TipoCredito>& TodosTiposCredito();

}  // namespace korv
