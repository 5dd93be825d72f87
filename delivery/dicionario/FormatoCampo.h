#pragma once
// How a table value becomes a field of the delivery file, by its format code.
// Widths count characters. A value wider than its field is written whole:
// the record's length check rejects it. A negative amount keeps the field's
// width: "-" followed by its last width - 1 digits.
#include <optional>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

struct ValorCampo {
  Value valor;
  bool moeda = false;  // the column holds Money in ten-thousandths
};

struct ContextoCampo {
  // Code 40's case: the debit's group is "10" and the column is Nu_CNPJ_Incorporacao.
  bool incorporacaoGrupo10 = false;
  std::string_view cnpjDeclarante;
};

// The format code a dictionary line stores; -1 when it is not a number.
int CodigoFormato(std::string_view texto);

// The field, or nullopt when the code has no treatment (or an amount code
// meets a value that is not an amount). Code 0 is the walk's: it never gets here.
std::optional<std::string> FormataCampo(int codigo, const ValorCampo& valor, int largura,
                                        const ContextoCampo& contexto = {});

}  // namespace korv
