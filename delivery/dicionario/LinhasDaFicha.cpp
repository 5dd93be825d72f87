/*
 * Runs a ficha's table query and hands each row, with its formatted fields, to a visitor until the
 * visitor declines.
 */
#include "delivery/dicionario/LinhasDaFicha.h"

namespace korv {

void CaminhaFicha(const Database& db, Dicionario& dicionario, std::string_view ficha, PedidoTabela pedido,
                  std::string_view cnpjDeclarante, const std::function<bool(const Row&, const CamposFicha&)>& visita) {
  const auto& layout = dicionario.ficha(ficha);
  // `pedido` is a copy, so setting its table leaves the caller's request unchanged.
  pedido.tabela = layout.tabela;
  const auto consulta = Monta_SQL_Tabela(pedido);
  if (consulta.vazia()) return;
  const auto& colunas = dicionario.colunas(layout.tabela);
  auto cursor = db.cursor(consulta.sql, consulta.params);
  while (const Row* r = cursor.next())
    if (!visita(*r, MontaCampos(layout, *r, colunas, cnpjDeclarante))) return;
}

}  // namespace korv
