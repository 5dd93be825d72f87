#pragma once
// One field of an imported record read back by its format code: whether its
// characters are of the code's class, and the value its column receives.
// Every code reads what the delivery-file writer writes for it.
#include <string>
#include <string_view>
#include <variant>

#include "core/base/Money.h"

namespace korv {

// Nothing (the column keeps its value), a text, an amount or a flag.
using ValorLido = std::variant<std::monostate, std::string, Money, bool>;

enum class SituacaoCampo {
  Aceito,
  Recusado,       // wrong character class or an amount out of range
  SemTratamento,  // a format code the import does not know
};

struct LeituraCampo {
  SituacaoCampo situacao = SituacaoCampo::Aceito;
  ValorLido valor;
};

// `campo` holds the field's bytes as read (Windows-1252); texts come back in
// UTF-8. `negativoPermitido` lets code 10 take a leading "-".
LeituraCampo LeCampo(int codigo, std::string_view campo, bool negativoPermitido = false);

// The characters a code takes from the record: codes 9 and 30 take none and
// code 22 one, whatever the dictionary's width says, as the writer writes them.
int LarguraLida(int codigo, int tamanho);

}  // namespace korv
