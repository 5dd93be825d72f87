#pragma once
// The in-memory copies of the current declaration, debit and quota that
// every data screen reads, each with a saved copy for restoring after a
// cancelled edit.
#include <array>
#include <cstdint>
#include <string>

#include "core/db/Database.h"

namespace korv {

struct DeclaracaoCorrente {
  std::int64_t id = 0;  // 0: no current declaration
  std::string cnpj;
  std::string mofg;  // AAAAMM
  std::string nomeEmpresarial;
  std::string situacaoEspecial;
  std::string dataEvento;  // AAAAMMDD
  std::string naturezaJuridica;
  std::string periodoInicial;  // DDMM: Da_Periodo_Inicial and the month of In_mofg
  std::string periodoFinal;    // DDMM
  bool retificadora = false;
  std::string qualificacao;
  std::string formaTributacao;
  bool balancoSuspensao = false;
  bool pjScp = false;
  bool inativaInicioAno = false;
  bool obrigadaAnoAnterior = false;
  std::string variacoesMonetarias;
  std::array<bool, 12> semDebitosMes{};  // In_AD_Mes1 … In_AD_Mes12
  std::string regimePisCofins;
  std::string situacaoPjMes = "0";
  std::string opcaoMp = "0";
  bool optanteSimples = false;
  bool inativaNoMes = false;
  bool optanteCprb = false;
  std::string importacao;
  std::string ufLogradouro;

  bool aberta() const { return id != 0; }
  std::string ano() const { return mofg.substr(0, 4); }
  std::string mes() const { return mofg.size() >= 6 ? mofg.substr(4, 2) : std::string{}; }
  void carrega(const Row& declaracao);
  void esvazia() { *this = DeclaracaoCorrente{}; }
};

struct DebitoCorrente {
  std::int64_t idDeclaracao = 0;
  std::int64_t id = 0;
  std::string tipo;  // "1" month, "2" previous quarter
  std::string grupo;
  std::string receita;
  std::string periodicidade;
  std::string noPa;
  std::string dia, mes, ano, trimestre;
  std::string cnpjEstabelecimento;
  std::string cnpjIncorporacao;
  std::string cnpjIncorporacaoAparado;
  std::string qtdQuotas = "0";
  bool saldoEmQuotas = false;
  int debitoScp = 0;

  // Every field read on its own: a column the row lacks leaves its field.
  void carrega(const Row& debito);
  void esvazia() { *this = DebitoCorrente{}; }
};

struct QuotaCorrente {
  std::int64_t idDebito = 0;
  std::int64_t id = 0;
  std::string numero;

  void carrega(const Row& quota);
  void esvazia() { *this = QuotaCorrente{}; }
};

// The three records and their saved copies.
struct RegistrosCorrentes {
  DeclaracaoCorrente declaracao;
  DebitoCorrente debito;
  QuotaCorrente quota;

  void esvazia() {
    declaracao.esvazia();
    debito.esvazia();
    quota.esvazia();
  }
  void guarda() { copia_ = {declaracao, debito, quota}; }
  void restaura() {
    declaracao = copia_.declaracao;
    debito = copia_.debito;
    quota = copia_.quota;
  }

 private:
  struct Copia {
    DeclaracaoCorrente declaracao;
    DebitoCorrente debito;
    QuotaCorrente quota;
  } copia_;
};

}  // namespace korv
