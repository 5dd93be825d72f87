#pragma once
// What the DARF rule tests share: a row of the declarant, and a case that
// changes the row and the debit and names the codes expected.
#include <functional>

#include "tests/creditos/AmbienteCreditos.h"
#include "tests/support/Achados.h"
#include "core/regras/RegrasPagamento.h"

namespace korv::teste {

struct CasoDarf {
  const char* nome;
  std::function<void(LinhaDarf&, DebitoCorrente&)> muda;
  Codigos esperado;
  EscopoPagamento escopo = {};
};

inline LinhaDarf DarfDoDeclarante(const char* periodo, const char* receita, const char* vencimento,
                                  const char* principal, const char* valor) {
  LinhaDarf d;
  d.periodo = periodo;
  d.cnpj = kCnpjDeclarante;
  d.receita = receita;
  d.vencimento = vencimento;
  d.principal = V(principal);
  d.valor = V(valor);
  return d;
}

}  // namespace korv::teste
