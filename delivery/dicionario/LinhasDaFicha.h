#pragma once
// A ficha's records, one table row at a time: the rows of the ficha's table
// query are stepped in their order and never all kept.
#include <functional>
#include <string_view>

#include "core/db/Database.h"
#include "delivery/dicionario/CamposFicha.h"
#include "delivery/dicionario/Dicionario.h"
#include "delivery/dicionario/MontaSqlTabela.h"

namespace korv {

// Hands each row of the ficha's table, as `pedido` selects it (its table is
// the ficha's), with the fields the walk makes of it; `visita` returns false
// to stop. A table without a query gives no rows.
void CaminhaFicha(const Database& db, Dicionario& dicionario, std::string_view ficha, PedidoTabela pedido,
                  std::string_view cnpjDeclarante, const std::function<bool(const Row&, const CamposFicha&)>& visita);

}  // namespace korv
