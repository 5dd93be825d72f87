#pragma once
// One declaration with a debit of each kind, credits of every table and a
// quota, for the delivery file's tests.
#include <cstdint>

#include "core/db/Database.h"

namespace korv::teste {

inline constexpr const char* kCnpjExemplo = "11222333000181";

struct DeclaracaoExemplo {
  std::int64_t declaracao = 0;
  std::int64_t debitoMes = 0;       // group 10, incorporation of 6 characters
  std::int64_t debitoNegativo = 0;  // group 01, a negative amount
  std::int64_t debitoTrimestre = 0;  // type "2", paid in quotas
  std::int64_t quota = 0;
};

// Prepares the database and returns the ids (the same in every copy).
void PreparaDeclaracaoExemplo(Database& db);
DeclaracaoExemplo IdsDeclaracaoExemplo(const Database& db);

}  // namespace korv::teste
