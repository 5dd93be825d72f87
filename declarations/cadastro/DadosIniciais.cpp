/*
 * Drives the "Dados Iniciais" screen of the current declaration. carrega reads the DECLARACAO row
 * into the edited values v_ and the stored copy armazenado_, loads six option lists, and applies
 * the regra* rules that set the enabled fields and offered options. Each change through marca,
 * escolhe, or edita then sai updates v_, reapplies the dependent rules and ends in conclui.
 * conclui applies travas2025, copies v_ into the current declaration and, unless carregando_ is
 * set, writes the row. Messages stay off from carrega until exibida or destruction.
 */
#include "declarations/cadastro/DadosIniciais.h"

#include <algorithm>
#include <utility>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/base/texto/FiltraTecla.h"
#include "core/base/texto/Mascaras.h"
#include "declarations/cadastro/DebitosDoMes.h"
#include "declarations/cadastro/JanelasAno.h"
#include "core/consultas/Consultas.h"
#include "core/criticas/CriticasTela.h"
#include "core/validadores/Documentos.h"

namespace korv {

namespace {

// The text returned for fields that have none.
const std::string kVazio;

// Builds code and name pairs, both trimmed.
std::vector<OpcaoLista> Lista(const Database& db, const char* tabela, const char* valor, const char* nome) {
  std::vector<OpcaoLista> out;
  for (const auto& r : CarregaLista(db, tabela)) out.push_back({r.trimmed(valor), r.trimmed(nome)});
  return out;
}

// Reads a fixed-width run of digits. Text shorter than inicio + tamanho gives 0, so an empty mofg_
// gives year and month 0.
int Numero(const std::string& texto, std::size_t inicio, std::size_t tamanho) {
  return texto.size() >= inicio + tamanho ? DigitsValue(std::string_view(texto).substr(inicio, tamanho)) : 0;
}

bool Digito(int codigo) { return codigo >= '0' && codigo <= '9'; }

}  // namespace

DadosIniciais::DadosIniciais(Database& db, Mensagens& mensagens, EstadoPrograma& estado)
    : db_(db), mensagens_(mensagens), estado_(estado) {
  carrega();
}

DadosIniciais::~DadosIniciais() {
  // Turns messages back on if the screen is destroyed before it is shown.
  if (carregando_) mensagens_.setPermiteMensagem(true);
}

void DadosIniciais::exibida() {
  carregando_ = false;
  mensagens_.setPermiteMensagem(true);
}

bool DadosIniciais::EhLista(Campo campo) {
  return campo == Qualificacao || campo == FormaTributacao || campo == Situacao || campo == OpcaoMp ||
         campo == Variacoes || campo == Regime;
}

void DadosIniciais::carrega() {
  mensagens_.setPermiteMensagem(false);
  id_ = estado_.correntes.declaracao.id;
  // Taken from the current declaration, then replaced by the stored row's value when the row
  // exists.
  mofg_ = estado_.correntes.declaracao.mofg;
  const auto linhas = ListaPorDeclaracao(db_, "DECLARACAO", id_);
  if (!linhas.empty()) {
    const Row& r = linhas.front();
    mofg_ = r.trimmed("In_mofg");
    fim_ = r.trimmed("Da_Periodo_Final");
    v_.dia = r.trimmed("Da_Periodo_Inicial");
    v_.retificadora = r.flag("In_Retificadora");
    v_.recibo = r.trimmed("Nu_Retificada");
    v_.qualificacao = r.trimmed("In_Qualificacao");
    v_.forma = r.trimmed("In_Forma_Tributacao");
    v_.balanco = r.flag("In_Balanco_Suspensao");
    v_.simples = r.flag("In_Optante_SN");
    v_.cprb = r.flag("In_PJ_Optante_CPRB");
    v_.inativa = r.flag("In_PJ_Inativa");
    v_.scp = r.flag("In_PJ_SCP");
    v_.situacao = r.trimmed("In_Situacao_PJ_Mes_Decla");
    v_.opcao = r.trimmed("In_Opcao_MP");
    v_.variacoes = r.trimmed("In_Variacoes_Monetarias");
    v_.regime = r.trimmed("In_Regime_Apuracao_PisPasep_Cofins");
    v_.inativaInicioAno = r.flag("In_Inativa_Inicio_Ano");
    nomeSituacao_ = SituacaoEspecial(db_, r.trimmed("In_Situacao_Especial"), EscolhaSituacao::Tela);
  }
  if (nomeSituacao_.empty()) nomeSituacao_ = "Normal";
  ano_ = Numero(mofg_, 0, 4);
  mes_ = Numero(mofg_, 4, 2);
  // armazenado_ is the reference for detecting edits. The *Aceita_ values remember the last
  // accepted choices, so warnings repeat only on a real change.
  armazenado_ = v_;
  situacaoAceita_ = v_.situacao;
  variacoesAceita_ = v_.variacoes;
  opcaoAceita_ = v_.opcao;

  // Every field starts enabled, and the receipt number only for a rectifying declaration; the
  // rules then narrow this.
  habilitado_.fill(true);
  habilitado_[NumeroRecibo] = v_.retificadora;
  todas_[Qualificacao] = Lista(db_, "CB_QUALIFICACAO", "In_Qualificacao", "No_Qualificacao");
  todas_[FormaTributacao] = Lista(db_, "CB_FORMA_TRIBUTACAO", "In_Tributacao", "No_Tributacao");
  todas_[Situacao] = Lista(db_, "CB_SITUACAO_PJ_MES_DECLA", "In_Situacao_PJ_Mes_Decla", "No_Situacao_PJ_Mes_Decla");
  todas_[OpcaoMp] = Lista(db_, "CB_OPCAO_MP", "In_Opcao", "No_Opcao");
  todas_[Variacoes] = Lista(db_, "CB_VARIACOES_MONETARIAS", "In_Variacoes", "No_Variacoes");
  todas_[Regime] = Lista(db_, "CB_REGIME_APURACAO_PISPASEP_COFINS", "In_Tipo", "No_Tipo");
  // The offered options start as the full lists for the rules to narrow.
  oferecidas_ = todas_;

  regraInativa();
  regraSimples();
  // regraInativa and regraSimples run before the current declaration is reloaded from the row; the
  // other rules run after.
  if (!linhas.empty()) estado_.correntes.declaracao.carrega(linhas.front());
  regraQualificacao();
  regraScp();
  regraCprb();
  regraSituacao();
  regraOpcao();
  regraVariacoes();
  regraForma();
  regraBalanco();
  regraRegime();
  conclui();
}

const std::string& DadosIniciais::texto(Campo campo) const {
  switch (campo) {
    case DiaInicial: return v_.dia;
    case NumeroRecibo: return v_.recibo;
    case Qualificacao: return v_.qualificacao;
    case FormaTributacao: return v_.forma;
    case Situacao: return v_.situacao;
    case OpcaoMp: return v_.opcao;
    case Variacoes: return v_.variacoes;
    case Regime: return v_.regime;
    default: return kVazio;
  }
}

bool DadosIniciais::marcado(Campo campo) const {
  switch (campo) {
    case Retificadora: return v_.retificadora;
    case BalancoSuspensao: return v_.balanco;
    case OptanteSimples: return v_.simples;
    case OptanteCprb: return v_.cprb;
    case Inativa: return v_.inativa;
    case Scp: return v_.scp;
    default: return false;
  }
}

std::string DadosIniciais::mesAno() const {
  // Builds "/MM/YYYY" from mofg_. The min keeps substr in range on short text.
  return "/" + mofg_.substr(std::min<std::size_t>(4, mofg_.size())) + "/" + mofg_.substr(0, 4);
}

std::string DadosIniciais::fimPeriodo() const { return ApplyMask(fim_, kMaskDayMonth) + "/" + mofg_.substr(0, 4); }

std::optional<DadosIniciais::Campo> DadosIniciais::tomaFocoPedido() {
  // The pending focus is cleared even when it is then discarded.
  auto foco = std::exchange(foco_, std::nullopt);
  // A command of the menus took the focus: it is not forced back.
  if (mensagens_.modoInteracao() == ModoInteracao::Menu) return std::nullopt;
  return foco;
}

int DadosIniciais::filtra(Campo campo, int codigo) const {
  if (campo == DiaInicial) return FiltraTecla(codigo, "1", false, false);
  // Only digits and code 8, the ASCII backspace, pass; every other key becomes 0.
  if (campo == NumeroRecibo) return Digito(codigo) || codigo == 8 ? codigo : 0;
  return 0;
}

void DadosIniciais::edita(Campo campo, const std::string& texto) {
  if (campo == DiaInicial) v_.dia = Trecho(texto, 0, Comprimento(campo));
  if (campo == NumeroRecibo) {
    std::string digitos;
    // Non-digits are dropped, then the text is cut to the field length.
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(digitos), [](char c) { return Digito(c); });
    v_.recibo = digitos.substr(0, Comprimento(campo));
  }
}

int DadosIniciais::avisa(const char* codigo, int estiloCaixa, bool comTitulo) {
  // Silent while loading and returns 0, which saiDia accepts like OK.
  if (carregando_) return 0;
  mensagens_.setPermiteMensagem(true);
  return mensagens_.MostraMensagem(codigo, estiloCaixa, comTitulo ? kTitulo : "");
}

bool DadosIniciais::sai(Campo campo) {
  switch (campo) {
    case DiaInicial: return saiDia();
    case NumeroRecibo: return saiRecibo();
    case Qualificacao:
      // Leaving the qualification with a code other than "10", no Simples option and an empty form
      // sets the form to "1" and reapplies the rules that depend on it.
      if (v_.qualificacao != "10" && !v_.simples && v_.forma.empty()) {
        v_.forma = "1";
        regraBalanco();
        regraRegime();
        conclui();
      }
      return true;
    default: return true;
  }
}

// Checks 1 and 2 of the start day; a failure puts the stored day back.
bool DadosIniciais::confereDia() {
  mensagens_.setPermiteMensagem(true);
  CampoEmEdicao dia{v_.dia, armazenado_.dia};
  // CriticaDiaInicial returning true means a failure; dia.valor then holds the value to put back.
  if (CriticaDiaInicial(mensagens_, dia, mofg_)) {
    v_.dia = dia.valor;
    foco_ = DiaInicial;
    return false;
  }
  // mofg_ is year then month. The end is built as the masked end day and month plus "/year"
  // (substr(3) of "/MM/YYYY"), and the start as the day plus "/MM/YYYY".
  const std::string mesAnoBarras = "/" + mofg_.substr(4, 2) + "/" + mofg_.substr(0, 4);
  CampoEmEdicao fim{ApplyMask(fim_, kMaskDayMonth) + mesAnoBarras.substr(3), {}};
  if (CriticaFimAntesDoInicio(mensagens_, fim, v_.dia + mesAnoBarras)) {
    // After the second failure the day becomes the stored one, or "01" when none is stored.
    v_.dia = armazenado_.dia.empty() ? "01" : armazenado_.dia;
    foco_ = DiaInicial;
    return false;
  }
  return true;
}

bool DadosIniciais::saiDia() {
  if (!habilitado_[DiaInicial]) return true;
  const bool aceito = confereDia();
  // An accepted day other than "01" that differs from the stored one shows 000860. Any answer
  // other than OK, or 0 while silent, restores the stored day.
  if (aceito && v_.dia != "01" && v_.dia != armazenado_.dia) {
    const int resposta = avisa("000860", estilo::kInformation);
    if (resposta != 0 && resposta != resposta::kOk) v_.dia = armazenado_.dia;
  }
  // Every exit from the day clears the start-of-year flag and reapplies the situation rules, even
  // when the check failed.
  v_.inativaInicioAno = false;
  regraSituacaoEVariacoes();
  conclui();
  return aceito;
}

bool DadosIniciais::confereRecibo() {
  // An empty receipt is accepted.
  if (v_.recibo.empty() || ValidaNumeroRecibo(v_.recibo)) return true;
  v_.recibo.clear();
  avisa("000191", estilo::kCritical);
  foco_ = NumeroRecibo;
  return false;
}

bool DadosIniciais::saiRecibo() {
  if (!confereRecibo()) return false;
  conclui();
  return true;
}

void DadosIniciais::marca(Campo campo, bool valor) {
  // Disabled fields and unchanged values do nothing.
  if (!habilitado_[campo] || valor == marcado(campo)) return;
  switch (campo) {
    case Retificadora:
      v_.retificadora = valor;
      // The receipt field follows the flag; unmarking it clears the number.
      habilitado_[NumeroRecibo] = valor;
      if (valor) {
        avisa("000870", estilo::kInformation);
        foco_ = NumeroRecibo;
      } else {
        v_.recibo.clear();
      }
      break;
    case OptanteSimples: return marcaSimples(valor);
    case Inativa: return marcaInativa(valor);
    case OptanteCprb:
      v_.cprb = valor;
      if (valor && !v_.simples) avisa("000961", estilo::kInformation);
      break;
    case Scp:
      v_.scp = valor;
      if (valor) avisa("000940", estilo::kInformation);
      break;
    case BalancoSuspensao:
      v_.balanco = valor;
      // Marking balanço suspensão adds DesmarcaBalanco to the write.
      return conclui(valor ? Extra::DesmarcaBalanco : Extra::Nenhum);
    default: return;
  }
  conclui();
}

void DadosIniciais::marcaSimples(bool valor) {
  v_.simples = valor;
  if (valor) avisa("000960", estilo::kInformation);
  regraQualificacao();
  regraForma();
  regraScp();
  regraCprb();
  // Unmarking Simples also clears CPRB after its rule has run.
  if (!valor) v_.cprb = false;
  regraSituacao();
  regraVariacoes();
  regraBalanco();
  regraRegime();
  conclui();
}

void DadosIniciais::marcaInativa(bool valor) {
  v_.inativa = valor;
  regraSimples();
  regraQualificacao();
  regraForma();
  regraScp();
  regraCprb();
  regraSituacao();
  regraVariacoes();
  regraBalanco();
  regraRegime();
  // Only marking inativa after loading deletes the month's debits in the same write, then shows
  // 000970.
  if (!valor || carregando_) return conclui();
  conclui(Extra::ExcluiDebitos);
  avisa("000970", estilo::kInformation);
}

void DadosIniciais::escolhe(Campo campo, const std::string& codigo) {
  // Ignores fields that are not lists, disabled fields and a choice of the current code.
  if (!EhLista(campo) || !habilitado_[campo] || codigo == texto(campo)) return;
  switch (campo) {
    case Qualificacao:
      v_.qualificacao = codigo;
      regraForma();
      regraBalanco();
      if (codigo == "12") {
        avisa("000865", estilo::kInformation);
        foco_ = Qualificacao;
      }
      regraCprb();
      regraScp();
      regraSituacao();
      regraVariacoes();
      regraRegime();
      break;
    case FormaTributacao:
      // An empty form is stored as "9".
      v_.forma = codigo.empty() ? "9" : codigo;
      regraBalanco();
      regraSituacaoEVariacoes();
      regraRegime();
      break;
    case Situacao: return escolheSituacao(codigo);
    case OpcaoMp: return escolheOpcao(codigo);
    case Variacoes: return escolheVariacoes(codigo);
    default: v_.regime = codigo; break;
  }
  conclui();
}

void DadosIniciais::escolheSituacao(const std::string& codigo) {
  v_.situacao = codigo;
  if (diaEfetivo() == "01" && codigo == "1") avisa("000866", estilo::kInformation);
  if (diaEfetivo() != "01" && codigo == "4") avisa("000868", estilo::kInformation);
  // The MP option is reworked only when the situation differs from the last accepted one. A
  // situation of "0" in the year and months tested here locks the option at "0".
  if (codigo != situacaoAceita_) {
    if (codigo != "0") {
      // When JanelaOpcaoMp allows the option, the full list is offered and an empty choice becomes
      // "0"; otherwise the option is forced to "0".
      habilitado_[OpcaoMp] = JanelaOpcaoMp(ano_, mes_, codigo);
      if (habilitado_[OpcaoMp]) {
        ofereceTodas(OpcaoMp);
        if (v_.opcao.empty()) v_.opcao = "0";
      } else {
        v_.opcao = "0";
      }
    } else if (ano_ == 2014 && mes_ >= 9 && mes_ <= 11) {
      v_.opcao = "0";
      habilitado_[OpcaoMp] = false;
    }
  }
  regraVariacoes();
  situacaoAceita_ = codigo;
  conclui();
}

void DadosIniciais::escolheOpcao(const std::string& codigo) {
  v_.opcao = codigo;
  const bool irretratavel = codigo == "1" || codigo == "2" || codigo == "3";
  // Codes "1" to "3" warn only when they differ from the last accepted one. Month 8 and month 12
  // each have their own text.
  if (irretratavel && codigo != opcaoAceita_) {
    if (mes_ == 8) avisa("001032", estilo::kInformation);
    if (mes_ == 12) avisa("001031", estilo::kInformation);
    opcaoAceita_ = codigo;
  }
  conclui();
}

void DadosIniciais::escolheVariacoes(const std::string& codigo) {
  v_.variacoes = codigo;
  if (codigo != variacoesAceita_) {
    if (codigo == "2") avisa("001029", estilo::kInformation);
    if (codigo == "3") avisa("001030", estilo::kInformation);
    variacoesAceita_ = codigo;
    // The focus moves to Regime only when the choice changed.
    foco_ = Regime;
  }
  conclui();
}

bool DadosIniciais::grava() {
  // Refuses while loading. The day checks run only when the day field is enabled.
  if (carregando_) return false;
  if (habilitado_[DiaInicial]) {
    if (!confereDia()) return false;
    if (v_.dia != armazenado_.dia) {
      v_.inativaInicioAno = false;
      regraSituacaoEVariacoes();
    }
  }
  // The receipt is checked only for a rectifying declaration.
  if (v_.retificadora && !confereRecibo()) return false;
  conclui();
  return true;
}

void DadosIniciais::fecha() {
  // Closing writes only when the day or receipt differs from the stored value, since those two are
  // edited as text.
  if (!carregando_ && (v_.dia != armazenado_.dia || v_.recibo != armazenado_.recibo)) grava();
  const auto linhas = ListaPorDeclaracao(db_, "DECLARACAO", id_);
  if (!linhas.empty()) estado_.correntes.declaracao.carrega(linhas.front());
}

void DadosIniciais::conclui(Extra extra) {
  // travas2025 runs first, so the current declaration receives the locked values.
  travas2025();
  atualizaCorrente();
  if (!carregando_) escreve(extra);
}

void DadosIniciais::atualizaCorrente() {
  auto& d = estado_.correntes.declaracao;
  // The start period is the effective day followed by the month from mofg_.
  d.periodoInicial = diaEfetivo() + mofg_.substr(std::min<std::size_t>(4, mofg_.size()), 2);
  d.retificadora = v_.retificadora;
  d.qualificacao = v_.qualificacao;
  d.formaTributacao = v_.forma;
  d.balancoSuspensao = v_.balanco;
  d.pjScp = v_.scp;
  d.inativaInicioAno = v_.inativaInicioAno;
  d.variacoesMonetarias = v_.variacoes;
  d.regimePisCofins = v_.regime;
  d.situacaoPjMes = v_.situacao;
  d.opcaoMp = v_.opcao;
  d.optanteSimples = v_.simples;
  d.inativaNoMes = v_.inativa;
  d.optanteCprb = v_.cprb;
}

void DadosIniciais::escreve(Extra extra) {
  // One UPDATE writes every field, together with the optional extra action, in one transaction.
  // armazenado_ takes the new values only after the commit.
  Transaction transacao(db_);
  db_.execute(
      "UPDATE DECLARACAO SET Da_Periodo_Inicial = ?, In_Retificadora = ?, Nu_Retificada = ?, In_Qualificacao = ?, "
      "In_Forma_Tributacao = ?, In_Balanco_Suspensao = ?, In_PJ_SCP = ?, In_Inativa_Inicio_Ano = ?, "
      "In_Variacoes_Monetarias = ?, In_Regime_Apuracao_PisPasep_Cofins = ?, In_Situacao_PJ_Mes_Decla = ?, "
      "In_Opcao_MP = ?, In_Optante_SN = ?, In_PJ_Inativa = ?, In_PJ_Optante_CPRB = ? WHERE Id_Declaracao = ?",
      {v_.dia, v_.retificadora, v_.recibo, v_.qualificacao, v_.forma, v_.balanco, v_.scp, v_.inativaInicioAno,
       v_.variacoes, v_.regime, v_.situacao, v_.opcao, v_.simples, v_.inativa, v_.cprb, id_});
  if (extra == Extra::ExcluiDebitos) ExcluiDebitosDoMes(db_, id_);
  if (extra == Extra::DesmarcaBalanco) DesmarcaBalancoReducao(db_, id_);
  transacao.commit();
  armazenado_ = v_;
  // The debit counters are refreshed after the commit when the month's debits were deleted.
  if (extra == Extra::ExcluiDebitos) AtualizaContadores(estado_, db_);
}

}  // namespace korv
