/*
 * Implements the import's progress callbacks. Each setter stores its value as ready-to-show text
 * and then calls repinta_; cancelada also repaints and reports that nothing was cancelled.
 */
#include "import/fluxo/PainelImportacao.h"

namespace korv {

std::vector<std::string> LinhasIdentidade(const IdentidadeImportada& identidade) {
  std::vector<std::string> linhas{
      "Nome Empresarial: " + identidade.nomeEmpresarial,
      "CNPJ: " + identidade.cnpj,
      "Período: " + identidade.periodo,
      "Tipo: " + identidade.tipo,
      "Situação Especial: " + identidade.situacao,
  };
  // A declaration without an event date gives five lines; one with an event date gives six.
  if (!identidade.evento.empty()) linhas.push_back("Data do Evento: " + identidade.evento);
  return linhas;
}

void PainelImportacao::estimativa(std::size_t registros) {
  estimativa_ = kRotuloEstimativa + std::to_string(registros);
  repinta_();
}

void PainelImportacao::lidos(std::size_t registros) {
  lidos_ = kRotuloLidos + std::to_string(registros);
  repinta_();
}

void PainelImportacao::identidade(const IdentidadeImportada& identidade) {
  identidade_ = LinhasIdentidade(identidade);
  repinta_();
}

bool PainelImportacao::cancelada() {
  repinta_();
  return false;
}

// Unlike the setters, clearing does not call repinta_.
void PainelImportacao::limpa() {
  estimativa_.clear();
  lidos_.clear();
  identidade_.clear();
}

}  // namespace korv
