// Declarations made through the screens' code, copied by the writer and
// restored into another program folder, come back row for row but for ids.
#include <gtest/gtest.h>

#include "backup/gravacao/GravaCopia.h"
#include "backup/restauracao/RestauraCopia.h"
#include "tests/copias/Retrato.h"
#include "tests/importacao/DeclaracoesIdaVolta.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

// Ignores all progress and never cancels, so every id is written.
class SemAcompanhar : public AcompanhamentoCopia {
 public:
  void inicia(const DeclaracaoCopiada&, std::size_t, std::size_t) override {}
  void tamanho(std::uint64_t) override {}
  void gravada(const CopiaGravada&) override {}
  bool cancela() override { return false; }
};

// Ids and In_Seq_Reg get new values on restore, so these columns are left out of the comparison.
bool Identificador(const std::string& coluna) {
  for (const char* id : {"Id_Declaracao", "Id_Debito", "Id_Quota", "In_Seq_Reg"})
    if (SameName(coluna, id)) return true;
  return false;
}

// The rows without their ids; each child under its parent, so a child
// restored under another parent shows.
void Acrescenta(std::string& texto, const std::string& prefixo, const Row& r) {
  texto += prefixo;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (!Identificador(r.name(i))) texto += "|" + r.name(i) + "=" + Row::ToText(r.at(i));
  texto += "\n";
}

// Builds one line per row. Each debit and each quota gets a position prefix by id order, such as
// "1.2.10" for the first debit's second quota. A child restored under another parent therefore
// changes the text. Children of the same parent follow rowid order.
std::string Conteudo(const Database& db, std::int64_t id) {
  std::string texto;
  for (const auto& r : db.query("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id})) Acrescenta(texto, "01", r);
  for (const auto& r : db.query("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {id}))
    Acrescenta(texto, "02", r);
  int d = 0;
  for (const auto& debito : db.query("SELECT * FROM DEBITO WHERE Id_Declaracao = ? ORDER BY Id_Debito", {id})) {
    const auto prefixo = std::to_string(++d) + ".";
    Acrescenta(texto, prefixo + "03", debito);
    const auto idDebito = debito.integer("Id_Debito");
    for (const char* t : {"PAGAMENTO_COM_DARF", "COMPENSACAO_COM_DARF", "COMPENSACAO_SEM_DARF", "SUSPENSAO",
                          "PARCELAMENTO_FORMALIZADO", "DEDUCAO_COM_DARF"})
      for (const auto& r : db.query(std::string("SELECT * FROM ") + t + " WHERE Id_Debito = ? ORDER BY rowid", {idDebito}))
        Acrescenta(texto, prefixo + t, r);
    int q = 0;
    for (const auto& quota : db.query("SELECT * FROM QUOTA WHERE Id_Debito = ? ORDER BY Id_Quota", {idDebito})) {
      const auto prefixoQuota = prefixo + std::to_string(++q) + ".";
      Acrescenta(texto, prefixoQuota + "10", quota);
      for (const char* t : {"QUOTA_PAGAMENTO_COM_DARF", "QUOTA_COMPENSACAO_COM_DARF", "QUOTA_COMPENSACAO_SEM_DARF"})
        for (const auto& r :
             db.query(std::string("SELECT * FROM ") + t + " WHERE Id_Quota = ? ORDER BY rowid", {quota.integer("Id_Quota")}))
          Acrescenta(texto, prefixoQuota + t, r);
    }
  }
  return texto;
}

// The restore gives a blank instalment's process type its "0".
std::string Restaurado(std::string conteudo) {
  // Searching again from pos is enough: the replacement has "0|" after the "=", so it never
  // matches branco again.
  const std::string branco = "PARCELAMENTO_FORMALIZADO|In_Tipo_processo=|";
  for (auto pos = conteudo.find(branco); pos != std::string::npos; pos = conteudo.find(branco, pos))
    conteudo.replace(pos, branco.size(), "PARCELAMENTO_FORMALIZADO|In_Tipo_processo=0|");
  return conteudo;
}

// Writing should end in one kCopiasGravadas box. Restoring gives one box per file. Each copy must
// come back as Restaurada under a new id, with equal content apart from the blank-process rule,
// and no orphan rows.
TEST(IdaVoltaCopia, ACopiaGravadaVoltaLinhaPorLinhaComIdsNovos) {
  teste::AmbienteTeste origem{teste::PreparaDeclaracoesIdaVolta};
  const auto ids = teste::IdsDeclaracoesIdaVolta(origem.db());
  const auto pasta = teste::PastaTemporaria("copias-ida-volta");
  SemAcompanhar semAcompanhar;
  const auto gravadas = GravaCopias(origem.db(), origem.mensagens, pasta, ids, semAcompanhar);
  ASSERT_EQ(gravadas.gravadas(), static_cast<int>(ids.size()));
  EXPECT_EQ(origem.ui.caixas.back().texto, kCopiasGravadas);
  origem.ui.caixas.clear();

  teste::BancoTeste destino;
  teste::FakeUserInterface ui;
  Mensagens mensagens(destino.db(), ui);
  AcompanhamentoRestauracao acompanhamento;
  std::vector<fs::path> arquivos;
  for (const auto& c : gravadas.copias) arquivos.push_back(c.arquivo);
  const auto restauradas = RestauraCopias(destino.db(), mensagens, arquivos, acompanhamento);
  ASSERT_EQ(ui.caixas.size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ASSERT_EQ(restauradas[i].desfecho, DesfechoRestauracao::Restaurada) << i;
    EXPECT_FALSE(Conteudo(origem.db(), ids[i]).empty());
    EXPECT_EQ(Conteudo(destino.db(), restauradas[i].nova), Restaurado(Conteudo(origem.db(), ids[i]))) << i;
  }
  EXPECT_EQ(teste::Orfas(destino.db()), 0);
}

}  // namespace
}  // namespace korv
