#pragma once
// The period of assessment of a new debit: which parts the chosen code's
// periodicity fixes, which it lets the user choose (and from which lists),
// and the stored values and label that follow.
#include <string>
#include <vector>

#include "core/consultas/ListasReferencia.h"
#include "core/estado/RegistrosCorrentes.h"
#include "debits/debitos/TabelasPeriodo.h"

namespace korv {

// What the period reads from the current declaration.
struct ContextoDeclaracao {
  int ano = 0;               // of In_mofg
  std::string mes;           // of In_mofg, "01" … "12"
  bool especial = false;     // In_Situacao_Especial other than "0"
  std::string diaInicial;    // Da_Periodo_Inicial, "DD"
  std::string diaFinal;      // day of Da_Periodo_Final
  std::string mesFinal;      // month of Da_Periodo_Final

  static ContextoDeclaracao De(const DeclaracaoCorrente& declaracao);
};

// First year offered for the closing codes.
inline constexpr int kPrimeiroAnoFechamento = 2006;

class PeriodoApuracao {
 public:
  PeriodoApuracao(const TabelasPeriodo& tabelas, ContextoDeclaracao contexto, std::string grupo);

  // A code was chosen (empty texts: none): the parts are cleared and set
  // again for its periodicity.
  void defineReceita(const std::string& receita, const std::string& periodicidade);

  const std::string& periodicidade() const { return periodicidade_; }
  // Closing code of groups 01 and 05: variation "10", periodicity A or T.
  bool fechamento() const { return fechamento_; }

  // Each part is either fixed (its list empty) or chosen from its list.
  const std::vector<OpcaoLista>& anos() const { return anos_; }
  const std::string& ano() const { return ano_; }
  // Ordinals of B, U, E; quarters of the closing T codes.
  const std::vector<OpcaoLista>& meses() const { return meses_; }
  const std::string& ordinal() const { return ordinal_; }
  // The declaration's month by name for D, S, X, Q and M; empty otherwise.
  std::string nomeMesFixo() const;
  const std::vector<OpcaoLista>& dias() const { return dias_; }
  const std::string& dia() const { return dia_; }

  // A value outside the part's list is ignored.
  void escolheAno(const std::string& ano);
  void escolheOrdinal(const std::string& ordinal);
  void escolheDia(const std::string& dia);

  enum class Falta { Nada, Ano, Mes, Dia };
  // The first part still missing.
  Falta falta() const;

  // As stored: In_Dia_Apuracao (empty outside D, S, X, Q), In_Mes_Apuracao
  // (the month, the ordinal "0n", "00" for A), In_Trimestre_Apuracao (T
  // only: the quarter of the declaration's month) and No_Pa.
  std::string diaApuracao() const;
  std::string mesApuracao() const;
  std::string trimestreApuracao() const;
  std::string noPa() const;

 private:
  bool dentroDoMes() const;
  void ofereceDias();
  void ofereceTrimestres();

  const TabelasPeriodo& tabelas_;
  ContextoDeclaracao contexto_;
  std::string grupo_;
  std::string periodicidade_;
  bool fechamento_ = false;
  std::vector<OpcaoLista> anos_, meses_, dias_;
  std::string ano_, ordinal_, dia_;
};

}  // namespace korv
