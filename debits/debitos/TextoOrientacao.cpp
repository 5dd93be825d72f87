#include "debits/debitos/TextoOrientacao.h"

namespace korv {

namespace {

constexpr const char* kImpostoLiquido =
    " Total do Imposto Líquido a pagar apurado no período, antes de efetuadas as compensações";
constexpr const char* kImpostoPostergado = " Total do Imposto de Renda Postergado de Período de Apuração Anterior";
constexpr const char* kContribuicaoLiquida =
    " Total da Contribuição Social Líquida a pagar no período, antes de efetuadas as compensações";
constexpr const char* kImpostoNoPeriodo = " Total do Imposto apurado no período, antes de efetuadas as compensações";

const char* Irpj(std::string_view p, bool postergado, std::string_view raiz) {
  if (p == "A") return postergado ? kImpostoPostergado
                                  : " Saldo do Imposto Líquido a pagar apurado no período, antes de efetuadas as "
                                    "compensações";
  if (p == "T") return postergado ? kImpostoPostergado : kImpostoLiquido;
  if (p == "M" && raiz != "3317") return " Total do Imposto apurado mensalmente, antes de efetuadas as compensações";
  return kImpostoNoPeriodo;
}

const char* Csll(std::string_view p, bool postergado) {
  if ((p == "A" || p == "T") && postergado)
    return " Total da Contribuição Social Postergada de Período de Apuração Anterior";
  if (p == "A")
    return " Saldo da Contribuição Social Líquida a pagar apurada no período, antes de efetuadas as compensações";
  if (p == "M") return " Total da Contribuição Social apurada mensalmente, antes de efetuadas as compensações";
  return kContribuicaoLiquida;
}

}  // namespace

std::string TextoOrientacao(const DebitoOrientado& d) {
  if (d.daQuota)
    return "       Valor da Quota resultante da divisão do saldo constante da Ficha\n"
           "Demonstrativo do Saldo a Pagar em Quotas do trimestre anterior";
  const auto& g = d.grupo;
  if (d.tipo == "2") {
    if (g == "01") return kImpostoLiquido;
    if (g == "05") return kContribuicaoLiquida;
    return {};
  }
  if (d.tipo != "1") return {};
  const bool postergado = d.receita.size() >= 6 && d.receita.substr(4, 2) == "10";
  if (g == "01") return Irpj(d.periodicidade, postergado, d.receita.substr(0, 4));
  if (g == "05") return Csll(d.periodicidade, postergado);
  if (g == "02" || g == "04") return kImpostoNoPeriodo;
  if (g == "03") return " Total do Imposto apurado no período, registrado no Livro de Apuração do IPI";
  if (g == "06" || g == "07" || g == "08")
    return " Total da Contribuição no período, antes de efetuadas as compensações";
  if (g == "09")
    return " Total da Contribuição no período, antes de efetuadas as compensações e as deduções com DARF";
  if (g == "10") {
    if (d.debitoScp == "1" || d.debitoScp == "2")
      return " Total do Imposto e/ou Contribuições da incorporação imobiliária objeto de patrimônio de afetação "
             "apurado no período.";
    return " Total do Imposto e/ou Contribuições da construtora contratada para construir unidades habitacionais no "
           "âmbito do PMCMV ou da empresa contratada para construir ou reformar creches e pré-escolas, apurado no "
           "período.";
  }
  if (g == "11" || g == "12") return " Total das Retenções no período, antes de efetuadas as compensações";
  if (g == "13") return " Total da Contribuição Previdenciária apurada no período.";
  return {};
}

}  // namespace korv
