#pragma once
// The stored declarations as a whole: finding one by its key, the latest of
// a company, deleting, closing the current one, and the mark the import sets
// on a declaration it is about to replace.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"

namespace korv {

// The four values of the unique index Indice_Declaracao that the user
// chooses (the other two are 0 in normal use).
struct ChaveDeclaracao {
  std::string cnpj;
  std::string mofg;        // AAAAMM
  std::string situacao;    // "0" none
  std::string dataEvento;  // AAAAMMDD, "00000000" without a special situation
};

// The declaration in normal use with that key.
std::optional<Row> ProcuraDeclaracao(const Database& db, const ChaveDeclaracao& chave);

// The company's latest declaration: by month, event date and situation,
// all descending.
std::optional<Row> UltimaDeclaracaoDoContribuinte(const Database& db, std::string_view cnpj);

std::optional<Row> LeDeclaracao(const Database& db, std::int64_t id);

// The lines that present a declaration in a question (company name, masked
// CNPJ, short month/year, type, situation and, when set, the event date),
// each after a line break.
std::string ApresentaDeclaracao(const Database& db, const Row& declaracao);

// Called between deletions with the count done and the total; false stops.
using AvancoExclusao = std::function<bool(int feitas, int total)>;

// Deletes the declarations (their child rows go with them) in one
// transaction. False, with nothing deleted, when `avanco` stopped it.
bool ExcluiDeclaracoes(Database& db, const std::vector<std::int64_t>& ids, const AvancoExclusao& avanco = {});

// No current declaration: the declaration, debit and quota emptied.
void FechaDeclaracao(RegistrosCorrentes& correntes);

// Marks a declaration as about to be replaced by `idPar`: In_Decla_Excluida =
// idPar and In_Operacao = 999. True when marked or when no such declaration
// exists; false when the database refused the change (the caller decides).
bool MarcaDeclaracaoExistente(Database& db, std::int64_t id, std::int64_t idPar);

}  // namespace korv
