#pragma once
// The credit frame: the one logic behind every credit screen that lists
// rows of a debit or quota (payments, compensations, suspensions,
// deductions). It lists the owner's rows, includes, alters, confirms,
// cancels and deletes them, keeps the kind's total on the owner, and
// leaves to the screen's part what differs between kinds.
//
// A screen is the frame plus its part:
//   auto moldura = NovaMoldura<PartePagamento>(ambiente);
// The Qt view forwards the user's events here and mirrors the state.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "debits/creditos/ParteCredito.h"
#include "core/regras/RegistroCredito.h"
#include "debits/creditos/TotaisCredito.h"

namespace korv {

inline constexpr const char* kConfirmaExclusaoCredito = "Confirma exclusão do registro selecionado?";

class MolduraCredito {
 public:
  enum class Estado { Navegando, Incluindo, Alterando };

  // Where the focus must go: the list, the Include button or a field.
  struct Foco {
    enum class Alvo { Lista, Incluir, Campo } alvo;
    std::size_t campo = 0;
    bool operator==(const Foco&) const = default;
  };

  // Opens the screen on the owner of the context: lists its rows and
  // recomputes the kind's total.
  MolduraCredito(const AmbienteCredito& ambiente, std::unique_ptr<ParteCredito> parte);
  MolduraCredito(const MolduraCredito&) = delete;
  MolduraCredito& operator=(const MolduraCredito&) = delete;

  ParteCredito& parte() { return *parte_; }
  const ParteCredito& parte() const { return *parte_; }
  const DonoCredito& dono() const { return dono_; }
  // Where the frame's messages go; the view shows its own failures there too.
  Mensagens& mensagens() const { return ambiente_.mensagens; }
  Estado estado() const { return estado_; }
  bool editando() const { return estado_ != Estado::Navegando; }
  // See TituloTelaCredito.
  const std::string& titulo() const { return titulo_; }

  // The list: the stored rows, and while including the new row last.
  std::size_t linhas() const;
  std::optional<std::size_t> linhaAtual() const { return atual_; }
  const RegistroCredito& linha(std::size_t i) const;
  std::string celula(std::size_t linha, std::size_t coluna) const;
  // Browsing only: makes a row current.
  void seleciona(std::size_t linha);

  // The panel: the row being edited, or the current row while browsing (an
  // empty row when the list is empty).
  const std::vector<CampoCredito>& campos() const { return parte_->campos(); }
  const RegistroCredito& exibido() const;
  // The field's text, the one being typed while it has not been left.
  std::string texto(std::size_t campo) const;
  bool habilitado(std::size_t campo) const;
  std::vector<OpcaoLista> opcoes(std::size_t campo) const;

  // Typing: kept unchecked until the field is left.
  void edita(std::size_t campo, std::string texto);
  // Leaving a field: its critique, then the value goes into the row; false
  // when the critique refused it (the focus is asked back).
  bool sai(std::size_t campo);
  // A list choice or a check box: typed and left at once.
  bool escolhe(std::size_t campo, std::string valor);

  bool podeIncluir() const { return !editando(); }
  bool podeAlterar() const { return !editando() && atual_.has_value(); }
  bool podeExcluir() const { return podeAlterar(); }
  bool podeConfirmar() const { return editando(); }

  void inclui();
  void altera();
  // True when the row was stored.
  bool ok();
  void cancela();
  // Asks for confirmation; true when the row was deleted.
  bool exclui();

  Money total() const { return total_; }
  // "Total Pago do Débito:    1.234,56"
  std::string rotuloTotal() const;

  // The focus the frame asks for, once.
  std::optional<Foco> tomaFocoPedido();

 private:
  void carrega();
  void recalculaTotal();
  void exibe();
  void focaPrimeiroCampo();
  void encerraEdicao();
  bool aceitaValor(std::size_t campo, const std::string& texto);
  std::string armazenado(std::size_t campo) const;
  void grava();

  AmbienteCredito ambiente_;
  std::unique_ptr<ParteCredito> parte_;
  DonoCredito dono_;
  std::string titulo_;
  std::vector<RegistroCredito> linhas_;
  std::optional<std::size_t> atual_;
  std::optional<std::size_t> antesDaEdicao_;
  Estado estado_ = Estado::Navegando;
  RegistroCredito edicao_;
  std::map<std::size_t, std::string> digitados_;
  // The field whose critique failed last and has not been left well since.
  std::optional<std::size_t> recusado_;
  Money total_;
  std::optional<Foco> foco_;
};

// The frame over a new part of the screen's kind.
template <class Parte>
std::unique_ptr<MolduraCredito> NovaMoldura(const AmbienteCredito& ambiente) {
  return std::make_unique<MolduraCredito>(ambiente, std::make_unique<Parte>(ambiente));
}

}  // namespace korv
