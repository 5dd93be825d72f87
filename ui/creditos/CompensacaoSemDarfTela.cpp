#include "ui/creditos/CompensacaoSemDarfTela.h"

#include "debits/compensacoes/ParteCompensacaoSemDarf.h"
#include "ui/creditos/CompensacaoPainel.h"

namespace korv {

CompensacaoSemDarfTela::CompensacaoSemDarfTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                               ContextoCredito contexto, QWidget* parent)
    : TelaMolduraCredito(NovaMoldura<ParteCompensacaoSemDarf>({db, mensagens, estado.correntes, contexto}), contexto,
                         parent) {
  instalaPainel(new CompensacaoPainel(moldura(), parte<ParteCompensacao>(), "Valor Compensado/Deduzido do Débito:",
                                      ParteCompensacaoSemDarf::Origem, this));
}

}  // namespace korv
