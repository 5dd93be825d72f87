// korv restaura killed at each point of its swap: after the next start one
// declaration at most has the copy's key, whole, in normal use, and no row is
// left without its parent.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "cli/Restaura.h"
#include "tests/cli/PastaKorv.h"
#include "tests/copias/CopiasAntigas.h"
#include "tests/copias/Retrato.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

// resta names the declaration expected to survive; an empty string means none.
struct Parada {
  const char* etapa;
  bool substitui;
  const char* resta;  // the name of the declaration that remains, empty for none
};

class InterrupcaoRestauracao : public ::testing::TestWithParam<Parada> {
 protected:
  teste::PastaKorv pasta;
  // Writes an old-format copy built from version n's lines into the program folder under the
  // standard name for n.
  fs::path copia(int n) {
    return teste::GravaLinhasCopia(teste::LinhasCopiaAntiga(pasta.banco.db(), n),
                                   pasta.banco.pasta() / teste::NomeCopiaAntiga(n));
  }
};

// With substitui, copy 5 is restored first so that copy 8 has to replace it. The child sets the
// stop stage and restores. It is expected to die by SIGKILL at that stage, so _exit is reached
// only if the stop never happens, and the signal assertion then fails. Running "lista" is the next
// start. Afterwards at most one declaration of that CNPJ and period exists; a survivor must be in
// normal use and whole, with 3 debits. No orphans may remain, and the database must pass
// integrity_check.
TEST_P(InterrupcaoRestauracao, AposONovoInicioFicaAAntigaOuANovaInteira) {
  const auto p = GetParam();
  if (p.substitui) {
    ASSERT_EQ(pasta.korv({"restaura", copia(5).string()}).codigo, 0);
  }
  const auto arquivo = copia(8);

  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::setenv("KORV_TESTE_PARADA", p.etapa, 1);
    std::ostringstream saida, erros;
    Restaura(pasta.banco.pasta(), {arquivo}, SubstituicaoRestaura::Substitui, saida, erros);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << p.etapa;

  ASSERT_EQ(pasta.korv({"lista"}).codigo, 0);
  const auto& db = pasta.banco.db();
  const auto restam = db.query("SELECT * FROM DECLARACAO WHERE Nu_CNPJ = '11222333000181' AND In_mofg = '202003'");
  ASSERT_EQ(restam.size(), std::string(p.resta).empty() ? 0u : 1u);
  if (!restam.empty()) {
    EXPECT_EQ(restam[0].text("No_Nome_Empresarial"), p.resta);
    EXPECT_EQ(restam[0].integer("In_Operacao"), 0);
    EXPECT_EQ(restam[0].integer("In_Decla_Excluida"), 0);
    EXPECT_EQ(db.first("SELECT COUNT(*) AS n FROM DEBITO WHERE Id_Declaracao = ?", {restam[0].integer("Id_Declaracao")})
                  ->integer("n"),
              3);
  }
  EXPECT_EQ(teste::Orfas(db), 0);
  EXPECT_EQ(db.first("PRAGMA integrity_check")->text("integrity_check"), "ok");
}

constexpr const char* kAntiga = "EMPRESA DA VERSAO 3.5";
constexpr const char* kNova = "EMPRESA DA VERSAO 3.8";

INSTANTIATE_TEST_SUITE_P(
    Etapas, InterrupcaoRestauracao,
    ::testing::Values(Parada{"gravando", true, kAntiga}, Parada{"marcada-1", true, kAntiga},
                      Parada{"marcada-2", true, kNova}, Parada{"excluida", true, kNova},
                      Parada{"concluida", true, kNova}, Parada{"gravando", false, ""},
                      Parada{"marcada-1", false, ""}, Parada{"marcada-2", false, kNova},
                      Parada{"excluida", false, kNova}, Parada{"concluida", false, kNova}),
    [](const auto& info) {
      // Builds test names such as "marcada-1" plus "Substituindo", becoming
      // "marcada1Substituindo": test names may not contain '-'.
      std::string nome = std::string(info.param.etapa) + (info.param.substitui ? "Substituindo" : "Nova");
      std::erase(nome, '-');
      return nome;
    });

}  // namespace
}  // namespace korv
