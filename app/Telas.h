#pragma once

namespace korv {

class MDIKorv;

// Tells the main window which screen each navigation node opens.
void RegistraTelas(MDIKorv& janela);

}  // namespace korv
