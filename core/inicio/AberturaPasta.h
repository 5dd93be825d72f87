#pragma once
// Opening a program folder and its database, shared by the program's
// start-up and korv. Each way the folder or the file can fail is told apart,
// with a built-in text (shown before the message table can be read) naming
// the real cause and what to do: a locked file is not a damaged one, and a
// folder without permission is not a second copy of the program.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/db/Database.h"
#include "core/platform/InstanceLock.h"
#include "core/platform/Settings.h"

namespace korv {

enum class FalhaPasta {
  PastaAusente,
  ProgramaAberto,   // the program, or another korv, holds the folder
  SemPermissao,     // the folder or the database cannot be read and written
  BancoAusente,
  BancoOcupado,     // another process locks the database: try again later
  BancoDanificado,  // not a database, not the program's, or damaged
  DiscoCheio,
  SemHeader,        // the HEADER table has no row
  OutraVersao,
  ContasAusentes,   // the accounts (workgroup) file
  ContaRecusada,
  Configuracao,     // the settings file
  Banco,            // any other failure of the engine
};

class ErroPasta : public std::runtime_error {
 public:
  ErroPasta(FalhaPasta falha, const std::string& texto) : std::runtime_error(texto), falha_(falha) {}
  FalhaPasta falha() const { return falha_; }

 private:
  FalhaPasta falha_;
};

// What an engine error on the database file stands for, with its text.
ErroPasta ClassificaErroBanco(const ErroBanco& erro, const std::filesystem::path& banco);

// A damaged database, `motivo` saying what was found.
ErroPasta BancoDanificado(const std::filesystem::path& banco, const std::string& motivo);

// Takes the folder's single-instance lock. Throws ErroPasta (ProgramaAberto,
// SemPermissao, Banco).
std::unique_ptr<InstanceLock> TravaPasta(const std::filesystem::path& pasta);

// Before anything else opens the file: it exists, it and its folder may be
// read and written, no other process locks it, and it is a database holding
// the program's HEADER table. Writes nothing. Throws ErroPasta.
void VerificaArquivoBanco(const std::filesystem::path& banco);

// The session's HEADER row, checked against the version key. Throws
// ErroPasta (SemHeader, OutraVersao, or the engine's failure).
Row LeHeader(const Database& db);

// The settings file, and the working account accepted by the accounts file.
// Throws ErroPasta (Configuracao, ContasAusentes, ContaRecusada).
Settings VerificaContas(const std::filesystem::path& pasta);

struct PastaAberta {
  std::unique_ptr<InstanceLock> lock;
  Database db;
  Settings settings;
};

// The start-up's checks for work without a window, in the start-up's order,
// then the recovery of interrupted imports and restores. Throws ErroPasta.
PastaAberta AbrePastaPrograma(const std::filesystem::path& pasta);

}  // namespace korv
