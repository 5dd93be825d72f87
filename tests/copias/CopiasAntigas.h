#pragma once
// Backup copies as versions 3.1 to 3.7 of the program wrote them, and as the
// current one does, built field by field from the layouts (never through
// the program's own copy writer): a small declaration of 11222333000181,
// 03/2020, with an IRPJ debit in one quota (its payment, an instalment of
// blank type, the quota's three credits), a group-10 debit marked ordinary
// with an instalment of type "2", and a debit of a revenue code the user
// added, carried in table 14.
#include <filesystem>
#include <string>
#include <vector>

#include "core/db/Database.h"

namespace korv::teste {

struct TributoDoUsuario {
  std::string codigo = "999901";
  std::string grupo = "05";
};

// The lines without CR LF, header (its code still zeros) to trailer, of
// version 3.`n` (1 to 7; 8 is the current).
std::vector<std::string> LinhasCopiaAntiga(const Database& db, int n, const TributoDoUsuario& tributo = {});

// The copy's name as that version gives it.
std::string NomeCopiaAntiga(int n);

// Writes the lines as a copy: the integrity code put in the header, CR LF
// after each line, character 26 after the trailer.
std::filesystem::path GravaLinhasCopia(const std::vector<std::string>& linhas, const std::filesystem::path& arquivo);

// Process numbers as wide as an instalment's in that version's copies.
std::string ProcessoDaVersao(int n);

}  // namespace korv::teste
