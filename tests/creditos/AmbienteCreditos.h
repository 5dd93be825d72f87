#pragma once
// A test database with a declaration, one of its debits (and quotas) made
// current, the scripted user and the message service the credit screens
// work with.
#include <cstdint>
#include <string>
#include <vector>

#include "debits/creditos/ParteCredito.h"
#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

// A valid CNPJ of a company other than the declarant.
inline constexpr const char* kCnpjOutraEmpresa = "11444777000161";

struct DebitoTeste {
  std::string grupo = "01";
  std::string receita = "022001";
  std::string periodicidade = "T";
  std::string dia;
  std::string mes = "01";  // for T the quarter
  std::string ano = "2014";
  std::string tipo = "1";
  std::string estabelecimento;
  std::string incorporacao;
  int scp = 0;
  std::string noPa = "2014 / 1º Trimestre";
};

// A monthly debit of March 2014.
DebitoTeste DebitoDoMes(std::string grupo, std::string receita);

class AmbienteCreditos : public AmbienteTeste {
 public:
  // The declaration of kCnpjDeclarante for the month, made current.
  std::int64_t criaDeclaracao(const std::string& mofg = "201403");
  // A debit of the current declaration (with its instalment row), made
  // current.
  std::int64_t criaDebito(const DebitoTeste& debito = {});
  // A quota of the current debit, made current.
  std::int64_t criaQuota(int numero);

  AmbienteCredito ambiente(ContextoCredito contexto = ContextoCredito::DebitoMes) {
    return {db(), mensagens, estado.correntes, contexto};
  }

  int conta(const std::string& tabela, const char* coluna, std::int64_t id);

  // The CNPJ of the declarant's establishment "0002".
  static std::string Estabelecimento();
};

}  // namespace korv::teste
