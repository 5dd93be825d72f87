// The round trip's declarations are ones the program accepts: the
// verification finds no error in them and the writer writes each file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/gravacao/GravaDeclaracao.h"
#include "tests/importacao/DeclaracoesIdaVolta.h"
#include "tests/support/AmbienteTeste.h"
#include "verification/VerificaPendencias.h"
#include "verification/pendencias/PendenciasGravadas.h"

namespace korv::teste {
namespace {

// A progress sink that ignores each advance and never cancels, so the verification always runs to
// its end.
class SemCancelar : public ProgressoVerificacao {
 public:
  void avanca(int) override {}
  bool cancelado() override { return false; }
};

class DeclaracoesIdaVoltaTest : public ::testing::Test {
 protected:
  // "ficha código: texto (receita)" of each error found.
  std::vector<std::string> erros(std::int64_t id) {
    SemCancelar progresso;
    // The verification must finish; its pendencies are then read back from the database, and only
    // those of type "2" or "3" are kept.
    const auto resultado = VerificaPendencias(ambiente.db(), ambiente.mensagens, id, progresso);
    EXPECT_TRUE(resultado.verificada());
    std::vector<std::string> achados;
    for (const auto& p : LePendencias(ambiente.db()))
      if (p.tipo == "2" || p.tipo == "3")
        achados.push_back(p.ficha + " " + p.codigo + ": " + p.texto + " (" + p.receita + " " + p.periodo + ")");
    return achados;
  }

  // ambiente is declared before ids, so the declarations exist by the time ids reads them.
  AmbienteTeste ambiente{PreparaDeclaracoesIdaVolta};
  std::vector<std::int64_t> ids = IdsDeclaracoesIdaVolta(ambiente.db());
};

TEST_F(DeclaracoesIdaVoltaTest, VerificacaoNaoAchaErros) {
  // Guards the loops below against an empty or partial set.
  ASSERT_EQ(ids.size(), 4u);
  for (const auto id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(erros(id), std::vector<std::string>{});
  }
}

TEST_F(DeclaracoesIdaVoltaTest, GravadorEscreveCadaArquivo) {
  const auto pasta = PastaTemporaria("ida-volta");
  for (const auto id : ids) {
    SCOPED_TRACE(id);
    const auto arquivo = pasta / (std::to_string(id) + ".dec");
    EXPECT_TRUE(GravaArquivoDeclaracao(ambiente.db(), ambiente.mensagens, id, arquivo));
    EXPECT_TRUE(std::filesystem::exists(arquivo));
  }
}

// Each table must hold at least one row; parcelamento only updates a row already there, so a row
// with no instalment value does not count.
TEST_F(DeclaracoesIdaVoltaTest, JuntasUsamCadaTabelaDeDeclaracao) {
  for (const char* tabela :
       {"DECLARACAO", "REPRESENTANTE_RESPONSAVEL", "DEBITO", "QUOTA", "PAGAMENTO_COM_DARF", "QUOTA_PAGAMENTO_COM_DARF",
        "DEDUCAO_COM_DARF", "COMPENSACAO_COM_DARF", "QUOTA_COMPENSACAO_COM_DARF", "COMPENSACAO_SEM_DARF",
        "QUOTA_COMPENSACAO_SEM_DARF", "SUSPENSAO", "PARCELAMENTO_FORMALIZADO WHERE Va_Parcelado_Debito <> 0"}) {
    SCOPED_TRACE(tabela);
    EXPECT_TRUE(ambiente.db().first(std::string("SELECT 1 FROM ") + tabela));
  }
}

}  // namespace
}  // namespace korv::teste
