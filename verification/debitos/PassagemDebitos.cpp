/*
 * Runs one debit pass. It reads the declaration's debits of one type, records the pass-wide
 * findings, then walks the debits in order through their rules. Alongside the walk it steps a set
 * of row readers: payments, compensations, suspensions and plans, plus deductions in the month
 * pass or quotas and their credits in the quarter pass. All readers share one position map, and
 * all findings go through one shared context that is reloaded before each group of rules. The
 * first stop code ends the walk.
 */
#include "verification/debitos/PassagemDebitos.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "core/base/Utf8.h"
#include "core/regras/RegrasCompensacao.h"
#include "core/regras/RegrasDarf.h"
#include "core/regras/RegrasDeducao.h"
#include "core/regras/RegrasPagamento.h"
#include "core/regras/RegrasSuspensao.h"
#include "debits/TiposCredito.h"
#include "verification/debitos/LinhasEmOrdem.h"
#include "verification/debitos/RegrasDebitoMes.h"
#include "verification/debitos/RegrasDebitoTrimestre.h"
#include "verification/debitos/RegrasParcelamento.h"
#include "verification/debitos/RegrasSaldoDebito.h"
#include "verification/debitos/RegrasSaldoQuotas.h"
#include "verification/debitos/RegrasValorDebito.h"

namespace korv {

namespace {

// A missing parameter reads as "", so findings with fewer than two parameters still record.
std::string Parametro(const Achado& a, std::size_t i) { return i < a.parametros.size() ? a.parametros[i] : ""; }

// The finding's identification replaces the context's only for this one record. Afterwards the
// debit's own identification is put back and the credit description cleared, so the next finding
// starts from the debit's context.
void Registra(RegistroPendencias& registro, std::string_view ficha, const Achado& achado,
              const std::optional<std::string>& identificacao = {}) {
  auto& contexto = registro.contexto();
  contexto.ficha = std::string(ficha);
  contexto.credito = achado.descricaoCredito;
  const std::string propria = contexto.identificacao;
  if (identificacao) contexto.identificacao = *identificacao;
  registro.registra(achado.codigo, kFormatoFicha, Parametro(achado, 0), Parametro(achado, 1));
  contexto.identificacao = propria;
  contexto.credito.clear();
}

void Registra(RegistroPendencias& registro, const AchadosDebito& achados) {
  for (const auto& a : achados) Registra(registro, a.ficha, a.achado, a.identificacao);
}

// Starts from an empty context each time, so quota and period set by earlier steps do not carry
// over. With no debit the group is kSemGrupo; a debit whose group or revenue code is blank leaves
// only the area set.
void CarregaContexto(ContextoVerificacao& contexto, std::string_view area, const DebitoVerificado* debito) {
  contexto = ContextoVerificacao{};
  contexto.area = std::string(area);
  if (!debito) {
    contexto.grupo = kSemGrupo;
    return;
  }
  const auto& c = debito->campos;
  if (!Trim(c.grupo).empty() && !Trim(c.receita).empty())
    contexto.carregaDebito(c.grupo, c.receita, c.noPa, c.cnpjEstabelecimento, c.cnpjIncorporacao);
}

bool FimDeTrimestre(std::string_view mes) { return mes == "03" || mes == "06" || mes == "09" || mes == "12"; }

std::string Ficha(bool mes, const char* fichaMes, const char* fichaTrimestre) {
  return mes ? fichaMes : fichaTrimestre;
}

class Passagem {
 public:
  Passagem(AmbienteVerificacao& ambiente, std::string_view tipo)
      : ambiente_(ambiente),
        registro_(ambiente.registro),
        tipo_(tipo),
        mes_(tipo == "1"),
        area_(mes_ ? kAreaDebitosMes : kAreaTrimestreAnterior) {}

  // Nothing is recorded for a type with no debits. Otherwise 001965 on form 10 is recorded first,
  // in both month and quarter passes.
  ResultadoPassagem executa() {
    ResultadoPassagem resultado;
    LeDebitos(resultado.debitos);
    const auto& debitos = resultado.debitos;
    if (debitos.empty()) return resultado;

    GravaSemDebito("10", "001965");
    // Every debit's Va_Debito is summed and checked against the amount limit. Leaving the limit
    // records 990005, but the pass goes on.
    MoneyTotal soma;
    for (const auto& d : debitos) soma.add(d.totais.debito);
    if (!soma.withinLimit()) GravaSemDebito("10", "990005");

    AbreCreditos();
    std::string parada;
    // Debits are checked until one returns a stop code. With four debits, avanca sees 0, 0.25, 0.5
    // and 0.75; a stop at the second debit leaves the last two unchecked.
    for (std::size_t i = 0; i < debitos.size() && parada.empty(); ++i) {
      ambiente_.avanca(static_cast<double>(i) / static_cast<double>(debitos.size()));
      parada = verifica(i, debitos[i]);
    }
    if (!parada.empty()) {
      // The stop code goes to form 10 in a month pass and to form 20 in a quarter pass.
      GravaSemDebito(Ficha(mes_, "10", "20"), parada);
      resultado.parada = true;
    }
    const auto& declaracao = ambiente_.declaracao;
    // Recorded for a quarter pass whose initial period does not begin with "01", even after a
    // stop.
    if (!mes_ && declaracao.periodoInicial.substr(0, 2) != "01") GravaSemDebito("20", "002610");
    return resultado;
  }

 private:
  // Sorted by kOrdemDebitos, the same order the row readers use, so debit positions rise together
  // with the readers' rows. posicoes_ maps each Id_Debito to its position.
  void LeDebitos(std::vector<DebitoVerificado>& debitos) {
    registro_.db().each(
        "SELECT d.* FROM DEBITO d WHERE d.Id_Declaracao = ? AND d.In_Tipo = ? ORDER BY " + std::string(kOrdemDebitos),
        {registro_.idDeclaracao(), tipo_}, [&](const Row& r) { debitos.push_back(DebitoVerificado::Le(r)); });
    for (std::size_t i = 0; i < debitos.size(); ++i) posicoes_.emplace(debitos[i].campos.id, i);
  }

  std::unique_ptr<LinhasEmOrdem> Linhas(const char* tabela, LinhasEmOrdem::Dono dono, const char* ordem) {
    return std::make_unique<LinhasEmOrdem>(registro_.db(), registro_.idDeclaracao(), tipo_, tabela, dono, ordem,
                                           posicoes_);
  }

  // Each reader opens its statement at once. Deductions are read only in month passes; quotas and
  // their payments and compensations only in quarter passes. The readers a pass does not open stay
  // null.
  void AbreCreditos() {
    using D = LinhasEmOrdem::Dono;
    const auto& pagamento = Descricao(TipoCredito::PagamentoDarf);
    const auto& comDarf = Descricao(TipoCredito::CompensacaoComDarf);
    const auto& semDarf = Descricao(TipoCredito::CompensacaoSemDarf);
    const auto& suspensao = Descricao(TipoCredito::Suspensao);
    const auto& parcelamento = Descricao(TipoCredito::Parcelamento);
    const auto& deducao = Descricao(TipoCredito::DeducaoDarf);
    pagamentos_ = Linhas(pagamento.tabelaDebito, D::Debito, pagamento.ordem);
    compensacoesComDarf_ = Linhas(comDarf.tabelaDebito, D::Debito, comDarf.ordem);
    compensacoesSemDarf_ = Linhas(semDarf.tabelaDebito, D::Debito, semDarf.ordem);
    suspensoes_ = Linhas(suspensao.tabelaDebito, D::Debito, suspensao.ordem);
    parcelamentos_ = Linhas(parcelamento.tabelaDebito, D::Debito, parcelamento.ordem);
    if (mes_) {
      deducoes_ = Linhas(deducao.tabelaDebito, D::Debito, deducao.ordem);
      return;
    }
    // QUOTA rows belong to a debit and come in Id_Quota order, the order the quota-owned tables
    // also use after the debit keys.
    quotas_ = Linhas("QUOTA", D::Debito, "Id_Quota, In_Grupo_Tributo");
    pagamentosQuota_ = Linhas(pagamento.tabelaQuota, D::Quota, pagamento.ordem);
    compensacoesComDarfQuota_ = Linhas(comDarf.tabelaQuota, D::Quota, comDarf.ordem);
    compensacoesSemDarfQuota_ = Linhas(semDarf.tabelaQuota, D::Quota, semDarf.ordem);
  }

  // The stop code, empty when the pass goes on.
  std::string verifica(std::size_t posicao, const DebitoVerificado& debito) {
    // A NULL group stops the pass before any context is loaded or any rule runs.
    if (debito.grupoNulo) return "990503";
    CarregaContexto(registro_.contexto(), area_, &debito);
    // Reset for each debit. Any credit row visited below, quota rows included, or a filled plan
    // sets it, and the quota balance rule reads it.
    temCredito_ = false;
    const auto& declaracao = ambiente_.declaracao;
    const auto& refs = ambiente_.referencias;

    if (mes_) {
      const auto dados = RegrasDebitoMes(debito, declaracao, refs, ambiente_.tabelas);
      Registra(registro_, dados.achados);
      if (!dados.parada.empty()) return dados.parada;
    } else {
      // In a quarter pass, only a declaration without special situation must end in a quarter's
      // last month.
      if (declaracao.situacaoEspecial == "0" && !FimDeTrimestre(declaracao.mes())) return "990035";
      Registra(registro_, RegrasDebitoTrimestre(debito, declaracao));
    }
    Registra(registro_, RegrasValorDebito(debito));

    const PosicaoDono dono{posicao, 0};
    // The readers are visited in this fixed order for each debit, and each one skips the rows of
    // debits it is not asked for.
    pagamentos_->visita(dono, [&](const Row& r) { Pagamento(Ficha(mes_, "11", "21"), r, debito, {}); });
    Compensacoes(*compensacoesComDarf_, *compensacoesSemDarf_, dono, Ficha(mes_, "12", "22"), debito);
    if (mes_) deducoes_->visita(dono, [&](const Row& r) { Deducao(r, debito); });
    suspensoes_->visita(dono, [&](const Row& r) { Suspensao(r, debito); });
    std::vector<QuotaVerificada> quotas;
    if (!mes_) quotas = Quotas(posicao, debito);

    std::optional<ParcelamentoVerificado> parcelamento;
    // Only the first plan row of the debit is kept; any later ones are read past.
    parcelamentos_->visita(dono, [&](const Row& r) {
      if (!parcelamento) parcelamento = ParcelamentoVerificado::Le(r);
    });
    if (parcelamento && parcelamento->preenchido()) temCredito_ = true;
    // Debits of group "10" skip the instalment rules.
    if (Trim(debito.campos.grupo) != "10") {
      CarregaContexto(registro_.contexto(), area_, &debito);
      Registra(registro_, RegrasParcelamento(debito, parcelamento, declaracao));
    }
    // The context is loaded again because the quota walk set quota and period in it.
    CarregaContexto(registro_.contexto(), area_, &debito);
    if (mes_) Registra(registro_, RegrasSaldoDebito(debito, ambiente_.mesAposProximoTrimestre));
    else Registra(registro_, SaldoEmQuotas(debito, quotas, temCredito_));
    return {};
  }

  // Every payment row counts as a credit, even when it yields no finding. escopo tells the payment
  // rule whether the row belongs to a quota.
  void Pagamento(const std::string& ficha, const Row& r, const DebitoVerificado& debito, EscopoPagamento escopo) {
    temCredito_ = true;
    const auto linha = LinhaDarf::Le(ColunasLinha(r), "Va_Pago_Debito");
    for (const auto& a : CriticaPagamentoDarf(ambiente_.referencias, linha, debito.campos, ambiente_.declaracao, escopo))
      Registra(registro_, ficha, a);
  }

  // Rows with DARF are handed over before rows without. When haCompensacao is given, it reports
  // whether either table had a row for this owner.
  void Compensacoes(LinhasEmOrdem& comDarf, LinhasEmOrdem& semDarf, PosicaoDono dono, const std::string& ficha,
                    const DebitoVerificado& debito, bool* haCompensacao = nullptr) {
    const auto examina = [&](const Row& r) {
      temCredito_ = true;
      if (haCompensacao) *haCompensacao = true;
      for (const auto& a : CriticaCompensacaoPIM(ambiente_.referencias, LinhaCompensacao::Le(r), debito.campos,
                                                 ambiente_.declaracao))
        Registra(registro_, ficha, a);
    };
    comDarf.visita(dono, examina);
    semDarf.visita(dono, examina);
  }

  // Reuses the DARF line reader with Va_Deducao_Debito as the amount and records on form 16.
  void Deducao(const Row& r, const DebitoVerificado& debito) {
    temCredito_ = true;
    const auto linha = LinhaDarf::Le(ColunasLinha(r), "Va_Deducao_Debito");
    for (const auto& a : CriticaDeducaoDarf(linha, debito.campos)) Registra(registro_, "16", a);
  }

  void Suspensao(const Row& r, const DebitoVerificado& debito) {
    temCredito_ = true;
    const auto linha = LinhaSuspensao::Le(ColunasLinha(r));
    for (const auto& a : CriticaSuspensao(ambiente_.referencias, linha, debito.campos, ambiente_.declaracao))
      Registra(registro_, Ficha(mes_, "14", "24"), a);
  }

  // Form "30" and its payments, compensations and balance, quota by quota.
  std::vector<QuotaVerificada> Quotas(std::size_t posicao, const DebitoVerificado& debito) {
    // A debit's quotas are all read before any of their credit rows, so each quota's credits are
    // found by its Id_Quota.
    std::vector<QuotaVerificada> quotas;
    quotas_->visita({posicao, 0}, [&](const Row& r) { quotas.push_back(QuotaVerificada::Le(r)); });
    auto& contexto = registro_.contexto();
    const std::string periodoDebito = Trim(debito.campos.noPa);
    for (const auto& quota : quotas) {
      // A quota with a NULL group records 990503 on form 30 once and ends the quota walk. The
      // returned list still holds every quota read.
      if (quota.grupoNulo) {
        GravaSemDebito("30", "990503");
        break;
      }
      CarregaContexto(contexto, area_, &debito);
      const std::string periodo = PeriodoDaQuota(quota.numero, periodoDebito);
      contexto.quota = quota.numero;
      // Quota "0" records 002590 with its period cut by Trecho to 19. The full period is then set
      // for the quota's other findings.
      if (quota.numero == "0") {
        contexto.periodo = Trecho(periodo, 0, 19);
        Registra(registro_, "30", Achado{"002590", {}, {}});
      }
      contexto.periodo = periodo;
      // Quota-owned readers match both the debit's position and this Id_Quota.
      const PosicaoDono dono{posicao, quota.id};
      pagamentosQuota_->visita(dono, [&](const Row& r) { Pagamento("31", r, debito, {.quota = true}); });
      bool haCompensacao = false;
      Compensacoes(*compensacoesComDarfQuota_, *compensacoesSemDarfQuota_, dono, "32", debito, &haCompensacao);
      Registra(registro_, SaldoDaQuota(debito, quota.numero, haCompensacao));
    }
    return quotas;
  }

  // Records a finding that belongs to no debit: the context is reset to group kSemGrupo and a
  // pending item is written in this pass's area.
  void GravaSemDebito(const std::string& ficha, const std::string& codigo) {
    CarregaContexto(registro_.contexto(), area_, nullptr);
    registro_.GravaPendencia(
        {.area = area_, .ficha = ficha, .codigo = codigo, .grupo = kSemGrupo, .formato = kFormatoFicha});
  }

  AmbienteVerificacao& ambiente_;
  RegistroPendencias& registro_;
  std::string tipo_;
  bool mes_;
  std::string area_;
  bool temCredito_ = false;
  // Declared before the readers, which hold a reference to it, so the readers are destroyed first.
  std::unordered_map<std::int64_t, std::size_t> posicoes_;
  std::unique_ptr<LinhasEmOrdem> pagamentos_, compensacoesComDarf_, compensacoesSemDarf_, suspensoes_,
      parcelamentos_, deducoes_, quotas_, pagamentosQuota_, compensacoesComDarfQuota_, compensacoesSemDarfQuota_;
};

}  // namespace

ResultadoPassagem PassagemDebitos(AmbienteVerificacao& ambiente, std::string_view tipo) {
  return Passagem(ambiente, tipo).executa();
}

void RegistraNoDebito(RegistroPendencias& registro, std::string_view area, const DebitoVerificado* debito,
                      const AchadosDebito& achados) {
  // The context is loaded first so that the findings land on the given debit, or on no debit when
  // it is null.
  CarregaContexto(registro.contexto(), area, debito);
  Registra(registro, achados);
}

}  // namespace korv
