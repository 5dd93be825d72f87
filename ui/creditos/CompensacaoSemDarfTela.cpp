#include "ui/creditos/CompensacaoSemDarfTela.h"

#include "debits/compensacoes/ParteCompensacaoSemDarf.h"
#include "ui/creditos/CompensacaoPainel.h"

namespace korv {

namespace {

std::unique_ptr<MolduraCredito> Moldura(const AmbienteCredito& ambiente) {
  return std::make_unique<MolduraCredito>(ambiente, std::make_unique<ParteCompensacaoSemDarf>(ambiente));
}

}  // namespace

CompensacaoSemDarfTela::CompensacaoSemDarfTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                               ContextoCredito contexto, QWidget* parent)
    : TelaMolduraCredito(Moldura({db, mensagens, estado.correntes, contexto}), contexto, parent) {
  instalaPainel(new CompensacaoPainel(moldura(), static_cast<const ParteCompensacao&>(moldura().parte()),
                                      "Valor Compensado/Deduzido do Débito:", ParteCompensacaoSemDarf::Origem, this));
}

}  // namespace korv
