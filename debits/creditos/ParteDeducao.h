#pragma once
// The deduction with DARF of a month debit of code 874101 or 933101.
#include "debits/creditos/ParteDarf.h"

namespace korv {

class ParteDeducao : public ParteDarf {
 public:
  explicit ParteDeducao(const AmbienteCredito& ambiente);

  TipoCredito tipo() const override { return TipoCredito::DeducaoDarf; }
  std::string nomeTela() const override { return "Dedução com DARF"; }
  std::string rotuloTotal(bool quota) const override {
    return quota ? "Total Deduzido da Quota:    " : "Total Deduzido do Débito:    ";
  }
  void padroes(RegistroCredito& registro) override;
  void preparaAlteracao(RegistroCredito& registro) override;
  bool habilitado(std::size_t campo, const RegistroCredito& registro, bool incluindo) const override;

 protected:
  bool saiCnpj(CampoEmEdicao& valor) override;
  Achados achados(const LinhaDarf& linha) const override;
  std::optional<std::size_t> criticaAdicional(const LinhaDarf& linha) override;

 private:
  // "8741" for a debit 874101, else "9438".
  std::string receitaDoDebito() const;
};

}  // namespace korv
