#include "core/criticas/Consultas.h"

#include "core/base/Utf8.h"
#include "core/validadores/Processos.h"

namespace korv {

bool ValidaUF(const Database& db, std::string_view uf) {
  return db.first("SELECT 1 FROM CB_UF WHERE Co_UF = ?", {uf}).has_value();
}

bool ExisteCodigoReceita(const Database& db, std::string_view codigo4, std::string_view grupo) {
  return db.first("SELECT 1 FROM TRIBUTO WHERE substr(Co_Receita, 1, 4) = ? AND In_Grupo_Tributo = ?",
                  {codigo4, grupo})
      .has_value();
}

bool ExisteCodigoReceitaDeposito(const Database& db, std::string_view codigo4, std::string_view grupo,
                                 bool comDeposito) {
  if (Trim(codigo4).empty() || !comDeposito) return true;
  return ExisteCodigoReceita(db, codigo4, grupo);
}

bool ProcessoJudicialImpedido(const Database& db, std::string_view numero) {
  return db.first("SELECT 1 FROM CB_PROCESSOJUDICIAL_IMPEDIDO WHERE Nu_Processo_Judicial = ?", {numero})
      .has_value();
}

std::string CodigoProcessoJudicialSuspensao(const Database& db, std::string_view numero) {
  switch (ValidaProcessoJudicial(numero)) {
    case kProcessoJudicialNao20Digitos: return "001934";
    case kProcessoJudicialRamoNaoAceito: return "001932";
    case kProcessoJudicialDigitoErrado: return "001930";
    default: return ProcessoJudicialImpedido(db, numero) ? "001925" : "";
  }
}

}  // namespace korv
