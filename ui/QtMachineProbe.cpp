#include "ui/QtMachineProbe.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace korv {

namespace {
const QStringList kFacesArial = {"Arial", "Liberation Sans", "Arimo"};
const QStringList kFacesSansSerif = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo"};
}  // namespace

QtMachineProbe::QtMachineProbe() {
  // The old bitmap face has no free twin; the Arial-metric face stands in.
  QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo"});
}

ConfiguracaoRegional QtMachineProbe::regionalSettings() { return ConfiguracaoDoPrograma(); }

bool QtMachineProbe::hasFont(const std::string& family) {
  const QString name = QString::fromStdString(family);
  const QString resolved = QFontInfo(QFont(name)).family();
  const auto& faces = name == "Arial" ? kFacesArial : name == "MS Sans Serif" ? kFacesSansSerif : QStringList{name};
  return faces.contains(resolved, Qt::CaseInsensitive);
}

int QtMachineProbe::screenWidth() {
  const auto* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

}  // namespace korv
