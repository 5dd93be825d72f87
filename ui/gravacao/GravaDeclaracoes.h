#pragma once
// "Gravar Declaração para Entrega à ZAV" as the program runs it: the
// selection screen over the stored declarations (or straight to the
// confirmation of the open one), each written by the write run to the
// volume the user chose.
class QWidget;

namespace korv {

struct Programa;

// The current records are left on the last declaration taken up: the
// caller keeps and restores its own. A failure to read the list is shown
// in a box.
void GravaDeclaracoes(Programa& programa, QWidget* pai);

}  // namespace korv
