#pragma once
// Validators that look up the reference tables.
#include <string_view>

#include "core/db/Database.h"

namespace korv {

// A state (UF) is valid when CB_UF has it.
bool ValidaUF(const Database& db, std::string_view uf);

// A 4-digit revenue code exists for a tax group when some TRIBUTO row of the
// group starts with it.
bool ExisteCodigoReceita(const Database& db, std::string_view codigo4, std::string_view grupo);
// For a deposit's DARF: a blank code, or no deposit, needs no look-up.
bool ExisteCodigoReceitaDeposito(const Database& db, std::string_view codigo4, std::string_view grupo,
                                 bool comDeposito);

bool ProcessoJudicialImpedido(const Database& db, std::string_view numero);

// The finding for a suspension's judicial process: "001934" not 20 digits,
// "001932" branch not accepted, "001930" check digits, "001925" barred
// number; empty when valid.
std::string CodigoProcessoJudicialSuspensao(const Database& db, std::string_view numero);

}  // namespace korv
