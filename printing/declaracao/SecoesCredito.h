#pragma once
// The credit sections printed under a debit or a quota: each opens its table's
// rows in the delivery order, prints a title and total when there is a row,
// and breaks the page before the title or a row that would not fit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Money.h"
#include "printing/declaracao/NomesImpressao.h"
#include "printing/declaracao/PaginaDeclaracao.h"

namespace korv {

// A page-fit test: a new page when the line counter + `linhas` > `limite`.
struct Cabe {
  int linhas;
  int limite;
};

struct DebitoImpresso {
  const Row& debito;
  std::string grupo;    // In_Grupo_Tributo
  std::string receita;  // six digits
};

enum class SecaoCredito {
  Pagamento,
  CompensacaoComDarf,
  Deducao,
  CompensacaoSemDarf,
  Parcelamento,
  Suspensao,
  QuotaPagamento,
  QuotaCompensacaoComDarf,
  QuotaCompensacaoSemDarf,
};

// `quota` is the QUOTA row for the quota sections, null for the debit's own.
void ImprimeSecao(PaginaDeclaracao& pagina, NomesImpressao& nomes, const DebitoImpresso& debito, SecaoCredito secao,
                  const Row* quota = nullptr);

}  // namespace korv
