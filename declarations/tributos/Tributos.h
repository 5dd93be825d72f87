#pragma once
// The revenue-code table TRIBUTO as the maintenance dialog reads and writes
// it. Each write is one small transaction.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"

namespace korv {

struct Tributo {
  std::string coReceita;      // four code digits and two of variation
  std::string grupo;          // In_Grupo_Tributo
  std::string codigoGrupo;    // Co_Grupo_Tributo
  std::string nome;           // No_Receita
  std::string periodicidade;  // In_Periodicidade
  std::string debitoScp;      // In_Debito_SCP
  std::string qel;            // In_QEL
};

// The group's codes in code order.
std::vector<Tributo> TributosDoGrupo(const Database& db, std::string_view grupo);
// The first code (in code order) whose first four digits are `codigo4`.
std::optional<Tributo> PrimeiroTributoDaRaiz(const Database& db, std::string_view codigo4);
bool ExisteTributo(const Database& db, std::string_view coReceita);
// True when a debit of any declaration uses the code.
bool TributoEmUso(const Database& db, std::string_view coReceita);

void IncluiTributo(Database& db, const Tributo& tributo);
// Writes the columns the user may change on a code he included.
void AlteraTributo(Database& db, const Tributo& tributo);
void AlteraPeriodicidade(Database& db, std::string_view coReceita, std::string_view periodicidade);
void ExcluiTributo(Database& db, std::string_view coReceita);

}  // namespace korv
