/*
 * Drives the confirmation of each marked declaration, with the dialog itself passed to the logic
 * as its verification progress and write panel. After the first show, a timer calls proxima, which
 * takes up the next declaration and verifies it; Gravar, Cancelar and Encerrar lead back to
 * proxima or close the dialog, as the logic decides. sincroniza redraws every field, the volume
 * list and the buttons from the logic, and the progress callbacks repaint the screen while a run
 * blocks the event loop.
 */
#include "ui/gravacao/TelaConfirmaGravacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "delivery/fluxo/SelecaoGravacao.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"
#include "ui/impressao/ComandosImpressao.h"
#include "ui/pendencias/TelaRelacaoPendencias.h"
#include "verification/pendencias/RelacaoPendencias.h"

namespace korv {

namespace {

// The first declaration is taken up this long after the screen appears.
constexpr int kEsperaInicialMs = 200;
// The bar is repainted at least this often while a run works.
constexpr qint64 kIntervaloEventosMs = 40;

// Plain text, so names and messages are never read as rich text; selectable for copying.
QLabel* Valor(const char* nome, QWidget* parent) {
  auto* rotulo = new QLabel(parent);
  rotulo->setObjectName(nome);
  rotulo->setTextFormat(Qt::PlainText);
  rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return rotulo;
}

QPushButton* Botao(const char* texto, const char* nome, QWidget* parent) {
  auto* botao = new QPushButton(QString::fromUtf8(texto), parent);
  botao->setObjectName(nome);
  return botao;
}

// The wait cursor for the life of a scope, however it is left.
class CursorEspera {
 public:
  // Override cursors stack, so each constructor's push is matched by one restore; copying is
  // deleted so that no restore happens twice.
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace

// A title bar without a close button; the members taken from ambiente are declared before logica_,
// so they are read before ambiente is moved into it.
TelaConfirmaGravacao::TelaConfirmaGravacao(AmbienteGravacao ambiente, std::vector<std::int64_t> marcadas,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      db_(ambiente.db),
      ui_(ambiente.mensagens.ui()),
      mensagens_(ambiente.mensagens),
      pastaPrograma_(ambiente.pastaPrograma),
      logica_(std::move(ambiente), std::move(marcadas)) {
  setWindowTitle(Q(kTituloGravacao));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  moldura_ = new QGroupBox(Q(kMolduraConfirmacao), this);
  moldura_->setObjectName("Moldura");
  auto* dentro = new QVBoxLayout(moldura_);
  auto* identidade = NovoFormulario();
  nome_ = Valor("Nome", this);
  cnpj_ = Valor("Cnpj", this);
  periodo_ = Valor("Periodo", this);
  tipo_ = Valor("Tipo", this);
  situacao_ = Valor("Situacao", this);
  dataEvento_ = Valor("DataEvento", this);
  identidade->addRow(QString::fromUtf8("Nome Empresarial:"), nome_);
  identidade->addRow(QString::fromUtf8("CNPJ:"), cnpj_);
  identidade->addRow(QString::fromUtf8("Período:"), periodo_);
  identidade->addRow(QString::fromUtf8("Tipo:"), tipo_);
  identidade->addRow(QString::fromUtf8("Situação Especial:"), situacao_);
  identidade->addRow(QString::fromUtf8("Data do Evento:"), dataEvento_);
  dentro->addLayout(identidade);
  barra_ = new QProgressBar(moldura_);
  barra_->setObjectName("ProEscala");
  // The bar shows a percentage.
  barra_->setRange(0, 100);
  barra_->setValue(0);
  dentro->addWidget(barra_);
  mensagem_ = Valor("Mensagem", this);
  mensagem_->setWordWrap(true);
  // Three lines are reserved so a longer message does not resize the dialog.
  mensagem_->setMinimumHeight(mensagem_->fontMetrics().lineSpacing() * 3);
  mensagem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  dentro->addWidget(mensagem_);
  layout->addWidget(moldura_);

  auto* linhaUnidade = new QHBoxLayout;
  auto* rotuloUnidade = new QLabel(QString::fromUtf8("&Unidade:"), this);
  unidade_ = new QComboBox(this);
  unidade_->setObjectName("Unidade");
  unidade_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  rotuloUnidade->setBuddy(unidade_);
  linhaUnidade->addWidget(rotuloUnidade);
  linhaUnidade->addWidget(unidade_, 1);
  layout->addLayout(linhaUnidade);

  destino_ = Valor("Destino", this);
  destino_->setWordWrap(true);
  destino_->setMinimumHeight(destino_->fontMetrics().lineSpacing() * 3);
  destino_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(destino_);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  gravar_ = Botao("&Gravar", "Gravar", this);
  pendencias_ = Botao("&Pendências", "Pendencias", this);
  cancelar_ = Botao("&Cancelar", "Cancelar", this);
  encerrar_ = Botao("&Encerrar", "Encerrar", this);
  for (auto* b : {gravar_, pendencias_, cancelar_, encerrar_}) botoes->addWidget(b);
  layout->addLayout(botoes);

  connect(gravar_, &QPushButton::clicked, this, &TelaConfirmaGravacao::grava);
  connect(pendencias_, &QPushButton::clicked, this, &TelaConfirmaGravacao::pendencias);
  connect(cancelar_, &QPushButton::clicked, this, &TelaConfirmaGravacao::cancela);
  connect(encerrar_, &QPushButton::clicked, this, &TelaConfirmaGravacao::encerra);
  // activated fires only on user choice; sincroniza rebuilds the list with signals blocked.
  connect(unidade_, &QComboBox::activated, this, &TelaConfirmaGravacao::escolheUnidade);

  setTabOrder(unidade_, gravar_);
  setTabOrder(gravar_, pendencias_);
  setTabOrder(pendencias_, cancelar_);
  setTabOrder(cancelar_, encerrar_);
  setMinimumWidth(640);
  // Fills the screen from the logic before any declaration is taken up.
  sincroniza();
}

void TelaConfirmaGravacao::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // showEvent can come again after a hide; iniciada_ starts the sequence only once, and the delay
  // lets the screen paint first.
  if (iniciada_) return;
  iniciada_ = true;
  QTimer::singleShot(kEsperaInicialMs, this, &TelaConfirmaGravacao::proxima);
}

void TelaConfirmaGravacao::proxima() {
  // No declaration is left: the dialog closes as accepted.
  if (!logica_.proxima()) {
    accept();
    return;
  }
  moldura_->setTitle(Q(kMolduraConfirmacao));
  barra_->setValue(0);
  destino_->clear();
  sincroniza();
  desdeEventos_.start();
  // Paints the cleared screen before the verification blocks the event loop.
  atendeEventos();
  {
    const CursorEspera espera;
    RunReportingFailure(ui_, [this] { logica_.verifica(*this); });
  }
  sincroniza();
  // The focus goes to the first enabled one of Gravar, Pendências and Cancelar; Encerrar never
  // takes it here.
  for (auto* b : {gravar_, pendencias_, cancelar_})
    if (b->isEnabled()) {
      b->setFocus();
      break;
    }
}

void TelaConfirmaGravacao::grava() {
  // Hidden during the write; sincroniza sets their visibility again from the logic.
  for (auto* b : {gravar_, pendencias_, cancelar_, encerrar_}) b->hide();
  barra_->setValue(0);
  desdeEventos_.start();
  bool seguinte = false;
  RunReportingFailure(ui_, [&] { seguinte = logica_.grava(*this); });
  sincroniza();
  // The logic reports whether the run moves on to the next declaration.
  if (seguinte) proxima();
}

void TelaConfirmaGravacao::cancela() {
  // The logic decides whether cancelling moves on; otherwise the screen stays on this declaration.
  if (logica_.cancela()) proxima();
}

void TelaConfirmaGravacao::encerra() {
  logica_.encerra();
  // Encerrar closes the dialog only once the logic reports itself closed.
  if (logica_.fechada()) accept();
}

void TelaConfirmaGravacao::pendencias() {
  if (!logica_.pendenciasHabilitado()) return;
  RunReportingFailure(ui_, [this] {
    const auto id = logica_.atual();
    const RelacaoPendencias relacao(db_, id);
    TelaRelacaoPendencias tela(
        relacao, [this, id](QWidget* janela) { ImprimePendencias(db_, mensagens_, pastaPrograma_, id, janela); }, this);
    tela.exec();
  });
}

void TelaConfirmaGravacao::escolheUnidade(int indice) {
  // The last entry is "choose folder": with two volumes, indices 0 and 1 pick a volume and 2 opens
  // the folder dialog. A cancelled dialog changes nothing, and sincroniza puts back the logic's
  // choice.
  const auto i = static_cast<std::size_t>(indice);
  if (i < logica_.unidades().size()) {
    logica_.escolheUnidade(i);
  } else {
    const auto pasta = QFileDialog::getExistingDirectory(this, Q(kEscolherPasta));
    if (!pasta.isEmpty()) logica_.escolhePasta(std::filesystem::path(pasta.toStdString()));
  }
  sincroniza();
}

void TelaConfirmaGravacao::sincroniza() {
  const auto& e = logica_.identidade();
  nome_->setText(Q(e.nome));
  cnpj_->setText(Q(e.cnpj));
  periodo_->setText(Q(e.periodo));
  tipo_->setText(Q(e.tipo));
  situacao_->setText(Q(e.situacao));
  dataEvento_->setText(Q(e.dataEvento));
  mensagem_->setText(Q(logica_.mensagem()));

  {
    const QSignalBlocker bloqueio(unidade_);
    unidade_->clear();
    for (const auto& opcao : logica_.unidades()) unidade_->addItem(Q(opcao.texto));
    unidade_->addItem(Q(kEscolherPasta));
    // The list is rebuilt on every call, so the selected entry always comes from the logic.
    unidade_->setCurrentIndex(static_cast<int>(logica_.unidadeEscolhida()));
  }
  unidade_->setEnabled(logica_.unidadeHabilitada());

  const bool visiveis = logica_.botoesVisiveis();
  // All four buttons share one visibility; each has its own enabled state.
  for (auto [botao, ligado] :
       {std::pair{gravar_, logica_.gravarHabilitado()}, std::pair{pendencias_, logica_.pendenciasHabilitado()},
        std::pair{cancelar_, logica_.cancelarHabilitado()}, std::pair{encerrar_, logica_.encerrarHabilitado()}}) {
    botao->setEnabled(ligado);
    botao->setVisible(visiveis);
  }
}

void TelaConfirmaGravacao::avanca(int percentual) {
  const bool mudou = barra_->value() != percentual;
  barra_->setValue(percentual);
  // Repaints when the percentage changes, or at least every 40 ms while it stays the same.
  if (mudou || desdeEventos_.elapsed() >= kIntervaloEventosMs) atendeEventos();
}

// Truncates: 42.9 percent shows as 42.
void TelaConfirmaGravacao::avanca(double percentual) { avanca(static_cast<int>(percentual)); }

void TelaConfirmaGravacao::titulo(const std::string& texto) {
  moldura_->setTitle(Q(texto));
  atendeEventos();
}

void TelaConfirmaGravacao::destino(const std::string& texto) {
  destino_->setText(Q(texto));
  atendeEventos();
}

void TelaConfirmaGravacao::atendeEventos() {
  // Only painting: the buttons are off or hidden while a run works.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The 40 ms interval counts from this repaint.
  desdeEventos_.restart();
}

// Escape goes through cancela, so the logic, not the dialog, decides whether anything changes.
void TelaConfirmaGravacao::reject() { cancela(); }

void TelaConfirmaGravacao::closeEvent(QCloseEvent* event) {
  // The screen closes by its buttons only.
  event->ignore();
}

}  // namespace korv
