#pragma once
// The preview "Visualizar Impressão": the composed pages one at a time
// ("Página n de m"), first/previous/next/last (PgUp, PgDn, Home, End too),
// zoom, "&Imprimir" on the printer chosen there, "Salvar como &PDF..." and
// "&Fechar". Only the page on show is painted.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "printing/motor/RecordingCanvas.h"
#include "ui/impressao/FontesQt.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace korv {

class Mensagens;
class FolhaImpressao;

class VisualizarImpressao : public QDialog {
  Q_OBJECT
 public:
  VisualizarImpressao(std::vector<RecordedPage> paginas, Mensagens& mensagens, std::filesystem::path pastaPrograma,
                      QWidget* parent);

  int pagina() const { return pagina_; }
  void mostraPagina(int indice);
  // Zoom in percent of the real size; 0 fits the page's width.
  void defineZoom(int percentual);

  // "&Imprimir" on the printer of the list; the PDF printer asks for the file.
  void imprime();
  // True when the file was written; a failure has been shown.
  bool salvaPdf(const std::filesystem::path& arquivo);

 private:
  void aplicaZoom();
  void resizeEvent(QResizeEvent* event) override;

  std::vector<RecordedPage> paginas_;
  Mensagens& mensagens_;
  std::filesystem::path pastaPrograma_;
  QtFontMetrics metricas_;
  int pagina_ = 0;
  int zoom_ = 100;
  FolhaImpressao* folha_;
  QScrollArea* rolagem_;
  QLabel* rotulo_;
  QComboBox* zoomLista_;
  QComboBox* impressoras_;
  QPushButton* primeira_;
  QPushButton* anterior_;
  QPushButton* proxima_;
  QPushButton* ultima_;
};

}  // namespace korv
