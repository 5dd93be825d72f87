/*
 * Drives the modal code-table dialog as a thin view over TabelaCodigos. User events pass through
 * Evento, which runs the logic's action with failures shown in a box and then calls Espelha.
 * Espelha copies the logic's state back to the widgets: selection, field values, which fields and
 * buttons are enabled, and where the focus goes. While Espelha runs, espelhando_ is set and the
 * list and combo signals are blocked, so the dialog's own changes do not feed back into the logic.
 * A focus-out filter on the five editing fields tells the logic when the user leaves a field, and
 * the dialog closes once the logic reports itself closed.
 */
#include "ui/tributos/DialogoTabelaCodigos.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/inicio/Inicializacao.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"

namespace korv {

namespace {

// Not auto-default: Enter neither presses the button nor makes it the dialog's default when it
// gets the focus.
QPushButton* Botao(const char* texto, QWidget* parent) {
  auto* botao = new QPushButton(QString::fromUtf8(texto), parent);
  botao->setAutoDefault(false);
  return botao;
}

// Each option shows its text and carries its value as item data, which MostraOpcao and the
// activated handlers read back.
void PreencheOpcoes(QComboBox* combo, const std::vector<OpcaoLista>& opcoes) {
  for (const auto& o : opcoes) combo->addItem(Q(o.texto), Q(o.valor));
}

// A value with no matching item gives index -1, which leaves the combo with no current item.
void MostraOpcao(QComboBox* combo, const std::string& valor) { combo->setCurrentIndex(combo->findData(Q(valor))); }

// Leaves the field alone when it already shows the value, so mirroring while the user types
// neither resets the text nor moves the cursor.
void MostraTexto(QLineEdit* campo, const QString& atual, const std::string& valor) {
  if (atual == Q(valor)) return;
  campo->setText(Q(valor));
  // A masked field would otherwise put the cursor after its blanks.
  campo->setCursorPosition(static_cast<int>(Q(valor).size()));
}

}  // namespace

// The widgets must exist before Liga connects them and before the first Espelha mirrors the logic
// into them.
DialogoTabelaCodigos::DialogoTabelaCodigos(Database& db, Mensagens& mensagens,
                                           const std::vector<std::string>& codigosGrupo, AbreAjuda ajuda,
                                           QWidget* parent)
    : QDialog(parent), logica_(db, mensagens, codigosGrupo), ui_(mensagens.ui()), ajuda_(std::move(ajuda)) {
  setWindowTitle(QString::fromUtf8("Manutenção da Tabela de Códigos"));
  setModal(true);
  Monta();
  Liga();
  EnterMovesFocus::Install(this);
  Espelha(true);
}

void DialogoTabelaCodigos::Monta() {
  grupos_ = new QListWidget(this);
  grupos_->setObjectName("grupos");
  for (const auto& g : logica_.grupos()) grupos_->addItem(Q(g.texto));
  // Fixed to the widest group text plus both frame edges and a 24-pixel margin.
  grupos_->setFixedWidth(grupos_->sizeHintForColumn(0) + 2 * grupos_->frameWidth() + 24);

  titulo_ = new QLabel(this);
  titulo_->setObjectName("titulo");
  QFont negrito = titulo_->font();
  negrito.setBold(true);
  titulo_->setFont(negrito);

  tabela_ = GradeLista({"Código da Receita", "Variação", "Débito de SCP/INC", "Periodicidade", "Denominação"}, "tabela",
                      this);
  tabela_->setMinimumSize(720, 260);

  auto* codigos = new QVBoxLayout;
  codigos->addWidget(titulo_);
  codigos->addWidget(tabela_, 1);
  auto* listas = new QHBoxLayout;
  listas->addWidget(grupos_);
  listas->addLayout(codigos, 1);

  codigo_ = CampoMascarado("@@@@", this);
  codigo_->setObjectName("codigo");
  variacao_ = CampoMascarado("@@", this);
  variacao_->setObjectName("variacao");
  auto* rotuloVariacao = new QLabel(QString::fromUtf8("Variação:"), this);
  rotuloVariacao->setBuddy(variacao_);
  auto* linhaCodigo = new QHBoxLayout;
  linhaCodigo->addWidget(codigo_);
  linhaCodigo->addSpacing(16);
  linhaCodigo->addWidget(rotuloVariacao);
  linhaCodigo->addWidget(variacao_);
  linhaCodigo->addStretch(1);

  tipoDebito_ = new QComboBox(this);
  tipoDebito_->setObjectName("tipoDebito");
  PreencheOpcoes(tipoDebito_, logica_.tiposDebito());
  periodicidade_ = new QComboBox(this);
  periodicidade_->setObjectName("periodicidade");
  PreencheOpcoes(periodicidade_, logica_.periodicidades());
  denominacao_ = new QLineEdit(this);
  denominacao_->setObjectName("denominacao");
  denominacao_->setMaxLength(static_cast<int>(kTamanhoDenominacao));
  denominacao_->setMinimumWidth(520);

  auto* campos = new QWidget(this);
  auto* form = NovoFormulario(campos);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(QString::fromUtf8("Cód. da Receita"), linhaCodigo);
  form->addRow(QString::fromUtf8("Débito de SCP/INC"), tipoDebito_);
  form->addRow(QString::fromUtf8("Periodicidade"), periodicidade_);
  form->addRow(QString::fromUtf8("Denominação"), denominacao_);

  incluir_ = Botao("&Incluir", this);
  alterar_ = Botao("A&lterar", this);
  excluir_ = Botao("E&xcluir", this);
  sair_ = Botao("Sai&r", this);
  ajudaBotao_ = Botao("&Ajuda", this);
  ok_ = Botao("&Ok", this);
  cancelar_ = Botao("&Cancelar", this);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  for (auto* b : {incluir_, alterar_, excluir_, sair_, ajudaBotao_, ok_, cancelar_}) botoes->addWidget(b);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(listas, 1);
  raiz->addWidget(campos);
  raiz->addLayout(botoes);

  // Tab runs through the editing fields in screen order, then Ok and Cancelar.
  setTabOrder(codigo_, variacao_);
  setTabOrder(variacao_, tipoDebito_);
  setTabOrder(tipoDebito_, periodicidade_);
  setTabOrder(periodicidade_, denominacao_);
  setTabOrder(denominacao_, ok_);
  setTabOrder(ok_, cancelar_);
  // The filter sees the focus leaving each editing field; see eventFilter.
  for (auto* campo : std::initializer_list<QWidget*>{codigo_, variacao_, tipoDebito_, periodicidade_, denominacao_})
    campo->installEventFilter(this);
}

void DialogoTabelaCodigos::Liga() {
  // Signals raised while mirroring, or with no row (-1), are ignored; choosing a group moves the
  // focus where the logic asks, while choosing a code row does not.
  connect(grupos_, &QListWidget::currentRowChanged, this, [this](int linha) {
    if (espelhando_ || linha < 0) return;
    Evento([this, linha] { logica_.escolheGrupo(static_cast<std::size_t>(linha)); }, true);
  });
  connect(tabela_, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (espelhando_ || linha < 0) return;
    Evento([this, linha] { logica_.escolheLinha(static_cast<std::size_t>(linha)); }, false);
  });
  // Typing goes straight to the logic without a mirror, so keystrokes never redraw the dialog;
  // textEdited fires only for the user's edits, not for the setText in MostraTexto.
  connect(codigo_, &QLineEdit::textEdited, this,
          [this] { logica_.digita(CampoTributo::Codigo, Digitos(codigo_).toStdString()); });
  connect(variacao_, &QLineEdit::textEdited, this,
          [this] { logica_.digita(CampoTributo::Variacao, Digitos(variacao_).toStdString()); });
  connect(denominacao_, &QLineEdit::textEdited, this,
          [this](const QString& texto) { logica_.digita(CampoTributo::Denominacao, texto.toStdString()); });
  // activated fires only on the user's choice, not on the setCurrentIndex done by Espelha.
  connect(tipoDebito_, &QComboBox::activated, this, [this](int i) {
    Evento([this, i] { logica_.escolheTipoDebito(tipoDebito_->itemData(i).toString().toStdString()); }, false);
  });
  // The periodicity choice goes straight to the logic like typing, with no failure box and no
  // mirror.
  connect(periodicidade_, &QComboBox::activated, this, [this](int i) {
    logica_.digita(CampoTributo::Periodicidade, periodicidade_->itemData(i).toString().toStdString());
  });

  connect(incluir_, &QPushButton::clicked, this, [this] {
    Evento([this] { logica_.inclui(); }, true);
  });
  connect(alterar_, &QPushButton::clicked, this, [this] {
    Evento([this] { logica_.altera(); }, true);
  });
  connect(excluir_, &QPushButton::clicked, this, [this] {
    Evento([this] { logica_.exclui(); }, true);
  });
  connect(sair_, &QPushButton::clicked, this, [this] {
    Evento([this] { logica_.sai(); }, false);
  });
  // Help opens only when a callback was given.
  connect(ajudaBotao_, &QPushButton::clicked, this, [this] {
    if (ajuda_) ajuda_(kAjudaTabelaCodigos);
  });
  connect(ok_, &QPushButton::clicked, this, [this] { Confirma(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    Evento([this] { logica_.cancela(); }, true);
  });
}

// Abre shows the dialog before mirroring; Executa mirrors first, since exec blocks until the
// dialog is done.
void DialogoTabelaCodigos::Abre() {
  logica_.abre();
  show();
  Espelha(true);
}

int DialogoTabelaCodigos::Executa() {
  logica_.abre();
  Espelha(true);
  return exec();
}

// Esc and the window's close button ask the logic to leave instead of closing at once; the dialog
// closes only when Espelha finds the logic closed.
void DialogoTabelaCodigos::reject() {
  Evento([this] { logica_.sai(); }, false);
}

// The field that has the focus when Ok is pressed is first left towards Ok, unless the focus is on
// no known field or already on Ok.
void DialogoTabelaCodigos::Confirma() {
  // A shortcut leaves the field as a click would.
  const CampoTributo emEdicao = CampoDe(QApplication::focusWidget());
  Evento(
      [this, emEdicao] {
        if (emEdicao != CampoTributo::Nenhum && emEdicao != CampoTributo::Ok)
          logica_.saiCampo(emEdicao, CampoTributo::Ok);
        logica_.confirma();
      },
      true);
}

void DialogoTabelaCodigos::Evento(const std::function<void()>& acao, bool moveFoco) {
  RunReportingFailure(ui_, acao);
  Espelha(moveFoco);
}

bool DialogoTabelaCodigos::eventFilter(QObject* watched, QEvent* event) {
  // Focus changes made by Espelha itself are not reported, nor are other kinds of event; every
  // event still goes on to QDialog.
  if (event->type() != QEvent::FocusOut || espelhando_) return QDialog::eventFilter(watched, event);
  const auto reason = static_cast<QFocusEvent*>(event)->reason();
  // Another window taking the focus (a message box) is not leaving the field.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
    return QDialog::eventFilter(watched, event);
  // The destination is the widget that now has the focus, or Nenhum when that widget is not one of
  // the dialog's fields.
  const CampoTributo campo = CampoDe(qobject_cast<QWidget*>(watched));
  const CampoTributo destino = CampoDe(QApplication::focusWidget());
  // The dialog mirrors only when the logic refuses the move, either by failing or by keeping the
  // focus elsewhere; otherwise the focus stays where the user put it.
  if (!RunReportingFailure(ui_, [&] { logica_.saiCampo(campo, destino); }) || logica_.foco() != destino) Espelha(true);
  return QDialog::eventFilter(watched, event);
}

void DialogoTabelaCodigos::Espelha(bool moveFoco) {
  {
    // espelhando_ and the signal blockers hold only inside this block, so done() below runs with
    // both released.
    const BusyGuard ocupado(espelhando_);
    const QSignalBlocker b1(grupos_), b2(tabela_), b3(tipoDebito_), b4(periodicidade_);
    const bool navegando = logica_.navegando();
    grupos_->setCurrentRow(static_cast<int>(logica_.indiceGrupo()));
    grupos_->setEnabled(navegando);
    titulo_->setText(Q(logica_.titulo()));
    // Rows are rebuilt only when the logic's list revision changes; revisaoMostrada_ starts at -1,
    // so any other revision fills the table on the first mirror.
    if (revisaoMostrada_ != logica_.revisaoLista()) EspelhaLinhas();
    // With no current row, the table's current cell is cleared.
    if (const auto linha = logica_.linhaAtual())
      tabela_->setCurrentCell(static_cast<int>(*linha), 0);
    else
      tabela_->setCurrentCell(-1, -1);
    tabela_->setEnabled(navegando);

    const auto& v = logica_.valores();
    // Masked fields are compared by their digits, and the denomination by its full text.
    MostraTexto(codigo_, Digitos(codigo_), v.codigo);
    MostraTexto(variacao_, Digitos(variacao_), v.variacao);
    MostraOpcao(tipoDebito_, v.tipoDebito);
    MostraOpcao(periodicidade_, v.periodicidade);
    MostraTexto(denominacao_, denominacao_->text(), v.denominacao);
    codigo_->setEnabled(logica_.editavel(CampoTributo::Codigo));
    variacao_->setEnabled(logica_.editavel(CampoTributo::Variacao));
    tipoDebito_->setEnabled(logica_.editavel(CampoTributo::TipoDebito));
    periodicidade_->setEnabled(logica_.editavel(CampoTributo::Periodicidade));
    denominacao_->setEnabled(logica_.editavel(CampoTributo::Denominacao));

    const auto& botoes = logica_.botoes();
    incluir_->setEnabled(botoes.incluir);
    alterar_->setEnabled(botoes.alterar);
    excluir_->setEnabled(botoes.excluir);
    // Browsing shows the five browse buttons; editing shows only Ok and Cancelar.
    for (auto* b : {incluir_, alterar_, excluir_, sair_, ajudaBotao_}) b->setVisible(navegando);
    for (auto* b : {ok_, cancelar_}) b->setVisible(!navegando);

    // The focus moves only when asked, and not at all when the logic's field maps to no widget.
    if (moveFoco)
      if (auto* alvo = WidgetDe(logica_.foco())) alvo->setFocus(Qt::OtherFocusReason);
  }
  // A closed logic ends the dialog as accepted, whatever action closed it.
  if (logica_.fechada()) done(QDialog::Accepted);
}

// Replaces every row with the logic's list; the table owns the new items.
void DialogoTabelaCodigos::EspelhaLinhas() {
  const auto& linhas = logica_.linhas();
  tabela_->setRowCount(static_cast<int>(linhas.size()));
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const auto& l = linhas[i];
    const QString colunas[] = {Q(l.codigo), Q(l.variacao), Q(l.tipoDebito), Q(l.periodicidade), Q(l.tributo.nome)};
    for (int c = 0; c < 5; ++c) tabela_->setItem(static_cast<int>(i), c, new QTableWidgetItem(colunas[c]));
  }
  // Recorded after filling, so later mirrors skip the rebuild until the list changes.
  revisaoMostrada_ = logica_.revisaoLista();
}

CampoTributo DialogoTabelaCodigos::CampoDe(const QWidget* widget) const {
  if (!widget) return CampoTributo::Nenhum;
  if (widget == grupos_) return CampoTributo::ListaGrupos;
  // Widgets parented to the table's viewport, such as a cell editor, count as the codes list.
  if (widget == tabela_ || widget->parentWidget() == tabela_->viewport()) return CampoTributo::ListaCodigos;
  if (widget == codigo_) return CampoTributo::Codigo;
  if (widget == variacao_) return CampoTributo::Variacao;
  if (widget == tipoDebito_) return CampoTributo::TipoDebito;
  if (widget == periodicidade_) return CampoTributo::Periodicidade;
  if (widget == denominacao_) return CampoTributo::Denominacao;
  if (widget == ok_) return CampoTributo::Ok;
  if (widget == cancelar_) return CampoTributo::Cancelar;
  // Any other widget, including the browse buttons, maps to Nenhum.
  return CampoTributo::Nenhum;
}

QWidget* DialogoTabelaCodigos::WidgetDe(CampoTributo campo) const {
  switch (campo) {
    case CampoTributo::ListaGrupos:
      return grupos_;
    case CampoTributo::ListaCodigos:
      return tabela_;
    case CampoTributo::Codigo:
      return codigo_;
    case CampoTributo::Variacao:
      return variacao_;
    case CampoTributo::TipoDebito:
      return tipoDebito_;
    case CampoTributo::Periodicidade:
      return periodicidade_;
    case CampoTributo::Denominacao:
      return denominacao_;
    case CampoTributo::Ok:
      return ok_;
    case CampoTributo::Cancelar:
      return cancelar_;
    case CampoTributo::Nenhum:
      break;
  }
  // Nenhum gives no widget, so Espelha leaves the focus where it is.
  return nullptr;
}

void ExecutaTabelaCodigos(Programa& programa, QWidget* parent, DialogoTabelaCodigos::AbreAjuda ajuda) {
  // The dialog lives on the stack for the length of the call, and Executa's result is not used.
  DialogoTabelaCodigos dialogo(programa.db, programa.mensagens, programa.estado.codigosGrupo, std::move(ajuda), parent);
  dialogo.Executa();
}

}  // namespace korv
