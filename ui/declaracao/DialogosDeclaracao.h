#pragma once
// What the main window runs for "Nova", "Abrir" and "Excluir": each dialog
// modally over the program's session and current records. `ajuda` receives
// the help topic when the user asks for help.
#include <functional>

class QWidget;

namespace korv {

struct Programa;

using PedidoAjuda = std::function<void(int contexto)>;

// True when a declaration was created or an existing one chosen; it is then
// the current declaration.
bool ExecutaNovaDeclaracao(Programa& programa, QWidget* pai, const PedidoAjuda& ajuda = {});
// True when a declaration was chosen; it is then the current declaration.
bool ExecutaAbrirDeclaracao(Programa& programa, QWidget* pai, const PedidoAjuda& ajuda = {});
// The number of declarations deleted; the current declaration is emptied
// when it was one of them.
int ExecutaExcluirDeclaracao(Programa& programa, QWidget* pai, const PedidoAjuda& ajuda = {});

}  // namespace korv
