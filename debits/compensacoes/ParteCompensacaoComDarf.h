#pragma once
// Compensation with DARF of a month debit, a previous-quarter debit or a
// quota ("Compensações").
#include "debits/compensacoes/ParteCompensacao.h"

namespace korv {

class ParteCompensacaoComDarf : public ParteCompensacao {
 public:
  enum Campo : std::size_t { Tipo, Numero, Valor };

  explicit ParteCompensacaoComDarf(const AmbienteCredito& ambiente);

  TipoCredito tipo() const override { return TipoCredito::CompensacaoComDarf; }
  std::string nomeTela() const override { return "Compensações"; }
  std::string rotuloTotal(bool quota) const override {
    return quota ? "Total Compensado da Quota: " : "Total Compensado do Débito: ";
  }
  void padroes(RegistroCredito& registro) override;
  std::optional<std::size_t> critica(const RegistroCredito& registro) override;

  // The field a finding of the compensation rules is about.
  static std::size_t CampoDoCodigo(std::string_view codigo);
};

}  // namespace korv
