// An import killed at any record: after the next start the program folder
// holds the old declaration, whole, and nothing of the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/inicio/Recuperacao.h"
#include "delivery/gravacao/GravaDeclaracao.h"
#include "import/leitura/LerDeclaracao.h"
#include "tests/importacao/DeclaracoesIdaVolta.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

// Kills its own process when the reader reaches record `morreEm`.
class Assassino : public AcompanhamentoImportacao {
 public:
  explicit Assassino(std::size_t morreEm) : morreEm_(morreEm) {}
  bool cancelada() override {
    if (++lidos_ == morreEm_) ::raise(SIGKILL);
    return false;
  }

 private:
  std::size_t morreEm_;
  std::size_t lidos_ = 0;
};

// Every row of the tables a declaration spreads over, as text: equal before
// and after means nothing was added, lost or changed.
std::string Retrato(const Database& db) {
  std::string texto;
  for (const char* tabela :
       {"DECLARACAO", "REPRESENTANTE_RESPONSAVEL", "DEBITO", "PAGAMENTO_COM_DARF", "COMPENSACAO_COM_DARF",
        "COMPENSACAO_SEM_DARF", "SUSPENSAO", "PARCELAMENTO_FORMALIZADO", "DEDUCAO_COM_DARF", "QUOTA",
        "QUOTA_PAGAMENTO_COM_DARF", "QUOTA_COMPENSACAO_COM_DARF", "QUOTA_COMPENSACAO_SEM_DARF"}) {
    for (const auto& r : db.query(std::string("SELECT * FROM ") + tabela)) {
      texto += tabela;
      for (std::size_t i = 0; i < r.size(); ++i) texto += "|" + Row::ToText(r.at(i));
      texto += "\n";
    }
  }
  return texto;
}

class Interrupcao : public ::testing::TestWithParam<std::size_t> {
 protected:
  Interrupcao() {
    const auto id = teste::IdsDeclaracoesIdaVolta(origem.db()).front();
    EXPECT_TRUE(GravaArquivoDeclaracao(origem.db(), origem.mensagens, id, arquivo));
    teste::FakeUserInterface ui;
    Mensagens mensagens(destino.db(), ui);
    Assassino nunca(SIZE_MAX);
    EXPECT_EQ(Ler_Declaracao(destino.db(), mensagens, arquivo, nunca).desfecho,
              ResultadoImportacao::Desfecho::Importada);
    ui.caixas.clear();
  }

  teste::AmbienteTeste origem{teste::PreparaDeclaracoesIdaVolta};
  teste::BancoTeste destino;
  fs::path arquivo = origem.banco.pasta() / "ida.dec";
};

TEST_P(Interrupcao, LeavesTheOldDeclarationWhole) {
  const auto antes = Retrato(destino.db());
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    // A connection of the child's own: the parent's is not used across fork.
    Database db(destino.db().file(), Database::Mode::ReadWrite);
    teste::FakeUserInterface ui;
    ui.respostas = {resposta::kYes};
    Mensagens mensagens(db, ui);
    Assassino assassino(GetParam());
    Ler_Declaracao(db, mensagens, arquivo, assassino);
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "o filho não morreu no registro " << GetParam();

  Database db(destino.db().file(), Database::Mode::ReadWrite);
  RecuperaOperacoesInterrompidas(db);
  EXPECT_EQ(db.first("PRAGMA integrity_check")->text("integrity_check"), "ok");
  EXPECT_EQ(Retrato(db), antes);
}

// The header, R01 (the replaced declaration is marked), R02, R03, the first
// debit and a record well inside the file.
INSTANTIATE_TEST_SUITE_P(Registros, Interrupcao, ::testing::Values(1, 2, 3, 4, 5, 8));

}  // namespace
}  // namespace korv
