#include "ui/creditos/TelaPagamento.h"

#include "debits/creditos/PartePagamento.h"
#include "ui/creditos/PainelDarf.h"

namespace korv {

TelaPagamento::TelaPagamento(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                             QWidget* parent)
    : TelaMolduraCredito(NovaMoldura<PartePagamento>({db, mensagens, estado.correntes, contexto}), contexto, parent) {
  instalaPainel(new PainelDarf(moldura(), parte<ParteDarf>(), this));
}

}  // namespace korv
