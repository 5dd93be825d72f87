#include "ui/creditos/CompensacaoComDarfTela.h"

#include "debits/compensacoes/ParteCompensacaoComDarf.h"
#include "ui/creditos/CompensacaoPainel.h"

namespace korv {

namespace {

std::unique_ptr<MolduraCredito> Moldura(const AmbienteCredito& ambiente) {
  return std::make_unique<MolduraCredito>(ambiente, std::make_unique<ParteCompensacaoComDarf>(ambiente));
}

}  // namespace

CompensacaoComDarfTela::CompensacaoComDarfTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                               ContextoCredito contexto, QWidget* parent)
    : TelaMolduraCredito(Moldura({db, mensagens, estado.correntes, contexto}), contexto, parent) {
  instalaPainel(new CompensacaoPainel(moldura(), static_cast<const ParteCompensacao&>(moldura().parte()),
                                      "Valor Compensado do Débito:", std::nullopt, this));
}

}  // namespace korv
