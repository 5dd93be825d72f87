/*
 * Reads the help HTML from the source tree, whose root comes from a compile-time macro. It then
 * checks that each topic number the screens use appears as a named anchor of the form <a
 * name="N">. A missing file stops the test before any topic is checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ui/comum/TopicosAjuda.h"

namespace korv {
namespace {

TEST(TopicosAjuda, EveryTopicTheScreensAskForHasItsPlaceInTheHelp) {
  std::ifstream arquivo(std::string(KORV_SOURCE_DIR) + "/data/help/KORVMensal38.html");
  ASSERT_TRUE(arquivo) << "help file not found";
  std::stringstream texto;
  texto << arquivo.rdbuf();
  const int topicos[] = {topico::kNavegacao,         topico::kImportacao,           topico::kNovaDeclaracao,
                         topico::kAbrirDeclaracao,   topico::kExcluirDeclaracao,    topico::kTabelaCodigos,
                         topico::kCopiaSeguranca,    topico::kRestauraCopia,        topico::kPastaCadastro,
                         topico::kPastaDebitosCreditos, topico::kPastaTrimestreAnterior, topico::kPastaResumo};
  for (const int t : topicos) {
    SCOPED_TRACE(t);
    EXPECT_NE(texto.str().find("<a name=\"" + std::to_string(t) + "\">"), std::string::npos);
  }
}

}  // namespace
}  // namespace korv
