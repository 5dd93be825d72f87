#include "ui/copias/CopiasDoPrograma.h"

#include <stdexcept>

#include "core/inicio/Inicializacao.h"

namespace korv {

Copiador CopiadorDoPrograma(Programa&) {
  return [](const PedidoCopia&, PainelCopia&) -> DesfechoCopia {
    throw std::runtime_error("A gravação da cópia de segurança ainda não está disponível.");
  };
}

Conferencia ConferenciaDoPrograma(Programa&) {
  return [](const std::filesystem::path&) -> bool {
    throw std::runtime_error("A conferência da cópia de segurança ainda não está disponível.");
  };
}

Restauracao RestauracaoDoPrograma(Programa&) {
  return [](const ItemCopia&, bool, ProgressoRestauracao&) -> ResultadoRestauracao {
    throw std::runtime_error("A restauração da cópia de segurança ainda não está disponível.");
  };
}

}  // namespace korv
