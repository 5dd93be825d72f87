/*
 * Reads the shown columns of every declaration into a shared vector that is never modified, sorted
 * by CNPJ or by company name. A holder of partilhaItens keeps the old rows alive when recarrega
 * swaps in a new vector.
 */
#include "declarations/declaracao/ListaDeclaracoes.h"

namespace korv {

const std::array<std::string, 6>& ListaDeclaracoes::titulos() {
  static const std::array<std::string, 6> titulos = {"CNPJ",     "Mês/Ano",        "Nome Empresarial",
                                                     "Situação", "Data do Evento", "Tipo"};
  return titulos;
}

std::array<std::string, 6> ListaDeclaracoes::textos(const ItemDeclaracao& item) {
  const auto& c = item.colunas;
  return {c.cnpj, c.mesAno, c.nome, c.situacao, c.dataEvento, c.tipo};
}

const std::string& ListaDeclaracoes::texto(const ItemDeclaracao& item, int coluna) {
  const auto& c = item.colunas;
  switch (coluna) {
    case kCnpj: return c.cnpj;
    case kMesAno: return c.mesAno;
    case kNome: return c.nome;
    case kSituacao: return c.situacao;
    case kDataEvento: return c.dataEvento;
    // Any column index other than the five named, kTipo included, gives the type text.
    default: return c.tipo;
  }
}

ListaDeclaracoes::ListaDeclaracoes(const Database& db) : db_(db), nomes_(db) { recarrega(); }

bool ListaDeclaracoes::clicaTitulo(int coluna) {
  // Only these two headings sort; the chosen order is remembered and reused by later reloads.
  if (coluna != kCnpj && coluna != kNome) return false;
  ordem_ = coluna == kCnpj ? Ordem::Cnpj : Ordem::Nome;
  recarrega();
  return true;
}

void ListaDeclaracoes::recarrega() {
  // Only the columns shown: a declaration row has some fifty.
  const char* sql = ordem_ == Ordem::Cnpj
                        ? "SELECT Id_Declaracao, Nu_CNPJ, In_mofg, No_Nome_Empresarial, In_Situacao_Especial, "
                          "Da_Evento, In_Retificadora FROM DECLARACAO "
                          "ORDER BY Nu_CNPJ, In_mofg DESC, In_Retificadora, Id_Declaracao"
                        : "SELECT Id_Declaracao, Nu_CNPJ, In_mofg, No_Nome_Empresarial, In_Situacao_Especial, "
                          "Da_Evento, In_Retificadora FROM DECLARACAO "
                          "ORDER BY No_Nome_Empresarial, In_mofg DESC, In_Retificadora, Id_Declaracao";
  // A new vector is built and swapped in whole, so a vector a grid already shares does not change
  // under it.
  auto itens = std::make_shared<std::vector<ItemDeclaracao>>();
  db_.each(sql, {}, [&](const Row& r) { itens->push_back({r.integer("Id_Declaracao"), nomes_.colunas(r)}); });
  itens_ = std::move(itens);
}

}  // namespace korv
