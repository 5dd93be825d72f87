#include "debits/creditos/CriticaRegistro.h"

#include "core/consultas/Consultas.h"

namespace korv {

const Achado* MostraPrimeiroErro(Mensagens& mensagens, const Achados& achados) {
  for (const auto& achado : achados) {
    const auto tipo = RetornaCampo(mensagens.db(), "CB_MENSAGENS", "Co_Mensagem = ?", {achado.codigo}, "In_Mensagem");
    if (tipo != "2" && tipo != "3") continue;
    mensagens.MostraMensagem(achado.codigo, estilo::kCritical, {}, achado.parametros);
    return &achado;
  }
  return nullptr;
}

}  // namespace korv
