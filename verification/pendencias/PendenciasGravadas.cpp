/*
 * Reads the ERRO table, giving every row in list order and counts of errors and warnings by
 * message kind.
 */
#include "verification/pendencias/PendenciasGravadas.h"

#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

std::vector<PendenciaGravada> LePendencias(const Database& db) {
  std::vector<PendenciaGravada> pendencias;
  // The sort keys give the list's grouping. Area, form and format are padded to two characters on
  // reading, so they compare with the codes the writers use.
  db.each(
      "SELECT * FROM ERRO ORDER BY Nu_Botao, In_Grupo_Tributo, Nu_CEI, Nu_CNPJ_Estabelecimento, Co_Receita, Nu_Ficha, "
      "No_Pa_Invertido, No_Pa, Nu_Quota, Nu_Mensagem",
      {}, [&](const Row& r) {
        // The values are given in the order of PendenciaGravada's fields; reordering either side
        // misplaces columns.
        pendencias.push_back({DoisDigitos(r.text("Nu_Botao")), r.text("No_Pasta"), DoisDigitos(r.text("Nu_Ficha")),
                              r.text("NO_FICHA"), r.text("Nu_Mensagem"), r.text("In_Mensagem"), r.text("No_Mensagem"),
                              r.text("No_Pa"), r.text("No_Pa_Invertido"), r.text("In_Grupo_Tributo"),
                              r.text("Co_Grupo_Tributo"), r.text("Co_Receita"), r.text("Nu_CNPJ_Estabelecimento"),
                              r.text("Nu_CNPJ_Incorporacao"), r.text("Nu_CEI"), r.text("NO_CREDITO"),
                              DoisDigitos(r.text("In_Tipo_Formato_Mensagem")), r.text("Nu_Quota")});
      });
  return pendencias;
}

ContagemPendencias ContaPendencias(const Database& db) {
  // A COUNT query always returns one row, so the result is dereferenced without a check.
  const auto conta = [&](std::string_view sql) { return static_cast<int>(db.first(sql)->integer("n")); };
  // Kinds outside "1" to "5" fall into neither count.
  return {conta("SELECT COUNT(*) AS n FROM ERRO WHERE In_Mensagem IN ('2', '3')"),
          conta("SELECT COUNT(*) AS n FROM ERRO WHERE In_Mensagem IN ('1', '4', '5')")};
}

}  // namespace korv
