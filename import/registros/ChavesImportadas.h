#pragma once
// The keys of the records already taken for the declaration being imported
// (Chaves_TXT), against which a repeated record is found. R02 and R03 are
// keyed by their first 31 characters, every other record by its first 70; a
// quota's key adds its number in the file, since R30 has no quota part.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

class ChavesImportadas {
 public:
  // Empties the table: one import at a time.
  explicit ChavesImportadas(Database& db);

  // VerificaDuplicataTXT: the record's key was already taken.
  bool repetida(std::int64_t idDeclaracao, std::string_view registro, int numeroQuota = 0) const;
  // GravaChaveTXT.
  void grava(std::int64_t idDeclaracao, std::string_view registro, int numeroQuota = 0);

  static std::string Chave(std::string_view registro, int numeroQuota = 0);

 private:
  Database& db_;
};

}  // namespace korv
