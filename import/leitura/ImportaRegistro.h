#pragma once
// The data fields of one imported record (R02 … R32) cut by the layout
// dictionary and read back by their format codes, following the writer's
// field walk. The key fields are the caller's.
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "delivery/dicionario/Dicionario.h"
#include "import/leitura/LeCampo.h"

namespace korv {

struct ColunaLida {
  int posicao = 0;     // in the row Monta_SQL_Tabela returns for the ficha's table
  std::string coluna;  // its name
  ValorLido valor;     // never the empty alternative
  bool operator==(const ColunaLida&) const = default;
};

struct FalhaCampo {
  int campo = 0;                        // Nu_Ordem_Layout of the field
  std::string codigo;                   // message code; empty for a format without treatment
  std::vector<std::string> parametros;  // for a format without treatment: the error box's text
};

struct RegistroLido {
  // In field order; a later value for the same column replaces an earlier one.
  std::vector<ColunaLida> valores;
  std::vector<FalhaCampo> falhas;
  bool aceito() const { return falhas.empty(); }
};

// `registro` is the record as read (Windows-1252 bytes, positions count
// bytes); `versao` the header's layout version ("310" … "380"); `colunas`
// the table's columns (Dicionario::colunas). Fields from the ficha's
// third-last line on are checked but not stored. Throws std::out_of_range when
// the ficha maps a column the table does not have.
RegistroLido Importa_Registro(const FichaLayout& ficha, std::string_view registro, std::string_view versao,
                              const std::vector<ColumnInfo>& colunas);

// Whether an amount of code 10 may be negative in this field of the ficha.
bool NegativoPermitido(std::string_view ficha, int campo);

// " Campo Leiaute: …  Registro: …  Formato: …  sem tratamento."
std::string TextoSemTratamento(int campo, std::string_view tipoRegistro, std::string_view formato);

}  // namespace korv
