#pragma once
// The debits as stored: the revenue codes offered for a group (work table
// wtrib), the debits of a type for the rules, and the writing and deleting
// of one debit.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "debits/debitos/RegrasDebito.h"

namespace korv {

struct ReceitaDebito {
  std::string codigo;         // Co_Receita
  std::string descricao;      // "2362-01 - name"
  std::string periodicidade;  // In_Periodicidade
  std::string debitoScp;      // In_Debito_SCP
};

// Refills wtrib with the group's codes offered for debits of the type (In_QEL
// "1" or "2"; previous-quarter debits take quarterly codes only, without the
// closing variation "10", the 8972 codes and 2089-02/09, 5625-02/09), in one
// transaction, and returns them in code order.
std::vector<ReceitaDebito> ReconstroiWtrib(Database& db, std::string_view grupo, std::string_view tipo = "1");

// The declaration's debits of one type ("1", "2"), for the rules.
std::vector<DadosDebito> DebitosDoTipo(const Database& db, std::int64_t idDeclaracao, std::string_view tipo);

struct NovoDebito {
  std::int64_t idDeclaracao = 0;
  DadosDebito dados;
  std::string trimestre;  // In_Trimestre_Apuracao
  std::string noPa;
  std::string tipo = "1";  // In_Tipo
};

// Writes the debit and, except in group 10, its instalment row, in one
// transaction; returns the new Id_Debito.
std::int64_t GravaDebito(Database& db, const NovoDebito& debito);

// Deletes one debit; its credits, instalment and quotas go with it.
void ExcluiDebito(Database& db, std::int64_t idDebito);

}  // namespace korv
