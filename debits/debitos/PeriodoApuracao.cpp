#include "debits/debitos/PeriodoApuracao.h"

#include <algorithm>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "debits/debitos/TextoPeriodo.h"

namespace korv {

namespace {

bool Oferecido(const std::vector<OpcaoLista>& lista, const std::string& valor) {
  return std::any_of(lista.begin(), lista.end(), [&](const OpcaoLista& o) { return o.valor == valor; });
}

}  // namespace

ContextoDeclaracao ContextoDeclaracao::De(const DeclaracaoCorrente& d) {
  ContextoDeclaracao c;
  c.ano = DigitsValue(d.ano());
  c.mes = d.mes();
  const auto situacao = Trim(d.situacaoEspecial);
  c.especial = !situacao.empty() && situacao != "0";
  c.diaInicial = Trecho(d.periodoInicial, 0, 2);
  c.diaFinal = Trecho(d.periodoFinal, 0, 2);
  c.mesFinal = Trecho(d.periodoFinal, 2, 2);
  return c;
}

PeriodoApuracao::PeriodoApuracao(const TabelasPeriodo& tabelas, ContextoDeclaracao contexto, std::string grupo)
    : tabelas_(tabelas), contexto_(std::move(contexto)), grupo_(std::move(grupo)) {}

bool PeriodoApuracao::dentroDoMes() const {
  const auto& p = periodicidade_;
  return p == "D" || p == "S" || p == "X" || p == "Q";
}

void PeriodoApuracao::defineReceita(const std::string& receita, const std::string& periodicidade) {
  periodicidade_ = periodicidade;
  anos_.clear();
  meses_.clear();
  dias_.clear();
  ano_.clear();
  ordinal_.clear();
  dia_.clear();
  const auto& p = periodicidade_;
  const int y = contexto_.ano;
  const bool irpjCsll = grupo_ == "01" || grupo_ == "05";
  fechamento_ = irpjCsll && Trecho(receita, 4, 2) == "10" && (p == "A" || p == "T");
  if (fechamento_) {
    for (int a = kPrimeiroAnoFechamento; a <= y; ++a) anos_.push_back({std::to_string(a), std::to_string(a)});
    if (p == "T") ofereceTrimestres();
    return;
  }
  if (p == "A") {
    const bool comAnoCorrente = irpjCsll || grupo_ == "06";
    if (!comAnoCorrente || !contexto_.especial) {
      ano_ = std::to_string(y - 1);
    } else if (DigitsValue(contexto_.mes) <= 3) {
      anos_ = {{std::to_string(y), std::to_string(y)}, {std::to_string(y - 1), std::to_string(y - 1)}};
    } else {
      ano_ = std::to_string(y);
    }
    return;
  }
  if (p.empty()) return;
  ano_ = std::to_string(y);
  for (int n = 1; n <= PeriodosNoAno(p) && p != "T"; ++n)
    meses_.push_back({std::to_string(n), OrdinalNoAno(p, n)});
  if (dentroDoMes()) ofereceDias();
}

void PeriodoApuracao::ofereceTrimestres() {
  const int ultimo = ano_ == std::to_string(contexto_.ano) ? DigitsValue(tabelas_.trimestre(contexto_.mes)) : 4;
  meses_.clear();
  for (int n = 1; n <= ultimo; ++n) meses_.push_back({std::to_string(n), OrdinalNoAno("T", n)});
  if (!Oferecido(meses_, ordinal_)) ordinal_.clear();
}

void PeriodoApuracao::ofereceDias() {
  const auto& c = contexto_;
  const auto& p = periodicidade_;
  const int ds = DigitsValue(c.diaInicial);
  const int de = DigitsValue(c.diaFinal);
  int primeiro = 1;
  int ultimo = 99;
  std::string ultimoTexto;
  bool todas = false;
  if (p == "D") {
    ultimoTexto = c.especial ? c.diaFinal : tabelas_.ultimoDia(std::to_string(c.ano), c.mes);
  } else if (p == "S") {
    todas = c.especial && (c.diaFinal == "30" || c.diaFinal == "31") && c.mesFinal == c.mes;
    ultimo = 5;
  } else if (p == "X") {
    primeiro = ds <= 10 ? 1 : ds <= 20 ? 2 : 3;
    ultimo = de > 20 ? 3 : de > 10 ? 2 : 1;
  } else {
    primeiro = ds <= 15 ? 1 : 2;
    ultimo = de > 15 ? 2 : 1;
  }
  for (const auto& o : tabelas_.ordinais(p)) {
    const bool dentro = p == "D" ? o.texto >= c.diaInicial && o.texto <= ultimoTexto
                                 : todas || (DigitsValue(o.codigo) >= primeiro && DigitsValue(o.codigo) <= ultimo);
    if (dentro) dias_.push_back({o.codigo, o.texto});
  }
}

std::string PeriodoApuracao::nomeMesFixo() const {
  return dentroDoMes() || periodicidade_ == "M" ? tabelas_.nomeMes(contexto_.mes) : std::string{};
}

void PeriodoApuracao::escolheAno(const std::string& ano) {
  if (!Oferecido(anos_, ano)) return;
  ano_ = ano;
  if (fechamento_ && periodicidade_ == "T") ofereceTrimestres();
}

void PeriodoApuracao::escolheOrdinal(const std::string& ordinal) {
  if (Oferecido(meses_, ordinal)) ordinal_ = ordinal;
}

void PeriodoApuracao::escolheDia(const std::string& dia) {
  if (Oferecido(dias_, dia)) dia_ = dia;
}

PeriodoApuracao::Falta PeriodoApuracao::falta() const {
  if (!anos_.empty() && ano_.empty()) return Falta::Ano;
  if (!meses_.empty() && ordinal_.empty()) return Falta::Mes;
  if (dentroDoMes() && dia_.empty()) return Falta::Dia;
  return Falta::Nada;
}

std::string PeriodoApuracao::diaApuracao() const { return dentroDoMes() ? dia_ : std::string{}; }

std::string PeriodoApuracao::mesApuracao() const {
  const auto& p = periodicidade_;
  if (dentroDoMes() || p == "M") return contexto_.mes;
  if (p == "A") return "00";
  if (p == "T" && !fechamento_) return "0" + tabelas_.trimestre(contexto_.mes);
  if (PeriodosNoAno(p) > 0) return ordinal_.empty() ? std::string{} : "0" + ordinal_.substr(0, 1);
  return {};
}

std::string PeriodoApuracao::trimestreApuracao() const {
  return periodicidade_ == "T" ? tabelas_.trimestre(contexto_.mes) : std::string{};
}

std::string PeriodoApuracao::noPa() const {
  return TextoPeriodo(tabelas_, periodicidade_, diaApuracao(), mesApuracao(), ano_);
}

}  // namespace korv
