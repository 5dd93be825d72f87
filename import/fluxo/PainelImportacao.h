#pragma once
// The progress panel of the import screen: the estimate, the records read
// and the identity of the declaration being read, as texts the view shows.
// Every change, and every question between records, gives the view its turn
// (`repinta`) so the window keeps painting while the reading works.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "import/leitura/LerDeclaracao.h"

namespace korv {

inline constexpr const char* kRotuloEstimativa = "Qtd. Estimada de Registros: ";
inline constexpr const char* kRotuloLidos = "Qtd. Registros Lidos: ";

// The identity as caption and value lines; the event date only when there is one.
std::vector<std::string> LinhasIdentidade(const IdentidadeImportada& identidade);

class PainelImportacao : public AcompanhamentoImportacao {
 public:
  explicit PainelImportacao(std::function<void()> repinta) : repinta_(std::move(repinta)) {}

  void estimativa(std::size_t registros) override;
  void lidos(std::size_t registros) override;
  void identidade(const IdentidadeImportada& identidade) override;
  bool cancelada() override;

  // Empty before the reading has told them.
  const std::string& textoEstimativa() const { return estimativa_; }
  const std::string& textoLidos() const { return lidos_; }
  const std::vector<std::string>& linhasIdentidade() const { return identidade_; }
  void limpa();

 private:
  std::function<void()> repinta_;
  std::string estimativa_;
  std::string lidos_;
  std::vector<std::string> identidade_;
};

}  // namespace korv
