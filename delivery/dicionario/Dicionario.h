#pragma once
// The layout dictionary as the delivery file and the import read it: a ficha's
// attributes and its layout lines, read from DIC_FICHAS and DIC_LINHAS once per
// run and then kept.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"

namespace korv {

struct LinhaLayout {
  int ordem = 0;  // Nu_Ordem_Layout
  int posInicial = 0;
  int posFinal = 0;
  int tamanho = 0;
  std::array<std::string, 3> formatos;  // Co_FormatoCol1 … Co_FormatoCol3, as stored
};

struct FichaLayout {
  std::string numero;  // two characters: "R" + numero identifies the record
  int pasta = 0;
  std::string tabela;
  int qtdColunas = 0;
  int priCpoTabela = 0;
  int ultCpoTabela = 0;
  int priCpoLayout = 0;
  int ultCpoLayout = 0;
  int tamanhoRegistro = 0;
  std::vector<LinhaLayout> linhas;  // in Nu_Linha_Corrida, Nu_Ordem_Layout order
};

// The ficha's layout lines (presentation types 0, 1 and 3, order number not 0).
// A ficha without such lines comes back with its number and nothing else.
// Throws ErroBanco when the query fails.
FichaLayout SQLDicFichasDicLinhas(const Database& db, std::string_view ficha);

// The dictionary of one run: each ficha is read the first time it is asked for.
class Dicionario {
 public:
  explicit Dicionario(const Database& db) : db_(db) {}
  const FichaLayout& ficha(std::string_view numero);
  // The columns of the row Monta_SQL_Tabela returns for the table (DECLARACAO
  // carries its representative's columns after its own), by position.
  const std::vector<ColumnInfo>& colunas(std::string_view tabela);

 private:
  const Database& db_;
  std::map<std::string, FichaLayout, std::less<>> fichas_;
  std::map<std::string, std::vector<ColumnInfo>, std::less<>> colunas_;
};

}  // namespace korv
