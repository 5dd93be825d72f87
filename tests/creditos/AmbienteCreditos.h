#pragma once
// A test database with a declaration, one of its debits (and quotas) made
// current, the scripted user and the message service the credit screens
// work with.
#include <cstdint>
#include <string>
#include <vector>

#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "debits/creditos/ParteCredito.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv::teste {

// The declarant and a valid CNPJ of another company.
inline constexpr const char* kCnpjDeclarante = "11222333000181";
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

class AmbienteCreditos {
 public:
  AmbienteCreditos();

  Database& db() { return banco.db(); }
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

  Row debito() { return *db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {estado.correntes.debito.id}); }
  Row quota(std::int64_t id) { return *db().first("SELECT * FROM QUOTA WHERE Id_Quota = ?", {id}); }
  int conta(const std::string& tabela, const char* coluna, std::int64_t id);

  // The codes of the boxes shown so far, in order; a box that is not a
  // message of CB_MENSAGENS gives its text.
  std::vector<std::string> codigos() const;

  // The CNPJ of the declarant's establishment "0002".
  static std::string Estabelecimento();

  FakeUserInterface ui;
  BancoTeste banco;
  Mensagens mensagens;
  EstadoPrograma estado;
};

// An amount from its pt-BR text.
Money V(const char* texto);

}  // namespace korv::teste
