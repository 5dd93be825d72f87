#include "backup/fluxo/DadosDeclaracaoCopia.h"

#include "core/consultas/Consultas.h"

namespace korv {

DadosDeclaracaoCopia DadosDaDeclaracao(const Database& db, const ColunasDeclaracao& colunas, const std::string& inMofg) {
  return {colunas.nome,     colunas.cnpj,      FormataMesAno(db, inMofg, true), colunas.tipo,
          colunas.situacao, colunas.dataEvento};
}

}  // namespace korv
