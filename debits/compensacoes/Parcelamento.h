#pragma once
// The formal instalment plan of a month or previous-quarter debit: the
// debit's single PARCELAMENTO_FORMALIZADO row, edited in place. A field is
// checked when it is left and the row is written as soon as the check
// passes; leaving the value and closing the screen recompute the debit's
// VA_Parcelamento_Formalizado.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"
#include "core/navegacao/Navegacao.h"

namespace korv {

class Parcelamento {
 public:
  enum Campo { Tipo, Numero, Valor };
  static constexpr const char* kNome = "Parcelamento";

  // Loads the current debit's row and recomputes the total.
  Parcelamento(Database& db, Mensagens& mensagens, const RegistrosCorrentes& correntes, ContextoCredito contexto);
  Parcelamento(const Parcelamento&) = delete;
  Parcelamento& operator=(const Parcelamento&) = delete;

  const std::string& titulo() const { return titulo_; }
  // False when the debit has no instalment row (nothing can be edited).
  bool existe() const { return existe_; }

  // The field's text: the type's code, the number's digits, the value
  // "1.234,56"; the text being typed while the field has not been left.
  std::string texto(Campo campo) const;
  // The stored number with its mask.
  std::string numeroExibido() const;
  bool habilitado(Campo campo) const;
  // How many digits the number takes for the chosen type (0: none).
  std::size_t digitosNumero() const;
  // The number field's mask ("@" a digit): the stored number's when it has
  // one, else the chosen type's.
  std::string mascaraNumero() const;
  const std::vector<OpcaoLista>& tipos() const { return tipos_; }

  // Typing: kept unchecked until the field is left.
  void edita(Campo campo, std::string texto);
  // Leaving a field; false when its check refused the value (the focus is
  // asked back and the previous value restored).
  bool sai(Campo campo);
  // A choice in the type list: typed and left at once.
  bool escolhe(std::string tipo);
  // Closing: the total is recomputed from the row.
  void fecha();

  // The field that must get the focus, once.
  std::optional<Campo> tomaFocoPedido();

 private:
  void grava();
  void recalculaTotal();
  bool saiTipo(const std::string& tipo);
  bool saiNumero(const std::string& texto);
  bool saiValor(const std::string& texto);

  Database& db_;
  Mensagens& mensagens_;
  const RegistrosCorrentes& correntes_;
  ContextoCredito contexto_;
  std::string titulo_;
  std::vector<OpcaoLista> tipos_;
  bool existe_ = false;
  std::string tipo_;
  std::string numero_;
  Money valor_;
  std::map<Campo, std::string> digitados_;
  std::optional<Campo> foco_;
};

}  // namespace korv
