#pragma once
// The extra identification of a debit (establishment, incorporation, CEI):
// its checks and the form it is stored in.
#include <string>
#include <string_view>

#include "core/estado/IdentificacaoExibida.h"
#include "debits/debitos/GruposDebito.h"

namespace korv {

// The message code of the first check the value fails, empty when it
// passes. A blank value fails with "001290" (establishment, incorporation)
// unless `brancoAceito`; a blank CEI always passes here.
std::string ConfereIdentificacao(IdentificacaoDebito tipo, std::string_view valor, std::string_view cnpjDeclarante,
                                 bool brancoAceito);

// As written to DEBITO: the establishment's six digits; the incorporation's
// full CNPJ for SCP debits ("1") and, for incorporation debits ("2"), the
// six digits after the declarant's root (the full CNPJ when its root is
// another); the CEI's twelve digits.
std::string IdentificacaoGravada(IdentificacaoDebito tipo, std::string_view debitoScp, std::string_view valor,
                                 std::string_view cnpjDeclarante);

}  // namespace korv
