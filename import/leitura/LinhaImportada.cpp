/*
 * Turns a read record into a row and stores it. LinhaDoRegistro places each read value in its
 * column according to the type it holds. InsereLinha and AtualizaLinha build their statements from
 * the row's parametros in the order given, with one placeholder per value.
 */
#include "import/leitura/LinhaImportada.h"

#include <string>
#include <type_traits>
#include <variant>

namespace korv {

RegistroCredito LinhaDoRegistro(const RegistroLido& lido) {
  RegistroCredito linha;
  for (const auto& c : lido.valores) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Any other alternative of the value puts nothing in the row.
          if constexpr (std::is_same_v<T, std::string>)
            linha.poeTexto(c.coluna, v);
          else if constexpr (std::is_same_v<T, Money>)
            linha.poeValor(c.coluna, v);
          else if constexpr (std::is_same_v<T, bool>)
            linha.poeMarca(c.coluna, v);
        },
        c.valor);
  }
  return linha;
}

std::int64_t InsereLinha(Database& db, std::string_view tabela, const RegistroCredito& linha) {
  std::string colunas;
  std::string marcas;
  Params valores;
  // Columns A and B give the quoted names "(A, B) VALUES (?, ?)", and their values are bound in
  // the same order.
  for (const auto& [nome, valor] : linha.parametros()) {
    if (!colunas.empty()) {
      colunas += ", ";
      marcas += ", ";
    }
    colunas += QuotedIdentifier(nome);
    marcas += "?";
    valores.push_back(valor);
  }
  db.execute("INSERT INTO " + QuotedIdentifier(tabela) + " (" + colunas + ") VALUES (" + marcas + ")", valores);
  return db.lastInsertId();
}

void AtualizaLinha(Database& db, std::string_view tabela, std::string_view colunaChave, std::int64_t id,
                   const RegistroCredito& linha) {
  std::string atribuicoes;
  Params valores;
  for (const auto& [nome, valor] : linha.parametros()) {
    if (!atribuicoes.empty()) atribuicoes += ", ";
    atribuicoes += QuotedIdentifier(nome) + " = ?";
    valores.push_back(valor);
  }
  // A row with no columns issues no statement; otherwise the id is appended last to match the
  // WHERE placeholder.
  if (valores.empty()) return;
  valores.emplace_back(id);
  db.execute(
      "UPDATE " + QuotedIdentifier(tabela) + " SET " + atribuicoes + " WHERE " + QuotedIdentifier(colunaChave) + " = ?",
      valores);
}

}  // namespace korv
