#pragma once
// The rules a new debit must pass against the debits already declared: the
// duplicate test, the related-code rules and the fifth-week test.
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"

namespace korv {

// The fields of a debit the rules compare, trimmed, as stored.
struct DadosDebito {
  std::string grupo;
  std::string receita;
  std::string periodicidade;
  std::string debitoScp;
  std::string dia;  // In_Dia_Apuracao, empty outside D, S, X, Q
  std::string mes;
  std::string ano;
  std::string estabelecimento;  // Nu_CNPJ_Estabelecimento
  std::string incorporacao;     // Nu_CNPJ_Incorporacao (incorporation or CEI)

  static DadosDebito De(const Row& debito);
};

// Equal day, month and year; a day left empty counts as "00".
bool MesmoPeriodo(const DadosDebito& a, const DadosDebito& b);

// Whether `existente`, a month debit of the declaration, is the same debit
// as `novo`: same group, code, periodicity and period, and the same
// identification for the groups that carry one; in the other groups debits
// of SCP codes never repeat one another.
bool Duplica(const DadosDebito& novo, const DadosDebito& existente);

// The message of the first related-code rule that `novo` breaks against the
// declaration's debits of the same type (`tipo` "1" month, "2" previous
// quarter, which picks the message); empty when none.
std::string ConflitoCodigos(const DadosDebito& novo, const std::vector<DadosDebito>& existentes,
                            const std::string& tipo);

// Group 10: whether `receita` is a separate tax code (4112, 4138, 4153,
// 4166) of this variation, which the unified payment of the same taxes
// excludes: "01" 4095-01, "02" 1068-01, "03" 1068-02.
bool CodigoRetSeparado(const std::string& receita, std::string_view variacao);

// Whether the month lacks a fifth week: with w the weekday of its first day
// (Sunday 1 … Saturday 7) and `ultimoDia` its last day, when w ≤ 4, w = 5
// and the month is shorter than 31 days, w = 6 in February, or w = 7 and 28
// days.
bool SemQuintaSemana(int ano, int mes, int ultimoDia);

}  // namespace korv
