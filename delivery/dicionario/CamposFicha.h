#pragma once
// The field walk: the fields a ficha's dictionary lines make of one row of its
// table, in line order, after the key fields (the key builder's). Each line
// with a format code other than 0 takes the next table column; past the
// ficha's last column the last one stays current. A quota record (ficha 30)
// carries only the last three layout fields, fed from columns 10 to 12.
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "delivery/dicionario/Dicionario.h"

namespace korv {

struct CamposFicha {
  std::string texto;
  // " Campo: …  Tipo: …  sem tratamento." for each line whose code has no
  // treatment; such a field adds nothing to the text.
  std::vector<std::string> falhas;
};

// `colunas` describes the row's columns by position (Dicionario::colunas);
// `cnpjDeclarante` is the CNPJ of the declaration being written.
CamposFicha MontaCampos(const FichaLayout& ficha, const Row& linha, const std::vector<ColumnInfo>& colunas,
                        std::string_view cnpjDeclarante);

// The number that names a declared column type in messages.
int NumeroTipoColuna(std::string_view tipoDeclarado);

}  // namespace korv
