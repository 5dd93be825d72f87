#include "ui/debitos/TelaListaDebitos.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/UserEvent.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

// A drop-down part: its options when it offers some, else its fixed text.
void EspelhaParte(QComboBox* lista, const ListaDebitos::Parte& parte, bool habilitada) {
  const QSignalBlocker bloqueio(lista);
  QList<QPair<QString, QString>> itens;
  for (const auto& o : parte.opcoes) itens.append({Q(o.texto), Q(o.valor)});
  if (parte.opcoes.empty() && !parte.texto.empty()) itens.append({Q(parte.texto), QString()});
  bool iguais = lista->count() == itens.size();
  for (int k = 0; iguais && k < lista->count(); ++k)
    iguais = lista->itemText(k) == itens[k].first && lista->itemData(k).toString() == itens[k].second;
  if (!iguais) {
    lista->clear();
    for (const auto& [texto, valor] : itens) lista->addItem(texto, valor);
  }
  lista->setCurrentIndex(parte.opcoes.empty() ? (itens.isEmpty() ? -1 : 0) : lista->findData(Q(parte.valor)));
  lista->setEnabled(habilitada);
}

QTableWidgetItem* Celula(const std::string& texto, bool valor) {
  auto* item = new QTableWidgetItem(Q(texto));
  item->setTextAlignment((valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

}  // namespace

TelaListaDebitos::TelaListaDebitos(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                   const std::string& grupo, const std::string& tipo, QWidget* parent)
    : TelaDados(parent),
      logica_(std::make_unique<ListaDebitos>(db, mensagens, estado, grupo, tipo)),
      ui_(mensagens.ui()) {
  EnterMovesFocus::Install(this);
  setWindowTitle(Q(logica_->grupo().titulo));
  monta(Q(GrupoTributo(db, ModoGrupo::NomeECodigo, grupo, {}, {})));
  espelha();
}

TelaListaDebitos::~TelaListaDebitos() = default;

QComboBox* TelaListaDebitos::lista(const char* nome, std::function<void(const std::string&)> escolhe) {
  auto* l = new QComboBox(this);
  l->setObjectName(nome);
  l->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(l, &QComboBox::activated, this, [this, l, escolhe](int i) {
    const auto valor = l->itemData(i).toString().toStdString();
    evento([&] { escolhe(valor); });
  });
  return l;
}

void TelaListaDebitos::monta(const QString& nomeDoGrupo) {
  const auto& grupo = logica_->grupo();
  auto* layout = new QVBoxLayout(this);

  auto* titulo = TituloTela(Q(grupo.titulo), this);
  auto* nomeGrupo = new QLabel(nomeDoGrupo, this);
  nomeGrupo->setObjectName("Grupo");
  layout->addWidget(titulo);
  layout->addWidget(nomeGrupo);

  grade_ = GradeLista(logica_->cabecalhos(), "Debitos", this);
  connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) {
    if (!espelhando_ && linha >= 0) evento([&] { logica_->seleciona(static_cast<std::size_t>(linha)); });
  });
  layout->addWidget(grade_, 1);

  auto* painel = new QGroupBox(QString::fromUtf8("Débito"), this);
  auto* form = NovoFormulario(painel);

  QHBoxLayout* linhaIdentificacao = nullptr;
  const bool temIdentificacao = logica_->comIdentificacao();
  if (temIdentificacao) {
    switch (grupo.identificacao) {
      case IdentificacaoDebito::Estabelecimento: identificacao_ = CampoMascarado("@@@@-@@", painel); break;
      case IdentificacaoDebito::Cei: identificacao_ = CampoMascarado(Q(std::string(kMaskCEI)), painel); break;
      default:
        identificacao_ = new QLineEdit(painel);
        identificacao_->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,14}"), identificacao_));
        identificacao_->setMaxLength(14);
        identificacao_->setFixedWidth(identificacao_->fontMetrics().horizontalAdvance(QString(16, '0')) + 12);
        break;
    }
    identificacao_->setObjectName("Identificacao");
    identificacao_->installEventFilter(this);
    connect(identificacao_, &QLineEdit::textEdited, this,
            [this] { logica_->editaIdentificacao(Digitos(identificacao_).toStdString()); });
    linhaIdentificacao = new QHBoxLayout;
    linhaIdentificacao->setSpacing(2);
    prefixo_ = new QLabel(Q(logica_->prefixoIdentificacao()), painel);
    prefixo_->setObjectName("Prefixo");
    prefixo_->setVisible(!logica_->prefixoIdentificacao().empty());
    linhaIdentificacao->addWidget(prefixo_);
    linhaIdentificacao->addWidget(identificacao_);
    linhaIdentificacao->addStretch(1);
  }
  const auto rotuloIdentificacao = Q(RotuloIdentificacao(grupo.identificacao)) + ":";
  const bool identificacaoPrimeiro = grupo.identificacao == IdentificacaoDebito::Estabelecimento;
  if (identificacaoPrimeiro) form->addRow(rotuloIdentificacao, linhaIdentificacao);

  receita_ = lista("Receita", [this](const std::string& v) { logica_->escolheReceita(v); });
  receita_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  receita_->setMinimumContentsLength(60);
  periodicidade_ = new QLabel(painel);
  periodicidade_->setObjectName("Periodicidade");
  auto* linhaReceita = new QHBoxLayout;
  linhaReceita->addWidget(receita_);
  linhaReceita->addSpacing(12);
  linhaReceita->addWidget(new QLabel(QString::fromUtf8("Periodicidade:"), painel));
  linhaReceita->addWidget(periodicidade_);
  linhaReceita->addStretch(1);
  form->addRow(QString::fromUtf8("Código da Receita:"), linhaReceita);
  if (temIdentificacao && !identificacaoPrimeiro) form->addRow(rotuloIdentificacao, linhaIdentificacao);

  ano_ = lista("Ano", [this](const std::string& v) { logica_->escolheAno(v); });
  mes_ = lista("Mes", [this](const std::string& v) { logica_->escolheMes(v); });
  dia_ = lista("Dia", [this](const std::string& v) { logica_->escolheDia(v); });
  for (auto* l : {ano_, mes_, dia_}) l->setMinimumContentsLength(8);
  auto* periodo = new QHBoxLayout;
  periodo->addWidget(new QLabel(QString::fromUtf8("Ano"), painel));
  periodo->addWidget(ano_);
  periodo->addSpacing(12);
  periodo->addWidget(new QLabel(QString::fromUtf8("Mês"), painel));
  periodo->addWidget(mes_);
  periodo->addSpacing(12);
  periodo->addWidget(new QLabel(QString::fromUtf8("Dia"), painel));
  periodo->addWidget(dia_);
  periodo->addStretch(1);
  form->addRow(QString::fromUtf8("Período de Apuração:"), periodo);
  layout->addWidget(painel);

  botoes_ = NovosBotoesLista(this);
  layout->addLayout(botoes_.linha);
  connect(botoes_.incluir, &QPushButton::clicked, this, [this] { evento([this] { logica_->inclui(); }); });
  connect(botoes_.excluir, &QPushButton::clicked, this, [this] { evento([this] { logica_->exclui(); }); });
  connect(botoes_.ok, &QPushButton::clicked, this, [this] {
    evento([this] {
      if (logica_->saiIdentificacao()) logica_->confirma();
    });
  });
  connect(botoes_.cancelar, &QPushButton::clicked, this, [this] { evento([this] { logica_->cancela(); }); });
  InstallEscape(this, [this] {
    if (logica_->incluindo()) botoes_.cancelar->click();
  });

  QList<QWidget*> ordem;
  if (identificacao_ && identificacaoPrimeiro) ordem << identificacao_;
  ordem << receita_;
  if (identificacao_ && !identificacaoPrimeiro) ordem << identificacao_;
  ordem << ano_ << mes_ << dia_ << botoes_.ok << botoes_.cancelar << grade_ << botoes_.incluir << botoes_.excluir;
  for (int i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

QWidget* TelaListaDebitos::widget(Campo campo) const {
  switch (campo) {
    case Campo::Lista: return grade_;
    case Campo::Incluir: return botoes_.incluir;
    case Campo::Excluir: return botoes_.excluir;
    case Campo::Ok: return botoes_.ok;
    case Campo::Cancelar: return botoes_.cancelar;
    case Campo::Identificacao: return identificacao_;
    case Campo::Receita: return receita_;
    case Campo::Ano: return ano_;
    case Campo::Mes: return mes_;
    case Campo::Dia: return dia_;
  }
  return nullptr;
}

void TelaListaDebitos::espelhaGrade() {
  const auto& linhas = logica_->linhas();
  const bool comIdentificacao = logica_->comIdentificacao();
  std::vector<std::vector<std::string>> textos;
  for (const auto& l : linhas) {
    std::vector<std::string> t;
    if (comIdentificacao) t.push_back(l.identificacao);
    for (const auto& s : {l.receita, l.periodo, l.valores.debito.format(), l.valores.creditos.format(),
                          l.valores.saldo.format()})
      t.push_back(s);
    textos.push_back(std::move(t));
  }
  bool iguais = grade_->rowCount() == static_cast<int>(textos.size());
  for (int r = 0; iguais && r < grade_->rowCount(); ++r)
    for (int c = 0; iguais && c < grade_->columnCount(); ++c)
      iguais = grade_->item(r, c) && grade_->item(r, c)->text() == Q(textos[r][c]);
  if (!iguais) {
    grade_->setRowCount(static_cast<int>(textos.size()));
    const int primeiroValor = grade_->columnCount() - 3;
    for (int r = 0; r < grade_->rowCount(); ++r)
      for (int c = 0; c < grade_->columnCount(); ++c) grade_->setItem(r, c, Celula(textos[r][c], c >= primeiroValor));
  }
  const auto atual = logica_->linhaAtual();
  if (atual) grade_->setCurrentCell(static_cast<int>(*atual), 0);
  else grade_->clearSelection();
}

void TelaListaDebitos::espelha() {
  const BusyGuard espelhando(espelhando_);
  espelhaGrade();
  grade_->setEnabled(logica_->habilitado(Campo::Lista));
  for (auto campo : {Campo::Incluir, Campo::Excluir, Campo::Ok, Campo::Cancelar})
    widget(campo)->setEnabled(logica_->habilitado(campo));
  EspelhaParte(receita_, logica_->receita(), logica_->habilitado(Campo::Receita));
  EspelhaParte(ano_, logica_->ano(), logica_->habilitado(Campo::Ano));
  EspelhaParte(mes_, logica_->mes(), logica_->habilitado(Campo::Mes));
  EspelhaParte(dia_, logica_->dia(), logica_->habilitado(Campo::Dia));
  periodicidade_->setText(Q(logica_->periodicidade()));
  if (identificacao_) {
    const auto digitos = Q(logica_->identificacao());
    if (Digitos(identificacao_) != digitos) identificacao_->setText(digitos);
    identificacao_->setEnabled(logica_->habilitado(Campo::Identificacao));
  }
}

void TelaListaDebitos::avisa() {
  if (logica_->incluindo() != incluindoAntes_) {
    incluindoAntes_ = logica_->incluindo();
    emit edicaoMudou(incluindoAntes_);
  }
  if (logica_->tomaNavegacaoMudou()) emit navegacaoMudou();
}

bool TelaListaDebitos::evento(const std::function<void()>& acao) {
  bool concluido = false;
  {
    const BusyGuard ocupado(ocupado_);
    concluido = RunReportingFailure(ui_, acao);
  }
  espelha();
  avisa();
  if (const auto campo = logica_->tomaFocoPedido()) daFoco(*campo);
  return concluido;
}

// After the event that asked for it: a box may still be taking the focus.
void TelaListaDebitos::daFoco(Campo campo) {
  QWidget* w = widget(campo);
  if (!w) return;
  QTimer::singleShot(0, w, [w] {
    if (w->isEnabled()) FocusField(w);
  });
}

bool TelaListaDebitos::commitPendingEdit() {
  if (!identificacao_ || QApplication::focusWidget() != identificacao_) return true;
  bool aceito = true;
  return evento([&] { aceito = logica_->saiIdentificacao(); }) && aceito;
}

bool TelaListaDebitos::eventFilter(QObject* watched, QEvent* event) {
  if (watched == identificacao_ && event->type() == QEvent::FocusOut && !ocupado_) {
    const auto motivo = static_cast<QFocusEvent*>(event)->reason();
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
      evento([this] { logica_->saiIdentificacao(); });
  }
  return TelaDados::eventFilter(watched, event);
}

void TelaListaDebitos::showEvent(QShowEvent* event) {
  TelaDados::showEvent(event);
  if (const auto campo = logica_->tomaFocoPedido()) daFoco(*campo);
  // Once the main window has connected to the screen.
  QTimer::singleShot(0, this, [this] { avisa(); });
}

}  // namespace korv
