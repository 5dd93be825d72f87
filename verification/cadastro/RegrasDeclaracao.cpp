/*
 * Checks a declaration row against the registration rules and returns the findings, each a code
 * with at most one parameter. Declaracao reads every column once, and verifica runs the checks in
 * a fixed order. A few checks query DEBITO through the same database. When the qualification is
 * not usable, only the first four checks run.
 */
#include "verification/cadastro/RegrasDeclaracao.h"

#include <initializer_list>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/consultas/Consultas.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Documentos.h"
#include "verification/cadastro/LinhasVerificadas.h"

namespace korv {

namespace {

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista) {
  for (auto v : lista)
    if (valor == v) return true;
  return false;
}

// Usable means exactly two digits from 01 to 12: "07" passes, while "7" and "13" do not.
bool QualificacaoUtilizavel(const std::string& q) {
  const int n = DigitsValue(q);
  return q.size() == 2 && SoDigitos(q) && n >= 1 && n <= 12;
}

class Declaracao {
 public:
  Declaracao(const Database& db, const Row& d)
      : db_(db),
        id_(d.integer("Id_Declaracao")),
        periodo_(LePeriodoDeclaracao(d)),
        inicio_(d.trimmed("Da_Periodo_Inicial")),
        fim_(d.trimmed("Da_Periodo_Final")),
        retificadora_(d.flag("In_Retificadora")),
        retificada_(d.trimmed("Nu_Retificada")),
        qualificacao_(d.trimmed("In_Qualificacao")),
        forma_(d.trimmed("In_Forma_Tributacao")),
        balanco_(d.flag("In_Balanco_Suspensao")),
        scp_(d.flag("In_PJ_SCP")),
        variacoes_(d.trimmed("In_Variacoes_Monetarias")),
        regime_(d.trimmed("In_Regime_Apuracao_PisPasep_Cofins")),
        situacao_(d.trimmed("In_Situacao_PJ_Mes_Decla")),
        opcaoMp_(d.trimmed("In_Opcao_MP")),
        sn_(d.flag("In_Optante_SN")),
        inativa_(d.flag("In_PJ_Inativa")),
        cprb_(d.flag("In_PJ_Optante_CPRB")) {}

  Achados verifica() {
    dias();
    retificacao();
    simplesNacional();
    formaContraRegime();
    // Every later check reads the qualification, so an unusable one records 990502 and returns
    // what was found so far.
    if (!QualificacaoUtilizavel(qualificacao_)) {
      acha("990502");
      return std::move(achados_);
    }
    if (forma_ == "2" && Em(qualificacao_, {"01", "02", "04"})) acha("000910");
    opcoesForaDoPeriodo();
    camposDoRegime();
    if (Em(qualificacao_, {"01", "02", "03", "04", "06", "08", "11"}) && Em(forma_, {"4", "5"})) acha("000920");
    if (forma_ != "1" && balanco_) acha("000921");
    if (scp_ && inativa_) acha("000922");
    if (scp_ && (publica() || sn_)) acha("000923");
    if (cprb_ && inativa_) acha("000930");
    if (cprb_ && publica()) acha("000931");
    regimePisCofins();
    debitosLucroReal();
    situacaoNoMes();
    variacoesMonetarias();
    opcaoLei2014();
    return std::move(achados_);
  }

 private:
  // An empty parameter records the finding with no parameters.
  void acha(const char* codigo, std::string parametro = {}) {
    achados_.push_back(
        {codigo, parametro.empty() ? std::vector<std::string>{} : std::vector{std::move(parametro)}, {}});
  }
  bool publica() const { return Em(qualificacao_, {"09", "10"}); }
  const std::string& ano() const { return periodo_.ano; }
  const std::string& mes() const { return periodo_.mes; }

  // inicio_ holds only a day and is joined to the declaration's month, while fim_ carries its own
  // day and month, and that month must match. For day 01, month 03 and year 2024, the start
  // compared is "01032024". A date that fails validation records 000040 and skips the other date
  // checks.
  void dias() {
    if (!ValidaDiaDeclaracao(inicio_ + mes(), ano()) || !ValidaDiaDeclaracao(fim_, ano())) {
      acha("000040");
      return;
    }
    if (fim_.substr(2, 2) != mes()) acha("000840");
    if (ComparaPeriodos(inicio_ + mes() + ano(), fim_ + ano(), 8, 0) == 1) acha("000850");
    if (inicio_ != "01") acha("000860");
  }

  // A rectifying declaration always records 000870, plus one more finding when the rectified
  // receipt number is empty or invalid.
  void retificacao() {
    if (!retificadora_) return;
    acha("000870");
    if (retificada_.empty()) acha("000190");
    else if (!ValidaNumeroRecibo(retificada_)) acha("000191");
  }

  void simplesNacional() {
    if (!sn_) return;
    if (inativa_) acha("000900");
    if (qualificacao_ != "07") acha("000901");
    if (!cprb_) acha("000902");
  }

  // For inactive or Simples Nacional companies, forms 0-5 and 8 are refused. Otherwise, outside
  // year 2025, qualification 10 needs form 8 and every other qualification needs a form from 0 to
  // 5.
  void formaContraRegime() {
    if (inativa_ || sn_) {
      if (Em(forma_, {"0", "1", "2", "3", "4", "5", "8"})) acha("000905");
    } else if (ano() != "2025") {
      if (qualificacao_ != "10" ? !Em(forma_, {"0", "1", "2", "3", "4", "5"}) : forma_ != "8") acha("000907");
    }
  }

  void opcoesForaDoPeriodo() {
    // Runs for every month of 2014 and for every 2015 month except 12.
    if (!(ano() == "2014" || (ano() == "2015" && mes() != "12"))) return;
    if (sn_) acha("900202", "PJ optante pelo Simples Nacional");
    if (cprb_) acha("900202", "PJ Optante pela CPRB");
  }

  // In 2025, or for Simples Nacional or inactive companies, the form must be 9 and the variations
  // 0; in every other case form 9 is refused.
  void camposDoRegime() {
    if (ano() == "2025" || sn_ || inativa_) {
      if (forma_ != "9") acha("900175", "Forma de Tributação do Lucro");
      if (variacoes_ != "0") acha("900178", "Critério Reconhecimento das Variações Monetárias");
    } else if (forma_ == "9") {
      acha("900196", "Forma de Tributação do Lucro");
    }
  }

  // When the qualification or the form falls outside its list, the regime must be 0, and the
  // finding names the form if the form is outside, else the qualification. When both are inside,
  // the checks record an empty or 0 regime, regime 4 with a form other than 5, and regime 4 with a
  // group 07 debit.
  void regimePisCofins() {
    const bool formaComRegime = Em(forma_, {"0", "1", "5"});
    if (!Em(qualificacao_, {"03", "07", "08", "11", "12"}) || !formaComRegime) {
      if (regime_ == "0") return;
      if (!formaComRegime) acha("000929", NomeFormaTributacao(db_, forma_));
      else acha("000928", NomeQualificacao(db_, qualificacao_));
    } else if (regime_ == "0" || regime_.empty()) {
      acha("000925");
    } else if (regime_ == "4" && forma_ != "5") {
      acha("000927", NomeFormaTributacao(db_, forma_));
    } else if (regime_ == "4" && haDebito("SELECT 1 FROM DEBITO WHERE Id_Declaracao = ? AND In_Grupo_Tributo = '07'")) {
      acha("000926");
    }
  }

  // Only for form 1: without balance suspension, each of the irpj and csll code sets must have a
  // debit; with it, neither may.
  void debitosLucroReal() {
    if (forma_ != "1") return;
    const bool irpj =
        haDebito("SELECT 1 FROM DEBITO WHERE Id_Declaracao = ? AND Co_Receita IN ('231901', '236201', '599301')");
    const bool csll = haDebito("SELECT 1 FROM DEBITO WHERE Id_Declaracao = ? AND Co_Receita IN ('246901', '248401')");
    if (!balanco_) {
      if (!irpj) acha("001020");
      if (!csll) acha("001040");
    } else {
      if (irpj) acha("001025");
      if (csll) acha("001045");
    }
  }

  // An empty or 0 situation is always recorded. Otherwise the start day, Simples Nacional, a
  // public qualification and the form decide which situations are allowed, and the first matching
  // branch wins.
  void situacaoNoMes() {
    const auto& s = situacao_;
    if (s == "0" || s.empty()) {
      acha("001034");
    } else if (inicio_ != "01") {
      if (sn_ || publica()) {
        if (s != "1") acha("001041");
      } else if (!Em(s, {"1", "3", "4"})) {
        acha("001042");
      }
    } else if (sn_) {
      if (!Em(s, {"1", "4"})) acha("001043");
    } else if (publica()) {
      if (!Em(s, {"1", "4"})) acha("001046");
    } else if (Em(forma_, {"4", "5"}) && s == "2") {
      acha("001044");
    }
  }

  void variacoesMonetarias() {
    if (ano() == "2025") return;
    const auto& v = variacoes_;
    if (sn_ || inativa_) {
      if (Em(v, {"1", "2", "3", "4", "5"})) acha("001039");
      return;
    }
    if (v == "0" || v.empty()) {
      acha("001035");
      return;
    }
    const bool janeiro = mes() == "01";
    // The first condition reduces to January or a situation other than 4. March with situation 4
    // and value 1 therefore skips it, but records 001037.
    if (((!janeiro && situacao_ != "4") || janeiro) && !Em(v, {"1", "2", "4"})) acha("001033");
    if (situacao_ == "4" && !janeiro && !Em(v, {"3", "4", "5"})) acha("001037");
  }

  void opcaoLei2014() {
    if (ano() != "2014" || situacao_ == "0" || opcaoMp_ != "0") return;
    const int m = DigitsValue(mes());
    // August and December are always recorded; with a situation other than 4, any month above 07
    // is recorded too, so 09 with situation 1 is.
    if (mes() == "08" || mes() == "12" || (situacao_ != "4" && m > 7)) acha("001038");
  }

  // Binds the declaration id as the query's only parameter; any returned row counts as a debit.
  bool haDebito(std::string_view sql) const { return db_.first(sql, {id_}).has_value(); }

  // Held by reference, so a Declaracao must not outlive the database it was built with.
  const Database& db_;
  std::int64_t id_;
  PeriodoDeclaracao periodo_;
  std::string inicio_, fim_;
  bool retificadora_;
  std::string retificada_, qualificacao_, forma_;
  bool balanco_, scp_;
  std::string variacoes_, regime_, situacao_, opcaoMp_;
  bool sn_, inativa_, cprb_;
  Achados achados_;
};

}  // namespace

Achados RegrasDeclaracao(const Database& db, const Row& declaracao) { return Declaracao(db, declaracao).verifica(); }

void VerificaDadosDeclaracao(RegistroPendencias& registro, const Row& declaracao) {
  registro.registraCadastro(kAreaCadastro, "01", RegrasDeclaracao(registro.db(), declaracao));
}

}  // namespace korv
