#pragma once
// The printed declaration: the registration data, then each debit with its
// value and credits, and for previous-quarter debits their quotas, page by
// page on the printer. Each declaration has its own page numbering.
#include "core/db/Database.h"
#include "printing/declaracao/SelecaoImpressao.h"
#include "printing/motor/Impressora.h"

namespace korv {

// Composes the pages; the caller ends the document. A printer error (482) is
// shown and the print goes on after it. Returns false when the print was
// cancelled (tested before each debit and each credit section). Any other
// failure (ErroImpressao, ErroBanco) is thrown, leaving the pages unfinished.
bool CompoeDeclaracoes(Impressora& impressora, const Database& db, const SelecaoImpressao& selecao);

// The screen's run: composes and ends the document. A failure other than the
// printer's 482 shows its description and abandons the document, so that a
// half printout never looks complete. True when the document was completed.
bool ImprimeDeclaracoes(Impressora& impressora, const Database& db, const SelecaoImpressao& selecao);

}  // namespace korv
