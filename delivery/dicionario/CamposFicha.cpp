#include "delivery/dicionario/CamposFicha.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/base/Utf8.h"
#include "delivery/dicionario/FormatoCampo.h"

namespace korv {

namespace {

constexpr int kColunaValoresQuota = 10;

std::size_t PrimeiraLinhaDeDados(const FichaLayout& ficha, int ordem) {
  std::size_t i = 0;
  while (i < ficha.linhas.size() && ficha.linhas[i].ordem != ordem) ++i;
  return i;
}

}  // namespace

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
  int cursor = ficha.priCpoTabela;
  std::size_t i = PrimeiraLinhaDeDados(ficha, ficha.priCpoLayout);
  if (ficha.numero == "30") {
    i = PrimeiraLinhaDeDados(ficha, ficha.ultCpoLayout - 2);
    cursor = kColunaValoresQuota;
  }
  if (ficha.ultCpoTabela >= static_cast<int>(linha.size()) || ficha.ultCpoTabela >= static_cast<int>(colunas.size()))
    throw std::out_of_range(fmt::format("ficha {}: coluna {} fora da tabela {}", ficha.numero, ficha.ultCpoTabela,
                                        ficha.tabela));
  const bool grupo10 = linha.size() > 3 && Trim(Row::ToText(linha.at(3))) == "10";
  int atual = -1;
  for (; i < ficha.linhas.size(); ++i) {
    const auto& l = ficha.linhas[i];
    const int codigo = CodigoFormato(l.formatos[0]);
    if (codigo == 0) continue;
    if (cursor <= ficha.ultCpoTabela) atual = cursor;
    ++cursor;
    if (atual < 0) continue;
    const auto& coluna = colunas[static_cast<std::size_t>(atual)];
    const ValorCampo valor{linha.at(static_cast<std::size_t>(atual)), coluna.declaredType == "CURRENCY"};
    const ContextoCampo contexto{grupo10 && SameName(coluna.name, "Nu_CNPJ_Incorporacao"), cnpjDeclarante};
    if (auto campo = FormataCampo(codigo, valor, l.tamanho, contexto))
      out.texto += *campo;
    else
      out.falhas.push_back(fmt::format(" Campo: {}  Tipo: {}  sem tratamento.", coluna.name,
                                       NumeroTipoColuna(coluna.declaredType)));
  }
  return out;
}

}  // namespace korv
