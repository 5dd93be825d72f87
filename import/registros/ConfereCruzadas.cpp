/*
 * Runs, for one debit or credit record, the rule family that matches its form and turns the
 * family's finding codes into the import's codes through fixed tables. Family codes with no entry
 * are dropped. Cruzadas gathers the result and keeps one finding per code. Forms outside the
 * listed ones give no findings.
 */
#include "import/registros/ConfereCruzadas.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>

#include "core/base/Utf8.h"
#include "core/criticas/NumerosProcesso.h"
#include "core/regras/RegrasCompensacao.h"
#include "core/regras/RegrasDeducao.h"
#include "core/regras/RegrasPagamento.h"
#include "core/regras/RegrasSuspensao.h"

namespace korv {

namespace {

// A rule family's finding and the import's code for it. Findings without an
// entry are not cross checks of the import.
struct Traducao {
  std::string_view familia;
  std::string_view importacao;
};

constexpr Traducao kPagamento[] = {
    {"001285", "900610"}, {"001570", "900630"}, {"001572", "900625"}, {"002700", "900615"}, {"002710", "900615"},
    {"002780", "900615"}, {"002781", "900615"}, {"002785", "900615"}, {"001600", "900615"}, {"001585", "900651"},
    {"001620", "900650"}, {"001630", "900660"}, {"002790", "900660"}, {"001640", "900670"}, {"002760", "900670"},
    {"001645", "900820"}, {"002765", "900820"},
};

constexpr Traducao kDeducao[] = {
    {"001835", "901080"},
    {"001845", "901090"},
    {"001830", "901095"},
    {"001840", "900706"},
};

constexpr Traducao kSuspensao[] = {
    {"001900", "900910"}, {"001910", "900705"}, {"001780", "900710"}, {"001800", "900775"}, {"000650", "900775"},
    {"000660", "900775"}, {"001180", "900775"}, {"001920", "900714"}, {"001934", "900715"}, {"001930", "900715"},
    {"001932", "900715"}, {"001850", "900750"}, {"001936", "900751"}, {"001295", "900752"}, {"000025", "900752"},
    {"001560", "900753"}, {"001655", "900753"}, {"001765", "900754"}, {"001770", "900754"}, {"001610", "900760"},
    {"001675", "900760"}, {"001935", "900765"},
};

constexpr Traducao kCompensacao[] = {
    {"001790", "900472"}, {"001760", "901120"}, {"001941", "900825"}, {"001940", "901130"}, {"001680", "901130"},
    {"001740", "901130"}, {"001710", "901130"}, {"001700", "901130"}, {"001820", "901130"}, {"002205", "900905"},
};

constexpr Traducao kParcelamento[] = {
    {"001942", "900825"},
    {"001943", "900825"},
    {"001940", "901110"},
    {"001939", "901110"},
};

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

class Cruzadas {
 public:
  // A code already present is ignored. The first description recorded for a code is the one kept,
  // so own checks that run before traduz decide the text.
  void registra(std::string_view codigo, std::string descricao = {}) {
    const auto igual = [&](const Achado& a) { return a.codigo == codigo; };
    if (std::none_of(achados_.begin(), achados_.end(), igual))
      achados_.push_back({std::string(codigo), {}, std::move(descricao)});
  }
  // Several family codes can map to one import code: "002700" and "002710" both become "900615",
  // which is recorded once.
  void traduz(const Achados& daFamilia, std::span<const Traducao> tabela) {
    for (const auto& a : daFamilia) {
      const auto t =
          std::find_if(tabela.begin(), tabela.end(), [&](const Traducao& x) { return x.familia == a.codigo; });
      if (t != tabela.end()) registra(t->importacao, a.descricaoCredito);
    }
  }
  void troca(std::string_view de, std::string_view para) {
    for (auto& a : achados_)
      if (a.codigo == de) a.codigo = std::string(para);
  }
  // Removes every finding with the code, wherever it came from.
  void retira(std::string_view codigo) {
    std::erase_if(achados_, [&](const Achado& a) { return a.codigo == codigo; });
  }
  Achados resultado() { return std::move(achados_); }

 private:
  Achados achados_;
};

// Findings added after traduz go through registra, so they never duplicate a translated code.
void Pagamento(Cruzadas& c, bool quota, const RegistroCredito& linha, const DebitoCorrente& debito,
               const DeclaracaoCorrente& declaracao, const ReferenciasImportacao& refs) {
  const auto darf = LinhaDarf::Le(linha, "Va_Pago_Debito");
  const auto achados = CriticaPagamentoDarf(refs, darf, debito, declaracao, {.quota = quota});
  c.traduz(achados, kPagamento);
  // Not the establishment's CNPJ: IPI and CIDE have a code of their own.
  if (std::any_of(achados.begin(), achados.end(), [](const Achado& a) { return a.codigo == "000180"; }))
    c.registra(debito.grupo == "03" || debito.grupo == "09" ? "900631" : "900610", DescricaoDarf(darf));
  if (quota) c.troca("900630", "900940");
  // Exactly one side being 4028 replaces "900615" with "901170". A debit "402801" paid with DARF
  // code "1234" takes this path, as does the reverse.
  if ((Trim(debito.receita).substr(0, 4) == "4028") != (darf.receita == "4028")) {
    c.retira("900615");
    c.registra("901170", DescricaoDarf(darf));
  }
}

void Deducao(Cruzadas& c, const RegistroCredito& linha, const DebitoCorrente& debito) {
  const auto darf = LinhaDarf::Le(linha, "Va_Deducao_Debito");
  const std::string codigo = Trim(debito.receita);
  // Only the first failing case is recorded: a listed debit code, then a listed DARF code, then
  // the DARF code equal to the debit's root. A debit 874101 with DARF 8047 passes the first two
  // and gives "900880".
  if (!Em(codigo, {"874101", "933101"}))
    c.registra("900870", DescricaoDarf(darf));
  else if (!Em(darf.receita, {"8741", "9331", "8047", "8050"}))
    c.registra("901020", DescricaoDarf(darf));
  else if (darf.receita != codigo.substr(0, 4))
    c.registra("900880", DescricaoDarf(darf));
  // Family findings are translated whatever the checks above found.
  c.traduz(CriticaDeducaoDarf(darf, debito), kDeducao);
}

bool DadosDoProcesso(const LinhaSuspensao& s) {
  // Any filled process field counts as process data, and so does a marked deposit with every field
  // empty.
  for (const auto* campo : {&s.processo, &s.vara, &s.municipio, &s.uf, &s.deposito, &s.depositante, &s.receita})
    if (!campo->empty()) return true;
  return s.comDeposito;
}

void Suspensao(Cruzadas& c, const RegistroCredito& linha, const DebitoCorrente& debito,
               const DeclaracaoCorrente& declaracao, const ReferenciasImportacao& refs) {
  const auto s = LinhaSuspensao::Le(linha);
  const auto descricao = DescricaoSuspensao(s);
  const std::string indicador = linha.texto("In_Tipo_Suspensao");
  // The indicator accepts empty, "0" or "1".
  if (!indicador.empty() && indicador != "0" && indicador != "1") c.registra("900745", descricao);
  // "900705" may also come from the family's "001910"; registra keeps it once, with this
  // description.
  if (!s.motivo.empty() && s.motivo != "00" && !refs.motivoSuspensaoExiste(s.motivo)) c.registra("900705", descricao);
  if (s.motivo == "07" && DadosDoProcesso(s)) c.registra("900711", descricao);
  if (s.motivo == "02" && !s.comDeposito) c.registra("900746", descricao);
  c.traduz(CriticaSuspensao(refs, s, debito, declaracao), kSuspensao);
}

void Compensacao(Cruzadas& c, const RegistroCredito& linha, const DebitoCorrente& debito,
                 const DeclaracaoCorrente& declaracao, const ReferenciasImportacao& refs) {
  // Process type and number are trimmed before the family reads them.
  const LinhaCompensacao compensacao{Trim(linha.texto("In_Tipo_processo")), Trim(linha.texto("Nu_Processo")),
                                     linha.valor("Va_Compensado_Debito")};
  c.traduz(CriticaCompensacaoPIM(refs, compensacao, debito, declaracao), kCompensacao);
}

void CompensacaoSemDarf(Cruzadas& c, const RegistroCredito& linha, const ReferenciasImportacao& refs) {
  if (!refs.origemCreditoExiste(Trim(linha.texto("In_Origem_Credito")))) c.registra("900473");
}

void Parcelamento(Cruzadas& c, const RegistroCredito& linha, const DeclaracaoCorrente& declaracao) {
  const std::string tipo = Trim(linha.texto("In_Tipo_processo"));
  const std::string numero = Trim(linha.texto("Nu_Processo"));
  // A missing type and a missing number are each reported. The number is checked only when both
  // are present, and its code passes through kParcelamento, so codes outside that table are
  // dropped.
  if (tipo.empty() || tipo == "0") c.registra("900472");
  if (numero.empty()) {
    c.registra("901100");
  } else if (!tipo.empty() && tipo != "0") {
    const std::string codigo = CodigoNumeroParcelamento(tipo, numero, declaracao.cnpj);
    c.traduz({{codigo, {}, {}}}, kParcelamento);
  }
}

void DebitoScp(Cruzadas& c, const DebitoCorrente& debito, const DeclaracaoCorrente& declaracao,
               const ReferenciasImportacao& refs) {
  const std::string codigo = Trim(debito.receita);
  const std::string scp = std::to_string(debito.debitoScp);
  // Compared only when the revenue code has its own SCP indicator; an empty one means no rule.
  if (const auto daReceita = refs.debitoScpReceita(codigo); !daReceita.empty() && daReceita != scp)
    c.registra("900500");
  if (debito.debitoScp == 1 && !declaracao.pjScp) c.registra("900520");
  if (debito.debitoScp == 1 && !Em(Trim(debito.periodicidade), {"M", "T"})) c.registra("900530");
  if ((debito.debitoScp == 2 || debito.debitoScp == 3) && Em(codigo, {"208902", "208909", "562502", "562509"}))
    c.registra("900535");
  if (debito.debitoScp == 1 && Em(codigo.substr(0, 4), {"0231", "0507", "3225", "3317", "9086"})) c.registra("901175");
}

}  // namespace

Achados ConfereCruzadas(std::string_view ficha, const RegistroCredito& linha, const DebitoCorrente& debito,
                        const DeclaracaoCorrente& declaracao, const ReferenciasImportacao& refs) {
  Cruzadas c;
  // Forms 10 and 20 are debits and check only the SCP rules. Each credit form of the month, the
  // previous quarter and quotas shares a family: 11, 21 and 31 are payments, with 31 marked as a
  // quota.
  if (ficha == "10" || ficha == "20")
    DebitoScp(c, debito, declaracao, refs);
  else if (ficha == "11" || ficha == "21" || ficha == "31")
    Pagamento(c, ficha == "31", linha, debito, declaracao, refs);
  else if (ficha == "12" || ficha == "22" || ficha == "32")
    Compensacao(c, linha, debito, declaracao, refs);
  else if (ficha == "13" || ficha == "23" || ficha == "33")
    CompensacaoSemDarf(c, linha, refs);
  else if (ficha == "14" || ficha == "24")
    Suspensao(c, linha, debito, declaracao, refs);
  else if (ficha == "15" || ficha == "25")
    Parcelamento(c, linha, declaracao);
  else if (ficha == "16")
    Deducao(c, linha, debito);
  return c.resultado();
}

}  // namespace korv
