#pragma once
// The main window's print commands: the declaration through its print
// screen and the preview, the open declaration straight to the default
// printer (the toolbar's button), and the revenue-code table.
class QWidget;

namespace korv {

struct Programa;

void ImprimeDeclaracoes(Programa& programa, QWidget* janela);
void ImprimeDeclaracaoCorrente(Programa& programa, QWidget* janela);
void ImprimeTabelaCodigos(Programa& programa, QWidget* janela);

}  // namespace korv
