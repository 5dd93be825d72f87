// Restoring copies: each accepted version with its conversions, new ids for
// every row, the question before a replacement, and every refusal leaving
// the database as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "backup/restauracao/RestauraCopia.h"
#include "tests/copias/CopiasAntigas.h"
#include "tests/copias/Retrato.h"
#include "tests/support/ArquivoTexto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using Desfecho = DesfechoRestauracao;

// Shared fixture. Each test gets its own database, a fake UI that records each message box in
// caixas and answers questions from respostas, messages built over both, and one default progress
// tracker passed to every restore.
class Restauracao : public ::testing::Test {
 protected:
  // Writes the old-format lines for version n, with an optional user tax code, under that
  // version's file name in the test folder. Returns the path.
  fs::path copia(int n, const teste::TributoDoUsuario& tributo = {}) {
    return teste::GravaLinhasCopia(teste::LinhasCopiaAntiga(banco.db(), n, tributo), banco.pasta() / teste::NomeCopiaAntiga(n));
  }
  // Writes hand-edited lines under any name. Corrupted copies and copies of other versions are
  // built this way.
  fs::path copia(const std::vector<std::string>& linhas, const std::string& nome) {
    return teste::GravaLinhasCopia(linhas, banco.pasta() / nome);
  }
  // Restores the files in the order given. Tests index the returned results in that same order.
  std::vector<RestauracaoArquivo> restaura(const std::vector<fs::path>& arquivos) {
    return RestauraCopias(banco.db(), mensagens, arquivos, acompanhamento);
  }
  // Restores one copy that replaces nothing and reads its success box.
  std::int64_t restauraNova(const fs::path& arquivo) {
    const auto r = restaura({arquivo});
    EXPECT_EQ(r.at(0).desfecho, Desfecho::Restaurada);
    EXPECT_EQ(ui.caixas.size(), 1u);
    // Clears the success box so the caller's later box counts start from zero.
    ui.caixas.clear();
    // The id of the declaration the restore inserted.
    return r.at(0).nova;
  }
  // Builds the expected text of a message code through the same Mensagens the restore uses, so
  // expectations follow the stored wording instead of copying it.
  std::string texto(const char* codigo, const std::vector<std::string>& parametros = {}) {
    return mensagens.MontaMensagem(codigo, parametros);
  }
  // Callers must alias their single result as n, for example COUNT(*) AS n.
  std::int64_t conta(const std::string& sql, const Params& params = {}) {
    return banco.db().first(sql, params)->integer("n");
  }

  teste::BancoTeste banco;
  teste::FakeUserInterface ui;
  // Members are initialized in declaration order, so banco and ui already exist when mensagens is
  // built from them.
  Mensagens mensagens{banco.db(), ui};
  AcompanhamentoRestauracao acompanhamento;
};

// One accepted copy version and the values its restore must produce.
struct Versao {
  // Picks the lines that LinhasCopiaAntiga writes, the suffix of the expected company name and the
  // test name.
  int n;
  bool optanteSN;    // In_Optante_SN and In_PJ_Optante_CPRB read from the line
  bool inativa;      // In_PJ_Inativa read from the line
  bool convertida;   // groups A, B and C: process type "0", group-10 kind from TRIBUTO
};

class VersaoDaCopia : public Restauracao, public ::testing::WithParamInterface<Versao> {};

TEST_P(VersaoDaCopia, RestauraComAsConversoesDaVersaoEIdsNovos) {
  const auto v = GetParam();
  // A fresh copy restored into a database that holds no declaration, so nothing is replaced.
  const auto r = restaura({copia(v.n)});
  ASSERT_EQ(r.at(0).desfecho, Desfecho::Restaurada);
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, texto("000340"));
  auto& db = banco.db();

  const auto d = *db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {r[0].nova});
  // New ids: the declaration, debit and quota checked below must not carry the ids 77, 501 and
  // 601.
  EXPECT_NE(r[0].nova, 77);
  EXPECT_EQ(d.text("No_Nome_Empresarial"), "EMPRESA DA VERSAO 3." + std::to_string(v.n));
  EXPECT_EQ(d.text("No_Municipio"), "BRASILIA");
  // A restored declaration ends in normal state, with no operation and no replaced declaration
  // recorded.
  EXPECT_EQ(d.integer("In_Operacao"), 0);
  EXPECT_EQ(d.integer("In_Decla_Excluida"), 0);
  // Versions 1 and 2 expect both option flags off, and versions 3 to 8 expect them on. Only
  // versions 4 to 8 expect the inactive flag.
  EXPECT_EQ(d.flag("In_Optante_SN"), v.optanteSN);
  EXPECT_EQ(d.flag("In_PJ_Optante_CPRB"), v.optanteSN);
  EXPECT_EQ(d.flag("In_PJ_Inativa"), v.inativa);
  EXPECT_EQ(db.first("SELECT No_Representante FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {r[0].nova})
                ->text("No_Representante"),
            "FULANO DE TAL");

  const auto debitos = db.query("SELECT * FROM DEBITO WHERE Id_Declaracao = ? ORDER BY Id_Debito", {r[0].nova});
  ASSERT_EQ(debitos.size(), 3u);
  EXPECT_NE(debitos[0].integer("Id_Debito"), 501);
  EXPECT_EQ(debitos[0].money("Va_Debito").units(), 30000000);
  // A negative amount must survive the restore with its sign.
  EXPECT_EQ(debitos[0].money("Va_Creditos_Vinculados_Quotas").units(), -1234);
  // Debit 2's SCP kind is "2" after a converted version (1 to 4) and "0" for versions 5 to 8.
  EXPECT_EQ(debitos[1].text("In_Debito_SCP"), v.convertida ? "2" : "0");
  EXPECT_EQ(debitos[2].text("Co_Receita"), "999901");

  const auto irpj = debitos[0].integer("Id_Debito");
  // The installments are reached through the new debit ids. Ordering by debit puts the first
  // debit's installment first.
  const auto parcelamentos = db.query(
      "SELECT p.* FROM PARCELAMENTO_FORMALIZADO p JOIN DEBITO d ON d.Id_Debito = p.Id_Debito "
      "WHERE d.Id_Declaracao = ? ORDER BY d.Id_Debito",
      {r[0].nova});
  ASSERT_EQ(parcelamentos.size(), 2u);
  EXPECT_EQ(parcelamentos[0].integer("Id_Debito"), irpj);
  EXPECT_EQ(parcelamentos[0].text("Nu_Processo"), teste::ProcessoDaVersao(v.n));
  EXPECT_EQ(parcelamentos[0].text("In_Tipo_processo"), "0") << "blank";
  // Only the second installment's process type depends on the version: "0" when converted, "2"
  // otherwise.
  EXPECT_EQ(parcelamentos[1].text("In_Tipo_processo"), v.convertida ? "0" : "2");
  EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM PAGAMENTO_COM_DARF WHERE Id_Debito = ? AND In_Seq_Reg <> 901", {irpj}), 1);

  // The first debit's quota gets a new id, and each of its three credit tables must hold exactly
  // one row under that new id.
  const auto quota = *db.first("SELECT * FROM QUOTA WHERE Id_Debito = ?", {irpj});
  EXPECT_NE(quota.integer("Id_Quota"), 601);
  for (const char* t : {"QUOTA_PAGAMENTO_COM_DARF", "QUOTA_COMPENSACAO_COM_DARF", "QUOTA_COMPENSACAO_SEM_DARF"})
    EXPECT_EQ(conta(std::string("SELECT COUNT(*) AS n FROM ") + t + " WHERE Id_Quota = ?", {quota.integer("Id_Quota")}), 1)
        << t;

  // The user tax code from the copy is stored in TRIBUTO with group "05" and In_QEL "1".
  const auto tributo = *db.first("SELECT * FROM TRIBUTO WHERE Co_Receita = '999901'");
  EXPECT_EQ(tributo.text("In_Grupo_Tributo"), "05");
  EXPECT_EQ(tributo.text("In_QEL"), "1");
  // No restored child row may point to a parent that is missing.
  EXPECT_EQ(teste::Orfas(db), 0);
}

// Eight versions. The name lambda joins "Versao3" and n, so n = 5 runs as Versao35.
INSTANTIATE_TEST_SUITE_P(Versoes, VersaoDaCopia,
                         ::testing::Values(Versao{1, false, false, true}, Versao{2, false, false, true},
                                           Versao{3, true, false, true}, Versao{4, true, true, true},
                                           Versao{5, true, true, false}, Versao{6, true, true, false},
                                           Versao{7, true, true, false}, Versao{8, true, true, false}),
                         [](const auto& info) { return "Versao3" + std::to_string(info.param.n); });

TEST_F(Restauracao, NaoMantemTudoSimSubstituiEVaiParaAsSeguintes) {
  // Version 5 is restored first. The later copies carry the same CNPJ, so they each ask before
  // replacing it.
  const auto antiga = restauraNova(copia(5));
  const auto arquivo = copia(8);
  const auto bytes = teste::LeArquivo(arquivo);
  // The database snapshot and the file's bytes are taken before the question, so a No answer can
  // be shown to change neither.
  const auto antes = teste::RetratoCopias(banco.db());

  ui.respostas = {resposta::kNo};
  EXPECT_EQ(restaura({arquivo}).at(0).desfecho, Desfecho::Mantida);
  EXPECT_EQ(teste::RetratoCopias(banco.db()), antes);
  EXPECT_EQ(teste::LeArquivo(arquivo), bytes);
  // Only the replacement question was shown for the kept declaration.
  ASSERT_EQ(ui.caixas.size(), 1u);
  ui.caixas.clear();

  // One Sim answers for the rest of the run.
  ui.respostas = {resposta::kYes};
  // The second file replaces the declaration the first file has just inserted, not the original
  // one.
  const auto r = restaura({arquivo, copia(7)});
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].desfecho, Desfecho::Substituida);
  EXPECT_EQ(r[0].substituida, antiga);
  EXPECT_EQ(r[1].desfecho, Desfecho::Substituida);
  EXPECT_EQ(r[1].substituida, r[0].nova);
  // SubstitutaDa follows the chain across results: antiga maps to r[0].nova, which maps to
  // r[1].nova.
  EXPECT_EQ(SubstitutaDa(r, antiga), r[0].nova);
  EXPECT_EQ(SubstitutaDa(r, r[0].nova), r[1].nova);
  ASSERT_EQ(ui.caixas.size(), 3u);
  EXPECT_EQ(ui.caixas[0].texto, texto("000320"));
  // The question's style is the sum of the button flag and the icon flag.
  EXPECT_EQ(ui.caixas[0].estilo, estilo::kYesNoCancel + estilo::kQuestion);

  // After two replacements, only the last restored declaration remains for that CNPJ, and it is
  // back in normal state.
  const auto restantes = banco.db().query("SELECT * FROM DECLARACAO WHERE Nu_CNPJ = '11222333000181'");
  ASSERT_EQ(restantes.size(), 1u);
  EXPECT_EQ(restantes[0].integer("Id_Declaracao"), r[1].nova);
  EXPECT_EQ(restantes[0].text("No_Nome_Empresarial"), "EMPRESA DA VERSAO 3.7");
  EXPECT_EQ(restantes[0].integer("In_Operacao"), 0);
  EXPECT_EQ(teste::Orfas(banco.db()), 0);
}

TEST_F(Restauracao, CancelarEmSubstituirParaARodadaSemMudarNada) {
  restauraNova(copia(5));
  const auto antes = teste::RetratoCopias(banco.db());
  // Cancel at the first replacement question stops the run. The file after it also comes back
  // unprocessed.
  ui.respostas = {resposta::kCancel};
  const auto r = restaura({copia(8), copia(6)});
  EXPECT_EQ(r.at(0).desfecho, Desfecho::NaoProcessada);
  EXPECT_EQ(r.at(1).desfecho, Desfecho::NaoProcessada);
  EXPECT_EQ(teste::RetratoCopias(banco.db()), antes);
}

// A copy whose user tax code clashes with a code in another group is refused and leaves no row.
// Each case gives the copy's group "05", the other group, and the code written with a dash, as in
// "4095-01".
TEST_F(Restauracao, CodigoDoUsuarioEmOutroGrupoNaoDeixaNada) {
  const struct {
    const char* caso;
    teste::TributoDoUsuario tributo;
    std::vector<std::string> parametros;
  } casos[] = {
      {"o mesmo código", {"409501", "05"}, {"05", "10", "4095-01"}},
      {"a mesma raiz", {"208999", "05"}, {"05", "01", "2089-99"}},
  };
  for (const auto& c : casos) {
    // The snapshot is retaken per case, because each refusal must leave the database exactly as it
    // was before that attempt.
    const auto antes = teste::RetratoCopias(banco.db());
    EXPECT_EQ(restaura({copia(8, c.tributo)}).at(0).desfecho, Desfecho::NaoRestaurada) << c.caso;
    EXPECT_EQ(teste::RetratoCopias(banco.db()), antes) << c.caso;
    // Two boxes: the group conflict first, then the general refusal message.
    ASSERT_EQ(ui.caixas.size(), 2u) << c.caso;
    EXPECT_EQ(ui.caixas[0].texto, texto("000330", c.parametros)) << c.caso;
    EXPECT_EQ(ui.caixas[1].texto, texto("997005")) << c.caso;
    // Cleared so that the next case counts only its own boxes.
    ui.caixas.clear();
  }
}

// Replacing with a copy whose user code is already registered in the same group must not add a
// second TRIBUTO row.
TEST_F(Restauracao, OCodigoDoUsuarioJaCadastradoNoMesmoGrupoNaoSeRepete) {
  restauraNova(copia(5));
  ui.respostas = {resposta::kYes};
  EXPECT_EQ(restaura({copia(8)}).at(0).desfecho, Desfecho::Substituida);
  ui.caixas.clear();
  EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM TRIBUTO WHERE Co_Receita = '999901'"), 1);
}

// The n-th line of the current version's copy that starts with `tabela`.
std::size_t Indice(const std::vector<std::string>& linhas, const std::string& tabela, int n = 1) {
  // n counts down at each match, so the n-th line starting with tabela is returned. For example,
  // Indice(l, "03", 2) skips the first "03" line and returns the second.
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i].starts_with(tabela) && --n == 0) return i;
  // Throws when there are fewer matches, so a change in the generated lines fails the test instead
  // of editing the wrong line.
  throw std::logic_error("sem linha " + tabela);
}

TEST_F(Restauracao, CopiaCorrompidaNaoDeixaNada) {
  using Linhas = std::vector<std::string>;
  // Version 8's lines are built once. com copies them and applies one edit per case.
  const auto base = teste::LinhasCopiaAntiga(banco.db(), 8);
  const auto com = [&](auto muda) {
    auto linhas = base;
    muda(linhas);
    return linhas;
  };
  // Each case breaks one thing: a line's length, a digit, a table code, the order of records, a
  // repeated declaration or representative, or the trailer. The edits assume that l[1] is the
  // declaration line and l[2] the representative line.
  const struct {
    const char* caso;
    Linhas linhas;
  } casos[] = {
      {"linha longa demais", com([](Linhas& l) { l[Indice(l, "03")] += " "; })},
      {"linha curta demais", com([](Linhas& l) { l[Indice(l, "04")].pop_back(); })},
      {"tamanho de outra versão", com([](Linhas& l) { l[Indice(l, "08")].erase(30, 3); })},
      {"letra num número", com([](Linhas& l) { l[Indice(l, "03")].back() = 'X'; })},
      {"tabela 15", com([](Linhas& l) { l[Indice(l, "04")].replace(0, 2, "15"); })},
      {"crédito antes do débito", com([](Linhas& l) { std::swap(l[Indice(l, "03")], l[Indice(l, "04")]); })},
      {"crédito da quota antes da quota",
       com([](Linhas& l) { std::swap(l[Indice(l, "10")], l[Indice(l, "11")]); })},
      {"crédito de quota após outro débito",
       com([](Linhas& l) { l.insert(l.begin() + static_cast<long>(Indice(l, "03", 2)) + 1, l[Indice(l, "11")]); })},
      {"débito antes da declaração", com([](Linhas& l) { std::swap(l[1], l[Indice(l, "03")]); })},
      {"segunda declaração", com([](Linhas& l) { l.insert(l.begin() + static_cast<long>(Indice(l, "14")), l[1]); })},
      {"segundo representante", com([](Linhas& l) { l.insert(l.begin() + 2, l[2]); })},
      {"sem trailer", com([](Linhas& l) { l.pop_back(); })},
  };
  for (const auto& c : casos) {
    const auto antes = teste::RetratoCopias(banco.db());
    // Every case keeps version 8's file name, so only the contents differ from a valid copy.
    EXPECT_EQ(restaura({copia(c.linhas, teste::NomeCopiaAntiga(8))}).at(0).desfecho, Desfecho::NaoRestaurada)
        << c.caso;
    EXPECT_EQ(teste::RetratoCopias(banco.db()), antes) << c.caso;
    ASSERT_EQ(ui.caixas.size(), 2u) << c.caso;
    // Here the general refusal comes first, followed by a critical box naming the corruption.
    EXPECT_EQ(ui.caixas[0].texto, texto("997005")) << c.caso;
    EXPECT_EQ(ui.caixas[1].texto, "Arquivo corrompido.") << c.caso;
    EXPECT_EQ(ui.caixas[1].estilo, estilo::kCritical) << c.caso;
    ui.caixas.clear();
  }
}

TEST_F(Restauracao, AlteradaOuDeOutraVersaoNaoSeRestaura) {
  auto outra = teste::LinhasCopiaAntiga(banco.db(), 8);
  // Overwrites 11 characters from offset 17 of the header line with a different version text.
  outra[0].replace(17, 11, "KORVM3.9390");
  const auto alterada = copia(8);
  auto bytes = teste::LeArquivo(alterada);
  // Swaps byte 200 between 'A' and 'B', so the byte changes whatever it held before.
  bytes[200] = bytes[200] == 'A' ? 'B' : 'A';
  // Rewritten in binary mode, so only that one byte differs from the valid file.
  std::ofstream(alterada, std::ios::binary) << bytes;

  const auto r = restaura({alterada, copia(outra, "11222333000181-KORVM39-202003-ORIGI.DBK")});
  EXPECT_EQ(r.at(0).desfecho, Desfecho::Alterada);
  EXPECT_EQ(r.at(1).desfecho, Desfecho::VersaoNaoAceita);
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_EQ(ui.caixas[0].texto, "A restauração desta declaração não será\r\npossível pois foi alterada.");
  EXPECT_EQ(ui.caixas[1].texto, texto("999997"));
  // Neither refusal writes a declaration.
  EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM DECLARACAO"), 0);
}

TEST_F(Restauracao, SemRepresentanteGanhaALinhaVazia) {
  auto linhas = teste::LinhasCopiaAntiga(banco.db(), 8);
  linhas.erase(linhas.begin() + 2);
  const auto nova = restauraNova(copia(linhas, teste::NomeCopiaAntiga(8)));
  const auto r = banco.db().first("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {nova});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("No_Representante"), "");
}

TEST_F(Restauracao, AposUmaFalhaSimSegueComAProximaENaoPara) {
  auto linhas = teste::LinhasCopiaAntiga(banco.db(), 8);
  // Appending one digit makes the debit line too long, so the file reads as corrupted.
  linhas[Indice(linhas, "03")] += "0";
  const auto ruim = copia(linhas, "ruim-KORVM38-202003-ORIGI.DBK");
  const auto pergunta =
      "Deseja continuar com a recuperação da cópia de segurança?\r\n\r\nArquivo corrompido.";

  // Ok dismisses the failure box. No at the continue question stops the run, so the next file is
  // left unprocessed.
  ui.respostas = {resposta::kOk, resposta::kNo};
  auto r = restaura({ruim, copia(6)});
  EXPECT_EQ(r.at(0).desfecho, Desfecho::NaoRestaurada);
  EXPECT_EQ(r.at(1).desfecho, Desfecho::NaoProcessada);
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_EQ(ui.caixas[1].texto, pergunta);
  ui.caixas.clear();

  // With Yes, the run goes on, and the third box is the success of the second file.
  ui.respostas = {resposta::kOk, resposta::kYes};
  r = restaura({ruim, copia(6)});
  EXPECT_EQ(r.at(1).desfecho, Desfecho::Restaurada);
  ASSERT_EQ(ui.caixas.size(), 3u);
  EXPECT_EQ(ui.caixas[2].texto, texto("000340"));
}

TEST_F(Restauracao, ArquivoQueNaoSeLeDizAPastaEAindaAssimSegue) {
  // The folder sumiu is never created, so the file cannot be read.
  const auto ausente = banco.pasta() / "sumiu" / teste::NomeCopiaAntiga(8);
  ui.respostas = {resposta::kOk, resposta::kYes};
  const auto r = restaura({ausente, copia(6)});
  EXPECT_EQ(r.at(0).desfecho, Desfecho::NaoRestaurada);
  EXPECT_EQ(r.at(1).desfecho, Desfecho::Restaurada);
  ASSERT_EQ(ui.caixas.size(), 3u);
  // The continue question carries message 000120, filled with the missing file's folder rather
  // than the file name.
  EXPECT_EQ(ui.caixas[1].texto, "Deseja continuar com a recuperação da cópia de segurança?\r\n\r\n" +
                                    texto("000120", {ausente.parent_path().string()}));
}

// A tracker that cancels on the fifth call to cancelado. Calls 1 to 4 return false, call 5 returns
// true, and any later call returns false again.
class Cancelamento : public AcompanhamentoRestauracao {
 public:
  bool cancelado() override { return ++linhas_ == 5; }

 private:
  int linhas_ = 0;
};

TEST_F(Restauracao, CancelarNoMeioDoArquivoNaoDeixaNada) {
  restauraNova(copia(5));
  const auto antes = teste::RetratoCopias(banco.db());
  Cancelamento cancela;
  ui.respostas = {resposta::kYes};
  // Called directly so the restore uses the cancelling tracker. The Yes answers the replacement
  // question before the cancel is reached.
  const auto r = RestauraCopias(banco.db(), mensagens, {copia(8)}, cancela);
  EXPECT_EQ(r.at(0).desfecho, Desfecho::NaoRestaurada);
  // The cancel comes after the replacement was accepted, yet the old declaration and every other
  // row stay unchanged.
  EXPECT_EQ(teste::RetratoCopias(banco.db()), antes);
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_EQ(ui.caixas[1].texto, texto("997005"));
}

}  // namespace
}  // namespace korv
