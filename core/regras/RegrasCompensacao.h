#pragma once
// The rules on one compensation with DARF (of a debit or of a quota): the
// verification records every finding, the entry screen's confirmation shows
// the first.
#include <string>

#include "core/base/Money.h"
#include "core/db/Database.h"
#include "core/regras/ReferenciasRegras.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/Achado.h"

namespace korv {

struct LinhaCompensacao {
  std::string tipoProcesso;  // In_Tipo_processo
  std::string numero;        // Nu_Processo
  Money valor;               // Va_Compensado_Debito

  static LinhaCompensacao Le(const Row& linha);
};

// "Formalização - <type name>" CR LF "Número - <number> Valor Compensado - <value>".
std::string DescricaoCompensacao(const ReferenciasRegras& refs, const LinhaCompensacao& linha);

Achados CriticaCompensacaoPIM(const ReferenciasRegras& refs, const LinhaCompensacao& linha, const DebitoCorrente& debito,
                              const DeclaracaoCorrente& declaracao);

inline std::string DescricaoCompensacao(const Database& db, const LinhaCompensacao& linha) {
  return DescricaoCompensacao(ReferenciasBanco(db), linha);
}
inline Achados CriticaCompensacaoPIM(const Database& db, const LinhaCompensacao& linha, const DebitoCorrente& debito,
                                     const DeclaracaoCorrente& declaracao) {
  return CriticaCompensacaoPIM(ReferenciasBanco(db), linha, debito, declaracao);
}

}  // namespace korv
