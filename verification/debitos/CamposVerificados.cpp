/*
 * Builds trimmed field records of the current declaration and of one debit, and provides Soma, a
 * running total kept in Int128 units. Soma can be clamped at zero, multiplied, tested against
 * kLimiteTotais, and converted to Money. The conversion throws when the units do not fit in 64
 * bits.
 */
#include "verification/debitos/CamposVerificados.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/base/Utf8.h"
#include "verification/cadastro/LinhasVerificadas.h"

namespace korv {

namespace {

// carrega() keeps the start day joined to the declaration's month.
std::string DiaInicial(const DeclaracaoCorrente& d) {
  std::string inicio = d.periodoInicial;
  const std::string mes = d.mes();
  // A start of "0503" with month "03" leaves "05". Without the month at its end, the value is kept
  // whole before trimming.
  if (inicio.ends_with(mes)) inicio.resize(inicio.size() - mes.size());
  return Trim(inicio);
}

}  // namespace

CamposDeclaracao CamposDeclaracao::De(const DeclaracaoCorrente& d) {
  CamposDeclaracao c;
  c.cnpj = Trim(d.cnpj);
  // The root is the CNPJ's first eight characters.
  c.raiz = Trecho(c.cnpj, 0, 8);
  auto periodo = LePeriodoDeclaracao(d.mofg);
  c.ano = std::move(periodo.ano);
  c.mes = std::move(periodo.mes);
  c.diaInicial = DiaInicial(d);
  c.fim = Trim(d.periodoFinal);
  c.situacaoEspecial = Trim(d.situacaoEspecial);
  c.qualificacao = Trim(d.qualificacao);
  c.forma = Trim(d.formaTributacao);
  c.regime = Trim(d.regimePisCofins);
  c.simples = d.optanteSimples;
  c.inativa = d.inativaNoMes;
  return c;
}

CamposDebito CamposDebito::De(const DebitoVerificado& d) {
  const auto& f = d.campos;
  CamposDebito c;
  c.grupo = Trim(f.grupo);
  c.receita = Trim(f.receita);
  c.raiz = Trecho(c.receita, 0, 4);
  // A code splits into a root (characters 0 to 3) and a variation (characters 4 and 5).
  c.variacao = Trecho(c.receita, 4, 2);
  c.periodicidade = Trim(f.periodicidade);
  c.dia = Trim(f.dia);
  c.mes = Trim(f.mes);
  c.ano = Trim(f.ano);
  c.scp = d.debitoScp;
  c.estabelecimento = Trim(f.cnpjEstabelecimento);
  c.incorporacao = Trim(f.cnpjIncorporacao);
  return c;
}

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

Soma Soma::positiva() const {
  Soma s;
  // A negative total becomes zero. A positive total is kept as it is.
  s.unidades_ = std::max<Int128>(unidades_, 0);
  return s;
}

Soma Soma::vezes(int n) const {
  Soma s;
  s.unidades_ = unidades_ * n;
  return s;
}

bool Soma::dentroDoLimite() const {
  // The limit applies in both directions, from minus the limit up to the limit.
  return unidades_ <= kLimiteTotais.units() && unidades_ >= -Int128{kLimiteTotais.units()};
}

Money Soma::valor() const {
  using Limites = std::numeric_limits<std::int64_t>;
  // Money holds a 64-bit unit count, so a total beyond that range throws rather than being
  // narrowed.
  if (unidades_ > Limites::max() || unidades_ < Limites::min())
    throw std::overflow_error("valor fora do alcance de Money");
  return Money::FromUnits(static_cast<std::int64_t>(unidades_));
}

}  // namespace korv
