#include "ui/creditos/TelaPagamento.h"

#include "debits/creditos/PartePagamento.h"
#include "ui/creditos/PainelDarf.h"

namespace korv {

namespace {

std::unique_ptr<MolduraCredito> Moldura(const AmbienteCredito& ambiente) {
  return std::make_unique<MolduraCredito>(ambiente, std::make_unique<PartePagamento>(ambiente));
}

}  // namespace

TelaPagamento::TelaPagamento(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                             QWidget* parent)
    : TelaMolduraCredito(Moldura({db, mensagens, estado.correntes, contexto}), contexto, parent) {
  instalaPainel(new PainelDarf(moldura(), static_cast<const ParteDarf&>(moldura().parte()), this));
}

}  // namespace korv
