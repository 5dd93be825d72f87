/*
 * Checks a dictionary record's key before its fields are read and reports the first rule broken.
 * R01's identity is checked first for every record; R01–R03 need nothing more. R10 and R20 go
 * through ChaveDeDebito, which runs its rules in a fixed order and stops at the first failure.
 * Later rules rely on what earlier ones left behind: the tax found by grupo, and the revenue code
 * and year chosen on periodo_. Other records are held to the quota number and the current debit's
 * key. No finding here carries parameters.
 */
#include "import/registros/ConfereChave.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/validadores/CodigoReceita.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"
#include "debits/debitos/GruposDebito.h"
#include "debits/debitos/PeriodoApuracao.h"
#include "debits/debitos/RegrasDebito.h"
#include "debits/debitos/TextoPeriodo.h"
#include "debits/debitos/TrimestreAnterior.h"

namespace korv {

namespace {

using Falha = const char*;

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

bool Oferecido(const std::vector<OpcaoLista>& lista, const std::string& valor) {
  return std::any_of(lista.begin(), lista.end(), [&](const OpcaoLista& o) { return o.valor == valor; });
}

bool DoisDigitosEntre(const std::string& valor, int primeiro, int ultimo) {
  if (valor.size() != 2 || !SoDigitos(valor)) return false;
  const int n = DigitsValue(valor);
  return n >= primeiro && n <= ultimo;
}

// From R01's mofg "202403": year 2024, month "03". An empty start gives day "01", and an empty end
// gives the month's last day from the tables with the same month. Otherwise the days and final
// month come from the DDMM start of the period strings.
ContextoDeclaracao DaDeclaracao(const ContextoChave& ctx, const TabelasPeriodo& tabelas) {
  ContextoDeclaracao d;
  const auto ano = Trecho(ctx.r01.mofg, 0, 4);
  d.ano = DigitsValue(ano);
  d.mes = Trecho(ctx.r01.mofg, 4, 2);
  d.especial = !ctx.r01.situacao.empty() && ctx.r01.situacao != "0";
  d.diaInicial = ctx.periodoInicial.empty() ? "01" : Trecho(ctx.periodoInicial, 0, 2);
  d.diaFinal = ctx.periodoFinal.empty() ? tabelas.ultimoDia(ano, d.mes) : Trecho(ctx.periodoFinal, 0, 2);
  d.mesFinal = ctx.periodoFinal.empty() ? d.mes : Trecho(ctx.periodoFinal, 2, 2);
  return d;
}

// The key of R10 (a month debit) or R20 (a previous-quarter debit), in the
// order the codes are reported.
class ChaveDeDebito {
 public:
  // decl_ is declared before periodo_, so it is built first and periodo_ can read it; reordering
  // the fields would hand periodo_ an empty context.
  ChaveDeDebito(const ChaveLida& c, const ContextoChave& ctx, const TributosImportacao& tributos,
                const TabelasPeriodo& tabelas)
      : c_(c),
        ctx_(ctx),
        tributos_(tributos),
        tabelas_(tabelas),
        decl_(DaDeclaracao(ctx, tabelas)),
        periodo_(tabelas, decl_, c.grupo),
        trimestreAnterior_(c.tipo == "R20") {}

  Falha confere() {
    using Regra = Falha (ChaveDeDebito::*)();
    // The order is the order codes are reported, and it is load-bearing: periodicidade and later
    // rules dereference tributo_, which only a passing grupo leaves set.
    constexpr Regra kRegras[] = {
        &ChaveDeDebito::receita, &ChaveDeDebito::grupo, &ChaveDeDebito::periodicidade, &ChaveDeDebito::ano,
        &ChaveDeDebito::mes, &ChaveDeDebito::dia, &ChaveDeDebito::estabelecimento, &ChaveDeDebito::incorporacao,
        &ChaveDeDebito::quotas, &ChaveDeDebito::periodoNoEvento};
    for (const Regra regra : kRegras)
      if (const Falha f = (this->*regra)()) return f;
    return nullptr;
  }

 private:
  // A code missing from the table whose root fails its check digit is
  // reported as mistyped rather than unknown.
  Falha receita() {
    if (tributos_.existeComInicio(c_.receita)) return nullptr;
    const auto raiz = Trecho(c_.receita, 0, 4);
    // Only a four-digit root with a failing check digit gives "900890". A short code such as "12"
    // has a two-character root and gives "900280".
    return raiz.size() == 4 && SoDigitos(raiz) && !ValidaCodigoReceita4(raiz) ? "900890" : "900280";
  }

  // These codes belong to other groups; they are ruled out of group 10
  // first, or the message naming them could never be shown.
  Falha grupo() {
    if (!tributos_.grupoExiste(c_.grupo)) return "900250";
    if (c_.grupo == "10" && Em(c_.receita, {"208902", "208909", "562502", "562509"})) return "900810";
    // tributo_ is kept for the later rules. A code missing from the table is "900255" when some
    // code of its group shares its four-digit root, and "900253" otherwise.
    tributo_ = tributos_.busca(c_.receita);
    if (tributo_) return tributo_->grupo == c_.grupo ? nullptr : "900253";
    return tributos_.existeComInicioNoGrupo(Trecho(c_.receita, 0, 4), c_.grupo) ? "900255" : "900253";
  }

  Falha periodicidade() {
    const auto& p = c_.periodicidade;
    if (p.empty()) return "900070";
    if (p.size() != 1 || std::string_view("DSXQMBTUEA").find(p[0]) == std::string_view::npos) return "900090";
    if (p != tributo_->periodicidade) return "900690";
    if (!oferecidoParaDebito()) return "900290";
    // Telling periodo_ the code and periodicity makes the years, months and days the later rules
    // check against the lists for this code.
    periodo_.defineReceita(c_.receita, p);
    return nullptr;
  }

  // The codes the debit entry lists for this kind of debit.
  bool oferecidoParaDebito() const {
    // Only codes marked "1" or "2" in qel are offered. A previous-quarter debit also excludes
    // codes with suffix "10", root 8972 and the four listed codes, and needs periodicity "T".
    if (!Em(tributo_->qel, {"1", "2"})) return false;
    if (!trimestreAnterior_) return true;
    const auto& r = c_.receita;
    return Trecho(r, 4, 2) != "10" && Trecho(r, 0, 4) != "8972" &&
           !Em(r, {"562502", "562509", "208902", "208909"}) && tributo_->periodicidade == "T";
  }

  Falha ano() {
    const auto& a = c_.ano;
    if (a.size() != 4 || !SoDigitos(a) || a == "0000") return "900410";
    if (DigitsValue(a) > decl_.ano) return "900420";
    // A previous-quarter debit must name exactly the year of the quarter before R01's month; the
    // lists of periodo_ are not consulted.
    if (trimestreAnterior_) return a == TrimestreAnterior::De(ctx_.r01.mofg).anoApuracao() ? nullptr : "900436";
    // When periodo_ offers no list of years, only its single year is accepted. A passing year is
    // chosen on periodo_ so the month and day lists follow it.
    const bool oferecido = periodo_.anos().empty() ? a == periodo_.ano() : Oferecido(periodo_.anos(), a);
    if (oferecido) {
      periodo_.escolheAno(a);
      return nullptr;
    }
    const auto& p = c_.periodicidade;
    if (p == "A") return "900700";
    return p == "T" && Em(c_.grupo, {"01", "05"}) ? "900450" : "900430";
  }

  Falha mes() {
    const auto& p = c_.periodicidade;
    const auto& m = c_.mes;
    if (trimestreAnterior_) {
      // A previous-quarter month outside 01–04 gives "900376", such as "05"; inside the range it
      // must match the quarter derived from R01's month.
      if (!DoisDigitosEntre(m, 1, 4)) return "900376";
      return m == TrimestreAnterior::De(ctx_.r01.mofg).mesApuracao() ? nullptr : "900840";
    }
    if (p == "T" && !periodo_.fechamento() && !decl_.especial && !Em(decl_.mes, {"03", "06", "09", "12"}))
      return "900440";
    if (Em(p, {"D", "S", "X", "Q"})) return m == decl_.mes ? nullptr : "900395";
    if (p == "M") {
      if (!DoisDigitosEntre(m, 1, 12)) return "900390";
      // Two-digit text compares like numbers here: "04" against declaration month "03" gives
      // "900393".
      return m > decl_.mes ? "900393" : nullptr;
    }
    if (p == "A") return m == "00" ? nullptr : "900378";
    const int periodos = PeriodosNoAno(p);
    if (!DoisDigitosEntre(m, 1, periodos))
      return p == "B" ? "900370" : p == "U" ? "900372" : p == "E" ? "900374" : "900376";
    const int n = DigitsValue(m);
    if (p == "T") {
      const bool oferecido =
          periodo_.fechamento() ? Oferecido(periodo_.meses(), std::to_string(n)) : m == periodo_.mesApuracao();
      return oferecido ? nullptr : "900830";
    }
    // First month of the period. With 6 periods a year and month "03": (3 − 1) × 2 + 1 = 5, so a
    // declaration of month "04" gives "900780".
    const int primeiroMes = (n - 1) * (12 / periodos) + 1;
    return primeiroMes > DigitsValue(decl_.mes) ? "900780" : nullptr;
  }

  Falha dia() {
    const auto& p = c_.periodicidade;
    const auto& d = c_.dia;
    // Debits outside the daily and intra-month periodicities, and every previous-quarter debit,
    // must leave the day at its "00" filler, which reads as empty.
    if (trimestreAnterior_ || !Em(p, {"D", "S", "X", "Q"})) return d.empty() ? nullptr : "900360";
    if (p == "D") return diaUtil();
    if (p == "S") {
      // Weeks 01–05 are accepted, and "06" only when the period lists it. A week 05 can still fail
      // "900345" for groups 02 and 04 in a normal declaration.
      if (!DoisDigitosEntre(d, 1, 5) && !(d == "06" && Oferecido(periodo_.dias(), d))) return "900340";
      if (d == "05" && !decl_.especial && Em(c_.grupo, {"02", "04"}) &&
          SemQuintaSemana(decl_.ano, DigitsValue(decl_.mes),
                          DigitsValue(tabelas_.ultimoDia(std::to_string(decl_.ano), decl_.mes))))
        return "900345";
    } else if (!DoisDigitosEntre(d, 1, p == "X" ? 3 : 2)) {
      return p == "X" ? "900350" : "900355";
    }
    // A day that passes its range must still be one the period offers for the chosen year and
    // month.
    return Oferecido(periodo_.dias(), d) ? nullptr : "900400";
  }

  Falha diaUtil() {
    using namespace std::chrono;
    const auto& d = c_.dia;
    const year_month_day data{year{decl_.ano}, month{static_cast<unsigned>(DigitsValue(decl_.mes))},
                              day{static_cast<unsigned>(DigitsValue(d))}};
    // The date uses the declaration's year and month. 31 in a 30-day month fails data.ok() and
    // gives "900320".
    if (!DoisDigitosEntre(d, 1, 31) || !data.ok()) return "900320";
    const weekday semana{sys_days{data}};
    // Weekends are refused: 16 March 2024 is a Saturday and gives "900330".
    if (semana == Saturday || semana == Sunday) return "900330";
    return nullptr;
  }

  Falha estabelecimento() {
    const auto& e = c_.estabelecimento;
    if (!Em(c_.grupo, {"03", "09"})) return e.empty() ? nullptr : "900315";
    if (e.empty()) return "900300";
    // The 6 characters follow the 8-digit root to form the 14-digit CNPJ whose check digits are
    // validated.
    return e.size() == 6 && ValidaCNPJ(ctx_.raizCnpj + e) ? nullptr : "900310";
  }

  // The writer puts a CEI (12 digits) in group 13 and a full CNPJ in group
  // 10; what fills the field tells which one a record meant.
  Falha incorporacao() {
    const auto& v = c_.incorporacao;
    const auto& grupo = DescricaoGrupo(c_.grupo);
    const bool aplica = grupo.identificacao != IdentificacaoDebito::Estabelecimento &&
                        IdentificacaoAplica(grupo, c_.receita, tributo_->debitoScp);
    // When the field does not apply it must be empty; a 12-character value gets its own code,
    // "900478".
    if (!aplica) return v.empty() ? nullptr : v.size() == 12 ? "900478" : "900485";
    if (v.empty()) return "900460";
    if (c_.grupo == "13") return v.size() == 12 && ValidaCEI(v) ? nullptr : "900475";
    if (ValidaCNPJ(v)) return nullptr;
    return tributo_->debitoScp == "2" ? "900465" : "900466";
  }

  Falha quotas() { return c_.quotas.empty() || Em(c_.quotas, {"1", "2", "3"}) ? nullptr : "900800"; }

  // Then the period against the declaration's own days: the event of a
  // special declaration, and the days a daily debit may fall on.
  Falha periodoNoEvento() {
    const auto& e = ctx_.r01.evento;
    if (decl_.especial && e.size() == 8 && SoDigitos(e) && !trimestreAnterior_) {
      const auto inicio = DataDoPeriodo(c_.periodicidade, c_.ano, decl_.mes, c_.mes, c_.dia);
      // The period's start is compared as text with the AAAAMMDD event; a start of "00000000"
      // skips the check.
      if (inicio != "00000000" && inicio > e) return "900480";
    }
    if (c_.periodicidade != "D" || trimestreAnterior_ || Oferecido(periodo_.dias(), c_.dia)) return nullptr;
    // A daily debit on a day the period does not offer is reported by side: before the
    // declaration's first day gives "900605", otherwise "900515".
    return c_.dia < decl_.diaInicial ? "900605" : "900515";
  }

  const ChaveLida& c_;
  const ContextoChave& ctx_;
  const TributosImportacao& tributos_;
  const TabelasPeriodo& tabelas_;
  ContextoDeclaracao decl_;
  PeriodoApuracao periodo_;
  bool trimestreAnterior_;
  const TributoImportacao* tributo_ = nullptr;
};

// The two digits after the type's letter: "R10" gives "10".
std::string Ficha(const ChaveLida& c) { return Trecho(c.tipo, 1, 2); }

std::optional<std::string> ChaveDeCredito(const ChaveLida& c, const ContextoChave& ctx) {
  const auto ficha = Ficha(c);
  if (Em(ficha, {"31", "32", "33"})) {
    // R31–R33 must carry the number of the current quota. Other credits except R30 may have an
    // empty quota part or 1–3.
    if (c.quotas != ctx.quota) return "901180";
  } else if (ficha != "30" && !c.quotas.empty() && !Em(c.quotas, {"1", "2", "3"})) {
    return "900800";
  }
  // Before the first debit there is no key to compare against, so only the quota part is checked.
  if (!ctx.debito) return std::nullopt;
  if (auto f = ConfereChaveCredito(c, *ctx.debito)) return f;
  if (ficha != "16") return std::nullopt;
  // R16 needs both its own revenue code and its debit's to be 874101 or 933101; the credit's code
  // is checked first.
  if (!Em(c.receita, {"874101", "933101"})) return "901050";
  if (!Em(ctx.debito->receita, {"874101", "933101"})) return "901010";
  return std::nullopt;
}

}  // namespace

std::optional<AchadoChave> ConfereChave(const ChaveLida& chave, const ContextoChave& contexto,
                                        const TributosImportacao& tributos, const TabelasPeriodo& tabelas) {
  if (auto codigo = ConfereIdentidade(chave, contexto.r01)) return AchadoChave{std::move(*codigo), {}};
  const auto ficha = Ficha(chave);
  if (Em(ficha, {"01", "02", "03"})) return std::nullopt;
  if (Em(ficha, {"10", "20"})) {
    if (const Falha f = ChaveDeDebito(chave, contexto, tributos, tabelas).confere()) return AchadoChave{f, {}};
    return std::nullopt;
  }
  if (auto codigo = ChaveDeCredito(chave, contexto)) return AchadoChave{std::move(*codigo), {}};
  return std::nullopt;
}

}  // namespace korv
