#pragma once
// A program folder opened for batch work: the folder's single-instance lock,
// taken as the program takes it, and the folder's database, refused when it
// is of another version.
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "cli/CodigosSaida.h"
#include "core/db/Database.h"
#include "core/platform/InstanceLock.h"

namespace korv {

struct PastaLote {
  PastaLote(std::unique_ptr<InstanceLock> l, Database&& d) : lock(std::move(l)), db(std::move(d)) {}
  std::unique_ptr<InstanceLock> lock;
  Database db;
};

// The folder of the running executable: where the program and its database
// are laid out.
std::filesystem::path PastaDoExecutavel();

// nullptr after saying on `erros` why the folder cannot be used: missing,
// the program open there, no database, a database of another version.
std::unique_ptr<PastaLote> AbrePastaPrograma(const std::filesystem::path& pasta, std::ostream& erros);

}  // namespace korv
