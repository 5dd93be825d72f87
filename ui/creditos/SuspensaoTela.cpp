#include "ui/creditos/SuspensaoTela.h"

#include "debits/compensacoes/ParteSuspensao.h"
#include "ui/creditos/SuspensaoPainel.h"

namespace korv {

SuspensaoTela::SuspensaoTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                             QWidget* parent)
    : TelaMolduraCredito(NovaMoldura<ParteSuspensao>({db, mensagens, estado.correntes, contexto}), contexto, parent) {
  instalaPainel(new SuspensaoPainel(moldura(), parte<ParteSuspensao>(), this));
}

}  // namespace korv
