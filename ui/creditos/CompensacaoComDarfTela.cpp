#include "ui/creditos/CompensacaoComDarfTela.h"

#include "debits/compensacoes/ParteCompensacaoComDarf.h"
#include "ui/creditos/CompensacaoPainel.h"

namespace korv {

CompensacaoComDarfTela::CompensacaoComDarfTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                               ContextoCredito contexto, QWidget* parent)
    : TelaMolduraCredito(NovaMoldura<ParteCompensacaoComDarf>({db, mensagens, estado.correntes, contexto}), contexto,
                         parent) {
  instalaPainel(new CompensacaoPainel(moldura(), parte<ParteCompensacao>(), "Valor Compensado do Débito:", std::nullopt,
                                      this));
}

}  // namespace korv
