/*
 * Builds one row's field text by walking the ficha's dictionary lines and formatting the column
 * each line is given, collecting a failure message wherever the format code has no treatment.
 */
#include "delivery/dicionario/CamposFicha.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/base/Utf8.h"
#include "delivery/dicionario/FormatoCampo.h"
#include "delivery/dicionario/PercursoCampos.h"

namespace korv {

// Declared types not listed here map to 0.
int NumeroTipoColuna(std::string_view tipo) {
  if (tipo == "BOOLEAN") return 1;
  if (tipo == "SMALLINT") return 3;
  if (tipo == "INTEGER") return 4;
  if (tipo == "CURRENCY") return 5;
  if (tipo == "TEXT") return 10;
  if (tipo == "MEMO") return 12;
  return 0;
}

CamposFicha MontaCampos(const FichaLayout& ficha, const Row& linha, const std::vector<ColumnInfo>& colunas,
                        std::string_view cnpjDeclarante) {
  CamposFicha out;
  // Column 3 of the row, trimmed to "10", turns on code 40's group-10 treatment, and only for the
  // Nu_CNPJ_Incorporacao column.
  const bool grupo10 = linha.size() > 3 && Trim(Row::ToText(linha.at(3))) == "10";
  PercorreCampos(ficha, std::min(linha.size(), colunas.size()), [&](const CampoPercorrido& campo) {
    // A negative column index adds neither text nor a failure.
    if (campo.coluna < 0) return;
    const auto atual = static_cast<std::size_t>(campo.coluna);
    const auto& coluna = colunas[atual];
    const ValorCampo valor{linha.at(atual), coluna.declaredType == "CURRENCY"};
    const ContextoCampo contexto{grupo10 && SameName(coluna.name, "Nu_CNPJ_Incorporacao"), cnpjDeclarante};
    if (auto texto = FormataCampo(campo.codigo, valor, campo.linha->tamanho, contexto))
      out.texto += *texto;
    else
      out.falhas.push_back(
          fmt::format(" Campo: {}  Tipo: {}  sem tratamento.", coluna.name, NumeroTipoColuna(coluna.declaredType)));
  });
  return out;
}

}  // namespace korv
