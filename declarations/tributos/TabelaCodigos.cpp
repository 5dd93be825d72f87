/*
 * Drives the code-maintenance dialog as a state machine over modo_: in Grid the user browses
 * groups and rows, and in Incluir or Alterar the user edits valores_ until confirma saves or
 * cancela restores them. Each reload runs carregaGrupo, then mostraLinha copies the current row
 * into the fields, then aplicaRegraBotoes derives the buttons from that row's classification. That
 * order matters because the buttons read the row just shown. Refusals from saiCampo or confirma
 * pass through falhou, which shows the message, clears fields, moves the focus and remembers the
 * field in campoRecusado_.
 */
#include "declarations/tributos/TabelaCodigos.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/Utf8.h"
#include "core/consultas/Consultas.h"

namespace korv {

namespace {

// The groups are numbered "01" to "13".
constexpr int kQuantidadeGrupos = 13;
constexpr const char* kExclusaoRecusada =
    "Exclusão não permitida.\r\nJá consta Débito/Quota com este código em pelo menos uma declaração.";

std::vector<OpcaoLista> Opcoes(const std::vector<Row>& linhas, std::string_view valor, std::string_view texto) {
  std::vector<OpcaoLista> out;
  for (const auto& r : linhas) out.push_back({r.trimmed(valor), r.trimmed(texto)});
  return out;
}

// Gives an empty string when the value is not in the list, and faltaCompleto treats that as a
// missing field.
std::string NomeNaLista(const std::vector<OpcaoLista>& lista, std::string_view valor) {
  for (const auto& o : lista)
    if (o.valor == valor) return o.texto;
  return {};
}

// Two digits for 0 to 99: 7 gives "07" and 13 gives "13".
std::string DoisDigitos(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::string_view NomeModo(ModoTabela modo) {
  switch (modo) {
    case ModoTabela::Incluir:
      return "INCLUIR";
    case ModoTabela::Alterar:
      return "ALTERAR";
    case ModoTabela::Grid:
      break;
  }
  return "GRID";
}

// Group g takes codigosGrupo[g], so position 0 of the vector is never read and missing positions
// give an empty text. The two lists load before carregaGrupo because each row turns its stored
// codes into names through them.
TabelaCodigos::TabelaCodigos(Database& db, Mensagens& mensagens, const std::vector<std::string>& codigosGrupo)
    : db_(db), mensagens_(mensagens) {
  for (int g = 1; g <= kQuantidadeGrupos; ++g) {
    const auto i = static_cast<std::size_t>(g);
    grupos_.push_back({DoisDigitos(g), i < codigosGrupo.size() ? codigosGrupo[i] : std::string()});
  }
  tiposDebito_ =
      Opcoes(CarregaLista(db_, "CB_TIPO_DEBITO", " ORDER BY Co_Tipo_Debito"), "Co_Tipo_Debito", "No_Tipo_Debito");
  periodicidades_ =
      Opcoes(CarregaLista(db_, "CB_PERIODICIDADE", " ORDER BY In_Ordem"), "In_Periodicidade", "No_Periodicidade");
  carregaGrupo();
  mostraLinha(linhas_.empty() ? std::nullopt : std::optional<std::size_t>(0));
  aplicaRegraBotoes();
}

void TabelaCodigos::abre() {
  mensagens_.MostraMensagem("000350", 0, kTituloTabelaCodigos, {}, NomeModo(modo_));
  mensagens_.ui().setNavigationEnabled(false);
}

// Closes only in Grid. While editing it returns false and leaves the main window's navigation
// locked.
bool TabelaCodigos::sai() {
  if (!navegando()) return false;
  fechada_ = true;
  mensagens_.ui().setNavigationEnabled(true);
  return true;
}

void TabelaCodigos::escolheGrupo(std::size_t indice) {
  if (!navegando() || indice >= grupos_.size()) return;
  indiceGrupo_ = indice;
  carregaGrupo();
  mostraLinha(linhas_.empty() ? std::nullopt : std::optional<std::size_t>(0));
  aplicaRegraBotoes();
  foco_ = CampoTributo::ListaCodigos;
}

void TabelaCodigos::escolheLinha(std::size_t indice) {
  if (!navegando() || indice >= linhas_.size()) return;
  mostraLinha(indice);
  aplicaRegraBotoes();
}

// The fields start empty, and linhaAtual_ is kept so that cancela can show the previous row again.
void TabelaCodigos::inclui() {
  if (!navegando() || !botoes_.incluir) return;
  modo_ = ModoTabela::Incluir;
  valores_ = {};
  campoRecusado_.reset();
  foco_ = CampoTributo::Codigo;
}

// Both the current buttons and the row's own classification must allow the change. The fields keep
// the values mostraLinha copied.
void TabelaCodigos::altera() {
  const auto* atual = registroAtual();
  if (!navegando() || !atual || !botoes_.alterar) return;
  const auto permitidos = BotoesDaClassificacao(atual->tributo.qel);
  if (!permitidos || !permitidos->alterar) return;
  modo_ = ModoTabela::Alterar;
  campoRecusado_.reset();
  foco_ = CampoTributo::Periodicidade;
}

// A code used by any debit is refused before the question is asked. Only a "yes" deletes the code,
// and the list is then read again.
void TabelaCodigos::exclui() {
  const auto* atual = registroAtual();
  if (!navegando() || !atual || !botoes_.excluir) return;
  const auto permitidos = BotoesDaClassificacao(atual->tributo.qel);
  if (!permitidos || !permitidos->excluir) return;
  const std::string coReceita = atual->tributo.coReceita;
  if (TributoEmUso(db_, coReceita)) {
    mensagens_.MostraTexto(kExclusaoRecusada, estilo::kCritical, {}, NomeModo(modo_));
    return;
  }
  if (mostra("000370", estilo::kYesNo + estilo::kQuestion) != resposta::kYes) return;
  ExcluiTributo(db_, coReceita);
  // The row that took the deleted one's place, or the new last one.
  const std::size_t posicao = *linhaAtual_;
  carregaGrupo();
  mostraLinha(linhas_.empty() ? std::nullopt : std::optional<std::size_t>(std::min(posicao, linhas_.size() - 1)));
  aplicaRegraBotoes();
  foco_ = CampoTributo::ListaCodigos;
}

// A pending refusal only sends the focus back to the refused field, and typing there clears it.
// Otherwise the order is: the periodicity-only case, required fields, the new-code check on
// inclusion, list names, and then, on alteration, the debit notices and a final question whose
// "no" cancels.
void TabelaCodigos::confirma() {
  if (navegando()) return;
  if (campoRecusado_) {
    foco_ = *campoRecusado_;
    campoRecusado_.reset();
    return;
  }
  const auto* atual = registroAtual();
  // On a row of classification "2" only the periodicity can change. An unchanged value or a "no"
  // writes nothing but still returns to the grid.
  if (modo_ == ModoTabela::Alterar && atual && atual->tributo.qel == kQelPeriodicidade) {
    const std::string coReceita = atual->tributo.coReceita;
    if (valores_.periodicidade != atual->tributo.periodicidade &&
        mostra("000450", estilo::kYesNo + estilo::kQuestion) == resposta::kYes)
      AlteraPeriodicidade(db_, coReceita, valores_.periodicidade);
    voltaAoGrid(coReceita, false);
    return;
  }
  if (faltaObrigatorio()) return;
  if (modo_ == ModoTabela::Incluir && falhou(CriticaCodigoNovo(db_, grupo(), valores_.codigo, valores_.variacao)))
    return;
  if (faltaCompleto()) return;
  if (modo_ == ModoTabela::Alterar) {
    if (valores_.tipoDebito == "1") mostra("000535", estilo::kInformation);
    if (valores_.tipoDebito == "2") mostra("000537", estilo::kInformation);
    if (mostra("000460", estilo::kYesNo + estilo::kQuestion) != resposta::kYes) {
      cancela();
      return;
    }
  }
  grava();
}

// The edits are discarded by copying the selected row again. After an inclusion this shows the row
// chosen before.
void TabelaCodigos::cancela() {
  if (navegando()) return;
  modo_ = ModoTabela::Grid;
  campoRecusado_.reset();
  mostraLinha(linhaAtual_);
  aplicaRegraBotoes();
  foco_ = CampoTributo::ListaCodigos;
}

// A name longer than kTamanhoDenominacao is cut at that length. Typing into the refused field
// lifts the refusal, so confirma no longer just refocuses it.
void TabelaCodigos::digita(CampoTributo campo, std::string valor) {
  if (!editavel(campo)) return;
  if (campo == CampoTributo::Denominacao) valor = Trecho(valor, 0, kTamanhoDenominacao);
  valorDe(campo) = std::move(valor);
  if (campoRecusado_ == campo) campoRecusado_.reset();
}

// Choosing the same kind again does nothing, so the notices appear only on a change.
void TabelaCodigos::escolheTipoDebito(std::string codigo) {
  if (!editavel(CampoTributo::TipoDebito) || codigo == valores_.tipoDebito) return;
  valores_.tipoDebito = std::move(codigo);
  if (valores_.tipoDebito == "1") mostra("000535", estilo::kInformation);
  if (valores_.tipoDebito == "2") mostra("000537", estilo::kInformation);
}

// Leaving towards Cancelar skips every check, so the user can cancel from a wrong field. The code
// check runs only while including with a non-empty code; an empty code waits for Ok.
void TabelaCodigos::saiCampo(CampoTributo campo, CampoTributo destino) {
  if (navegando() || destino == CampoTributo::Cancelar) return;
  std::optional<FalhaTributo> falha;
  if ((campo == CampoTributo::Codigo || campo == CampoTributo::Variacao) && modo_ == ModoTabela::Incluir &&
      !valores_.codigo.empty())
    falha = CriticaCodigoNovo(db_, grupo(), valores_.codigo, valores_.variacao);
  else if (campo == CampoTributo::Denominacao && editavel(campo))
    falha = CriticaDenominacao(valores_.denominacao);
  if (falhou(falha)) return;
  campoRecusado_.reset();
  foco_ = destino;
}

// Grid allows no field and Incluir allows all five. In Alterar the current row's classification
// decides: "1" allows Denominacao, TipoDebito and Periodicidade, "2" only Periodicidade and "3"
// none.
bool TabelaCodigos::editavel(CampoTributo campo) const {
  const bool campoDeEdicao = campo == CampoTributo::Codigo || campo == CampoTributo::Variacao ||
                             campo == CampoTributo::TipoDebito || campo == CampoTributo::Periodicidade ||
                             campo == CampoTributo::Denominacao;
  if (!campoDeEdicao) return false;
  switch (modo_) {
    case ModoTabela::Incluir:
      return true;
    case ModoTabela::Alterar:
      return registroAtual() && AlteravelNaClassificacao(registroAtual()->tributo.qel, campo);
    case ModoTabela::Grid:
      break;
  }
  return false;
}

// Co_Receita is split into its first four characters and, only when it is six long, characters
// five and six: "123456" gives "1234" and "56". The revision grows so the view knows to rebuild
// the list.
void TabelaCodigos::carregaGrupo() {
  titulo_ = GrupoTributo(db_, ModoGrupo::Nome, grupo(), {}, {});
  linhas_.clear();
  for (auto& t : TributosDoGrupo(db_, grupo())) {
    LinhaTabela linha;
    linha.codigo = Trecho(t.coReceita, 0, 4);
    if (Comprimento(t.coReceita) == 6) linha.variacao = Trecho(t.coReceita, 4, 2);
    linha.tipoDebito = NomeNaLista(tiposDebito_, t.debitoScp);
    linha.periodicidade = NomeNaLista(periodicidades_, t.periodicidade);
    linha.tributo = std::move(t);
    linhas_.push_back(std::move(linha));
  }
  ++revisaoLista_;
}

// Without a row every field is emptied.
void TabelaCodigos::mostraLinha(std::optional<std::size_t> indice) {
  linhaAtual_ = indice;
  const auto* atual = registroAtual();
  if (!atual) {
    valores_ = {};
    return;
  }
  valores_ = {atual->codigo, atual->variacao, atual->tributo.debitoScp, atual->tributo.periodicidade,
              atual->tributo.nome};
}

// Without a row only inclusion is allowed. An unknown classification leaves the earlier buttons
// unchanged.
void TabelaCodigos::aplicaRegraBotoes() {
  const auto* atual = registroAtual();
  if (!atual) {
    botoes_ = {true, false, false};
    return;
  }
  if (const auto regra = BotoesDaClassificacao(atual->tributo.qel)) botoes_ = *regra;
}

// esvaziaTudo empties every field; otherwise only the refused one is cleared. Focus and
// campoRecusado_ both point at the field.
bool TabelaCodigos::falhou(const std::optional<FalhaTributo>& falha) {
  if (!falha) return false;
  mostra(falha->mensagem, estilo::kCritical);
  if (falha->esvaziaTudo)
    valores_ = {};
  else
    valorDe(falha->campo).clear();
  foco_ = falha->campo;
  campoRecusado_ = falha->campo;
  return true;
}

// Only the first empty field, after trimming, in this order gets a message and the focus.
bool TabelaCodigos::faltaObrigatorio() {
  const struct {
    CampoTributo campo;
    const char* mensagem;
  } ordem[] = {{CampoTributo::Codigo, "001560"},
               {CampoTributo::Variacao, "000410"},
               {CampoTributo::TipoDebito, "000435"},
               {CampoTributo::Periodicidade, "000380"},
               {CampoTributo::Denominacao, "000400"}};
  for (const auto& o : ordem) {
    if (!Trim(valorDe(o.campo)).empty()) continue;
    mostra(o.mensagem, estilo::kCritical);
    foco_ = o.campo;
    return true;
  }
  return false;
}

// The lists are judged by their shown name, so a stored code missing from its list counts as
// absent.
bool TabelaCodigos::faltaCompleto() {
  const struct {
    CampoTributo campo;
    std::string mostrado;
    const char* rotulo;
  } ordem[] = {{CampoTributo::Codigo, valores_.codigo, "Código de Receita"},
               {CampoTributo::Variacao, valores_.variacao, "Variação"},
               {CampoTributo::TipoDebito, NomeNaLista(tiposDebito_, valores_.tipoDebito), "Débito de SCP"},
               {CampoTributo::Periodicidade, NomeNaLista(periodicidades_, valores_.periodicidade), "Periodicidade"},
               {CampoTributo::Denominacao, valores_.denominacao, "Denominação"}};
  for (const auto& o : ordem) {
    if (!o.mostrado.empty()) continue;
    mensagens_.MostraTexto(std::string(o.rotulo) + " ausente", estilo::kCritical, {}, NomeModo(modo_));
    foco_ = o.campo;
    return true;
  }
  return false;
}

// A new row gets code plus variation, the current group and classification "1". An alteration
// starts from the stored row, so its code, group and classification stay as they were.
void TabelaCodigos::grava() {
  const bool inclusao = modo_ == ModoTabela::Incluir;
  Tributo t =
      inclusao ? Tributo{valores_.codigo + valores_.variacao, grupo(), {}, {}, {}, {}, kQelUsuario} : registroAtual()->tributo;
  t.codigoGrupo = Trim(grupos_[indiceGrupo_].texto);
  t.nome = Trim(valores_.denominacao);
  t.periodicidade = valores_.periodicidade;
  t.debitoScp = valores_.tipoDebito;
  if (inclusao)
    IncluiTributo(db_, t);
  else
    AlteraTributo(db_, t);
  voltaAoGrid(t.coReceita, inclusao);
}

// After the reload the row is found again by its code, or the first row is taken if it is gone.
// modo_ becomes Grid before the inclusion notice, so that message carries "GRID".
void TabelaCodigos::voltaAoGrid(const std::string& coReceita, bool incluiu) {
  carregaGrupo();
  std::optional<std::size_t> posicao;
  for (std::size_t i = 0; i < linhas_.size() && !posicao; ++i)
    if (linhas_[i].tributo.coReceita == coReceita) posicao = i;
  if (!posicao && !linhas_.empty()) posicao = 0;
  mostraLinha(posicao);
  modo_ = ModoTabela::Grid;
  campoRecusado_.reset();
  if (incluiu) mostra("000430", estilo::kInformation);
  aplicaRegraBotoes();
  foco_ = CampoTributo::ListaCodigos;
}

// Throws for a field that is not an edit field. Every caller passes only the five edit fields.
std::string& TabelaCodigos::valorDe(CampoTributo campo) {
  switch (campo) {
    case CampoTributo::Codigo:
      return valores_.codigo;
    case CampoTributo::Variacao:
      return valores_.variacao;
    case CampoTributo::TipoDebito:
      return valores_.tipoDebito;
    case CampoTributo::Periodicidade:
      return valores_.periodicidade;
    case CampoTributo::Denominacao:
      return valores_.denominacao;
    default:
      break;
  }
  throw std::logic_error("campo sem valor");
}

// Null while no row is selected.
const LinhaTabela* TabelaCodigos::registroAtual() const { return linhaAtual_ ? &linhas_[*linhaAtual_] : nullptr; }

int TabelaCodigos::mostra(std::string_view codigo, int estilo) {
  return mensagens_.MostraMensagem(codigo, estilo, {}, {}, NomeModo(modo_));
}

}  // namespace korv
