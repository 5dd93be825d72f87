#pragma once
// The field walk the writer and the import share: a ficha's data lines from
// its first data field (a quota record: its last three, fed from column 10),
// each line with a format code other than 0 taking the next table column;
// past Nu_Ult_Cpo_Tabela the last one stays current.
#include <cstddef>
#include <functional>

#include "delivery/dicionario/Dicionario.h"

namespace korv {

struct CampoPercorrido {
  std::size_t indice = 0;  // the line's place in ficha.linhas
  const LinhaLayout* linha = nullptr;
  int codigo = 0;   // its format code (column 1)
  int coluna = -1;  // the table column, or -1 while the ficha maps none
};

// `colunas` is how many columns the table row has; a ficha that maps one
// beyond them throws std::out_of_range.
void PercorreCampos(const FichaLayout& ficha, std::size_t colunas,
                    const std::function<void(const CampoPercorrido&)>& visita);

}  // namespace korv
