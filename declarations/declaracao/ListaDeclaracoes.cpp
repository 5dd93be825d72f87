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

ListaDeclaracoes::ListaDeclaracoes(const Database& db) : db_(db) { recarrega(); }

bool ListaDeclaracoes::clicaTitulo(int coluna) {
  if (coluna != kCnpj && coluna != kNome) return false;
  ordem_ = coluna == kCnpj ? Ordem::Cnpj : Ordem::Nome;
  recarrega();
  return true;
}

void ListaDeclaracoes::recarrega() {
  const char* sql = ordem_ == Ordem::Cnpj
                        ? "SELECT * FROM DECLARACAO ORDER BY Nu_CNPJ, In_mofg DESC, In_Retificadora"
                        : "SELECT * FROM DECLARACAO ORDER BY No_Nome_Empresarial, In_mofg DESC, In_Retificadora";
  itens_.clear();
  for (const auto& r : db_.query(sql)) itens_.push_back({r.integer("Id_Declaracao"), ColunasDaDeclaracao(db_, r)});
}

}  // namespace korv
