#pragma once
// What a progress window shows of the declaration in hand.
#include <string>

#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"

namespace korv {

struct DadosDeclaracaoCopia {
  std::string nome;
  std::string cnpj;        // masked
  std::string periodo;     // "MARÇO 2024"
  std::string tipo;        // "Original" / "Retificadora"
  std::string situacao;
  std::string dataEvento;  // "dd/mm/aaaa", empty when none
};

DadosDeclaracaoCopia DadosDaDeclaracao(const Database& db, const ColunasDeclaracao& colunas, const std::string& inMofg);

}  // namespace korv
