#pragma once
// "Importar" as the program runs it: the import screen over the program's
// database and messages, starting on the program's folder, reading with
// Ler_Declaracao.
#include <functional>

class QWidget;

namespace korv {

struct Programa;

// True when a declaration was put in place; it is then the current one.
bool ImportaDeclaracao(Programa& programa, QWidget* pai, const std::function<void(int contexto)>& ajuda);

}  // namespace korv
