/*
 * Applies the month's cross-debit rules and the previous quarter's duplicate rules.
 * RegrasCruzadasMes builds a CruzadasMes from the debits and from the current declaration's
 * options. Its verifica runs each rule in a fixed order and appends to one list of findings, each
 * pointing either at a debit's index or at the declaration. The quarter check reuses only the
 * shared duplicate and CSLL rules, under codes of its own.
 */
#include "verification/cruzadas/RegrasCruzadas.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/base/Utf8.h"
#include "debits/debitos/RegrasDebito.h"
#include "verification/cadastro/LinhasVerificadas.h"
#include "verification/cruzadas/DebitoComparado.h"

namespace korv {

namespace {

using namespace cruzadas;

bool Cprb(const DebitoComparado& d) { return Em(d.receita, {"298501", "298506", "299101"}); }
bool CprbDoSimples(const DebitoComparado& d) {
  return d.grupo == "13" && Em(d.receita, {"298501", "298504", "298506"});
}

// Collected by the Simples Nacional itself, so its optants may not declare it.
bool RecolhidoNoSimples(const DebitoComparado& d) {
  const auto& g = d.grupo;
  // These groups are barred outright. The groups below are barred except for the listed codes or
  // roots.
  if (Em(g, {"03", "05", "10", "12"})) return true;
  if (g == "06") return !Em(d.receita, {"543401", "543410"});
  if (g == "07") return !Em(d.receita, {"544201", "544210"});
  if (g == "01") return !Em(d.raiz(), {"3225", "9086", "0507"});
  if (g == "13") return !CprbDoSimples(d);
  return false;
}

// Codes whose periodicity must be one: IRPJ and CSLL without SCP, except
// the codes and variations that have periods of their own.
bool PeriodicidadeUnica(const DebitoComparado& d) {
  // An SCP debit never has to keep a single periodicity.
  if (!d.semScp()) return false;
  if (d.grupo == "01")
    return !Em(d.variacao(), {"04", "10"}) &&
           !Em(d.receita, {"023101", "239001", "243001", "245601", "331701", "908601"});
  if (d.grupo == "05") return !Em(d.receita, {"675801", "677301"});
  return false;
}

class CruzadasMes {
 public:
  // Each field is trimmed once here, so the rules compare plain strings.
  CruzadasMes(const std::vector<DebitoVerificado>& debitos, const DeclaracaoCorrente& d)
      : debitos_(Compara(debitos)),
        periodo_(LePeriodoDeclaracao(std::string_view(d.mofg))),
        raizDeclarante_(Trecho(Trim(d.cnpj), 0, 8)),
        qualificacao_(Trim(d.qualificacao)),
        sn_(d.optanteSimples),
        cprb_(d.optanteCprb),
        inativa_(d.inativaNoMes),
        scp_(d.pjScp) {}

  // Rules run in this order and their findings appear in it. The list is moved out at the end, so
  // an object gives its findings only once.
  std::vector<AchadoCruzado> verifica() {
    if (qualificacao_ != "01") cada("001310", [](const DebitoComparado& d) { return d.grupo == "08"; });
    if (Em(qualificacao_, {"03", "06", "07", "08"}))
      cada("001320", [](const DebitoComparado& d) {
        return Em(d.receita, {"115002", "115003", "115004", "115005", "292702", "292710", "346702", "402802", "429002",
                              "522002", "685402", "689502", "789302", "789303", "789304", "789305"});
      });
    Duplicados(debitos_, "01", "001200", achados_);
    // A Simples optant with any debit gets one finding on the declaration, not one per debit.
    if (sn_ && !debitos_.empty()) daDeclaracao("001201");
    Duplicados(debitos_, "05", "001210", achados_);
    Csll2372Juntos(debitos_, "001215", achados_);
    // Groups 06 and 07 list their clashing debits sorted by code. Group 05 keeps listing order.
    raizesExclusivas("002730", "06", "6230", "5979", true);
    raizesExclusivas("002720", "07", "6243", "5960", true);
    raizesExclusivas("002710", "05", "6228", "5987", false);
    periodicidades();
    cada("001430", [&](const DebitoComparado& d) { return d.scp == "1" && !scp_; });
    // An SCP company must declare at least one SCP debit.
    if (scp_ && nenhum([](const DebitoComparado& d) { return d.scp == "1"; })) daDeclaracao("001420");
    if (sn_ && nenhum(CprbDoSimples)) daDeclaracao("001409");
    if (sn_) cada("001340", RecolhidoNoSimples);
    cprb();
    if (inativa_)
      cada("001345", [](const DebitoComparado& d) { return !d.estabelecimento.empty() || !d.incorporacao.empty(); });
    incorporacoesRet();
    return std::move(achados_);
  }

 private:
  template <class Filtro>
  void cada(const char* codigo, Filtro filtro) {
    for (std::size_t i = 0; i < debitos_.size(); ++i)
      if (filtro(debitos_[i])) achados_.push_back(NoDebito(i, codigo));
  }
  template <class Filtro>
  bool nenhum(Filtro filtro) const {
    return std::none_of(debitos_.begin(), debitos_.end(), filtro);
  }
  // With no index, the finding belongs to the declaration.
  void daDeclaracao(const char* codigo) { achados_.push_back({std::nullopt, {codigo, {}, {}}}); }

  // Debits of `grupo` with one root or the other may not be declared
  // together: when both are, each of them is recorded, by code when
  // `porCodigo`.
  void raizesExclusivas(const char* codigo, std::string_view grupo, std::string_view raizA, std::string_view raizB,
                        bool porCodigo) {
    std::vector<std::size_t> lista;
    bool comA = false;
    bool comB = false;
    for (std::size_t i = 0; i < debitos_.size(); ++i) {
      const auto& d = debitos_[i];
      if (d.grupo != grupo) continue;
      const auto raiz = d.raiz();
      if (raiz != raizA && raiz != raizB) continue;
      (raiz == raizA ? comA : comB) = true;
      lista.push_back(i);
    }
    // Nothing is recorded unless both roots occur.
    if (!comA || !comB) return;
    if (porCodigo)
      std::stable_sort(lista.begin(), lista.end(),
                       [&](std::size_t a, std::size_t b) { return debitos_[a].receita < debitos_[b].receita; });
    for (auto i : lista) achados_.push_back(NoDebito(i, codigo));
  }

  void periodicidades() {
    std::unordered_map<std::string, std::set<std::string>> porCodigo;
    // Collects the distinct periodicities of each code that must have only one.
    for (const auto& d : debitos_)
      if (PeriodicidadeUnica(d)) porCodigo[d.receita].insert(d.periodicidade);
    // porCodigo is indexed only after PeriodicidadeUnica passes, so the key already exists. A code
    // seen with "M" and "A" holds two entries, and every debit of it is flagged.
    cada("001440", [&](const DebitoComparado& d) { return PeriodicidadeUnica(d) && porCodigo[d.receita].size() > 1; });
  }

  void cprb() {
    // Simples optants skip the CPRB rules entirely.
    if (sn_) return;
    const auto& ano = periodo_.ano;
    // The flag covers all of 2014 and months 01 to 11 of 2015. From 12/2015 on, a non-optant's
    // CPRB debit is flagged.
    const bool antesDaOpcao = ano == "2014" || (ano == "2015" && periodo_.mes != "12");
    if (!cprb_ && !antesDaOpcao) cada("001411", Cprb);
    // A CPRB optant with no CPRB debit gets 001410 in January and 001412 in any other month.
    if (cprb_ && nenhum(Cprb)) daDeclaracao(periodo_.mes != "01" ? "001412" : "001410");
  }

  // Group 10: the unified payment of the special regime and the separate
  // codes of the same taxes, for one month and one incorporation.
  void incorporacoesRet() {
    struct Incorporacao {
      bool com409501 = false, com106801 = false, comSeparado03 = false;
      std::optional<std::size_t> primeiro106802;
    };
    std::unordered_map<std::string, Incorporacao> incorporacoes;
    // The pointers into the unordered_map stay valid while it grows, because rehashing keeps
    // element addresses. The flags are read only after this loop has filled them.
    std::vector<std::pair<std::size_t, Incorporacao*>> lista;
    for (std::size_t i = 0; i < debitos_.size(); ++i) {
      const auto& d = debitos_[i];
      if (d.grupo != "10" || !Em(d.raiz(), {"4095", "4112", "4138", "4153", "4166", "1068"})) continue;
      // There is one entry per month and incorporation CNPJ.
      auto& inc = incorporacoes[d.mes + '\x1f' + incorporacao(d)];
      inc.com409501 = inc.com409501 || d.receita == "409501";
      inc.com106801 = inc.com106801 || d.receita == "106801";
      inc.comSeparado03 = inc.comSeparado03 || CodigoRetSeparado(d.receita, "03");
      // Only the first 106802 of an incorporation is kept, so 002758 falls on that debit alone.
      if (d.receita == "106802" && !inc.primeiro106802) inc.primeiro106802 = i;
      lista.emplace_back(i, &inc);
    }
    // Each rule walks the whole list, so findings come grouped by rule and, within a rule, in list
    // order.
    const auto registra = [&](const char* codigo, auto regra) {
      for (const auto& [i, inc] : lista)
        if (regra(debitos_[i], *inc, i)) achados_.push_back(NoDebito(i, codigo, {debitos_[i].receita}));
    };
    registra("002756", [](const DebitoComparado& d, const Incorporacao& inc, std::size_t) {
      return inc.com409501 && CodigoRetSeparado(d.receita, "01");
    });
    registra("002757", [](const DebitoComparado& d, const Incorporacao& inc, std::size_t) {
      return (d.receita == "409501" && inc.com106801) || (d.receita == "106801" && inc.com409501);
    });
    registra("002755", [](const DebitoComparado& d, const Incorporacao& inc, std::size_t) {
      return inc.com106801 && CodigoRetSeparado(d.receita, "02");
    });
    registra("002758", [](const DebitoComparado&, const Incorporacao& inc, std::size_t i) {
      return inc.comSeparado03 && inc.primeiro106802 == i;
    });
  }

  // The incorporated company's CNPJ; six characters follow the declarant's root.
  std::string incorporacao(const DebitoComparado& d) const {
    // A six-character value is appended to the declarant's eight-character root. Any other length
    // is used as given.
    return Comprimento(d.incorporacao) == 6 ? raizDeclarante_ + d.incorporacao : d.incorporacao;
  }

  std::vector<DebitoComparado> debitos_;
  PeriodoDeclaracao periodo_;
  std::string raizDeclarante_;
  std::string qualificacao_;
  bool sn_, cprb_, inativa_, scp_;
  std::vector<AchadoCruzado> achados_;
};

}  // namespace

std::vector<AchadoCruzado> RegrasCruzadasMes(const std::vector<DebitoVerificado>& debitosMes,
                                             const DeclaracaoCorrente& declaracao) {
  // A fresh object is built for each call, so its findings are moved out only once.
  return CruzadasMes(debitosMes, declaracao).verifica();
}

std::vector<AchadoCruzado> DuplicadosTrimestre(const std::vector<DebitoVerificado>& debitosTrimestre) {
  // Only the duplicate and CSLL pair rules apply to the quarter, each under its own codes.
  const auto debitos = Compara(debitosTrimestre);
  std::vector<AchadoCruzado> achados;
  Duplicados(debitos, "01", "001980", achados);
  Duplicados(debitos, "05", "002000", achados);
  Csll2372Juntos(debitos, "001990", achados);
  return achados;
}

}  // namespace korv
