/*
 * Checks how the navigation tree is built and used. It covers which folders a declaration gets for
 * its month and special situation, and which group nodes appear for the debit counters. It also
 * covers each node's blocking notices, the current debit's label and the order of a group's
 * debits. Choosing a node may load the current debit and quota, or delete a quarter's debits. Most
 * tests read nodes by position or by first match in preorder, so a change in tree order shows up
 * here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/navegacao/DebitosDoGrupo.h"
#include "core/navegacao/Navegacao.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// Only id, month and special situation are filled; every other field keeps its default.
DeclaracaoCorrente Declaracao(const std::string& mofg, const std::string& situacao = "0") {
  DeclaracaoCorrente d;
  d.id = 1;
  d.mofg = mofg;
  d.situacaoEspecial = situacao;
  return d;
}

std::vector<std::string> Nomes(const std::vector<Pasta>& pastas) {
  std::vector<std::string> out;
  for (const auto& p : pastas) out.push_back(p.nome);
  return out;
}

int Conta(const std::vector<No>& nos) {
  int n = 0;
  // Counts each node and, recursively, all its descendants.
  for (const auto& no : nos) n += 1 + Conta(no.filhos);
  return n;
}

// Depth-first with parent before children, so the first match in tree order wins; nullptr when
// nothing matches.
const No* Procura(const std::vector<No>& nos, const std::string& texto) {
  for (const auto& no : nos) {
    if (no.texto == texto) return &no;
    if (const auto* achado = Procura(no.filhos, texto)) return achado;
  }
  return nullptr;
}

class NavegacaoTest : public ::testing::Test {
 protected:
  teste::BancoTeste b;
  ContadoresDebito semDebitos;
};

TEST_F(NavegacaoTest, FoldersDependOnYearMonthAndSituation) {
  struct Case {
    const char* mofg;
    const char* situacao;
    std::vector<std::string> pastas;
  } cases[] = {
      {"201805", "0", {"Cadastro", "Débitos/Créditos", "Resumo"}},
      {"201806", "0", {"Cadastro", "Débitos/Créditos", "Trimestre Anterior", "Resumo"}},
      {"201805", "3", {"Cadastro", "Débitos/Créditos", "Trimestre Anterior", "Resumo"}},
      {"202503", "0", {"Cadastro", "Trimestre Anterior", "Resumo"}},
      {"202502", "1", {"Cadastro", "Trimestre Anterior", "Resumo"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mofg);
    // May 2018 under situation 0 lacks the previous-quarter folder that June 2018 or situation 3
    // brings. From 202502 and 202503 the Débitos/Créditos folder is gone.
    EXPECT_EQ(Nomes(MontaPastas(b.db(), Declaracao(c.mofg, c.situacao), semDebitos)), c.pastas);
  }
  // In March 2025 the Resumo folder holds a single node, the previous quarter's.
  const auto marco2025 = MontaPastas(b.db(), Declaracao("202503"), semDebitos);
  ASSERT_EQ(marco2025.back().nos.size(), 1u);
  EXPECT_EQ(marco2025.back().nos[0].texto, "Trimestre Anterior");
}

TEST_F(NavegacaoTest, GroupsShowTheirNodesOnlyWithDebits) {
  ContadoresDebito todos;
  todos.mes.fill(1);
  todos.trimestreAnteriorIrpj = todos.trimestreAnteriorCsll = 1;
  const auto cheias = MontaPastas(b.db(), Declaracao("201806"), todos);
  // With every month counter at 1, the Débitos/Créditos folder holds 117 nodes in all, descendants
  // included.
  EXPECT_EQ(Conta(cheias[1].nos), 117);
  const auto& cide = cheias[1].nos[8];
  EXPECT_TRUE(Procura(cide.filhos, "Dedução com DARF"));
  EXPECT_FALSE(Procura(cheias[1].nos[9].filhos, "Parcelamento"));  // RET has none
  EXPECT_EQ(Procura(cheias[2].nos, "Pagamento da Quota")->contexto, ContextoCredito::Quota);

  ContadoresDebito soIrpj;
  soIrpj.mes[0] = 2;
  const auto pastas = MontaPastas(b.db(), Declaracao("201806"), soIrpj);
  // Only the first month counter is set: its group gets two children and the next group none. With
  // no previous-quarter counter set, that folder's first group stays empty.
  EXPECT_EQ(pastas[1].nos[0].filhos.size(), 2u);
  EXPECT_TRUE(pastas[1].nos[1].filhos.empty());
  EXPECT_TRUE(pastas[2].nos[0].filhos.empty());
}

TEST_F(NavegacaoTest, BlockingNotices) {
  // Every month counter at 1, so each node looked up below exists.
  const auto pastas = [&](const DeclaracaoCorrente& d) {
    ContadoresDebito todos;
    todos.mes.fill(1);
    return MontaPastas(b.db(), d, todos);
  };
  auto d = Declaracao("202406");
  DebitoCorrente debito;
  const auto p = pastas(d);
  const auto* deducao = Procura(p[1].nos, "Dedução com DARF");
  debito.receita = "874101";
  // The same deduction node blocks with notice 4 for revenue 220401 but not for 874101.
  EXPECT_EQ(AvisoBloqueio(*deducao, TipoPasta::DebitosCreditos, d, debito), std::nullopt);
  debito.receita = "220401";
  EXPECT_EQ(AvisoBloqueio(*deducao, TipoPasta::DebitosCreditos, d, debito), 4);

  const auto& csrf = p[1].nos[10];
  // Node 10 blocks with notice 5 in June 2024 but not in June 2023.
  EXPECT_EQ(AvisoBloqueio(csrf, TipoPasta::DebitosCreditos, d, debito), 5);
  EXPECT_EQ(AvisoBloqueio(csrf, TipoPasta::DebitosCreditos, Declaracao("202306"), debito), std::nullopt);

  debito.saldoEmQuotas = true;
  // The first "Pagamento" in preorder blocks with notice 1 while the balance is in quotas.
  EXPECT_EQ(AvisoBloqueio(*Procura(p[1].nos, "Pagamento"), TipoPasta::DebitosCreditos, d, debito), 1);
  debito.saldoEmQuotas = false;

  d.inativaNoMes = true;
  // A declaration inactive in the month blocks the first group with notice 3.
  EXPECT_EQ(AvisoBloqueio(p[1].nos[0], TipoPasta::DebitosCreditos, d, debito), 3);
  d.inativaNoMes = false;
  d.optanteSimples = true;
  // With optanteSimples set, the previous-quarter group blocks with notice 2 in June 2024 and not
  // in March 2024.
  EXPECT_EQ(AvisoBloqueio(p[2].nos[0], TipoPasta::TrimestreAnterior, d, debito), 2);
  EXPECT_EQ(AvisoBloqueio(p[2].nos[0], TipoPasta::TrimestreAnterior, Declaracao("202403"), debito), std::nullopt);
}

TEST_F(NavegacaoTest, CurrentDebitLabelNamesItsIdentification) {
  auto declaracao = Declaracao("202403");
  declaracao.cnpj = "11222333000181";
  struct Caso {
    const char* grupo;
    const char* estabelecimento;
    const char* incorporacao;
    const char* rotulo;
  };
  for (const auto& c : {
           // The label joins the period, the revenue code split 4-2 and, for groups 03, 09, 10 and
           // 13, an identification. Establishment digits or short incorporation digits follow the
           // declarant's root. A full 14-digit incorporation stands alone, and group 13's 12
           // digits take a 2.3.5/2 mask.
           Caso{"01", "", "", "1º Trimestre/2024 / 2204-01"},
           // The establishment is stored as the six digits after the declarant's root.
           Caso{"03", "000262", "", "1º Trimestre/2024 / 2204-01 / 11.222.333/0002-62"},
           Caso{"09", "000181", "", "1º Trimestre/2024 / 2204-01 / 11.222.333/0001-81"},
           Caso{"10", "", "000262", "1º Trimestre/2024 / 2204-01 / 11.222.333/0002-62"},
           Caso{"10", "", "11444777000161", "1º Trimestre/2024 / 2204-01 / 11.444.777/0001-61"},
           Caso{"13", "", "123456789012", "1º Trimestre/2024 / 2204-01 / 12.345.67890/12"},
       }) {
    DebitoCorrente d;
    d.noPa = "1º Trimestre/2024";
    d.receita = "220401";
    d.grupo = c.grupo;
    d.cnpjEstabelecimento = c.estabelecimento;
    d.cnpjIncorporacaoAparado = c.incorporacao;
    EXPECT_EQ(RotuloDebitoCorrente(declaracao, d), c.rotulo) << c.grupo;
  }
}

// A declaration with debits that no one column orders alone.
class DebitosNaNavegacao : public ::testing::Test {
 protected:
  // Five debits per type in group 01, plus one type-1 debit in group 05, so type 1 counts 6 rows
  // and type 2 counts 5.
  void SetUp() override {
    db().execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg) VALUES ('11222333000181', '201806')");
    correntes.declaracao = Declaracao("201806");
    // The id comes from the inserted row, because the debits and every lookup use it.
    correntes.declaracao.id = db().lastInsertId();
    struct Linha {
      const char* noPa;
      const char* estabelecimento;
      const char* receita;
      const char* mes;
      const char* dia;
    };
    for (const char* tipo : {"1", "2"})
      for (const auto& l : {Linha{"A", "000262", "220401", "04", "10"}, Linha{"B", "000181", "220401", "05", "10"},
                            Linha{"C", "000181", "100001", "06", "01"}, Linha{"D", "000181", "100001", "05", "20"},
                            Linha{"E", "000181", "100001", "05", "03"}})
        Insere(tipo, "01", l.noPa, l.estabelecimento, l.receita, l.mes, l.dia);
    Insere("1", "05", "CSLL", "", "100001", "05", "03");
  }
  void Insere(const char* tipo, const char* grupo, const char* noPa, const char* estabelecimento,
              const char* receita, const char* mes, const char* dia) {
    db().execute("INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, No_Pa, Nu_CNPJ_Estabelecimento, "
                 "Co_Receita, In_Mes_Apuracao, In_Dia_Apuracao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {correntes.declaracao.id, tipo, grupo, noPa, estabelecimento, receita, mes, dia});
  }
  int Conta(const char* tipo) {
    // Counts debits of a type over every declaration in the test database.
    return static_cast<int>(db().first("SELECT count(*) AS n FROM DEBITO WHERE In_Tipo = ?", {tipo})->integer("n"));
  }
  Database& db() { return b.db(); }

  teste::BancoTeste b;
  RegistrosCorrentes correntes;
  ContadoresDebito semDebitos;
};

TEST_F(DebitosNaNavegacao, AGroupsDebitsFollowItsListOrder) {
  struct Caso {
    const char* tipo;
    std::string ordem;  // the No_Pa of the group's debits
  } casos[] = {
      {"1", "EDCBA"},  // establishment, incorporation, revenue code, month, day
      {"2", "EDCAB"},  // revenue code, month, day
  };
  // Type 1 puts A last by its establishment, 000262. B follows the 100001 debits by revenue. C
  // follows D and E by month 06. E precedes D by day 03 against 20. Type 2 ignores the
  // establishment, so A, month 04, precedes B among the 220401 debits.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    std::string ordem;
    for (const auto& r : DebitosDoGrupo(db(), correntes.declaracao.id, "01", c.tipo)) ordem += r.text("No_Pa");
    EXPECT_EQ(ordem, c.ordem);
    // The first debit in list order, E, becomes current for both types.
    CarregaPrimeiroDebito(db(), correntes, "01", c.tipo);
    EXPECT_EQ(correntes.debito.noPa, "E");
    EXPECT_EQ(correntes.debito.tipo, c.tipo);
  }
  correntes.quota.id = 7;
  // Group 02 has no debits: none becomes current, yet the group is recorded and the quota set
  // before is cleared.
  CarregaPrimeiroDebito(db(), correntes, "02", "1");
  EXPECT_EQ(correntes.debito.id, 0);
  EXPECT_EQ(correntes.debito.grupo, "02");
  EXPECT_EQ(correntes.quota.id, 0);
}

TEST_F(DebitosNaNavegacao, ChoosingANodeOfAnotherGroupLoadsItsFirstDebit) {
  ContadoresDebito contadores;
  contadores.mes.fill(1);
  const auto pastas = MontaPastas(db(), correntes.declaracao, contadores);
  const auto& irpj = pastas[1].nos[0];
  const auto& csll = pastas[1].nos[4];

  // A node of another group loads that group's first debit, here the CSLL row.
  auto escolha = EscolheNo(db(), correntes, TipoPasta::DebitosCreditos, *Procura(csll.filhos, "Pagamento"));
  EXPECT_TRUE(escolha.debitoCarregado);
  EXPECT_EQ(correntes.debito.noPa, "CSLL");

  escolha = EscolheNo(db(), correntes, TipoPasta::DebitosCreditos, irpj);
  EXPECT_TRUE(escolha.debitoCarregado);
  EXPECT_EQ(correntes.debito.noPa, "E");
  // Within the group the debit the user moved to stays current.
  correntes.debito.noPa = "B";
  // Same group as the current debit, so nothing is reloaded and no notice comes.
  escolha = EscolheNo(db(), correntes, TipoPasta::DebitosCreditos, *Procura(irpj.filhos, "Suspensão"));
  EXPECT_FALSE(escolha.debitoCarregado);
  EXPECT_EQ(correntes.debito.noPa, "B");
  EXPECT_EQ(escolha.aviso, std::nullopt);

  // The previous-quarter folder loads a debit of type 2.
  escolha = EscolheNo(db(), correntes, TipoPasta::TrimestreAnterior, pastas[2].nos[0]);
  EXPECT_TRUE(escolha.debitoCarregado);
  EXPECT_EQ(correntes.debito.tipo, "2");
}

// Entering a previous-quarter group makes its first debit's lowest quota
// current; a quota's credit nodes open nothing while the debit has none.
TEST_F(DebitosNaNavegacao, QuotaNodesFollowTheCurrentDebitsQuotas) {
  ContadoresDebito contadores;
  contadores.trimestreAnteriorIrpj = 1;
  const auto pastas = MontaPastas(db(), correntes.declaracao, contadores);
  const auto& irpj = pastas[2].nos[0];
  const auto* corrente = Procura(irpj.filhos, "Débito Corrente");
  ASSERT_NE(corrente, nullptr);
  const auto* quota = Procura(Procura(corrente->filhos, "Quotas")->filhos, "Quota Corrente");
  const auto& pagamento = *Procura(quota->filhos, "Pagamento da Quota");

  // With no quota rows the debit is still current, but semQuota is set and the quota label is
  // empty.
  auto escolha = EscolheNo(db(), correntes, TipoPasta::TrimestreAnterior, pagamento);
  EXPECT_EQ(correntes.debito.noPa, "E");
  EXPECT_TRUE(escolha.semQuota);
  EXPECT_EQ(RotuloQuotaCorrente(correntes.quota), "");

  db().execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota) VALUES (?, 3), (?, 2)",
               {correntes.debito.id, correntes.debito.id});
  // Clearing the group makes the next choice enter the group anew, which picks quota 2, the
  // lowest, over 3.
  correntes.debito.grupo.clear();
  escolha = EscolheNo(db(), correntes, TipoPasta::TrimestreAnterior, pagamento);
  EXPECT_FALSE(escolha.semQuota);
  EXPECT_EQ(correntes.quota.idDebito, correntes.debito.id);
  EXPECT_EQ(RotuloQuotaCorrente(correntes.quota), "2ª Quota");
}

TEST_F(DebitosNaNavegacao, TheSimplesNoticeOnAPreviousQuarterGroupDeletesThatQuartersDebits) {
  correntes.declaracao.optanteSimples = true;
  const auto pastas = MontaPastas(db(), correntes.declaracao, semDebitos);
  const auto& trimestre = pastas[2];
  const auto& resumo = pastas[3].nos.back();
  ASSERT_EQ(resumo.tela, Tela::ResumoTrimestreAnterior);

  // Choosing the previous-quarter summary raises notice 2 but deletes nothing.
  auto escolha = EscolheNo(db(), correntes, TipoPasta::Resumo, resumo);
  EXPECT_EQ(escolha.aviso, 2);
  EXPECT_FALSE(escolha.debitosExcluidos);
  EXPECT_EQ(Conta("2"), 5);

  // Choosing the previous-quarter group itself deletes the five type-2 debits. It keeps the six of
  // type 1 and leaves no debit current.
  escolha = EscolheNo(db(), correntes, trimestre.tipo, trimestre.nos[0]);
  EXPECT_EQ(escolha.aviso, 2);
  EXPECT_TRUE(escolha.debitosExcluidos);
  EXPECT_EQ(Conta("2"), 0);
  EXPECT_EQ(Conta("1"), 6);
  EXPECT_EQ(correntes.debito.id, 0);
}

TEST(Disponibilidade, CommandsFollowTheSituation) {
  // With false and 0 every command is off. With false and 3, open, delete, write and backup come
  // on, while close, verify and print-current stay off; with true, those last come on.
  const auto semNenhuma = DisponibilidadeComandos(false, 0);
  EXPECT_FALSE(semNenhuma.abrir || semNenhuma.excluir || semNenhuma.gravar || semNenhuma.imprimirDeclaracao ||
               semNenhuma.copiaSeguranca || semNenhuma.fechar);
  const auto guardadas = DisponibilidadeComandos(false, 3);
  EXPECT_TRUE(guardadas.abrir && guardadas.excluir && guardadas.gravar && guardadas.copiaSeguranca);
  EXPECT_FALSE(guardadas.fechar || guardadas.verificar || guardadas.imprimirCorrente);
  const auto aberta = DisponibilidadeComandos(true, 1);
  EXPECT_TRUE(aberta.fechar && aberta.verificar && aberta.gravarBarra && aberta.imprimirCorrente);
}

}  // namespace
}  // namespace korv
