#pragma once
// The pendencies of the last verification or import, as ERRO holds them.
#include <string>
#include <vector>

#include "core/db/Database.h"

namespace korv {

struct PendenciaGravada {
  std::string area;  // Nu_Botao, two characters
  std::string pasta;
  std::string ficha;  // Nu_Ficha, two characters
  std::string nomeFicha;
  std::string codigo;
  std::string tipo;  // In_Mensagem
  std::string texto;
  std::string periodo;
  std::string periodoOrdenavel;
  std::string grupo;
  std::string grupoCurto;
  std::string receita;
  std::string cnpjEstabelecimento;
  std::string cnpjIncorporacao;
  std::string cei;
  std::string credito;
  std::string formato;  // two characters
  std::string quota;

  bool operator==(const PendenciaGravada&) const = default;
};

// Every row, in the order of the pendency list: area, group, CEI,
// establishment, revenue code, form, sortable PA, PA, quota, code.
std::vector<PendenciaGravada> LePendencias(const Database& db);

// Kinds "2" and "3" are errors; "1", "4" and "5" warnings.
struct ContagemPendencias {
  int erros = 0;
  int avisos = 0;
};
ContagemPendencias ContaPendencias(const Database& db);

}  // namespace korv
