/*
 * Puts the Canvas interface onto a Qt paged device. CanvasQt records each page's text runs and
 * rules, paints them through PintaPagina when the page ends, and leaves the finish or drop of the
 * output to a SaidaImpressao. SaidaPdf pairs a QPdfWriter with ArquivoPdf, a QIODevice over a raw
 * descriptor that buffers writes, keeps the first errno and throws it from verifica after each
 * page and from fecha. A failure in newPage or finish abandons the output, which for a PDF removes
 * the file.
 */
#include "ui/impressao/CanvasQt.h"

#include <fcntl.h>
#include <unistd.h>

#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <cerrno>
#include <system_error>

#include "core/platform/ErrorNumbers.h"
#include "ui/impressao/PintaPagina.h"

namespace korv {

namespace {

// A PDF file written through a descriptor of our own, so that the first
// failed write is known with its cause.
class ArquivoPdf : public QIODevice {
 public:
  explicit ArquivoPdf(const std::filesystem::path& caminho) : caminho_(caminho) {
    // O_TRUNC empties an existing file; the 0644 mode is still reduced by the umask.
    fd_ = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw ErroArquivo(errno, caminho);
    // The descriptor is already open; this only puts the device in write mode so QPdfWriter will
    // write to it.
    QIODevice::open(QIODevice::WriteOnly);
  }
  ~ArquivoPdf() override {
    if (fd_ >= 0) ::close(fd_);
  }

  // Throws the first failure.
  void verifica() const {
    if (erro_) throw ErroArquivo(erro_, caminho_);
  }
  void fecha() {
    descarrega();
    // fsync brings out write errors the system reports late, such as a full disk, before success
    // is assumed; only the first error is kept.
    if (!erro_ && ::fsync(fd_) != 0) erro_ = errno;
    if (::close(fd_) != 0 && !erro_) erro_ = errno;
    fd_ = -1;
    // Throws only after the descriptor is closed and reset, so the destructor does not close it
    // again.
    verifica();
  }
  void remove() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    // Only what this opener made: never a device named as the destination.
    if (std::filesystem::is_regular_file(caminho_, ec)) std::filesystem::remove(caminho_, ec);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // Every byte is reported as accepted even after a failed write; that failure comes out through
  // verifica.
  qint64 writeData(const char* dados, qint64 tamanho) override {
    buffer_.append(dados, static_cast<std::size_t>(tamanho));
    // Example: 60000 bytes held plus 8000 new gives 68000, at least 65536, so all of it is
    // written.
    if (buffer_.size() >= kBuffer) descarrega();
    return tamanho;
  }

 private:
  static constexpr std::size_t kBuffer = 1 << 16;

  void descarrega() {
    std::size_t feito = 0;
    // The loop repeats partial writes, retries on EINTR and stops at the first error; the buffer
    // is cleared even then, so it does not grow.
    while (!erro_ && feito < buffer_.size()) {
      const auto n = ::write(fd_, buffer_.data() + feito, buffer_.size() - feito);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0)
        erro_ = errno;
      else
        feito += static_cast<std::size_t>(n);
    }
    buffer_.clear();
  }

  std::filesystem::path caminho_;
  int fd_ = -1;
  int erro_ = 0;
  std::string buffer_;
};

class SaidaPdf : public SaidaImpressao {
 public:
  // arquivo_ is declared before escritor_, so the writer gets a constructed device and is
  // destroyed before it.
  explicit SaidaPdf(const std::filesystem::path& caminho) : arquivo_(caminho), escritor_(&arquivo_), nome_(caminho) {
    escritor_.setResolution(static_cast<int>(kUnidadesPorPolegada));
    escritor_.setCreator(QStringLiteral("KORV Mensal 3.8"));
    // The margins are in points: 18 is a quarter inch on the sides, 21.6 is 0.3 inch at top and
    // bottom.
    escritor_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 21.6, 18, 21.6),
                                        QPageLayout::Point));
  }
  QPagedPaintDevice& dispositivo() override { return escritor_; }
  std::string nome() const override { return nome_.string(); }
  void verifica() override { arquivo_.verifica(); }
  // The flag is not used here; finish throws by itself when the painter failed.
  void conclui(bool) override { arquivo_.fecha(); }
  void abandona() noexcept override { arquivo_.remove(); }

 private:
  ArquivoPdf arquivo_;
  QPdfWriter escritor_;
  std::filesystem::path nome_;
};

}  // namespace

ErroImpressao ErroArquivo(int erroSistema, const std::filesystem::path& arquivo) {
  const std::error_code codigo(erroSistema, std::generic_category());
  const auto numero = NumeroErro(codigo, arquivo);
  switch (numero) {
    case erro::kCaminhoNaoEncontrado:
      return ErroImpressao(numero, "a pasta não existe.");
    case erro::kPermissaoNegada:
      return ErroImpressao(numero, "permissão negada.");
    case erro::kDiscoCheio:
      return ErroImpressao(numero, "disco cheio.");
    default:
      return ErroImpressao(numero, "erro " + std::to_string(erroSistema) + " do sistema (" + codigo.message() + ").");
  }
}

CanvasQt::CanvasQt(std::unique_ptr<SaidaImpressao> saida) : saida_(std::move(saida)) {
  auto& dispositivo = saida_->dispositivo();
  // A constructor that throws runs no destructor, so the output is abandoned here before the
  // throw.
  if (!pintor_.begin(&dispositivo)) {
    saida_->abandona();
    throw ErroImpressao(kErroImpressora, "Não foi possível iniciar a impressão em " + saida_->nome() + ".");
  }
  aberto_ = true;
  // Every device paints in units of 1/7200 inch from the printable area's corner.
  const double escala = dispositivo.logicalDpiX() / kUnidadesPorPolegada;
  pintor_.scale(escala, dispositivo.logicalDpiY() / kUnidadesPorPolegada);
  const auto area = dispositivo.pageLayout().paintRect(QPageLayout::Inch);
  // Width is counted at 12 columns and height at 6 lines per inch. Example: A4 is about 8.27 by
  // 11.69 inches; less the margins that is 7.77 by 11.09, giving about 93.2 columns and 66.6
  // lines.
  largura_ = area.width() * 12;
  altura_ = area.height() * 6;
}

CanvasQt::~CanvasQt() {
  // A canvas destroyed before finish drops its output.
  if (aberto_) abort();
}

void CanvasQt::drawText(double column, double line, std::string_view text) {
  // After finish or abort, drawing is ignored.
  if (!aberto_) return;
  pagina_.runs.push_back({column, line, fonte_, std::string(text)});
}

void CanvasQt::drawRule(double line, double fromColumn, double toColumn, double width) {
  if (!aberto_) return;
  pagina_.rules.push_back({line, fromColumn, toColumn, width});
}

void CanvasQt::pintaPagina() {
  PintaPagina(pintor_, pagina_, metricas_);
  // Clearing the page keeps only one page in memory.
  pagina_ = {};
}

void CanvasQt::newPage() {
  if (!aberto_) return;
  pintaPagina();
  if (!saida_->dispositivo().newPage()) {
    abort();
    throw ErroImpressao(kErroImpressora, "Falha ao iniciar uma nova página em " + saida_->nome() + ".");
  }
  try {
    // Checking the file after each page stops a failing report early, with its output removed.
    saida_->verifica();
  } catch (...) {
    abort();
    throw;
  }
}

void CanvasQt::finish() {
  if (!aberto_) return;
  pintaPagina();
  // aberto_ is cleared first, so a throw below leaves the canvas closed and the destructor does
  // not abort it.
  aberto_ = false;
  const bool terminou = pintor_.end();
  try {
    // The file is closed and synced even when the painter failed; either failure then removes it
    // through abandona.
    saida_->conclui(terminou);
    if (!terminou) throw ErroImpressao(kErroImpressora, "A impressão em " + saida_->nome() + " falhou.");
  } catch (...) {
    saida_->abandona();
    throw;
  }
}

void CanvasQt::abort() {
  if (!aberto_) return;
  aberto_ = false;
  pagina_ = {};
  // The output goes first: ending the painter would complete the document.
  saida_->abandona();
  // Ending the painter comes after the output is dropped.
  pintor_.end();
}

std::unique_ptr<Canvas> AbreCanvasPdf(const std::filesystem::path& arquivo) {
  return std::make_unique<CanvasQt>(std::make_unique<SaidaPdf>(arquivo));
}

}  // namespace korv
