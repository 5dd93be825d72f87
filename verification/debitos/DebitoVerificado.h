#pragma once
// A debit, a quota and an instalment plan as the verification reads them,
// and what a debit rule finds. NULL or malformed columns never throw: texts
// read as "", amounts as 0, and the rules record what they find.
#include <optional>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/Achado.h"

namespace korv {

// The totals kept on a DEBITO row.
struct TotaisDebito {
  Money debito;                    // Va_Debito
  Money pagamentosDarf;            // Va_Pagamentos_DARF
  Money compensacaoComDarf;        // Va_Compensacao_Com_Darf
  Money compensacaoSemDarf;        // Va_Compensacao_Sem_Darf
  Money exigibilidadeSuspensa;     // Va_Exigibilidade_Suspensa
  Money parcelamentoFormalizado;   // VA_Parcelamento_Formalizado
  Money deducaoComDarf;            // VA_Deducao_com_darf
  Money creditosVinculadosQuotas;  // Va_Creditos_Vinculados_Quotas
};

struct DebitoVerificado {
  DebitoCorrente campos;  // texts as stored; the credit families read these
  bool grupoNulo = false;
  std::string debitoScp;  // In_Debito_SCP trimmed, "" when NULL
  TotaisDebito totais;

  static DebitoVerificado Le(const Row& debito);
};

struct QuotaVerificada {
  std::int64_t id = 0;
  std::string numero;  // Nu_Quota as text
  bool grupoNulo = false;
  Money pagamentosDarf;      // Va_Pagamentos_DARF
  Money compensacaoComDarf;  // Va_Compensacao_Com_Darf
  Money compensacaoSemDarf;  // Va_Compensacao_Sem_Darf

  static QuotaVerificada Le(const Row& quota);
};

struct ParcelamentoVerificado {
  std::string tipoProcesso;  // In_Tipo_processo, trimmed
  std::string processo;      // Nu_Processo, trimmed
  Money valor;               // Va_Parcelado_Debito

  // A plan row holds data when it has a value, a number or a type.
  bool preenchido() const;
  static ParcelamentoVerificado Le(const Row& parcelamento);
};

// A finding of a debit rule: its form (Nu_Ficha) and, when it names another
// place than the debit's, the identification to record.
struct AchadoDebito {
  std::string ficha;
  Achado achado;
  std::optional<std::string> identificacao{};

  bool operator==(const AchadoDebito&) const = default;
};
using AchadosDebito = std::vector<AchadoDebito>;

}  // namespace korv
