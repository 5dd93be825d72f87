#include "core/inicio/Recuperacao.h"

namespace korv {

namespace {
constexpr int kMarcadaParaSubstituir = 999;
}

void RecuperaOperacoesInterrompidas(Database& db) {
  Transaction tx(db);
  for (const auto& novo : db.query("SELECT Id_Declaracao FROM DECLARACAO WHERE In_Operacao IN (1, 3) ORDER BY rowid")) {
    const auto id = novo.integer("Id_Declaracao");
    db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
    db.execute("UPDATE DECLARACAO SET In_Operacao = 0, In_Decla_Excluida = 0 "
               "WHERE In_Operacao = ? AND In_Decla_Excluida = ?",
               {kMarcadaParaSubstituir, id});
  }
  for (const auto& novo : db.query("SELECT Id_Declaracao, In_Decla_Excluida FROM DECLARACAO "
                                   "WHERE In_Operacao = 2 ORDER BY rowid")) {
    db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {novo.integer("In_Decla_Excluida")});
    db.execute("UPDATE DECLARACAO SET In_Operacao = 0, In_Decla_Excluida = 0 WHERE Id_Declaracao = ?",
               {novo.integer("Id_Declaracao")});
  }
  tx.commit();
}

}  // namespace korv
