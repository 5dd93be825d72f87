/*
 * Checks one month debit against its declaration. The checks cover identification CNPJs, period
 * completeness, revenue codes against the declaration's month, qualification, regime and form, the
 * declaration's days, and incorporation. Each failed check adds a finding on form 10. An empty
 * group, an unknown group or an empty revenue code ends the checks with a stop code that the pass
 * records.
 */
#include "verification/debitos/RegrasDebitoMes.h"

#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/validadores/Identificadores.h"
#include "debits/debitos/GruposDebito.h"
#include "debits/debitos/RegrasDebito.h"
#include "verification/debitos/CamposVerificados.h"

namespace korv {

namespace {

// Two digits from 01 to 31; comparing two-digit texts orders them as numbers.
bool DiaDoMes(const std::string& dia) { return Comprimento(dia) == 2 && SoDigitos(dia) && dia >= "01" && dia <= "31"; }

// Maps a day to its ten-day part: "07" gives "01", "15" gives "02", "25" gives "03".
std::string Decendio(const std::string& dia) {
  const int d = DigitsValue(dia);
  return d <= 10 ? "01" : d <= 20 ? "02" : "03";
}

// "15" is still the first fortnight and "16" is the second.
std::string Quinzena(const std::string& dia) { return DigitsValue(dia) <= 15 ? "01" : "02"; }

class DebitoMes {
 public:
  DebitoMes(const DebitoVerificado& debito, const DeclaracaoCorrente& declaracao, const ReferenciasRegras& referencias,
            const TabelasPeriodo& tabelas)
      : totais_(debito.totais),
        d_(CamposDebito::De(debito)),
        decl_(CamposDeclaracao::De(declaracao)),
        referencias_(referencias),
        tabelas_(tabelas) {}

  ResultadoDebitoMes verifica() {
    // Runs before the stops, so its findings are returned together with a stop code.
    identificacao();
    if (d_.grupo.empty()) return para("990503");
    if (!referencias_.grupoExiste(d_.grupo)) return para("990504");
    if (d_.receita.empty()) return para("001560");
    // From here on, findings never stop the checks.
    if (periodoIncompleto()) acha("001230");
    quintaSemana();
    if (codigoContraQualificacao()) acha("001330");
    pisCofins();
    const auto& c = d_.receita;
    const bool inicioNoDia1 = decl_.diaInicial == "01";
    if (Em(c, {"208902", "208909", "562502", "562509"}) && (Em(decl_.mes, {"01", "02", "03"}) || !inicioNoDia1))
      acha("001350");
    if (Em(c, {"236202", "236209", "599302", "599309"}) && (decl_.mes == "01" || !inicioNoDia1)) acha("001360");
    if (Em(d_.raiz, {"2390", "2430", "2456", "6773", "6758"}) && decl_.situacaoEspecial == "0" && decl_.mes != "03" &&
        d_.variacao != "10")
      acha("001370");
    if (codigoContraForma()) acha("001380");
    if (d_.periodicidade != referencias_.periodicidadeReceita(c)) acha("001300");
    if (foraDosDiasDaDeclaracao()) acha("001260");
    if (d_.grupo == "09" && !creditosDaCide().dentroDoLimite()) acha("000010");
    if (variacaoDeEncerramento()) acha("001448");
    incorporacao();
    return {std::move(achados_), {}};
  }

 private:
  // Every finding added here is on form 10 and carries no identification of its own.
  void acha(const char* codigo, std::vector<std::string> parametros = {}) {
    achados_.push_back({"10", {codigo, std::move(parametros), {}}});
  }
  // Hands over the findings gathered so far together with the stop code; later checks do not run.
  ResultadoDebitoMes para(const char* codigo) { return {std::move(achados_), codigo}; }

  void identificacao() {
    const auto& g = d_.grupo;
    const bool estabelecimento = Em(g, {"03", "09"});
    const bool scpOuInc = !d_.semScp();
    // Groups 03 and 09 need an establishment. Group "10" must have an incorporation CNPJ exactly
    // when the SCP column holds 1 or 2.
    if ((estabelecimento && d_.estabelecimento.empty()) || (g == "10" && scpOuInc && d_.incorporacao.empty()) ||
        (g == "10" && !scpOuInc && !d_.incorporacao.empty()))
      acha("001290");
    // The establishment is the six-character suffix after the declaration's root. An empty answer
    // from VerificaCNPJ is taken as valid.
    if (estabelecimento &&
        (Comprimento(d_.estabelecimento) != 6 || !VerificaCNPJ(decl_.raiz + d_.estabelecimento).empty()))
      acha("001280");
    if (g == "10" && scpOuInc) {
      // With "2" the value is a suffix joined to the root; with "1" it is a full CNPJ. Either way
      // the result must be 14 characters long.
      const auto cnpj = d_.scp == "2" ? decl_.raiz + d_.incorporacao : d_.incorporacao;
      if (Comprimento(cnpj) != 14 || !VerificaCNPJ(cnpj).empty()) acha("000180");
    }
    if (g == "13" && d_.receita == kCodigoCei) {
      if (d_.incorporacao.empty()) acha("000255");
      else if (!ValidaCEI(d_.incorporacao)) acha("000185");
    }
  }

  bool periodoIncompleto() const {
    const auto& p = d_.periodicidade;
    const bool comDia = Em(p, {"D", "S", "X", "Q"});
    // The entry leaves the day empty for the periodicities without one.
    const std::string dia = d_.dia.empty() && !comDia ? "00" : d_.dia;
    // With periodicity M, an empty day reads as "00" and passes. A day of "05" makes the period
    // incomplete through the A/T/M check below.
    if (dia.empty() || d_.mes.empty() || d_.ano.empty()) return true;
    if (comDia && !DiaDoMes(dia)) return true;
    if (Em(p, {"A", "T", "M"}) && dia != "00") return true;
    // Text comparison: "31" > "30". February allows up to 29 in every year.
    if (Em(d_.mes, {"04", "06", "09", "11"}) && dia > "30") return true;
    return d_.mes == "02" && dia > "29";
  }

  void quintaSemana() {
    // Applies only to weekly debits of groups 02 and 04 for week "05", when the declaration has no
    // special situation.
    if (decl_.situacaoEspecial != "0" || !Em(d_.grupo, {"02", "04"}) || d_.periodicidade != "S" || d_.dia != "05")
      return;
    const auto ano = ParseDecimal(d_.ano, 1, 9999);
    const auto mes = ParseDecimal(d_.mes, 1, 12);
    if (!ano || !mes) return;
    const int ultimoDia = DigitsValue(tabelas_.ultimoDia(d_.ano, d_.mes));
    if (!SemQuintaSemana(static_cast<int>(*ano), static_cast<int>(*mes), ultimoDia)) return;
    // The next month wraps, so 12 gives 1, written "01". That month's name becomes the finding's
    // parameter.
    const auto seguinte = *mes % 12 + 1;
    acha("001240", {tabelas_.nomeMes((seguinte < 10 ? "0" : "") + std::to_string(seguinte))});
  }

  bool codigoContraQualificacao() const {
    const auto& q = decl_.qualificacao;
    const auto& r = d_.raiz;
    const auto& c = d_.receita;
    // Groups 06 and 07 without SCP: each revenue root or code is ruled out for a set of
    // qualifications.
    if (Em(d_.grupo, {"06", "07"}) && d_.semScp() &&
        ((r == "8301" && Em(q, {"01", "02", "05", "10", "11"})) || (r == "8109" && Em(q, {"01", "02", "04", "05"})) ||
         (r == "4574" && Em(q, {"03", "06", "07", "08"})) ||
         (Em(c, {"585601", "691201"}) && !Em(q, {"03", "07", "08", "11", "12"})) ||
         (Em(c, {"217201", "217202", "684001", "864501"}) && Em(q, {"01", "02", "04", "05"})) ||
         (r == "7987" && Em(q, {"06", "07", "08"}))))
      return true;
    if (d_.grupo == "03" && Em(q, {"01", "02", "03", "04", "05"})) return true;
    // Groups 01 and 05 are checked only when the debit is of the declaration's own year.
    if (d_.ano != decl_.ano) return false;
    const bool geral = Em(q, {"01", "02", "04"});
    const bool especial = Em(q, {"03", "06", "07", "08"});
    if (d_.grupo == "01")
      return (geral && Em(c, {"022001", "208901", "208902", "236201", "236202", "337301", "599301", "599302", "243001",
                              "245601"})) ||
             (especial && Em(c, {"159901", "231901", "239001"}));
    if (d_.grupo == "05")
      return (geral && Em(c, {"248401", "601201", "677301"})) ||
             (especial && Em(c, {"203001", "246901", "675801", "237203"}));
    return false;
  }

  void pisCofins() {
    // Each check below adds its own finding, so one debit can receive several.
    if (!Em(d_.grupo, {"06", "07"}) || !d_.semScp()) return;
    const auto& r = d_.raiz;
    const bool naoCumulativo = Em(r, {"6912", "5856"});
    if (Em(r, {"8109", "2172"}) && decl_.regime == "1") acha("002800");
    if (naoCumulativo && decl_.regime == "2") acha("002810");
    if (naoCumulativo && Em(decl_.forma, {"2", "3", "4"})) acha("002830");
    if (Em(r, {"8109", "6912"}) && decl_.forma == "4") acha("002840");
  }

  bool codigoContraForma() const {
    const auto& f = decl_.forma;
    const auto& c = d_.receita;
    // Only groups 01 and 05 have codes tied to the declaration's form.
    if (d_.grupo == "01")
      return (Em(f, {"4", "5"}) && Em(d_.raiz, {"0220", "1599", "2089", "2319", "2362", "3373", "5625", "5993"}) &&
              d_.variacao != "10") ||
             (Em(f, {"0", "2", "3"}) && Em(c, {"231901", "236201", "236202", "599301", "599302"})) ||
             (Em(f, {"1", "2", "3"}) && Em(c, {"022001", "159901", "337301"})) ||
             (Em(f, {"0", "1", "3"}) && Em(c, {"208901", "208902"})) ||
             (Em(f, {"0", "1", "2"}) && Em(c, {"562501", "562502"}));
    if (d_.grupo == "05")
      return (Em(f, {"0", "2", "3"}) && Em(c, {"246901", "248401"})) ||
             (Em(f, {"1", "2", "3"}) && Em(c, {"203001", "601201"})) || (Em(f, {"0", "1"}) && c == "237201") ||
             (Em(f, {"0", "1", "2"}) && c == "237203");
    return false;
  }

  // A declaration whose own days are malformed has its finding from the
  // declaration rules; its debits are not measured against them.
  bool foraDosDiasDaDeclaracao() const {
    const auto& inicio = decl_.diaInicial;
    const auto& fim = decl_.fim;
    if (!DiaDoMes(inicio) || Comprimento(fim) != 4 || !SoDigitos(fim)) return false;
    // fim is DDMM, so its first two characters are the end day and its last two the end month.
    const auto diaFim = fim.substr(0, 2);
    const auto& p = d_.periodicidade;
    if (p == "D") {
      // Compared as MMDD texts. A declaration of month 03, start day 10 and end "2003" spans 0310
      // to 0320, so a debit of month 03, day 25 falls outside.
      const auto dia = d_.mes + d_.dia;
      return dia < decl_.mes + inicio || dia > fim.substr(2, 2) + diaFim;
    }
    // For ten-day and fortnight debits the day holds the part number, which is compared with the
    // parts of the start and end days.
    if (p == "X") return d_.dia < Decendio(inicio) || d_.dia > Decendio(diaFim);
    if (p == "Q") return d_.dia < Quinzena(inicio) || d_.dia > Quinzena(diaFim);
    return false;
  }

  Soma creditosDaCide() const {
    // Summed in Soma's 128 bits, so a total past 64 bits still compares against the limit.
    return Soma{}
        .mais(totais_.compensacaoComDarf)
        .mais(totais_.compensacaoSemDarf)
        .mais(totais_.parcelamentoFormalizado)
        .mais(totais_.exigibilidadeSuspensa);
  }

  // A closing code of a period the declaration covers from its start.
  bool variacaoDeEncerramento() const {
    // Applies only to groups 01 and 05 with variation "10", of the declaration's year, when the
    // declaration starts on day 01.
    if (!Em(d_.grupo, {"01", "05"}) || d_.variacao != "10" || d_.ano != decl_.ano || decl_.diaInicial != "01")
      return false;
    if (d_.periodicidade == "T") {
      const auto trimestre = tabelas_.trimestre(decl_.mes);
      // The debit's month must be "0" followed by the declaration month's quarter, and the
      // declaration month must open a quarter.
      return !trimestre.empty() && d_.mes == "0" + trimestre && Em(decl_.mes, {"01", "04", "07", "10"});
    }
    return d_.periodicidade == "A" && decl_.mes == "01";
  }

  void incorporacao() {
    if (d_.grupo != "10" || d_.incorporacao.empty()) return;
    const auto& cnpj = d_.incorporacao;
    // An incorporated CNPJ equal to the declaration's own is reported, whether it is whole (SCP 1)
    // or root plus suffix (SCP 2).
    if ((d_.scp == "1" && cnpj == decl_.cnpj) || (d_.scp == "2" && decl_.raiz + cnpj == decl_.cnpj)) acha("001455");
    // A 14-character value under SCP 2 whose first eight characters differ from the root is
    // reported. Trecho's piece from position 8, six long, serves as both the parameter and the
    // identification.
    if (d_.scp == "2" && Comprimento(cnpj) == 14 && Trecho(cnpj, 0, 8) != decl_.raiz) {
      auto final = Trecho(cnpj, 8, 6);
      achados_.push_back({"10", {"001745", {final}, {}}, final});
    }
  }

  // A reference to the debit's totals, valid because the object lives only within one
  // RegrasDebitoMes call.
  const TotaisDebito& totais_;
  CamposDebito d_;
  CamposDeclaracao decl_;
  const ReferenciasRegras& referencias_;
  const TabelasPeriodo& tabelas_;
  AchadosDebito achados_;
};

}  // namespace

ResultadoDebitoMes RegrasDebitoMes(const DebitoVerificado& debito, const DeclaracaoCorrente& declaracao,
                                   const ReferenciasRegras& referencias, const TabelasPeriodo& tabelasPeriodo) {
  return DebitoMes(debito, declaracao, referencias, tabelasPeriodo).verifica();
}

}  // namespace korv
