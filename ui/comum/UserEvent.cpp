#include "ui/comum/UserEvent.h"

#include <exception>
#include <string>

#include "core/base/texto/ParametroInvalido.h"
#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

void ReportFailure(UserInterface& ui) {
  try {
    throw;
  } catch (const ParametroInvalido& e) {
    ui.showMessage(e.what(), e.estilo(), kTituloPrograma);
  } catch (const ErroBanco& e) {
    ui.showMessage(std::string("Não foi possível concluir a operação no banco de dados.\n") + e.what() +
                       " (erro " + std::to_string(e.codigo()) + ")",
                   estilo::kCritical, kTituloPrograma);
  } catch (const std::exception& e) {
    ui.showMessage(std::string("A operação foi interrompida por um erro inesperado:\n") + e.what(),
                   estilo::kCritical, kTituloPrograma);
  } catch (...) {
    ui.showMessage("A operação foi interrompida por um erro inesperado.", estilo::kCritical, kTituloPrograma);
  }
}

}  // namespace korv
