/*
 * Copies declarations for the copia verb. The ids are cut down to their first occurrences and all
 * checked against the database before anything is written, then handed together to GravaCopias.
 * Preset batch answers take the user's place, and a small progress listener prints one line per
 * copy written.
 */
#include "cli/Copia.h"

#include <algorithm>
#include <ostream>

#include "backup/gravacao/GravaCopia.h"
#include "cli/CodigosSaida.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"
#include "declarations/declaracao/Declaracoes.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

// Progress listener that prints only the copies written, as id and path, and never asks to cancel.
class Saida : public AcompanhamentoCopia {
 public:
  explicit Saida(std::ostream& saida) : saida_(saida) {}
  void inicia(const DeclaracaoCopiada&, std::size_t, std::size_t) override {}
  void tamanho(std::uint64_t) override {}
  void gravada(const CopiaGravada& copia) override { saida_ << copia.id << '\t' << copia.arquivo.string() << '\n'; }
  bool cancela() override { return false; }

 private:
  std::ostream& saida_;
};

}  // namespace

int Copia(const fs::path& pasta, const std::vector<std::int64_t>& ids, const fs::path& destino, std::ostream& saida,
          std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  std::vector<std::int64_t> unicos;
  // Keeps the first occurrence of each id in its given order; ids 5, 5, 7 become 5, 7.
  for (const auto id : ids)
    if (std::find(unicos.begin(), unicos.end(), id) == unicos.end()) unicos.push_back(id);
  bool faltam = false;
  for (const auto id : unicos) {
    if (LeDeclaracao(aberta.db, id)) continue;
    erros << "korv copia: não existe a declaração " << id << ".\n";
    faltam = true;
  }
  if (faltam) {
    erros << "korv copia: nenhuma cópia foi gravada.\n";
    return kSaidaRecusada;
  }

  InterfaceLote ui(erros);
  // An earlier copy is replaced; any other question stops the run.
  ui.respondeSimNaoCancela(resposta::kYes);
  ui.respondeSimNao(resposta::kNo);
  Mensagens mensagens(aberta.db, ui);
  Saida acompanhamento(saida);
  const auto resultado = GravaCopias(aberta.db, mensagens, fs::absolute(destino), unicos, acompanhamento);
  // Success needs one written copy per unique id; with ids 5 and 7 and only 5 written, the answer
  // is 1.
  return resultado.gravadas() == static_cast<int>(unicos.size()) ? 0 : kSaidaRecusada;
}

}  // namespace korv
