/*
 * Runs the command-line `verifica` subcommand through the PastaKorv fixture against declarations
 * inserted straight into the test database. The tests check the exit code, stdout and stderr, and
 * that the declaration tables are unchanged. Pasta adds declarations and debits, takes a text
 * snapshot of every row of the declaration tables so two snapshots can be compared, and reads back
 * the findings the verification stored. The tests cover a normal run over two ids, a run that
 * includes an id that does not exist, and missing or non-numeric arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/cli/PastaKorv.h"
#include "verification/pendencias/PendenciasGravadas.h"

namespace korv {
namespace {

using teste::Contem;

struct Pasta : teste::PastaKorv {
  // Only In_mofg is overridden; InsereDeclaracao supplies the rest and returns the new id.
  std::int64_t declaracao(const char* mofg) { return teste::InsereDeclaracao(banco.db(), {{"In_mofg", mofg}}); }
  // Inserts a monthly debit with a fixed group, revenue code and period; the value is dereferenced
  // from Money::Parse, so it must be a parseable amount such as "0,50".
  void debito(std::int64_t id, const char* valor) {
    banco.db().execute(
        "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Periodicidade, "
        "In_Mes_Apuracao, In_Ano_Apuracao, No_Pa, Va_Debito) VALUES (?, '1', '02', '056101', 'M', '02', '2024', "
        "'Fevereiro/2024', ?)",
        {id, *Money::Parse(valor)});
  }
  // Every row of the declaration tables, to tell whether any was written.
  std::string declaracoesGravadas() {
    // Each cell is followed by '|', so any row added, removed or changed alters the string.
    std::ostringstream texto;
    for (const char* tabela : {"DECLARACAO", "DEBITO", "REPRESENTANTE_RESPONSAVEL"})
      for (const auto& r : banco.db().query(std::string("SELECT * FROM ") + tabela))
        for (std::size_t i = 0; i < r.size(); ++i) texto << Row::ToText(r.at(i)) << '|';
    return texto.str();
  }
  std::vector<PendenciaGravada> erro() { return LePendencias(banco.db()); }
};

// Counts '\n' characters only, so a last line without a newline is not counted.
std::size_t Linhas(const std::string& texto) { return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')); }

// The first declaration has no debit and the second has a 0,50 debit. Both must appear on stderr,
// and the run exits with 1.
TEST(KorvVerifica, PrintsEachFindingInTheListsOrderAndCountsPerDeclaration) {
  Pasta p;
  const auto primeira = p.declaracao("202403");
  const auto segunda = p.declaracao("202404");
  p.debito(segunda, "0,50");
  const auto antes = p.declaracoesGravadas();

  const auto r = p.korv({"verifica", std::to_string(primeira), std::to_string(segunda)});
  EXPECT_EQ(r.codigo, 1) << r.erros;
  EXPECT_TRUE(Contem(r.erros, std::to_string(primeira) + ": ")) << r.erros;
  EXPECT_TRUE(Contem(r.erros, std::to_string(segunda) + ": ")) << r.erros;
  EXPECT_EQ(p.declaracoesGravadas(), antes);

  // ERRO holds the last declaration's rows; its lines come last, in the
  // same order, one per row, with the row's columns.
  const auto gravadas = p.erro();
  // Asserted so that the size comparison below cannot pass with zero rows on both sides.
  ASSERT_FALSE(gravadas.empty());
  std::vector<std::string> ultimas;
  std::istringstream linhas(r.saida);
  for (std::string linha; std::getline(linhas, linha);)
    if (linha.rfind(std::to_string(segunda) + "\t", 0) == 0) ultimas.push_back(linha);
  ASSERT_EQ(ultimas.size(), gravadas.size());
  for (std::size_t i = 0; i < gravadas.size(); ++i) {
    const auto& g = gravadas[i];
    // Types "2" and "3" print as "Erro"; any other type prints as "Aviso".
    const bool erro = g.tipo == "2" || g.tipo == "3";
    // Only the tab-ended prefix is compared; the message text that follows is not checked.
    const std::string inicio = std::to_string(segunda) + "\t" + (erro ? "Erro" : "Aviso") + "\t" + g.codigo + "\t" +
                               g.area + "\t" + g.ficha + "\t" + g.grupo + "\t" + g.receita + "\t" + g.periodo + "\t";
    EXPECT_EQ(ultimas[i].rfind(inicio, 0), 0u) << ultimas[i] << "\n" << inicio;
    EXPECT_EQ(ultimas[i].find('\r'), std::string::npos);
  }
  bool debitoPequeno = false;
  // The 0,50 debit must give a line with code 001465, area 02, ficha 10, group 02, revenue 056101
  // and period Fevereiro/2024.
  for (const auto& l : ultimas) debitoPequeno = debitoPequeno || Contem(l, "\t001465\t02\t10\t02\t056101\tFevereiro/2024\t");
  EXPECT_TRUE(debitoPequeno) << r.saida;
  // Two lines, one per declaration.
  EXPECT_EQ(Linhas(r.erros), 2u) << r.erros;
}

// The first run stores findings for the valid id. A second run that also names id + 50 must print
// nothing, name the unknown id on stderr and leave the stored findings as they were.
TEST(KorvVerifica, AnUnknownIdRunsNothing) {
  Pasta p;
  const auto id = p.declaracao("202403");
  p.debito(id, "0,50");
  ASSERT_EQ(p.korv({"verifica", std::to_string(id)}).codigo, 1);
  const auto anteriores = p.erro();

  const auto r = p.korv({"verifica", std::to_string(id), std::to_string(id + 50)});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida, "");
  EXPECT_TRUE(Contem(r.erros, std::to_string(id + 50))) << r.erros;
  EXPECT_EQ(p.erro(), anteriores);
}

// With no id the code is 106; with a non-numeric id it is 105.
TEST(KorvVerifica, ArgumentsAreChecked) {
  Pasta p;
  EXPECT_EQ(p.korv({"verifica"}).codigo, 106);
  EXPECT_EQ(p.korv({"verifica", "um"}).codigo, 105);
}

}  // namespace
}  // namespace korv
