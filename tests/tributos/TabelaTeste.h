#pragma once
// A database whose revenue-code tables hold a small known table, and the
// scripted user and message service over it.
#include <string>
#include <vector>

#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

// Group "01" in code order: 0220-01 (QEL 2), 0220-02 (QEL 1, used by a
// debit), 0220-03 (QEL 1), 2089-01 (QEL 3), 2362-01 (QEL "9"). Group "02":
// 0561-01 (QEL 2). Group "03" is empty. Group "13": 2172-01 (QEL 1),
// 2985-01 (QEL 3).
void PreparaTabela(Database& db);

// Short codes as start-up loads them (position 0 unused); group "01" keeps
// trailing blanks to show that the stored short code is trimmed.
std::vector<std::string> CodigosGrupo();

struct Tabela : AmbienteTeste {
  Tabela() : AmbienteTeste(PreparaTabela) {}
  std::string texto(const char* codigo) const { return mensagens.MontaMensagem(codigo); }
};

}  // namespace korv::teste
