/*
 * Shows recorded pages one at a time as A4 sheets and lets the user page through them, zoom, print
 * to a chosen printer or save to PDF. The dialog owns the pages; FolhaImpressao keeps a pointer to
 * the one shown and paints it through PintaPagina, scaled from 1/7200-inch units to screen dots.
 * mostraPagina clamps the index and refreshes buttons and label. Each page or zoom change ends in
 * aplicaZoom, which resizes the sheet. Printing replays the same pages, so nothing is composed
 * again.
 */
#include "ui/impressao/VisualizarImpressao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "core/mensagens/Mensagens.h"
#include "printing/motor/DocumentoPdf.h"
#include "printing/motor/Impressora.h"
#include "ui/impressao/CanvasQt.h"
#include "ui/impressao/ExecutaImpressao.h"
#include "ui/impressao/Impressoras.h"
#include "ui/impressao/PintaPagina.h"

namespace korv {

namespace {

// 210 mm / 25.4 ≈ 8.27 in wide and 297 mm ≈ 11.69 in tall.
constexpr double kLarguraA4 = 210 / 25.4;  // inches
constexpr double kAlturaA4 = 297 / 25.4;
// Offset of the printable area on the sheet, in inches; equal to the printer layout's 18 pt and
// 21.6 pt margins.
constexpr double kMargemLateral = 0.25;
constexpr double kMargemVertical = 0.3;
// Percent zooms; the list adds 0, which means page width.
constexpr int kZooms[] = {50, 75, 100, 125, 150, 200};

}  // namespace

// One sheet at the zoom, painted only when shown.
class FolhaImpressao : public QWidget {
 public:
  FolhaImpressao(const QtFontMetrics& metricas, QWidget* parent) : QWidget(parent), metricas_(metricas) {
    setObjectName(QStringLiteral("folha"));
  }
  void mostra(const RecordedPage* pagina, double pontosPorPolegada) {
    pagina_ = pagina;
    pontosPorPolegada_ = pontosPorPolegada;
    // Example: at 96 dots per inch the sheet is 793 × 1122 pixels.
    setFixedSize(static_cast<int>(kLarguraA4 * pontosPorPolegada), static_cast<int>(kAlturaA4 * pontosPorPolegada));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    pintor.setPen(Qt::darkGray);
    // The border is drawn one pixel inside, so the right and bottom edges stay visible.
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    // Without a page, the sheet stays blank with its border.
    if (!pagina_) return;
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    // The translation comes before the scale, so the margin is in screen dots and the page content
    // in units.
    pintor.translate(kMargemLateral * pontosPorPolegada_, kMargemVertical * pontosPorPolegada_);
    // Example: at 96 dots per inch the scale is 96/7200, so a 600-unit column is 8 pixels.
    const double escala = pontosPorPolegada_ / kUnidadesPorPolegada;
    pintor.scale(escala, escala);
    PintaPagina(pintor, *pagina_, metricas_);
  }

 private:
  const QtFontMetrics& metricas_;
  const RecordedPage* pagina_ = nullptr;
  double pontosPorPolegada_ = 96;
};

VisualizarImpressao::VisualizarImpressao(std::vector<RecordedPage> paginas, Mensagens& mensagens,
                                         std::filesystem::path pastaPrograma, QWidget* parent)
    : QDialog(parent), paginas_(std::move(paginas)), mensagens_(mensagens), pastaPrograma_(std::move(pastaPrograma)) {
  setObjectName(QStringLiteral("VisualizarImpressao"));
  setWindowTitle(QString::fromUtf8("Visualizar Impressão"));
  const auto botao = [this](const QString& texto, const char* nome, const QString& dica = {}) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromUtf8(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
  };
  primeira_ = botao(QStringLiteral("|<"), "primeira", QString::fromUtf8("Primeira página (Home)"));
  anterior_ = botao(QStringLiteral("<"), "anterior", QString::fromUtf8("Página anterior (Page Up)"));
  proxima_ = botao(QStringLiteral(">"), "proxima", QString::fromUtf8("Próxima página (Page Down)"));
  ultima_ = botao(QStringLiteral(">|"), "ultima", QString::fromUtf8("Última página (End)"));
  for (auto* b : {primeira_, anterior_, proxima_, ultima_}) b->setFixedWidth(40);
  rotulo_ = new QLabel(this);
  rotulo_->setObjectName(QStringLiteral("pagina"));
  rotulo_->setMinimumWidth(130);
  rotulo_->setAlignment(Qt::AlignCenter);

  zoomLista_ = new QComboBox(this);
  zoomLista_->setObjectName(QStringLiteral("zoom"));
  for (const int z : kZooms) zoomLista_->addItem(QStringLiteral("%1%").arg(z), z);
  zoomLista_->addItem(QString::fromUtf8("Largura da página"), 0);
  // The initial selection happens before currentIndexChanged is connected below, so it does not
  // call defineZoom.
  zoomLista_->setCurrentIndex(zoomLista_->findData(zoom_));
  auto* rotuloZoom = new QLabel(QString::fromUtf8("&Zoom:"), this);
  rotuloZoom->setBuddy(zoomLista_);

  impressoras_ = new QComboBox(this);
  impressoras_->setObjectName(QStringLiteral("impressora"));
  for (const auto& nome : Impressoras()) impressoras_->addItem(QString::fromStdString(nome));
  // A default that is not among the items leaves the first item selected.
  impressoras_->setCurrentText(QString::fromStdString(ImpressoraPadrao(pastaPrograma_)));
  auto* rotuloImpressora = new QLabel(QString::fromUtf8("I&mpressora:"), this);
  rotuloImpressora->setBuddy(impressoras_);
  auto* imprimir = botao(QString::fromUtf8("&Imprimir"), "imprimir");
  auto* salvar = botao(QString::fromUtf8("Salvar como &PDF..."), "salvarPdf");
  auto* fechar = botao(QString::fromUtf8("&Fechar"), "fechar");

  auto* barra = new QHBoxLayout;
  for (auto* w : std::initializer_list<QWidget*>{primeira_, anterior_, rotulo_, proxima_, ultima_}) barra->addWidget(w);
  barra->addSpacing(16);
  barra->addWidget(rotuloZoom);
  barra->addWidget(zoomLista_);
  barra->addStretch();
  barra->addWidget(rotuloImpressora);
  barra->addWidget(impressoras_);
  barra->addWidget(imprimir);
  barra->addWidget(salvar);
  barra->addWidget(fechar);

  folha_ = new FolhaImpressao(metricas_, this);
  rolagem_ = new QScrollArea(this);
  rolagem_->setObjectName(QStringLiteral("rolagem"));
  rolagem_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  rolagem_->setBackgroundRole(QPalette::Dark);
  rolagem_->setWidget(folha_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(barra);
  layout->addWidget(rolagem_, 1);

  connect(primeira_, &QPushButton::clicked, this, [this] { mostraPagina(0); });
  connect(anterior_, &QPushButton::clicked, this, [this] { mostraPagina(pagina_ - 1); });
  connect(proxima_, &QPushButton::clicked, this, [this] { mostraPagina(pagina_ + 1); });
  // With no pages this asks for page -1, which mostraPagina clamps to 0.
  connect(ultima_, &QPushButton::clicked, this, [this] { mostraPagina(static_cast<int>(paginas_.size()) - 1); });
  connect(zoomLista_, &QComboBox::currentIndexChanged, this,
          [this](int i) { defineZoom(zoomLista_->itemData(i).toInt()); });
  connect(imprimir, &QPushButton::clicked, this, &VisualizarImpressao::imprime);
  connect(salvar, &QPushButton::clicked, this, [this] {
    if (const auto arquivo = PerguntaArquivo(this)) salvaPdf(*arquivo);
  });
  connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

  // The keys still work while the matching buttons are disabled; mostraPagina clamps the index, so
  // they are harmless at either end.
  const auto atalho = [this](QKeySequence tecla, auto efeito) {
    connect(new QShortcut(tecla, this), &QShortcut::activated, this, efeito);
  };
  atalho(QKeySequence(Qt::Key_PageUp), [this] { mostraPagina(pagina_ - 1); });
  atalho(QKeySequence(Qt::Key_PageDown), [this] { mostraPagina(pagina_ + 1); });
  atalho(QKeySequence(Qt::Key_Home), [this] { mostraPagina(0); });
  atalho(QKeySequence(Qt::Key_End), [this] { mostraPagina(static_cast<int>(paginas_.size()) - 1); });

  resize(1000, 700);
  mostraPagina(0);
}

void VisualizarImpressao::mostraPagina(int indice) {
  const int total = static_cast<int>(paginas_.size());
  // Example: with 3 pages, 5 becomes 2 and -1 becomes 0; with none, every index becomes 0.
  pagina_ = std::clamp(indice, 0, std::max(total - 1, 0));
  rotulo_->setText(QString::fromUtf8("Página %1 de %2").arg(pagina_ + 1).arg(total));
  primeira_->setEnabled(pagina_ > 0);
  anterior_->setEnabled(pagina_ > 0);
  proxima_->setEnabled(pagina_ + 1 < total);
  ultima_->setEnabled(pagina_ + 1 < total);
  aplicaZoom();
  // Every page change starts at the top of the sheet.
  rolagem_->verticalScrollBar()->setValue(0);
}

void VisualizarImpressao::defineZoom(int percentual) {
  zoom_ = percentual;
  aplicaZoom();
}

void VisualizarImpressao::aplicaZoom() {
  // A percent zoom scales the screen's logical dots: 150% at 96 dpi gives 144 dots per inch.
  double pontosPorPolegada = logicalDpiX() * zoom_ / 100.0;
  if (zoom_ == 0) {
    // Page width fits the sheet to the viewport, less the frames and 8 pixels, with at least 100
    // pixels; a 900-pixel viewport with a 1-pixel frame gives 890 / 8.27 ≈ 107.6 dots per inch.
    const int util = rolagem_->viewport()->width() - 2 * rolagem_->frameWidth() - 8;
    pontosPorPolegada = std::max(util, 100) / kLarguraA4;
  }
  // With no pages, the sheet is sized but stays blank.
  folha_->mostra(paginas_.empty() ? nullptr : &paginas_[static_cast<std::size_t>(pagina_)], pontosPorPolegada);
}

void VisualizarImpressao::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Only the page-width zoom depends on the window's size.
  if (zoom_ == 0) aplicaZoom();
}

void VisualizarImpressao::imprime() {
  const auto nome = impressoras_->currentText().toStdString();
  // Nothing is selected only when the printer list is empty; then nothing happens.
  if (nome.empty()) return;
  // The PDF name asks for a file, just as "Salvar como PDF" does.
  if (nome == kImpressoraPdf) {
    if (const auto arquivo = PerguntaArquivo(this)) salvaPdf(*arquivo);
    return;
  }
  try {
    auto canvas = AbreCanvasImpressora(nome);
    // Replays the recorded pages, so the printed copy is the preview's, not a fresh composition.
    Replay(paginas_, *canvas);
  } catch (const ErroImpressao& e) {
    MostraErroImpressao(mensagens_, e);
  }
}

bool VisualizarImpressao::salvaPdf(const std::filesystem::path& arquivo) {
  try {
    // AbreCanvasPdf is passed without CanvasQueCede, since no progress window runs here.
    ImprimePdf(arquivo, AbreCanvasPdf, mensagens_,
               [this](Impressora& impressora) { Replay(paginas_, impressora.canvas()); });
    return true;
  } catch (const ErroImpressao& e) {
    MostraErroImpressao(mensagens_, e);
    return false;
  }
}

}  // namespace korv
