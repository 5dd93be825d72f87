#pragma once
// What each credit screen adds to the credit frame: its fields and list
// columns, the defaults put in on Include, which fields a row enables, the
// critique of a field when it is left and of the whole row on Ok, and the
// columns derived on saving. The frame does the rest (list, states,
// buttons, saving, totals).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"
#include "core/navegacao/Navegacao.h"
#include "debits/TiposCredito.h"
#include "core/regras/RegistroCredito.h"
#include "core/criticas/CriticasTela.h"

namespace korv {

// How a field is shown and read. The panel's text of a field is: Texto,
// Lista — the stored text; Data — DDMMAAAA digits; Cnpj — digits; Valor —
// the amount "1.234,56"; Marca — "1" or "0".
enum class TipoCampo { Texto, Data, Cnpj, Valor, Marca, Lista };

struct CampoCredito {
  const char* coluna;
  TipoCampo tipo;
  std::size_t comprimento = 0;  // most characters a Texto takes (0: no limit)
};

struct ColunaLista {
  const char* titulo;
  const char* coluna;
  TipoCampo tipo;
};

// What a screen's part and its frame work on.
struct AmbienteCredito {
  Database& db;
  Mensagens& mensagens;
  const RegistrosCorrentes& correntes;
  ContextoCredito contexto;
};

class ParteCredito {
 public:
  virtual ~ParteCredito() = default;

  virtual TipoCredito tipo() const = 0;
  // The screen's name at the start of its title ("Pagamento").
  virtual std::string nomeTela() const = 0;
  // The total label before the amount, for a debit or a quota owner
  // ("Total Pago do Débito:    ").
  virtual std::string rotuloTotal(bool quota) const = 0;
  virtual const std::vector<CampoCredito>& campos() const = 0;
  virtual const std::vector<ColunaLista>& colunas() const = 0;
  // A list cell; by default the column's value shown by its kind.
  virtual std::string celula(const RegistroCredito& registro, std::size_t coluna) const;

  // Include: the new row's defaults.
  virtual void padroes(RegistroCredito& registro) = 0;
  // Alter: what the row gets again before it is edited.
  virtual void preparaAlteracao(RegistroCredito& /*registro*/) {}
  virtual bool habilitado(std::size_t campo, const RegistroCredito& registro, bool incluindo) const = 0;
  // The options of a Lista field for the row.
  virtual std::vector<OpcaoLista> opcoes(std::size_t /*campo*/, const RegistroCredito& /*registro*/) const {
    return {};
  }

  // Leaving a field: `valor` holds the panel's text (the part may rewrite
  // it, or restore it with its message); true when the part complained.
  virtual bool saiCampo(std::size_t campo, CampoEmEdicao& valor, const RegistroCredito& registro) = 0;
  // After a field's value went into the row: what follows from it.
  virtual void aposCampo(std::size_t /*campo*/, RegistroCredito& /*registro*/) {}
  // The panel shows another row (browsing, Include, Alter, Cancel, Ok).
  virtual void registroExibido(const RegistroCredito& /*registro*/) {}

  // Ok: shows the first failure and answers the field concerned; nullopt
  // when the row may be saved.
  virtual std::optional<std::size_t> critica(const RegistroCredito& registro) = 0;
  // Saving: the derived columns.
  virtual void derivadas(RegistroCredito& /*registro*/) const {}

  // A field the part wants the focus on after an event, once.
  virtual std::optional<std::size_t> tomaFocoPedido() { return std::nullopt; }
};

// The panel's text of a field of a row.
std::string TextoDoCampo(const RegistroCredito& registro, const CampoCredito& campo);

// An amount typed in a Valor field ("1.234,56", "1234,5", empty for 0);
// nullopt when it is not an amount or does not fit the field's twelve
// integer digits.
std::optional<Money> LeValorDigitado(const std::string& texto);

}  // namespace korv
