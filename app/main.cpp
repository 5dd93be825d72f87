#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QScreen>
#include <cstdlib>
#include <iostream>

#include "app/MDIKorv.h"
#include "app/Telas.h"
#include "core/inicio/Inicializacao.h"
#include "ui/Aplicacao.h"
#include "ui/QtMachineProbe.h"
#include "ui/QtUserInterface.h"

namespace {

bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return (platform && *platform) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::cerr << "KORVMensal38: nenhuma tela gráfica disponível. Sem monitor, rode com: xvfb-run -a "
              << argv[0] << '\n';
    return 1;
  }
  korv::Aplicacao app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QApplication::setApplicationName("KORV Mensal 3.8");

  korv::QtUserInterface ui;
  korv::QtMachineProbe maquina;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto programa = korv::IniciaPrograma(QCoreApplication::applicationDirPath().toStdString(), ui, maquina);
  QApplication::restoreOverrideCursor();
  if (!programa) return 1;

  korv::MDIKorv janela(*programa);
  korv::RegistraTelas(janela);
  ui.setParentWindow(&janela);
  ui.setNavigationHandler([&janela](bool enabled) { janela.setNavigationEnabled(enabled); });
  ui.setCountsHandler([&janela] { janela.refreshCounts(); });
  janela.showMaximized();
  // Without a window manager the maximized state alone keeps the default size.
  if (const auto* tela = janela.screen()) janela.setGeometry(tela->availableGeometry());
  return QApplication::exec();
}
