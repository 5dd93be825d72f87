#include "debits/debitos/ListaDebitos.h"

#include <algorithm>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/navegacao/DebitosDoGrupo.h"
#include "core/navegacao/Navegacao.h"
#include "debits/debitos/IdentificacaoDebito.h"
#include "debits/debitos/RegrasDebito.h"
#include "debits/debitos/TextoPeriodo.h"

namespace korv {

namespace {

// While a row is being included the main window stays locked after a box.
constexpr const char* kModoInclusao = "INCLUSAO";
constexpr const char* kModoLista = "GRID";

std::string DoisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool FimDeTrimestre(const std::string& mes) { return mes == "03" || mes == "06" || mes == "09" || mes == "12"; }

}  // namespace

ListaDebitos::ListaDebitos(Database& db, Mensagens& mensagens, EstadoPrograma& estado, std::string grupo,
                           std::string tipo)
    : db_(db),
      mensagens_(mensagens),
      estado_(estado),
      grupo_(DescricaoGrupo(grupo)),
      tipo_(std::move(tipo)),
      trimestreAnterior_(TrimestreAnterior::De(estado.correntes.declaracao.mofg)),
      tabelas_(TabelasPeriodo::Carrega(db)),
      periodo_(tabelas_, ContextoDeclaracao::De(estado.correntes.declaracao), grupo),
      receitas_(ReconstroiWtrib(db, grupo, tipo_)) {
  carregaLinhas();
  if (rows_.empty()) {
    esvaziaCorrente();
    foco_ = Campo::Incluir;
    return;
  }
  const auto id = estado_.correntes.debito.id;
  const auto corrente = std::find_if(linhas_.begin(), linhas_.end(), [id](const Linha& l) { return l.id == id; });
  seleciona(corrente == linhas_.end() ? 0 : static_cast<std::size_t>(corrente - linhas_.begin()));
  foco_ = Campo::Lista;
}

bool ListaDebitos::comIdentificacao() const {
  return !trimestreAnterior() && grupo_.identificacao != IdentificacaoDebito::Nenhuma;
}

std::vector<std::string> ListaDebitos::cabecalhos() const {
  std::vector<std::string> c;
  if (comIdentificacao()) c.push_back(RotuloIdentificacao(grupo_.identificacao));
  for (const char* t : {"Código Receita", "Período Apuração", "Débitos Apurados", "Créditos Vinculados", "Saldo a Pagar"})
    c.push_back(t);
  return c;
}

void ListaDebitos::carregaLinhas() {
  const auto& declaracao = estado_.correntes.declaracao;
  rows_ = DebitosDoGrupo(db_, declaracao.id, grupo_.grupo, tipo_);
  linhas_.clear();
  for (const auto& r : rows_) {
    const auto identificacao = comIdentificacao() ? IdentificacaoExibida(grupo_.grupo, r.text("Nu_CNPJ_Estabelecimento"),
                                                                         r.text("Nu_CNPJ_Incorporacao"), declaracao.cnpj)
                                                  : std::string{};
    linhas_.push_back({r.integer("Id_Debito"), identificacao,
                       ApplyMask(r.trimmed("Co_Receita"), kMaskRevenueCode), r.trimmed("No_Pa"),
                       ValoresDe(r, trimestreAnterior())});
  }
  if (atual_ && *atual_ >= rows_.size()) atual_.reset();
}

void ListaDebitos::esvaziaCorrente() {
  auto& debito = estado_.correntes.debito;
  debito.esvazia();
  debito.idDeclaracao = estado_.correntes.declaracao.id;
  debito.grupo = grupo_.grupo;
  debito.tipo = tipo_;
  estado_.correntes.quota.esvazia();
}

const Row* ListaDebitos::linhaCorrente() const { return atual_ ? &rows_[*atual_] : nullptr; }

const ReceitaDebito* ListaDebitos::receitaEscolhida() const {
  const auto r = std::find_if(receitas_.begin(), receitas_.end(),
                              [this](const ReceitaDebito& x) { return x.codigo == receita_; });
  return r == receitas_.end() ? nullptr : &*r;
}

bool ListaDebitos::identificacaoAplica() const {
  if (trimestreAnterior()) return false;
  if (grupo_.identificacao == IdentificacaoDebito::Estabelecimento) return true;
  const auto* r = receitaEscolhida();
  return r && IdentificacaoAplica(grupo_, r->codigo, r->debitoScp);
}

bool ListaDebitos::habilitado(Campo campo) const {
  switch (campo) {
    case Campo::Lista:
    case Campo::Incluir: return !incluindo_;
    case Campo::Excluir: return !incluindo_ && !rows_.empty();
    case Campo::Ok:
    case Campo::Cancelar:
    case Campo::Receita: return incluindo_;
    case Campo::Identificacao: return incluindo_ && identificacaoAplica();
    case Campo::Ano: return incluindo_ && !trimestreAnterior() && !periodo_.anos().empty();
    case Campo::Mes: return incluindo_ && !trimestreAnterior() && !periodo_.meses().empty();
    case Campo::Dia: return incluindo_ && !trimestreAnterior() && !periodo_.dias().empty();
  }
  return false;
}

ListaDebitos::Parte ListaDebitos::receita() const {
  Parte p;
  if (incluindo_) {
    for (const auto& r : receitas_) p.opcoes.push_back({r.codigo, r.descricao});
    p.valor = receita_;
  } else if (const auto* row = linhaCorrente()) {
    const auto codigo = row->trimmed("Co_Receita");
    const auto r = std::find_if(receitas_.begin(), receitas_.end(),
                                [&](const ReceitaDebito& x) { return x.codigo == codigo; });
    p.texto = r != receitas_.end() ? r->descricao : ApplyMask(codigo, kMaskRevenueCode);
  }
  return p;
}

std::string ListaDebitos::periodicidade() const {
  if (incluindo_) return tabelas_.nomePeriodicidade(periodo_.periodicidade());
  const auto* row = linhaCorrente();
  return row ? tabelas_.nomePeriodicidade(row->trimmed("In_Periodicidade")) : std::string{};
}

ListaDebitos::Parte ListaDebitos::ano() const {
  if (incluindo_ && trimestreAnterior()) return {{}, {}, trimestreAnterior_.anoApuracao()};
  if (incluindo_) return {periodo_.anos(), periodo_.ano(), periodo_.ano()};
  const auto* row = linhaCorrente();
  return {{}, {}, row ? row->trimmed("In_Ano_Apuracao") : std::string{}};
}

ListaDebitos::Parte ListaDebitos::mes() const {
  if (incluindo_ && trimestreAnterior()) return {{}, {}, trimestreAnterior_.ordinal()};
  if (incluindo_) return {periodo_.meses(), periodo_.ordinal(), periodo_.nomeMesFixo()};
  const auto* row = linhaCorrente();
  if (!row) return {};
  if (trimestreAnterior())
    return {{}, {}, TrimestreAnterior{0, DigitsValue(row->trimmed("In_Mes_Apuracao"))}.ordinal()};
  return {{}, {}, TextoMes(tabelas_, row->trimmed("In_Periodicidade"), row->trimmed("In_Mes_Apuracao"))};
}

ListaDebitos::Parte ListaDebitos::dia() const {
  if (trimestreAnterior()) return {};
  if (incluindo_) return {periodo_.dias(), periodo_.dia(), {}};
  const auto* row = linhaCorrente();
  return {{}, {}, row ? row->trimmed("In_Dia_Apuracao") : std::string{}};
}

std::string ListaDebitos::identificacao() const {
  if (incluindo_) return identificacao_;
  const auto* row = linhaCorrente();
  if (!row || !comIdentificacao()) return {};
  if (grupo_.identificacao == IdentificacaoDebito::Estabelecimento) return row->trimmed("Nu_CNPJ_Estabelecimento");
  // An incorporation stored as six digits is the declarant's: shown whole.
  return CnpjCompleto(row->trimmed("Nu_CNPJ_Incorporacao"), estado_.correntes.declaracao.cnpj);
}

std::string ListaDebitos::prefixoIdentificacao() const {
  if (!comIdentificacao() || grupo_.identificacao != IdentificacaoDebito::Estabelecimento) return {};
  return ApplyMask(estado_.correntes.declaracao.cnpj.substr(0, 8), "@@.@@@.@@@") + "/";
}

void ListaDebitos::seleciona(std::size_t linha) {
  if (incluindo_ || linha >= rows_.size()) return;
  atual_ = linha;
  estado_.correntes.debito.carrega(rows_[linha]);
  CarregaPrimeiraQuota(db_, estado_.correntes);
  navegacao_ = true;
}

void ListaDebitos::limpaEntrada() {
  receita_.clear();
  periodo_.defineReceita({}, {});
  identificacao_.clear();
  identificacaoAceita_.clear();
}

void ListaDebitos::inclui() {
  if (incluindo_) return;
  incluindo_ = true;
  limpaEntrada();
  foco_ = habilitado(Campo::Identificacao) ? Campo::Identificacao : Campo::Receita;
}

void ListaDebitos::escolheReceita(const std::string& codigo) {
  if (!incluindo_) return;
  receita_ = codigo;
  const auto* r = receitaEscolhida();
  if (!r) receita_.clear();
  periodo_.defineReceita(receita_, r ? r->periodicidade : std::string{});
  if (!identificacaoAplica()) identificacao_ = identificacaoAceita_ = {};
}

void ListaDebitos::escolheAno(const std::string& ano) {
  if (incluindo_) periodo_.escolheAno(ano);
}

void ListaDebitos::escolheMes(const std::string& ordinal) {
  if (incluindo_) periodo_.escolheOrdinal(ordinal);
}

void ListaDebitos::escolheDia(const std::string& dia) {
  if (incluindo_) periodo_.escolheDia(dia);
}

void ListaDebitos::editaIdentificacao(const std::string& digitos) {
  if (habilitado(Campo::Identificacao)) identificacao_ = Trim(digitos);
}

bool ListaDebitos::saiIdentificacao() {
  if (!habilitado(Campo::Identificacao)) return true;
  const auto codigo =
      ConfereIdentificacao(grupo_.identificacao, identificacao_, estado_.correntes.declaracao.cnpj, true);
  if (codigo.empty()) {
    identificacaoAceita_ = identificacao_;
    return true;
  }
  mostra(codigo.c_str(), estilo::kCritical);
  identificacao_ = identificacaoAceita_;
  foco_ = Campo::Identificacao;
  return false;
}

int ListaDebitos::mostra(const char* codigo, int estilo, const std::vector<std::string>& parametros) {
  return mensagens_.MostraMensagem(codigo, estilo, {}, parametros, incluindo_ ? kModoInclusao : kModoLista);
}

bool ListaDebitos::recusa(const char* codigo, Campo campo, const std::vector<std::string>& parametros) {
  mostra(codigo, estilo::kCritical, parametros);
  foco_ = campo;
  return false;
}

DadosDebito ListaDebitos::novoDebito() const {
  const auto* r = receitaEscolhida();
  DadosDebito d;
  d.grupo = grupo_.grupo;
  d.receita = receita_;
  d.periodicidade = periodo_.periodicidade();
  d.debitoScp = r ? r->debitoScp : std::string{};
  d.dia = periodo_.diaApuracao();
  d.mes = periodo_.mesApuracao();
  d.ano = periodo_.ano();
  if (identificacaoAplica()) {
    const auto gravada = IdentificacaoGravada(grupo_.identificacao, d.debitoScp, identificacao_,
                                              estado_.correntes.declaracao.cnpj);
    (grupo_.identificacao == IdentificacaoDebito::Estabelecimento ? d.estabelecimento : d.incorporacao) = gravada;
  }
  return d;
}

bool ListaDebitos::confirma() {
  if (!incluindo_) return false;
  if (trimestreAnterior()) return confirmaTrimestreAnterior();
  const auto& declaracao = estado_.correntes.declaracao;
  const auto contexto = ContextoDeclaracao::De(declaracao);
  const std::string g = grupo_.grupo;
  const bool comIdentificacao = identificacaoAplica();

  if (comIdentificacao) {
    const auto codigo = ConfereIdentificacao(grupo_.identificacao, identificacao_, declaracao.cnpj, false);
    if (!codigo.empty()) return recusa(codigo.c_str(), Campo::Identificacao);
  }
  if (receita_.empty()) return recusa("001560", Campo::Receita);
  const bool irpjCsll = g == "01" || g == "05";
  if (contexto.mes == "01" && contexto.especial && irpjCsll && !periodo_.anos().empty() && periodo_.ano().empty())
    return recusa("001230", Campo::Ano);
  const auto& p = periodo_.periodicidade();
  if (p == "T" && Trecho(receita_, 4, 2) != "10" && !FimDeTrimestre(contexto.mes) && !contexto.especial)
    return recusa("001490", Campo::Receita);
  if (grupo_.identificacao == IdentificacaoDebito::Cei && comIdentificacao && identificacao_.empty())
    return recusa("000255", Campo::Identificacao);
  switch (periodo_.falta()) {
    case PeriodoApuracao::Falta::Ano: return recusa("001230", Campo::Ano);
    case PeriodoApuracao::Falta::Mes: return recusa("001230", Campo::Mes);
    case PeriodoApuracao::Falta::Dia: return recusa("001230", Campo::Dia);
    case PeriodoApuracao::Falta::Nada: break;
  }

  const auto novo = novoDebito();
  const auto existentes = DebitosDoTipo(db_, declaracao.id, "1");
  if (std::any_of(existentes.begin(), existentes.end(), [&](const DadosDebito& e) { return Duplica(novo, e); }))
    return recusa("001270", comIdentificacao ? Campo::Identificacao : Campo::Receita);
  const auto receitaMostrada = ApplyMask(receita_, kMaskRevenueCode);
  if (const auto conflito = ConflitoCodigos(novo, existentes, "1"); !conflito.empty())
    return recusa(conflito.c_str(), Campo::Receita, {receitaMostrada});
  const auto raiz = Trecho(receita_, 0, 4);
  if (g == "01" && !declaracao.optanteSimples && (raiz == "0507" || raiz == "3225"))
    return recusa("001201", Campo::Receita, {receitaMostrada});
  if (p == "S" && novo.dia == "05" && !contexto.especial && (g == "02" || g == "04")) {
    const int mes = DigitsValue(contexto.mes);
    if (SemQuintaSemana(contexto.ano, mes, DigitsValue(tabelas_.ultimoDia(std::to_string(contexto.ano), contexto.mes))))
      return recusa("001240", Campo::Dia, {tabelas_.nomeMes(DoisDigitos(mes % 12 + 1))});
  }
  if (p == "S" && novo.dia == "01") mostra("001250", estilo::kInformation);

  incluiGravado(GravaDebito(db_, {declaracao.id, novo, periodo_.trimestreApuracao(), periodo_.noPa()}));
  return true;
}

bool ListaDebitos::confirmaTrimestreAnterior() {
  if (receita_.empty()) {
    mensagens_.MostraTexto("Código da Receita ausente.", estilo::kCritical, {}, kModoInclusao);
    foco_ = Campo::Receita;
    return false;
  }
  const auto* r = receitaEscolhida();
  DadosDebito novo;
  novo.grupo = grupo_.grupo;
  novo.receita = receita_;
  novo.periodicidade = "T";
  novo.debitoScp = r->debitoScp;
  novo.mes = trimestreAnterior_.mesApuracao();
  novo.ano = trimestreAnterior_.anoApuracao();
  const auto existentes = DebitosDoTipo(db_, estado_.correntes.declaracao.id, "2");
  if (std::any_of(existentes.begin(), existentes.end(), [&](const DadosDebito& e) {
        return e.grupo == novo.grupo && e.receita == novo.receita && e.debitoScp != "1";
      }))
    return recusa("002020", Campo::Receita);
  if (const auto conflito = ConflitoCodigos(novo, existentes, "2"); !conflito.empty())
    return recusa(conflito.c_str(), Campo::Receita, {ApplyMask(receita_, kMaskRevenueCode)});
  incluiGravado(
      GravaDebito(db_, {estado_.correntes.declaracao.id, novo, {}, trimestreAnterior_.noPa(), tipo_}));
  return true;
}

void ListaDebitos::incluiGravado(std::int64_t id) {
  incluindo_ = false;
  limpaEntrada();
  carregaLinhas();
  const auto nova = std::find_if(linhas_.begin(), linhas_.end(), [id](const Linha& l) { return l.id == id; });
  seleciona(static_cast<std::size_t>(nova - linhas_.begin()));
  foco_ = Campo::Lista;
}

void ListaDebitos::cancela() {
  if (!incluindo_) return;
  incluindo_ = false;
  limpaEntrada();
  foco_ = rows_.empty() ? Campo::Incluir : Campo::Lista;
}

void ListaDebitos::exclui() {
  if (!habilitado(Campo::Excluir) || !atual_) return;
  const auto linha = *atual_;
  const int resposta = mostra("002620", estilo::kYesNo | estilo::kQuestion);
  navegacao_ = true;
  if (resposta != resposta::kYes) {
    foco_ = Campo::Lista;
    return;
  }
  ExcluiDebito(db_, linhas_[linha].id);
  carregaLinhas();
  if (rows_.empty()) {
    atual_.reset();
    esvaziaCorrente();
    foco_ = Campo::Incluir;
    return;
  }
  seleciona(std::min(linha, rows_.size() - 1));
  foco_ = Campo::Lista;
}

std::optional<ListaDebitos::Campo> ListaDebitos::tomaFocoPedido() {
  auto f = foco_;
  foco_.reset();
  return f;
}

bool ListaDebitos::tomaNavegacaoMudou() {
  const bool mudou = navegacao_;
  navegacao_ = false;
  return mudou;
}

}  // namespace korv
