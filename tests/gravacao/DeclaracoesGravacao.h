#pragma once
// Declarations for the write flow's tests: one the verification finds
// clean, one with warnings only, one with errors.
#include <cstdint>
#include <string>

#include "core/db/Database.h"
#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

enum class Pendencias { Nenhuma, SoAvisos, Erros };

// A company's declaration of a 31-day month (name, CNPJ and month as
// given) with the pendencies asked for.
std::int64_t InsereParaGravar(Database& db, Pendencias pendencias, const std::string& cnpj = kCnpjDeclarante,
                              const std::string& nome = "ACME LTDA", const std::string& mofg = "202403",
                              const Colunas& outras = {});

}  // namespace korv::teste
