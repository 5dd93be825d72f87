#pragma once
// The receipt section that closes the delivery file: the receipt header,
// REC001 (the month's debits and balances per tax group), REC002 (the
// previous quarter's groups 01 and 05), REC003 (the representative) and R9.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/Money.h"
#include "core/db/Database.h"

namespace korv {

// Sums over the debits, in cents, gathered while their records are written.
class TotaisRecibo {
 public:
  // `debito` is the DEBITO row; `creditosQuotas` the credits of its quotas
  // (TotCVQuota), 0 for a debit without quotas.
  void soma(const Row &debito, std::int64_t creditosQuotasCentavos);

  // REC001 and REC002 without their check values.
  std::string rec001() const;
  std::string rec002() const;

 private:
  // Per group "01" … "13": debits, positive balances not in quotas, in quotas.
  std::array<std::array<std::int64_t, 3>, 13> mes_{};
  // Groups "01" and "05": debits and positive balances.
  std::array<std::array<std::int64_t, 2>, 2> trimestre_{};
};

// `headerTotal` and `controle` are header positions 171–184 and 185–198.
std::string CabecalhoRecibo(const Row &declaracao, const std::string &headerTotal, const std::string &controle);
std::string Rec003(const Row &declaracao);
// `cadeia` is the running text after REC003.
std::string R9(const Row &declaracao, const std::string &cadeia);

}  // namespace korv
