/*
 * Records each taken record's key in Chaves_TXT under its declaration, so a second record with the
 * same key is found as repeated. Key building is static and shared by the lookup and the insert,
 * so both always agree.
 */
#include "import/registros/ChavesImportadas.h"

namespace korv {

ChavesImportadas::ChavesImportadas(Database& db) : db_(db) { db_.execute("DELETE FROM Chaves_TXT"); }

std::string ChavesImportadas::Chave(std::string_view registro, int numeroQuota) {
  const bool cadastro = registro.starts_with("R02") || registro.starts_with("R03");
  std::string chave(registro.substr(0, cadastro ? 31 : 70));
  // The 39 zeros bring R02 and R03 keys to 70 characters like the others. A quota's number
  // follows, so "…" plus quota 2 ends in "2".
  if (cadastro) chave += std::string(39, '0');
  if (numeroQuota > 0) chave += std::to_string(numeroQuota);
  return chave;
}

bool ChavesImportadas::repetida(std::int64_t idDeclaracao, std::string_view registro, int numeroQuota) const {
  return db_
      .first("SELECT 1 FROM Chaves_TXT WHERE Id_Declaracao = ? AND Co_Chave = ?",
             {idDeclaracao, Chave(registro, numeroQuota)})
      .has_value();
}

void ChavesImportadas::grava(std::int64_t idDeclaracao, std::string_view registro, int numeroQuota) {
  db_.execute("INSERT INTO Chaves_TXT (Id_Declaracao, Co_Chave) VALUES (?, ?)",
              {idDeclaracao, Chave(registro, numeroQuota)});
}

}  // namespace korv
