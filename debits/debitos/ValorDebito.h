#pragma once
// The value screen of the current debit ("Débito Apurado"): its amount,
// saved when the field is left or the screen closes, the guidance above it,
// and on the IRPJ/CSLL screen the reduction-balance flag and the choice of
// paying the balance in quotas.
#include <optional>
#include <string>

#include "core/db/Database.h"
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

class ValorDebito {
 public:
  // A quota shows the debit's amount as the quota's value.
  enum class Origem { Debito, Quota };

  // Opens on the current debit's row.
  ValorDebito(Database& db, Mensagens& mensagens, EstadoPrograma& estado, Origem origem = Origem::Debito);
  ValorDebito(const ValorDebito&) = delete;
  ValorDebito& operator=(const ValorDebito&) = delete;

  // False when the current debit's row is gone: nothing can be edited.
  bool existe() const { return debito_.has_value(); }
  // Groups 01 and 05 have a screen of their own.
  bool telaIrpjCsll() const;
  std::string titulo() const;
  const std::string& orientacao() const { return orientacao_; }
  std::string rotuloValor() const;

  // The amount as shown ("1.234,56").
  const std::string& valor() const { return valor_; }
  // The character code (Windows-1252) a keystroke inserts, 0 when dropped.
  int filtra(int codigo) const;
  void edita(const std::string& texto);
  // Leaving the field: a valid amount within the limit is rounded to cents
  // and stored; anything else puts the stored amount back (false).
  bool sai();
  // Closing: as leaving the field.
  void fecha() { sai(); }

  bool balancoVisivel() const;
  bool balancoHabilitado() const;
  bool balanco() const { return balanco_; }
  void marcaBalanco(bool marcado);

  bool quotasVisivel() const;
  bool quotas() const { return quotas_; }
  // Ticking it on a debit with credits asks whether to clear them (No leaves
  // the box unticked); without credits it tells when the quotas are
  // declared. Unticking only stores.
  void marcaQuotas(bool marcado);

 private:
  std::string coluna(const char* nome) const;

  Database& db_;
  Mensagens& mensagens_;
  EstadoPrograma& estado_;
  Origem origem_;
  std::optional<Row> debito_;
  std::string orientacao_;
  std::string valor_;
  std::string armazenado_;
  bool balanco_ = false;
  bool quotas_ = false;
};

}  // namespace korv
