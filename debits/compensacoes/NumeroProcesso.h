#pragma once
// Process numbers on the compensation, suspension and instalment screens:
// how many digits each process type takes while editing, how a stored
// number is shown, and the check when the number field is left.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/mensagens/Mensagens.h"
#include "core/criticas/CriticasTela.h"

namespace korv {

// Compensations: types 1 and 5 up to 21 digits, 3 and 4 24 digits, others
// 20; type 0 takes no number.
std::size_t DigitosDoTipo(std::string_view tipo);
// Whether a stored number may stay when a row of that type is edited:
// 17 or 21 digits for types 1 and 5, 24 for 3 and 4.
bool NumeroCabeNoTipo(std::string_view tipo, std::string_view numero);
// The mask ("@" a digit) a stored number of a compensation or suspension
// is shown with, by its length: 17, 20, 21 and 24 digits have one; types 0
// and 2 and any other length none (empty).
std::string MascaraDoNumero(std::string_view tipo, std::string_view numero);
std::string NumeroExibido(std::string_view tipo, std::string_view numero);
// The mask while typing a compensation's number: a Nevdo's for types 3 and
// 4, none (free digits) for the others.
std::string MascaraDeEdicao(std::string_view tipo);

// The instalment plan: type 1 takes 17 digits, the others 23.
std::size_t DigitosDoParcelamento(std::string_view tipo);
// An instalment number's mask by its digits (17 or 23); empty for others.
std::string MascaraDoParcelamento(std::size_t digitos);
std::string NumeroParcelamentoExibido(std::string_view numero);

// The digits typed, without the mask's punctuation, cut to `digitos`.
std::string NumeroDigitado(std::string_view texto, std::size_t digitos);

// Leaving a compensation's number: an administrative process (types 1 and
// 5) "001941" / "001940"; a Nevdo (types 3 and 4) "001680" when malformed,
// "001700" when it is another person's. A blank number passes.
bool CriticaNumeroCompensacao(Mensagens& mensagens, CampoEmEdicao& campo, std::string_view tipo,
                              std::string_view cnpjDeclarante);

}  // namespace korv
