/*
 * The import dialog. EscolhaImportacao holds the volume, folder, name and chosen file, and the
 * widgets only mirror it through sincroniza, which also switches controls on or off by lendo_. Ok
 * runs ImportaArquivo on the UI thread. PainelImportacao reports progress through the repinta
 * callback, which refreshes the labels and at most every 40 ms lets Qt process events so the panel
 * paints. While lendo_ is set, reject and closeEvent refuse to close. After a reading, pendencies
 * may be listed, and the dialog accepts when the result is in effect.
 */
#include "ui/importacao/TelaImportar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/mensagens/Mensagens.h"
#include "import/fluxo/ImportaArquivo.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"
#include "ui/comum/QuadroPasta.h"
#include "ui/comum/UserEvent.h"
#include "ui/importacao/TelaRelacaoPendenciasImportacao.h"

namespace korv {

namespace {

// The panel is repainted at least this often while the reading works.
constexpr qint64 kIntervaloEventosMs = 40;

QLabel* Valor(const char* nome, QWidget* parent) {
  auto* rotulo = new QLabel(parent);
  rotulo->setObjectName(nome);
  // Plain text keeps names and identities read from files from being taken as rich text.
  rotulo->setTextFormat(Qt::PlainText);
  return rotulo;
}

QPushButton* Botao(const char* texto, const char* nome, QWidget* parent) {
  auto* botao = new QPushButton(QString::fromUtf8(texto), parent);
  botao->setObjectName(nome);
  // With autoDefault off, Enter goes to the default Ok whichever button has focus.
  botao->setAutoDefault(false);
  return botao;
}

}  // namespace

TelaImportar::TelaImportar(AmbienteImportacao ambiente, QWidget* parent)
    : QDialog(parent),
      ambiente_(std::move(ambiente)),
      escolha_(ambiente_.volumes, ambiente_.pastaPrograma, ambiente_.exercicio),
      painel_([this] { repinta(); }) {
  setWindowTitle(Q(kTituloImportacao));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TituloTela(Q(kPromptImportacao), this));

  auto* grade = new QGridLayout;
  origem_ = new QuadroPasta(escolha_.origem(), ambiente_.ui, QString::fromUtf8("&Unidade Origem:"),
                            QString::fromUtf8("&Diretório Origem:"), this);
  auto* rotuloNome = new QLabel(QString::fromUtf8("&Nome do Arquivo"), this);
  nome_ = new QLineEdit(this);
  nome_->setObjectName("Nome");
  rotuloNome->setBuddy(nome_);
  arquivos_ = new QListWidget(this);
  arquivos_->setObjectName("Arquivos");

  grade->addWidget(origem_, 0, 0, 5, 1);
  grade->addWidget(rotuloNome, 0, 1);
  grade->addWidget(nome_, 1, 1);
  grade->addWidget(arquivos_, 2, 1, 3, 1);
  grade->setColumnStretch(0, 1);
  grade->setColumnStretch(1, 1);
  grade->setRowStretch(4, 1);
  layout->addLayout(grade, 1);

  moldura_ = new QGroupBox(this);
  moldura_->setObjectName("Painel");
  auto* dentro = new QVBoxLayout(moldura_);
  estimativa_ = Valor("Estimativa", moldura_);
  lidos_ = Valor("Lidos", moldura_);
  identidade_ = Valor("Identidade", moldura_);
  for (auto* rotulo : {estimativa_, lidos_, identidade_}) dentro->addWidget(rotulo);
  layout->addWidget(moldura_);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  ok_ = Botao("&Ok", "Ok", this);
  cancelar_ = Botao("&Cancelar", "Cancelar", this);
  ajuda_ = Botao("&Ajuda", "Ajuda", this);
  ok_->setDefault(true);
  for (auto* b : {ok_, cancelar_, ajuda_}) botoes->addWidget(b);
  layout->addLayout(botoes);

  connect(origem_, &QuadroPasta::pastaMudou, this, [this] {
    escolha_.pastaMudou();
    mostraArquivos();
  });
  // textEdited fires only on the user's edits, not on setText, so sincroniza writing the name back
  // does not loop here.
  connect(nome_, &QLineEdit::textEdited, this, [this](const QString& texto) {
    escolha_.digitaNome(texto.toStdString());
    sincroniza();
  });
  connect(arquivos_, &QListWidget::currentRowChanged, this, [this](int linha) {
    // A row of -1 comes from an emptied list.
    if (linha < 0 || lendo_) return;
    escolha_.escolheArquivo(static_cast<std::size_t>(linha));
    sincroniza();
  });
  connect(arquivos_, &QListWidget::itemDoubleClicked, this, &TelaImportar::ok);
  connect(ok_, &QPushButton::clicked, this, &TelaImportar::ok);
  connect(cancelar_, &QPushButton::clicked, this, &TelaImportar::reject);
  connect(ajuda_, &QPushButton::clicked, this, [this] { emit ajuda(kAjuda); });

  setTabOrder(nome_, arquivos_);
  setTabOrder(arquivos_, origem_->unidades());
  setTabOrder(origem_->unidades(), origem_->pastas());
  setTabOrder(origem_->pastas(), ok_);
  setTabOrder(ok_, cancelar_);
  setTabOrder(cancelar_, ajuda_);
  resize(720, 520);
  mostraArquivos();
  nome_->setFocus();
}

void TelaImportar::ok() {
  // lendo_ stops a second reading from starting from events processed during the first.
  if (lendo_ || !escolha_.okHabilitado()) return;
  std::optional<DesfechoImportacao> desfecho;
  // The controls go off while reading, and the focus with them.
  const QPointer<QWidget> foco = focusWidget();
  {
    // lendo_ is held set for this block, so sincroniza disables the controls and shows the panel.
    const BusyGuard ocupada(lendo_);
    painel_.limpa();
    sincroniza();
    desdeEventos_.start();
    // One round of events paints the panel before the reading blocks the thread.
    atendeEventos();
    // A failure is reported and leaves desfecho empty, so only the controls are restored below.
    RunReportingFailure(ambiente_.ui, [&] {
      desfecho = ImportaArquivo(ambiente_.db, ambiente_.correntes, ambiente_.importador, escolha_.arquivo(), painel_);
    });
  }
  // After the block lendo_ is clear again, so this sincroniza hides the panel and turns the
  // controls back on.
  painel_.limpa();
  sincroniza();
  if (foco) foco->setFocus();
  if (!desfecho) return;
  if (desfecho->mostraPendencias)
    MostraPendenciasImportacao(ambiente_.db, ambiente_.ui, desfecho->resultado.identidade, this);
  if (desfecho->emVigor()) accept();
}

void TelaImportar::mostraArquivos() {
  {
    // Blocking the list keeps clear and addItem from sending currentRowChanged into escolha_.
    const QSignalBlocker bloqueio(arquivos_);
    arquivos_->clear();
    for (const auto& nome : escolha_.arquivos()) arquivos_->addItem(Q(nome));
  }
  sincroniza();
}

void TelaImportar::sincroniza() {
  // The text is set only when it differs, as setText would move the cursor while the user types.
  if (nome_->text().toStdString() != escolha_.nome()) nome_->setText(Q(escolha_.nome()));
  {
    const QSignalBlocker bloqueio(arquivos_);
    const auto linha = escolha_.arquivoEscolhido();
    // A chosen index past the list's end, as when no file is chosen, clears the current row.
    if (linha < escolha_.arquivos().size())
      arquivos_->setCurrentRow(static_cast<int>(linha));
    else
      arquivos_->setCurrentRow(-1);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{origem_, nome_, arquivos_, cancelar_, ajuda_})
    w->setEnabled(!lendo_);
  ok_->setEnabled(!lendo_ && escolha_.okHabilitado());
  moldura_->setVisible(lendo_);
  mostraPainel();
}

void TelaImportar::mostraPainel() {
  estimativa_->setText(Q(painel_.textoEstimativa()));
  lidos_->setText(Q(painel_.textoLidos()));
  QStringList identidade;
  for (const auto& linha : painel_.linhasIdentidade()) identidade << Q(linha);
  identidade_->setText(identidade.join('\n'));
}

void TelaImportar::repinta() {
  mostraPainel();
  // Example: called 10 ms after the last round, only the labels change; at 45 ms events are
  // processed and the timer restarts.
  if (desdeEventos_.elapsed() < kIntervaloEventosMs) return;
  atendeEventos();
}

void TelaImportar::atendeEventos() {
  // Every control is off while reading: what gets through is painting.
  QApplication::processEvents();
  desdeEventos_.restart();
}

void TelaImportar::reject() {
  // Escape and the Cancelar button both end here, and neither closes the dialog during a reading.
  if (!lendo_) QDialog::reject();
}

void TelaImportar::closeEvent(QCloseEvent* event) {
  if (lendo_)
    event->ignore();
  else
    QDialog::closeEvent(event);
}

}  // namespace korv
