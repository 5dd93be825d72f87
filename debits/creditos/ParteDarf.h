#pragma once
// What the payment and the deduction screens share: the DARF's fields, the
// date and reference rules, the DARF total, and the whole-record critique
// reporting the first error of the kind's rule family on its field.
#include <optional>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "debits/creditos/ParteCredito.h"
#include "core/regras/Achado.h"
#include "core/regras/RegrasDarf.h"

namespace korv {

class ParteDarf : public ParteCredito {
 public:
  enum Campo : std::size_t { Periodo, Cnpj, Receita, Vencimento, Referencia, Principal, Multa, Juros, Valor };

  const std::vector<CampoCredito>& campos() const override { return campos_; }
  const std::vector<ColunaLista>& colunas() const override { return colunas_; }
  bool saiCampo(std::size_t campo, CampoEmEdicao& valor, const RegistroCredito& registro) override;
  void aposCampo(std::size_t campo, RegistroCredito& registro) override;
  void registroExibido(const RegistroCredito& registro) override;
  std::optional<std::size_t> critica(const RegistroCredito& registro) override;

  // Principal + fine + interest of the row shown; 0 when it does not fit
  // the field.
  Money totalDarf() const { return totalDarf_; }
  // The caption of the row's own amount ("Valor Pago do Débito").
  const char* rotuloValor() const { return rotuloValor_; }
  LinhaDarf linha(const RegistroCredito& registro) const;

  // The field a finding of the DARF families is about.
  static std::size_t CampoDoCodigo(std::string_view codigo);

 protected:
  // Both texts are the program's literals.
  ParteDarf(const AmbienteCredito& ambiente, const char* colunaValor, const char* rotuloValor);

  virtual bool saiCnpj(CampoEmEdicao& valor) = 0;
  virtual bool saiReceita(CampoEmEdicao& /*valor*/) { return false; }
  virtual Achados achados(const LinhaDarf& linha) const = 0;
  // Checks of the screen after its family; the field concerned.
  virtual std::optional<std::size_t> criticaAdicional(const LinhaDarf& /*linha*/) { return std::nullopt; }

  // Shows a message with the error icon and restores the field.
  bool reclama(CampoEmEdicao& valor, const char* codigo, const std::string& titulo = {});
  std::string raizDeclarante() const { return ambiente_.correntes.declaracao.cnpj.substr(0, 8); }
  const DebitoCorrente& debito() const { return ambiente_.correntes.debito; }

  AmbienteCredito ambiente_;

 private:
  void recalculaTotalDarf(const RegistroCredito& registro);

  const char* colunaValor_;
  const char* rotuloValor_;
  std::vector<CampoCredito> campos_;
  std::vector<ColunaLista> colunas_;
  Money totalDarf_;
};

// A CNPJ as typed, without ".", "/" and "-".
std::string SemPontuacao(const std::string& cnpj);

}  // namespace korv
