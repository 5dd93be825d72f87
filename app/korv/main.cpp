// korv: the program's batch verbs, without a window.
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cli/CodigosSaida.h"
#include "cli/Korv.h"
#include "cli/PastaPrograma.h"
#include "ui/impressao/CanvasQt.h"

namespace {

// Standard error carries korv's own messages: Qt's notes stay out of it.
void SemNotasDoQt(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
  if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::cerr << "korv: " << texto.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // korv reads and writes through the streams only: long lists need their own buffers.
  std::ios::sync_with_stdio(false);
  // The fonts need a Qt application; it is made only when a verb prints, on
  // the platform without a display unless the caller chose one.
  std::unique_ptr<QGuiApplication> aplicacao;
  int argcQt = 1;
  const korv::AbrePdf abrePdf = [&](const std::filesystem::path& arquivo) {
    if (!aplicacao) {
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      qInstallMessageHandler(SemNotasDoQt);
      aplicacao = std::make_unique<QGuiApplication>(argcQt, argv);
    }
    return korv::AbreCanvasPdf(arquivo);
  };
  try {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    return korv::Korv(argumentos, korv::PastaDoExecutavel(), std::cin, std::cout, std::cerr, abrePdf);
  } catch (const std::exception& e) {
    std::cerr << "korv: erro inesperado: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "korv: erro inesperado.\n";
  }
  return korv::kSaidaRecusada;
}
