#pragma once
// The two summary screens' logic ("Resumo dos Débitos/Créditos" and its
// previous-quarter version): rebuilds the summary, reads WResumo back as
// stored and offers its lines, column totals and the mark's footer as the
// screens and korv show them.
//
// The month summary shows the thirteen groups with "Débitos Apurados",
// "Créditos Vinculados", "Saldo a Pagar" and "Saldo a Pagar em Quotas"
// (empty outside groups 01 and 05); the previous-quarter one shows groups 01
// and 05 with "Débitos Apurados", "Créditos Vinculados aos Débitos" and
// "Créditos Vinculados às Quotas".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "core/db/Database.h"

namespace korv {

struct LinhaResumo {
  std::string grupo;  // "01" … "13"
  std::string nome;   // Co_Grupo
  Money debito;
  Money credito;
  Money saldo;
  std::optional<Money> saldoQuotas;  // NULL outside groups 01 and 05
  bool marcado = false;
};

class QuadroResumo {
 public:
  // `tipo`: kResumoMes or kResumoTrimestreAnterior.
  QuadroResumo(Database& db, std::int64_t idDeclaracao, std::string tipo);

  // Rewrites WResumo for the declaration; on failure throws and WResumo
  // keeps what it held.
  void monta();
  // Reads WResumo as stored.
  void carrega();

  bool trimestreAnterior() const;
  std::string titulo() const;
  // Titles of the amount columns.
  std::vector<std::string> colunas() const;
  // The lines shown, in group order.
  const std::vector<LinhaResumo>& linhas() const { return linhas_; }
  // A line's amounts as shown ("1.234,56"; empty where the line has none).
  std::vector<std::string> valores(const LinhaResumo& linha) const;
  // The column totals as shown.
  std::vector<std::string> totais() const;
  // Some line is marked: the footer is shown.
  bool marcado() const;
  // The footer, with its line break.
  static const std::string& Rodape();

 private:
  std::vector<std::optional<Money>> montantes(const LinhaResumo& linha) const;

  Database& db_;
  std::int64_t idDeclaracao_;
  std::string tipo_;
  std::vector<LinhaResumo> linhas_;
};

}  // namespace korv
