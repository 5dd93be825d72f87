#pragma once
// Suspension of enforceability of a month or previous-quarter debit: the
// motive decides which of the judicial block and the deposit block
// ("Informações do DJE") are open.
#include <map>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "debits/creditos/ParteCredito.h"

namespace korv {

class ParteSuspensao : public ParteCredito {
 public:
  enum Campo : std::size_t {
    Valor,
    Motivo,
    ComDeposito,
    Processo,
    Vara,
    Municipio,
    UF,
    Deposito,
    Periodo,
    Depositante,
    Receita,
    Vencimento,
    Principal,
    Multa,
    Juros,
  };

  explicit ParteSuspensao(const AmbienteCredito& ambiente);

  TipoCredito tipo() const override { return TipoCredito::Suspensao; }
  std::string nomeTela() const override { return "Suspensão"; }
  std::string rotuloTotal(bool quota) const override {
    return quota ? "Total da Suspensão da Quota: " : "Total da Suspensão: ";
  }
  const std::vector<CampoCredito>& campos() const override { return campos_; }
  const std::vector<ColunaLista>& colunas() const override { return colunas_; }
  std::string celula(const RegistroCredito& registro, std::size_t coluna) const override;
  std::vector<OpcaoLista> opcoes(std::size_t campo, const RegistroCredito& registro) const override;
  void padroes(RegistroCredito& registro) override;
  bool habilitado(std::size_t campo, const RegistroCredito& registro, bool incluindo) const override;
  bool saiCampo(std::size_t campo, CampoEmEdicao& valor, const RegistroCredito& registro) override;
  void aposCampo(std::size_t campo, RegistroCredito& registro) override;
  void registroExibido(const RegistroCredito& registro) override;
  std::optional<std::size_t> critica(const RegistroCredito& registro) override;
  void derivadas(RegistroCredito& registro) const override;

  // Principal + fine + interest of the deposit shown; 0 when it does not
  // fit the field.
  Money totalDeposito() const { return totalDeposito_; }
  // The judicial process number as shown outside editing.
  static std::string ProcessoExibido(const RegistroCredito& registro);
  // The depositor with the CPF or the CNPJ mask its length calls for.
  static std::string DepositanteExibido(std::string_view numero);
  // The field a finding of the suspension rules is about.
  static std::size_t CampoDoCodigo(std::string_view codigo);

 private:
  std::string motivoDe(const RegistroCredito& registro) const;
  bool judicialAberto(const RegistroCredito& registro) const;
  bool depositoAberto(const RegistroCredito& registro) const;
  void recalculaTotalDeposito(const RegistroCredito& registro);
  bool saiUF(CampoEmEdicao& valor, const RegistroCredito& registro);

  AmbienteCredito ambiente_;
  std::vector<CampoCredito> campos_;
  std::vector<ColunaLista> colunas_;
  std::vector<OpcaoLista> motivos_;
  std::map<std::string, std::string> nomesMotivo_;
  // The motive of the row on the panel before the last choice.
  std::string motivoExibido_;
  Money totalDeposito_;
};

}  // namespace korv
