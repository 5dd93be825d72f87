#include "cli/Verifica.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"
#include "declarations/declaracao/Declaracoes.h"
#include "verification/VerificaPendencias.h"
#include "verification/pendencias/PendenciasGravadas.h"

namespace korv {

namespace {

class SemProgresso : public ProgressoVerificacao {
 public:
  void avanca(int) override {}
  bool cancelado() override { return false; }
};

bool Erro(const std::string& tipo) { return tipo == "2" || tipo == "3"; }

void Imprime(std::ostream& saida, std::int64_t id, const PendenciaGravada& p) {
  const std::string& identificacao = !p.cei.empty() ? p.cei : p.cnpjIncorporacao;
  saida << id << '\t' << (Erro(p.tipo) ? "Erro" : "Aviso") << '\t' << p.codigo << '\t' << p.area << '\t'
        << p.ficha << '\t' << (p.grupo.empty() ? "00" : p.grupo) << '\t' << p.receita << '\t' << p.periodo << '\t'
        << identificacao << '\t' << p.quota << '\t' << UmaLinha(p.texto) << '\t' << UmaLinha(p.credito) << '\n';
}

}  // namespace

int Verifica(const std::filesystem::path& pasta, const std::vector<std::int64_t>& ids, std::ostream& saida,
             std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  for (const auto id : ids) {
    if (!LeDeclaracao(aberta.db, id)) {
      erros << "korv verifica: não existe a declaração " << id << ".\n";
      return kSaidaRecusada;
    }
  }
  InterfaceLote ui(erros);
  Mensagens mensagens(aberta.db, ui);
  SemProgresso progresso;
  int saidaFinal = 0;
  for (const auto id : ids) {
    const auto resultado = VerificaPendencias(aberta.db, mensagens, id, progresso);
    if (!resultado.verificada()) return kSaidaRecusada;
    for (const auto& p : LePendencias(aberta.db)) Imprime(saida, id, p);
    erros << id << ": " << resultado.erros << " erro(s), " << resultado.avisos << " aviso(s)\n";
    if (resultado.erros > 0) saidaFinal = kSaidaRecusada;
  }
  return saidaFinal;
}

}  // namespace korv
