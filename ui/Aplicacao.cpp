#include "ui/Aplicacao.h"

#include <QMessageBox>
#include <exception>

#include "core/base/texto/ParametroInvalido.h"
#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "ui/QtUserInterface.h"

namespace korv {

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
  QtUserInterface ui;
  try {
    return QApplication::notify(receiver, event);
  } catch (const ParametroInvalido& e) {
    ui.showMessage(e.what(), e.estilo(), kTituloPrograma);
  } catch (const ErroBanco& e) {
    ui.showMessage(std::string("Não foi possível concluir a operação no banco de dados.\n") + e.what() +
                       " (erro " + std::to_string(e.codigo()) + ")",
                   estilo::kCritical, kTituloPrograma);
  } catch (const std::exception& e) {
    ui.showMessage(std::string("A operação foi interrompida por um erro inesperado:\n") + e.what(),
                   estilo::kCritical, kTituloPrograma);
  }
  return false;
}

}  // namespace korv
