#pragma once
// A debit's fields as the cross-debit rules compare them, trimmed, and the
// rules shared by the month and the previous quarter.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "verification/cruzadas/RegrasCruzadas.h"
#include "verification/debitos/DebitoVerificado.h"

namespace korv::cruzadas {

struct DebitoComparado {
  std::string grupo;
  std::string receita;
  std::string periodicidade;
  std::string scp;  // In_Debito_SCP
  std::string mes;  // In_Mes_Apuracao
  std::string estabelecimento;
  std::string incorporacao;
  // Day, month, quarter and year; a day left empty is "00" outside D, S, X, Q.
  std::string periodo;

  std::string raiz() const { return receita.substr(0, 4); }
  std::string variacao() const { return receita.size() >= 6 ? receita.substr(4, 2) : std::string{}; }
  bool semScp() const { return scp != "1"; }
};

std::vector<DebitoComparado> Compara(const std::vector<DebitoVerificado>& debitos);

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista);

// `codigo` on each debit of `grupo` that repeats an earlier one: the same
// code, SCP flag and period. Debits of SCP codes never repeat one another.
void Duplicados(const std::vector<DebitoComparado>& debitos, std::string_view grupo, const char* codigo,
                std::vector<AchadoCruzado>& achados);

// `codigo` on each CSLL debit 2372-01 and 2372-03 when both are declared.
void Csll2372Juntos(const std::vector<DebitoComparado>& debitos, const char* codigo,
                    std::vector<AchadoCruzado>& achados);

AchadoCruzado NoDebito(std::size_t i, const char* codigo, std::vector<std::string> parametros = {});

}  // namespace korv::cruzadas
