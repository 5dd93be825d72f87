/*
 * Checks an R01 record's fields, then runs the declaration verification rules on the declaration
 * that R01 would create and maps their findings onto R01 fields. Conferencia runs its checks in a
 * fixed order, because later checks read the flags and the parsed year and month that earlier ones
 * set. achados_ keeps only the first finding for each field, so that order also decides which code
 * a field reports, and the findings come out sorted by field number. ReferenciasR01Banco loads its
 * three code tables once, at construction, and answers membership questions from memory.
 */
#include "import/registros/ConfereR01.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"
#include "declarations/cadastro/JanelasAno.h"
#include "declarations/declaracao/CriaNovaDeclaracao.h"
#include "verification/cadastro/RegrasDeclaracao.h"

namespace korv {

namespace {

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista) {
  for (const auto v : lista)
    if (valor == v) return true;
  return false;
}

bool Digitos(std::string_view t, std::size_t tamanho) { return t.size() == tamanho && SoDigitos(t); }

// Reorders AAAAMMDD into DDMMAAAA for ValidaData, so "20240230" becomes "30022024".
bool DataAnoPrimeiro(std::string_view aaaammdd) {
  if (!Digitos(aaaammdd, 8)) return false;
  std::string data =
      std::string(aaaammdd.substr(6, 2)) + std::string(aaaammdd.substr(4, 2)) + std::string(aaaammdd.substr(0, 4));
  return ValidaData(data);
}

std::set<std::string, std::less<>> Codigos(const Database& db, std::string_view sql) {
  std::set<std::string, std::less<>> codigos;
  // Keeps the trimmed first column of each row; repeated codes collapse into one entry of the set.
  db.each(sql, {}, [&](const Row& r) { codigos.insert(r.trimmed(r.name(0))); });
  return codigos;
}

// The row R01 would become, for the rules that read a declaration.
Row DeclaracaoDoR01(const DadosR01& r01) {
  // The id column comes first with the value 0, followed by the R01 columns in the order
  // ColunasDeclaracaoR01 gives them.
  auto nomes = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Id_Declaracao"});
  std::vector<Value> valores{std::int64_t{0}};
  for (const auto& [coluna, valor] : ColunasDeclaracaoR01(r01)) {
    nomes->push_back(coluna);
    valores.push_back(valor.value());
  }
  return Row(std::move(nomes), std::move(valores));
}

// A verification finding on the declaration's data and the field and code
// the import gives it. The finding's parameters go along when the code stays.
struct Traducao {
  std::string_view regra;
  int campo;
  std::string_view codigo;
};
// Verification codes that are not listed here are dropped. Several codes may map to one field, but
// only the first one to reach a field that has no finding is kept.
constexpr Traducao kTraducoes[] = {
    // Rectifying without a valid receipt number.
    {"000190", 9, "900180"},
    {"000191", 9, "900180"},
    // Form of taxation against the year, the Simples Nacional and inactivity.
    {"900196", 10, "900196"},
    {"900175", 10, "900175"},
    // Qualification unusable, or against the Simples Nacional and the form.
    {"990502", 11, "900172"},
    {"000901", 11, "900172"},
    {"000910", 11, "900172"},
    {"000920", 11, "900172"},
    // Simples Nacional while inactive or without the CPRB; CPRB while
    // inactive or a public body.
    {"000900", 14, "900720"},
    {"000902", 14, "900720"},
    {"000930", 15, "900720"},
    {"000931", 15, "900720"},
    // Monetary variations where they do not apply.
    {"900178", 17, "900178"},
    // PIS/COFINS regime against the qualification and the form.
    {"000925", 19, "900195"},
    {"000927", 19, "900195"},
    {"000928", 19, "900195"},
    {"000929", 19, "900195"},
    // Situation in the month against the start day, the qualification and the Simples Nacional.
    {"001041", 20, "900192"},
    {"001042", 20, "900192"},
    {"001043", 20, "900192"},
    {"001044", 20, "900192"},
    {"001046", 20, "900192"},
    // The 2014 option missing where it is required.
    {"001038", 21, "900193"},
};

class Conferencia {
 public:
  Conferencia(const DadosR01& r01, const ReferenciasR01& refs) : r_(r01), refs_(refs) {}

  // regrasDaDeclaracao runs last, so its translated findings only fill fields that the direct
  // checks left without a finding.
  std::vector<AchadoCampo> confere() {
    cnpj();
    periodo();
    situacao();
    evento();
    inicio();
    fim();
    retificacao();
    formaEQualificacao();
    indicadores();
    variacoesEMeses();
    regimeSituacaoOpcao();
    regrasDaDeclaracao();
    std::vector<AchadoCampo> achados;
    // std::map iterates in field-number order, so the result comes out in field order.
    for (auto& [campo, achado] : achados_) achados.push_back(std::move(achado));
    return achados;
  }

 private:
  void acha(int campo, std::string_view codigo, std::vector<std::string> parametros = {}) {
    // try_emplace leaves an existing finding untouched, so the first code charged to a field wins.
    achados_.try_emplace(campo, AchadoCampo{std::string(codigo), campo, std::move(parametros)});
  }
  bool doAno2025() const { return periodoValido_ && ano_ == 2025; }
  // The first two months of 2025; false whenever the period failed.
  bool inicioDe2025() const { return doAno2025() && (mes_ == 1 || mes_ == 2); }

  void cnpj() {
    if (!ValidaCNPJ(r_.cnpj)) acha(2, "900020");
  }

  void periodo() {
    const auto& p = r_.mofg;
    // MOFG is AAAAMM: six digits with a month from 01 to 12. Otherwise ano_ and mes_ stay 0 and
    // periodoValido_ stays false, which turns off the period-dependent checks below.
    if (!Digitos(p, 6) || DigitsValue(p.substr(4, 2)) < 1 || DigitsValue(p.substr(4, 2)) > 12) {
      acha(3, "900020");
      return;
    }
    ano_ = DigitsValue(p.substr(0, 4));
    mes_ = DigitsValue(p.substr(4, 2));
    anoTexto_ = p.substr(0, 4);
    mesTexto_ = p.substr(4, 2);
    periodoValido_ = true;
    // A period that parses still counts as valid for the later checks, even when it is out of
    // range.
    if (ano_ < 2014)
      acha(3, "900016");
    else if (ano_ > 2025)
      acha(3, "900015");
    else if (ano_ == 2025 && mes_ > 3)
      acha(3, "900110");
  }

  void situacao() {
    const auto& s = r_.situacao;
    if (s.size() != 1 || s[0] < '0' || s[0] > '6') {
      acha(4, "900135");
      return;
    }
    situacaoValida_ = true;
    if (s == "0" && inicioDe2025()) acha(4, "900017");
  }

  void evento() {
    const auto& e = r_.evento;
    // An invalid situation already has its finding, so the event is not judged without a valid
    // one.
    if (!situacaoValida_) return;
    if (r_.situacao == "0") {
      if (e != "00000000") acha(5, "900150");
      return;
    }
    // The event is AAAAMMDD, and each failure below ends the chain. For example, mofg "202403"
    // with event "20240215" passes the date checks, then fails on "202402" != "202403" with
    // 900140.
    if (Trim(e).empty() || e == "00000000") {
      acha(5, "900130");
    } else if (!Digitos(e.substr(0, 4), 4) || e.substr(0, 4) == "0000") {
      acha(5, "900410");
    } else if (!DataAnoPrimeiro(e)) {
      acha(5, "900020");
    } else if (periodoValido_ && DigitsValue(e.substr(0, 4)) > ano_) {
      acha(5, "900420");
    } else if (periodoValido_ && e.substr(0, 6) != r_.mofg) {
      acha(5, "900140");
    } else {
      eventoValido_ = true;
    }
  }

  void inicio() {
    const auto& i = r_.inicio;
    // The start is DDMM. Its day is validated against the period's month and year rather than its
    // own month, which is checked next.
    if (!Digitos(i, 4) || (periodoValido_ && !ValidaDiaDeclaracao(i.substr(0, 2) + mesTexto_, anoTexto_))) {
      acha(6, "900020");
      return;
    }
    if (!periodoValido_) return;
    if (i.substr(2, 2) != mesTexto_) {
      acha(6, "900140");
    } else if (inicioDe2025() && i.substr(0, 2) != "01") {
      // The screen keeps the start day of a 2025 declaration at "01".
      acha(6, "900017");
    } else {
      inicioValido_ = true;
    }
  }

  void fim() {
    const auto& f = r_.fim;
    if (Trim(f).empty() || f == "0000") {
      acha(7, "900165");
      return;
    }
    if (!periodoValido_) return;
    if (!ValidaDiaDeclaracao(f, anoTexto_) || f.substr(2, 2) != mesTexto_) {
      acha(7, "900160");
    } else if (inicioValido_ && ComparaPeriodos(r_.inicio + anoTexto_, f + anoTexto_, 8, 0) == 1) {
      acha(7, "900120");
    } else if (situacaoValida_ && (r_.situacao == "0" || eventoValido_) &&
               f != PeriodoFinal({r_.cnpj, r_.mofg, r_.situacao, r_.evento})) {
      acha(7, "900170");
    }
  }

  void retificacao() {
    if (!Em(r_.retificadora, {"0", "1"})) acha(8, "900020");
    // A receipt number that is not twelve digits takes 900020 and skips the zero check; an
    // original declaration needs twelve zeros.
    if (!Digitos(r_.retificada, 12)) acha(9, "900020");
    // The screen empties the receipt number of an original declaration.
    else if (r_.retificadora == "0" && r_.retificada != std::string(12, '0'))
      acha(9, "900180");
  }

  void formaEQualificacao() {
    // Codes 6 and 7 are not accepted.
    if (!Em(r_.formaTributacao, {"0", "1", "2", "3", "4", "5", "8", "9"})) acha(10, "900167");
    if (!Digitos(r_.qualificacao, 2))
      acha(11, "900020");
    else if (!refs_.qualificacao(r_.qualificacao))
      acha(11, "900172");
  }

  // Balance-sheet suspension, SCP, Simples Nacional, CPRB, inactive: boxes
  // the screen locks outside their years, and in 2025 at their initial value.
  void indicadores() {
    const struct {
      const std::string& valor;
      const char* rotulo;
      bool permitido;
    } indicadores[] = {
        {r_.balancoSuspensao, "PJ levantou balanço/balancete de suspensão no mês", true},
        {r_.pjScp, "PJ com débitos de SCP a serem declarados", true},
        {r_.optanteSimples, "PJ optante pelo Simples Nacional", JanelaSimplesNacional(ano_, mes_, false)},
        {r_.optanteCprb, "PJ Optante pela CPRB", JanelaSimplesNacional(ano_, mes_, false)},
        {r_.inativa, "PJ inativa no mês da declaração", JanelaInativa(ano_)},
    };
    // The five boxes take fields 12 to 16 in the table's order; a box's label goes into 900202 as
    // its parameter.
    int campo = 12;
    // A blank box gives 900165, a value other than 0 or 1 gives 900020, and "1" gives 900202 in
    // any 2025 period or outside the box's window. With an invalid period, no window check runs.
    for (const auto& indicador : indicadores) {
      if (Trim(indicador.valor).empty())
        acha(campo, "900165");
      else if (!Em(indicador.valor, {"0", "1"}))
        acha(campo, "900020");
      else if (indicador.valor == "1" && periodoValido_ && (doAno2025() || !indicador.permitido))
        acha(campo, "900202", {indicador.rotulo});
      ++campo;
    }
  }

  void variacoesEMeses() {
    if (!refs_.variacoes(r_.variacoes)) acha(17, "900020");
    // The month flags must be exactly eleven characters, each one '0' or '1'.
    if (r_.semDebitosMes.size() != 11 || r_.semDebitosMes.find_first_not_of("01") != std::string::npos)
      acha(18, "900020");
  }

  void regimeSituacaoOpcao() {
    if (!Em(r_.regimePisCofins, {"0", "1", "2", "3", "4"})) acha(19, "900179");
    if (!Em(r_.situacaoPjMes, {"1", "2", "3", "4"})) acha(20, "900177");
    // The screen keeps a 2025 declaration's situation at "4".
    else if (doAno2025() && r_.situacaoPjMes != "4")
      acha(20, "900192");
    // An unknown option gives 900193 before the window check, and the window check itself needs a
    // valid period.
    if (!refs_.opcaoMp(r_.opcaoMp)) acha(21, "900193");
    // Outside its window the screen keeps the option at "0".
    else if (periodoValido_ && r_.opcaoMp != "0" && !JanelaOpcaoMp(ano_, mes_, r_.situacaoPjMes))
      acha(21, "900193");
  }

  void regrasDaDeclaracao() {
    // Each finding is compared with every translation entry. Parameters are moved only for entries
    // whose code stays the same, and translated codes go without them.
    for (auto& achado : refs_.regrasDeclaracao(DeclaracaoDoR01(r_)))
      for (const auto& t : kTraducoes)
        if (t.regra == achado.codigo)
          acha(t.campo, t.codigo, t.regra == t.codigo ? std::move(achado.parametros) : std::vector<std::string>{});
  }

  const DadosR01& r_;
  const ReferenciasR01& refs_;
  std::map<int, AchadoCampo> achados_;
  // Set by earlier checks and read by later ones. All start false, so a failed step turns off
  // every check that depends on it.
  bool periodoValido_ = false, situacaoValida_ = false, eventoValido_ = false, inicioValido_ = false;
  int ano_ = 0, mes_ = 0;
  std::string anoTexto_, mesTexto_;
};

}  // namespace

// The three code tables are read once here; the Database reference is kept for the declaration
// rules.
ReferenciasR01Banco::ReferenciasR01Banco(const Database& db)
    : db_(db),
      qualificacoes_(Codigos(db, "SELECT In_Qualificacao FROM CB_QUALIFICACAO")),
      variacoes_(Codigos(db, "SELECT In_Variacoes FROM CB_VARIACOES_MONETARIAS")),
      opcoes_(Codigos(db, "SELECT In_Opcao FROM CB_OPCAO_MP")) {}

bool ReferenciasR01Banco::qualificacao(std::string_view codigo) const { return qualificacoes_.contains(codigo); }
bool ReferenciasR01Banco::variacoes(std::string_view codigo) const { return variacoes_.contains(codigo); }
bool ReferenciasR01Banco::opcaoMp(std::string_view codigo) const { return opcoes_.contains(codigo); }
Achados ReferenciasR01Banco::regrasDeclaracao(const Row& declaracao) const { return RegrasDeclaracao(db_, declaracao); }

std::vector<AchadoCampo> ConfereR01(const DadosR01& r01, const ReferenciasR01& refs) {
  return Conferencia(r01, refs).confere();
}

}  // namespace korv
