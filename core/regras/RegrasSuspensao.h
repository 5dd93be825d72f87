#pragma once
// The rules on one suspension of enforceability: the verification records
// every finding, the entry screen's confirmation shows the first.
#include <string>

#include "core/base/Money.h"
#include "core/db/Database.h"
#include "core/regras/ReferenciasRegras.h"
#include "core/regras/RegistroCredito.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/Achado.h"

namespace korv {

struct LinhaSuspensao {
  Money valor;               // Va_Suspenso_Debito
  std::string motivo;        // In_Motivo_Suspensao, "00" none
  bool comDeposito = false;  // In_Tipo_Suspensao
  std::string processo;      // Nu_Processo, 20-digit judicial number
  std::string vara;
  std::string municipio;
  std::string uf;
  // The deposit's DARF.
  std::string deposito;      // Co_Identificacao_Deposito
  std::string periodo;       // Da_Periodo_Apuracao, DDMMAAAA
  std::string depositante;   // Nu_CNPJ, CPF or CNPJ
  std::string receita;       // Co_Receita, four digits
  std::string vencimento;    // Da_Vencimento, DDMMAAAA
  Money principal;
  Money multa;
  Money juros;

  // Texts trimmed.
  static LinhaSuspensao Le(const RegistroCredito& linha);
  static LinhaSuspensao Le(const ColunasLinha& linha);
};

// The process number, then " Valor Suspenso - " and the value.
std::string DescricaoSuspensao(const LinhaSuspensao& linha);

// Whether a deposit's revenue code is a judicial-deposit code of the group.
bool CodigoDepositoJudicial(std::string_view grupo, std::string_view codigo4);

Achados CriticaSuspensao(const ReferenciasRegras& refs, const LinhaSuspensao& linha, const DebitoCorrente& debito,
                         const DeclaracaoCorrente& declaracao);

inline Achados CriticaSuspensao(const Database& db, const LinhaSuspensao& linha, const DebitoCorrente& debito,
                                const DeclaracaoCorrente& declaracao) {
  return CriticaSuspensao(ReferenciasBanco(db), linha, debito, declaracao);
}

}  // namespace korv
