#pragma once
// The extra identification of a debit (establishment, incorporation, CEI):
// its checks and the form it is stored in.
#include <string>
#include <string_view>

#include "debits/debitos/GruposDebito.h"

namespace korv {

// A value of six digits completes the declarant's eight-digit root; any
// other value is taken as it is.
std::string CnpjCompleto(std::string_view valor, std::string_view cnpjDeclarante);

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

// A stored identification as the lists show it: establishment and
// incorporation as a full masked CNPJ, the CEI with its mask.
std::string IdentificacaoMostrada(IdentificacaoDebito tipo, std::string_view gravada,
                                  std::string_view cnpjDeclarante);

}  // namespace korv
