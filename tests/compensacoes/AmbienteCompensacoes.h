#pragma once
// A test database with a declaration of 11.222.333/0001-81 for March 2024
// and one IRPJ debit of that month (with its instalment row) made current,
// the scripted user and the message service.
#include <cstdint>
#include <string>
#include <vector>

#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "debits/creditos/ParteCredito.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv::teste {

inline constexpr const char* kCnpj = "11222333000181";
// Process numbers of that declarant.
inline constexpr const char* kProcesso17 = "10190001234202502";
inline constexpr const char* kProcesso23 = "12345678901234567890152";
inline constexpr const char* kNevdo = "123456789015032413001099";
inline constexpr const char* kNevdoOutraRaiz = "123456789015032413001765";
inline constexpr const char* kProcessoJudicial = "00012343120234013400";

class AmbienteCompensacoes {
 public:
  AmbienteCompensacoes();

  Database& db() { return banco.db(); }
  AmbienteCredito ambiente(ContextoCredito contexto = ContextoCredito::DebitoMes) {
    return {db(), mensagens, estado.correntes, contexto};
  }
  // A quota of the current debit, made current.
  std::int64_t criaQuota(int numero);
  Row debito();
  Row quota(std::int64_t id);

  // The codes of the boxes shown so far; a box that is no message of
  // CB_MENSAGENS gives its text.
  std::vector<std::string> codigos() const;
  std::string ultimoCodigo() const;

  FakeUserInterface ui;
  BancoTeste banco;
  Mensagens mensagens;
  EstadoPrograma estado;
};

Money V(const char* texto);

}  // namespace korv::teste
