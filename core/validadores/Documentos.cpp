#include "core/validadores/Documentos.h"

#include "core/validadores/Digito11.h"
#include "core/validadores/TipoCaracteres.h"

namespace korv {

bool ValidaNumeroRecibo(std::string_view numero) {
  return numero.size() == 12 && TipoCaracteres(numero) == 1 && numero != "000000000000" &&
         ConfereDigito11(numero, 11, 9) && ConfereDigito11(numero, 12, 9);
}

bool ValidaReferencia4028(std::string_view referencia) {
  return referencia.size() == 5 && TipoCaracteres(referencia) == 1 && referencia != "00000" &&
         ConfereDigito11(referencia, 5, 9);
}

}  // namespace korv
