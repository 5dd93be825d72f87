#include "ui/creditos/TelaMolduraCredito.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "ui/comum/Formulario.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/UserEvent.h"
#include "ui/creditos/PainelCredito.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

// A title of several words takes two lines, so that its column is as narrow
// as its values let it be.
QString EmDuasLinhas(QString titulo) {
  const auto meio = titulo.size() / 2;
  qsizetype quebra = -1;
  for (qsizetype i = 0; i < titulo.size(); ++i)
    if (titulo[i] == ' ' && (quebra < 0 || std::abs(i - meio) < std::abs(quebra - meio))) quebra = i;
  if (quebra >= 0) titulo[quebra] = '\n';
  return titulo;
}

QPushButton* Botao(const char* texto, const char* nome, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(texto), parent);
  b->setObjectName(nome);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TelaMolduraCredito::TelaMolduraCredito(std::unique_ptr<MolduraCredito> moldura, ContextoCredito contexto, QWidget* parent)
    : TelaDados(parent), moldura_(std::move(moldura)), contexto_(contexto) {
  EnterMovesFocus::Install(this);
  setWindowTitle(Q(moldura_->titulo()));

  titulo_ = TituloTela(Q(moldura_->titulo()), this);

  lista_ = new QTableWidget(this);
  lista_->setObjectName("Lista");
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setTabKeyNavigation(false);
  lista_->verticalHeader()->hide();
  lista_->horizontalHeader()->setHighlightSections(false);
  const auto& colunas = moldura_->parte().colunas();
  lista_->setColumnCount(static_cast<int>(colunas.size()));
  QStringList titulos;
  for (const auto& c : colunas) titulos << EmDuasLinhas(QString::fromUtf8(c.titulo));
  lista_->setHorizontalHeaderLabels(titulos);
  lista_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(lista_, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (linha >= 0) evento([&] { moldura_->seleciona(static_cast<std::size_t>(linha)); });
  });

  incluir_ = Botao("&Incluir", "Incluir", this);
  // Alt+A opens the main window's "&Ajuda".
  alterar_ = Botao("Al&terar", "Alterar", this);
  excluir_ = Botao("&Excluir", "Excluir", this);
  ok_ = Botao("&OK", "OK", this);
  cancelar_ = Botao("&Cancelar", "Cancelar", this);
  for (auto* b : {ok_, cancelar_}) {
    auto politica = b->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    b->setSizePolicy(politica);
  }
  connect(incluir_, &QPushButton::clicked, this, [this] { evento([this] { moldura_->inclui(); }); });
  connect(alterar_, &QPushButton::clicked, this, [this] { evento([this] { moldura_->altera(); }); });
  connect(excluir_, &QPushButton::clicked, this, [this] { evento([this] { moldura_->exclui(); }); });
  connect(ok_, &QPushButton::clicked, this, &TelaMolduraCredito::confirma);
  connect(cancelar_, &QPushButton::clicked, this, &TelaMolduraCredito::cancela);
  InstallEscape(this, [this] { cancela(); });

  total_ = new QLabel(this);
  total_->setObjectName("Total");
  total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  total_->setFont(titulo_->font());

  auto* botoes = new QHBoxLayout;
  for (auto* b : {incluir_, alterar_, excluir_}) botoes->addWidget(b);
  botoes->addSpacing(24);
  botoes->addWidget(ok_);
  botoes->addWidget(cancelar_);
  botoes->addStretch(1);
  botoes->addWidget(total_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(titulo_);
  layout->addWidget(lista_, 1);
  layout->addLayout(botoes);
}

TelaMolduraCredito::~TelaMolduraCredito() = default;

void TelaMolduraCredito::instalaPainel(PainelCredito* painel) {
  painel_ = painel;
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, painel_);
  for (const auto& [campo, w] : painel_->widgets()) w->installEventFilter(this);
  connect(painel_, &PainelCredito::escolheu, this, [this](int campo, const QString& valor) {
    evento([&] { moldura_->escolhe(static_cast<std::size_t>(campo), valor.toStdString()); });
  });
  // Tab order: the list, the fields in their order, then the buttons.
  QWidget* anterior = lista_;
  for (const auto& [campo, w] : painel_->widgets()) {
    setTabOrder(anterior, w);
    anterior = w;
  }
  for (auto* b : {ok_, cancelar_, incluir_, alterar_, excluir_}) {
    setTabOrder(anterior, b);
    anterior = b;
  }
  espelha();
  moveFoco();
}

int TelaMolduraCredito::helpContext() const {
  return contexto_ == ContextoCredito::DebitoMes ? kAjudaDebitosCreditos : kAjudaTrimestreAnterior;
}

bool TelaMolduraCredito::commitPendingEdit() {
  if (!painel_) return true;
  const auto campo = painel_->campoDe(QApplication::focusWidget());
  if (!campo) return true;
  bool aceito = true;
  const bool concluido = evento([&] {
    painel_->sincroniza(*campo);
    aceito = moldura_->sai(*campo);
  });
  return concluido && aceito;
}

void TelaMolduraCredito::confirma() {
  // A field typed in and not left yet (Alt+O keeps the focus) is left first.
  commitPendingEdit();
  evento([this] { moldura_->ok(); });
}

void TelaMolduraCredito::cancela() {
  if (moldura_->editando()) evento([this] { moldura_->cancela(); });
}

bool TelaMolduraCredito::evento(const std::function<void()>& acao) {
  if (ocupado_) return true;
  bool concluido = false;
  {
    const BusyGuard ocupado(ocupado_);
    concluido = RunReportingFailure(moldura_->mensagens().ui(), acao);
    espelha();
  }
  moveFoco();
  return concluido;
}

void TelaMolduraCredito::espelha() {
  espelhaLista();
  const bool editando = moldura_->editando();
  lista_->setEnabled(!editando);
  incluir_->setEnabled(moldura_->podeIncluir());
  alterar_->setEnabled(moldura_->podeAlterar());
  excluir_->setEnabled(moldura_->podeExcluir());
  ok_->setVisible(editando);
  cancelar_->setVisible(editando);
  total_->setText(Q(moldura_->rotuloTotal()));
  if (painel_) painel_->espelha();
  if (editando != editandoMostrado_) {
    editandoMostrado_ = editando;
    emit edicaoMudou(editando);
  }
}

void TelaMolduraCredito::espelhaLista() {
  const QSignalBlocker bloqueio(lista_);
  const auto& colunas = moldura_->parte().colunas();
  const int linhas = static_cast<int>(moldura_->linhas());
  lista_->setRowCount(linhas);
  for (int i = 0; i < linhas; ++i)
    for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
      auto* item = lista_->item(i, c);
      if (!item) {
        item = new QTableWidgetItem;
        lista_->setItem(i, c, item);
      }
      item->setText(Q(moldura_->celula(static_cast<std::size_t>(i), static_cast<std::size_t>(c))));
      const bool valor = colunas[static_cast<std::size_t>(c)].tipo == TipoCampo::Valor;
      item->setTextAlignment(Qt::AlignVCenter | (valor ? Qt::AlignRight : Qt::AlignLeft));
    }
  if (const auto atual = moldura_->linhaAtual()) lista_->setCurrentCell(static_cast<int>(*atual), 0);
  else lista_->setCurrentCell(-1, -1);
}

void TelaMolduraCredito::moveFoco() {
  const auto foco = moldura_->tomaFocoPedido();
  if (!foco) return;
  QWidget* alvo = nullptr;
  switch (foco->alvo) {
    case MolduraCredito::Foco::Alvo::Lista: alvo = lista_; break;
    case MolduraCredito::Foco::Alvo::Incluir: alvo = incluir_; break;
    case MolduraCredito::Foco::Alvo::Campo: {
      if (!painel_) return;
      const auto w = painel_->widgets().find(foco->campo);
      if (w != painel_->widgets().end()) alvo = w->second;
      break;
    }
  }
  if (!alvo || !alvo->isEnabled()) return;
  // After the event that asked for it: the focus may be moving elsewhere now.
  devolvendoFoco_ = true;
  QTimer::singleShot(0, alvo, [this, alvo] {
    FocusField(alvo);
    devolvendoFoco_ = false;
  });
}

void TelaMolduraCredito::showEvent(QShowEvent* event) {
  TelaDados::showEvent(event);
  setFocusProxy(moldura_->linhas() ? static_cast<QWidget*>(lista_) : incluir_);
}

bool TelaMolduraCredito::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut || !painel_) return TelaDados::eventFilter(watched, event);
  const auto campo = painel_->campoDe(watched);
  if (!campo) return false;
  const auto motivo = static_cast<QFocusEvent*>(event)->reason();
  const bool paraOutroCampo = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
  if (paraOutroCampo && !ocupado_ && !devolvendoFoco_ && moldura_->editando()) {
    evento([&] {
      painel_->sincroniza(*campo);
      moldura_->sai(*campo);
    });
  }
  return false;
}

}  // namespace korv
