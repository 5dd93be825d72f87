#pragma once
// The single-field critiques of the entry screens. Each shows its message,
// restores the field (the stored value when editing, empty when including)
// and asks for the focus back; it returns true when it complained.
#include <string>
#include <string_view>

#include "core/base/Money.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

// The field being left, as the screen logic holds it.
struct CampoEmEdicao {
  std::string valor;
  std::string armazenado;
  bool incluindo = false;
  bool pedeFoco = false;

  void restaura() {
    valor = incluindo ? std::string{} : armazenado;
    pedeFoco = true;
  }
};

enum class TelaCredito { CompensacaoComDarf, Suspensao, Outra };

// The start day joined to the declaration's month (AAAAMM) must be a date;
// a failure puts back the stored day, or "01".
bool CriticaDiaInicial(Mensagens& m, CampoEmEdicao& dia, std::string_view inMofg);
// Period start and end as DDMMAAAA (slashes allowed); the end may not come
// before the start.
bool CriticaFimAntesDoInicio(Mensagens& m, CampoEmEdicao& fim, std::string_view inicio);
// A start day other than "01" is confirmed; "No" puts back the stored day.
bool ConfirmaDiaInicial(Mensagens& m, CampoEmEdicao& dia, const std::string& tituloTela);
// Principal + fine + interest; a total that does not fit the money field is
// refused and the total is zero.
Money CriticaTotalDarf(Mensagens& m, Money principal, Money multa, Money juros);
// A third party's CPF or CNPJ, punctuation removed; an invalid one is emptied.
bool CriticaCpfCnpjTerceiro(Mensagens& m, CampoEmEdicao& campo, TelaCredito tela);
bool CriticaDeposito(Mensagens& m, CampoEmEdicao& campo);
// A period or due date of 8 digits DDMMAAAA.
bool CriticaData(Mensagens& m, CampoEmEdicao& campo);
// Information only, and not while a full critique of the row runs.
void InformaVencimentoAnterior(Mensagens& m, std::string_view periodo, std::string_view vencimento, TelaCredito tela,
                               bool criticaCompletaEmCurso);
// Shows a process-number finding (see the finding functions) when there is one.
bool CriticaProcesso(Mensagens& m, CampoEmEdicao& campo, const std::string& codigo);

}  // namespace korv
