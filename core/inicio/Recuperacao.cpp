#include "core/inicio/Recuperacao.h"

#include "core/estado/OperacaoDeclaracao.h"

namespace korv {

void RecuperaOperacoesInterrompidas(Database& db) {
  Transaction tx(db);
  for (const auto& novo : db.query("SELECT Id_Declaracao FROM DECLARACAO WHERE In_Operacao IN (?, ?) ORDER BY rowid",
                                   {operacao::kImportando, operacao::kTemporaria})) {
    const auto id = novo.integer("Id_Declaracao");
    db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
    db.execute(
        "UPDATE DECLARACAO SET In_Operacao = 0, In_Decla_Excluida = 0 "
        "WHERE In_Operacao = ? AND In_Decla_Excluida = ?",
        {operacao::kSubstituida, id});
  }
  for (const auto& novo : db.query("SELECT Id_Declaracao, In_Decla_Excluida FROM DECLARACAO "
                                   "WHERE In_Operacao = ? ORDER BY rowid",
                                   {operacao::kConfirmada})) {
    db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {novo.integer("In_Decla_Excluida")});
    db.execute("UPDATE DECLARACAO SET In_Operacao = 0, In_Decla_Excluida = 0 WHERE Id_Declaracao = ?",
               {novo.integer("Id_Declaracao")});
  }
  tx.commit();
}

}  // namespace korv
