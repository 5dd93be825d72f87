#pragma once
// Process numbers on the compensation, suspension and instalment screens:
// how many digits each process type takes while editing, how a stored
// number is shown, and the check when the number field is left.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/mensagens/Mensagens.h"
#include "verification/criticas/CriticasTela.h"

namespace korv {

// Compensations: types 1 and 5 up to 21 digits, 3 and 4 24 digits, others
// 20; type 0 takes no number.
std::size_t DigitosDoTipo(std::string_view tipo);
// Whether a stored number may stay when a row of that type is edited:
// 17 or 21 digits for types 1 and 5, 24 for 3 and 4.
bool NumeroCabeNoTipo(std::string_view tipo, std::string_view numero);
// A stored number of a compensation or suspension shown by its length:
// 17, 20, 21 and 24 digits have their masks; types 0 and 2 and any other
// length are shown as stored.
std::string NumeroExibido(std::string_view tipo, std::string_view numero);

// The instalment plan: type 1 takes 17 digits, the others 23.
std::size_t DigitosDoParcelamento(std::string_view tipo);
std::string NumeroParcelamentoExibido(std::string_view numero);

// The digits typed, without the mask's punctuation, cut to `digitos`.
std::string NumeroDigitado(std::string_view texto, std::size_t digitos);

// Leaving a compensation's number: an administrative process (types 1 and
// 5) "001941" / "001940"; a Nevdo (types 3 and 4) "001680" when malformed,
// "001700" when it is another person's. A blank number passes.
bool CriticaNumeroCompensacao(Mensagens& mensagens, CampoEmEdicao& campo, std::string_view tipo,
                              std::string_view cnpjDeclarante);

}  // namespace korv
