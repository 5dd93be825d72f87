#include "ui/creditos/SuspensaoTela.h"

#include "debits/compensacoes/ParteSuspensao.h"
#include "ui/creditos/SuspensaoPainel.h"

namespace korv {

namespace {

std::unique_ptr<MolduraCredito> Moldura(const AmbienteCredito& ambiente) {
  return std::make_unique<MolduraCredito>(ambiente, std::make_unique<ParteSuspensao>(ambiente));
}

}  // namespace

SuspensaoTela::SuspensaoTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                             QWidget* parent)
    : TelaMolduraCredito(Moldura({db, mensagens, estado.correntes, contexto}), contexto, parent) {
  instalaPainel(new SuspensaoPainel(moldura(), static_cast<const ParteSuspensao&>(moldura().parte()), this));
}

}  // namespace korv
