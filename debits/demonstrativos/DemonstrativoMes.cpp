#include "debits/demonstrativos/DemonstrativoMes.h"

#include "core/consultas/Consultas.h"
#include "debits/TiposCredito.h"
#include "debits/demonstrativos/CreditosZerados.h"

namespace korv {

namespace {

std::string Marcado(const char* rotulo, bool zerado) { return zerado ? std::string(kMarcaZero) + rotulo : rotulo; }

bool RotuloDeQuotas(const std::string& grupo, const std::string& receita) {
  return grupo == "01" || grupo == "05" || grupo == kGrupoCide || (grupo == "06" && receita.rfind("8002", 0) == 0);
}

}  // namespace

Demonstrativo MontaDemonstrativoMes(const Database& db, const Mensagens& mensagens, const Row& debito) {
  const auto grupo = debito.trimmed("In_Grupo_Tributo");
  const auto receita = debito.trimmed("Co_Receita");
  const bool emQuotas = debito.flag("In_saldo_quotas");
  const Money valorDebito = debito.money("Va_Debito");
  const auto total = [&](TipoCredito tipo) { return debito.money(Descricao(tipo).totalDebito); };

  MoneyTotal creditos;
  for (const auto tipo : TodosTiposCredito()) creditos.add(total(tipo));
  const bool dentroDoLimite = creditos.withinLimit();
  const Money soma = dentroDoLimite ? creditos.value() : Money{};
  const Money saldo = dentroDoLimite ? Positivo(valorDebito - soma) : Money{};

  // Rows of value 0 are pointed out only on debits of 10,00 or more that are not in quotas.
  const bool marca = valorDebito >= Money::FromCents(1000) && !emQuotas;
  const auto zerados = marca ? CreditosZeradosDoDebito(db, debito.integer("Id_Debito")) : CreditosZerados{};

  Demonstrativo d{kTituloSaldoAPagar, {}, {}};
  d.linhas.push_back({"Débito Apurado", Mostrado(valorDebito)});
  d.linhas.push_back({Marcado("Pagamento", zerados.pagamento), Mostrado(total(TipoCredito::PagamentoDarf))});
  d.linhas.push_back(
      {Marcado("Compensações", zerados.compensacaoComDarf), Mostrado(total(TipoCredito::CompensacaoComDarf))});
  d.linhas.push_back({Marcado("Outras Compensações", zerados.compensacaoSemDarf),
                      Mostrado(total(TipoCredito::CompensacaoSemDarf))});
  if (grupo == kGrupoCide) d.linhas.push_back({"Dedução com DARF", Mostrado(total(TipoCredito::DeducaoDarf))});
  if (grupo != kGrupoRet) d.linhas.push_back({"Parcelamento", Mostrado(total(TipoCredito::Parcelamento))});
  d.linhas.push_back({"Suspensão", Mostrado(total(TipoCredito::Suspensao))});
  d.linhas.push_back({"Créditos Vinculados ao Débito", Mostrado(soma)});
  const bool rotuloQuotas = emQuotas && RotuloDeQuotas(grupo, receita);
  d.linhas.push_back({rotuloQuotas ? "Saldo a Pagar em Quotas" : "Saldo a Pagar do Débito", Mostrado(saldo)});

  if (zerados.algum()) d.textos.push_back(mensagens.MontaMensagem("002640"));
  if (!emQuotas)
    d.textos.push_back(mensagens.MontaMensagem("001960", {Mostrado(saldo)}));
  else if (saldo >= Money::FromCents(200000))
    d.textos.push_back(mensagens.MontaMensagem("002340", {MesAposProximoTrimestre(db, debito.trimmed("In_mofg"))}));
  else
    d.textos.push_back(mensagens.MontaMensagem("002390"));
  return d;
}

}  // namespace korv
