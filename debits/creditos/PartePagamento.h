#pragma once
// The payment with DARF of a month debit, a previous-quarter debit or a
// quota.
#include "debits/creditos/ParteDarf.h"

namespace korv {

class PartePagamento : public ParteDarf {
 public:
  explicit PartePagamento(const AmbienteCredito& ambiente);

  TipoCredito tipo() const override { return TipoCredito::PagamentoDarf; }
  std::string nomeTela() const override { return "Pagamento"; }
  std::string rotuloTotal(bool quota) const override {
    return quota ? "Total Pago da Quota:    " : "Total Pago do Débito:    ";
  }
  void padroes(RegistroCredito& registro) override;
  bool habilitado(std::size_t campo, const RegistroCredito& registro, bool incluindo) const override;
  void derivadas(RegistroCredito& registro) const override;

 protected:
  bool saiCnpj(CampoEmEdicao& valor) override;
  bool saiReceita(CampoEmEdicao& valor) override;
  Achados achados(const LinhaDarf& linha) const override;

 private:
  // Groups 03 and 09, and group 10 with SCP or incorporation: the DARF is the
  // establishment's or the incorporated company's, not the declarant's.
  bool cnpjDoDebito() const;
  // The CNPJ put in on Include, and whether it stays locked.
  std::string cnpjPadrao(bool& travado) const;
};

}  // namespace korv
