#pragma once
// "Gravar Cópia de Segurança" and "Restaurar Cópia de Segurança" as the
// program runs them, starting on the program's folder. A failure to read
// the list is shown in a box.
#include <functional>

class QWidget;

namespace korv {

struct Programa;

void GravaCopiasSeguranca(Programa& programa, QWidget* pai, const std::function<void(int contexto)>& ajuda);
// The current declaration is the restored one when the one it replaced was current.
void RestauraCopiasSeguranca(Programa& programa, QWidget* pai, const std::function<void(int contexto)>& ajuda);

}  // namespace korv
