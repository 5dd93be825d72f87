#include "ui/creditos/TelaDeducao.h"

#include "debits/creditos/ParteDeducao.h"
#include "ui/creditos/PainelDarf.h"

namespace korv {

TelaDeducao::TelaDeducao(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent)
    : TelaMolduraCredito(NovaMoldura<ParteDeducao>({db, mensagens, estado.correntes, ContextoCredito::DebitoMes}),
                         ContextoCredito::DebitoMes, parent) {
  instalaPainel(new PainelDarf(moldura(), parte<ParteDarf>(), this));
}

}  // namespace korv
