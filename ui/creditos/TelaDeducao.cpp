#include "ui/creditos/TelaDeducao.h"

#include "debits/creditos/ParteDeducao.h"
#include "ui/creditos/PainelDarf.h"

namespace korv {

namespace {

std::unique_ptr<MolduraCredito> Moldura(const AmbienteCredito& ambiente) {
  return std::make_unique<MolduraCredito>(ambiente, std::make_unique<ParteDeducao>(ambiente));
}

}  // namespace

TelaDeducao::TelaDeducao(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent)
    : TelaMolduraCredito(Moldura({db, mensagens, estado.correntes, ContextoCredito::DebitoMes}), ContextoCredito::DebitoMes,
                  parent) {
  instalaPainel(new PainelDarf(moldura(), static_cast<const ParteDarf&>(moldura().parte()), this));
}

}  // namespace korv
