#pragma once
// The quota statement of the current previous-quarter debit, "Demonstrativo
// do Saldo a Pagar do Débito em Quotas": the amount, the debit's own credits
// (payments, compensations, suspensions; no instalment, no deduction), the
// balance to pay in quotas, the quantity of quotas, which the user enters,
// and the value of each quota.
//
// The view edits the quantity through edita/sai and then shows
// demonstrativo() again; the line captioned kRotuloQuantidade is the field.
#include <optional>
#include <string>

#include "core/db/Database.h"
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "debits/demonstrativos/Demonstrativo.h"

namespace korv {

inline constexpr const char* kRotuloQuantidade = "Quantidade de Quotas";
inline constexpr const char* kRotuloValorQuota = "Valor da Quota";

// The statement with the quantity stored on `debito` (the DEBITO row).
Demonstrativo MontaDemonstrativoQuotas(const Database& db, const Mensagens& mensagens, const Row& debito);

class DemonstrativoQuotas {
 public:
  // Opens on the current debit's row.
  DemonstrativoQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado);
  DemonstrativoQuotas(const DemonstrativoQuotas&) = delete;
  DemonstrativoQuotas& operator=(const DemonstrativoQuotas&) = delete;

  // False when the current debit's row is gone: nothing can be edited.
  bool existe() const { return debito_.has_value(); }
  const Demonstrativo& demonstrativo() const { return demonstrativo_; }

  // The quantity as typed.
  const std::string& quantidade() const { return quantidade_; }
  // The character code a keystroke inserts, 0 when dropped: digits only.
  int filtra(int codigo) const;
  void edita(const std::string& texto);
  // Leaving the field. A quantity that is not one digit puts the stored one
  // back (false); empty is "0". A quota value of 1000 or more asks "002100":
  // No puts the stored quantity back. Otherwise the quantity is stored and
  // the statement recomputed. A failed write leaves the stored quantity
  // shown and throws.
  bool sai();
  // Closing: as leaving the field.
  void fecha() { sai(); }

 private:
  void monta();

  Database& db_;
  Mensagens& mensagens_;
  EstadoPrograma& estado_;
  std::optional<Row> debito_;
  Demonstrativo demonstrativo_;
  std::string quantidade_;
  std::string armazenada_;
};

}  // namespace korv
