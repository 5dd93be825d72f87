#pragma once
// Compensation without DARF of a month debit, a previous-quarter debit or a
// quota ("Outras Compensações"): the credit's origin besides the process.
#include <map>

#include "debits/compensacoes/ParteCompensacao.h"

namespace korv {

class ParteCompensacaoSemDarf : public ParteCompensacao {
 public:
  enum Campo : std::size_t { Origem, Tipo, Numero, Valor };

  explicit ParteCompensacaoSemDarf(const AmbienteCredito& ambiente);

  TipoCredito tipo() const override { return TipoCredito::CompensacaoSemDarf; }
  std::string nomeTela() const override { return "Outras Compensações"; }
  std::string rotuloTotal(bool quota) const override {
    return quota ? "Total das Compensações/Deduções da Quota: " : "Total das Compensações/Deduções: ";
  }
  std::string celula(const RegistroCredito& registro, std::size_t coluna) const override;
  std::vector<OpcaoLista> opcoes(std::size_t campo, const RegistroCredito& registro) const override;
  void padroes(RegistroCredito& registro) override;
  // The field critiques and the verification are the only checks.
  std::optional<std::size_t> critica(const RegistroCredito&) override { return std::nullopt; }
  void derivadas(RegistroCredito& registro) const override;

 private:
  std::vector<OpcaoLista> origens_;
  std::map<std::string, std::string> nomesOrigem_;
};

}  // namespace korv
