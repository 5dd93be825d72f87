/*
 * Builds the debit test environment on top of AmbienteTeste, which receives Prepara to set up its
 * database. Prepara rewrites every message text to its code followed by "|#1", adds six 'S' rows
 * to CB_PADIA and inserts the revenue codes the tests use. The helpers then write a current
 * declaration, extra revenue codes and debits straight into the tables. They also read back the
 * parameters of the boxes shown and counts for the declaration held in id.
 */
#include "tests/debitos/AmbienteDebitos.h"

#include <algorithm>

namespace korv::teste {

namespace {

// TRIBUTO row with a generated name "Receita <code>" and In_QEL fixed at 2.
Colunas Receita(const std::string& codigo, const std::string& grupo, const std::string& periodicidade,
                const std::string& debitoScp) {
  return {{"Co_Receita", codigo},
          {"In_Grupo_Tributo", grupo},
          {"No_Receita", "Receita " + codigo},
          {"In_Periodicidade", periodicidade},
          {"In_Debito_SCP", debitoScp},
          {"In_QEL", "2"}};
}

void Prepara(Database& db) {
  // A box then reads, for example, "000040|#1", and any value that replaces #1 follows the bar,
  // where parametros() looks for it.
  db.execute("UPDATE CB_MENSAGENS SET No_Mensagem = Co_Mensagem || '|#1'");
  for (int s = 1; s <= 6; ++s) {
    // Codes 01 to 06, each used as both code and name.
    const std::string n = "0" + std::to_string(s);
    db.execute("INSERT OR REPLACE INTO CB_PADIA (In_PAdia, Co_PaDia, No_PADia) VALUES ('S', ?, ?)", {n, n});
  }
  const char* receitas[][4] = {
      {"022001", "01", "T", "0"}, {"022010", "01", "T", "0"}, {"236201", "01", "M", "0"}, {"236208", "01", "M", "1"},
      {"243001", "01", "A", "0"}, {"243010", "01", "A", "0"}, {"050701", "01", "M", "0"}, {"042201", "02", "D", "0"},
      {"990002", "02", "S", "0"}, {"067801", "03", "M", "0"}, {"990004", "04", "S", "0"}, {"237201", "05", "T", "0"},
      {"237203", "05", "T", "0"}, {"601210", "05", "T", "0"}, {"990016", "06", "B", "0"}, {"990008", "08", "S", "0"},
      {"409501", "10", "M", "2"}, {"411201", "10", "M", "2"}, {"990010", "10", "M", "1"}, {"106802", "10", "M", "0"},
      {"298506", "13", "M", "0"}, {"180801", "13", "M", "0"},
  };
  // INSERT OR REPLACE makes these rows take the place of conflicting ones instead of failing.
  for (const auto& r : receitas) Insere(db, "TRIBUTO", Receita(r[0], r[1], r[2], r[3]), "INSERT OR REPLACE");
}

}  // namespace

AmbienteDebitos::AmbienteDebitos(FakeUserInterface& u) : AmbienteTeste(u, Prepara) {}

std::int64_t AmbienteDebitos::criaDeclaracao(const std::string& mofg, const Colunas& colunas) {
  // estado.correntes is emptied first; id then keeps the new declaration for debito() and the
  // counts.
  estado.correntes.esvazia();
  return id = insereDeclaracao(mofg, kCnpjDeclarante, colunas);
}

void AmbienteDebitos::receita(const std::string& codigo, const std::string& grupo, const std::string& periodicidade,
                              const std::string& debitoScp) {
  Insere(db(), "TRIBUTO", Receita(codigo, grupo, periodicidade, debitoScp), "INSERT OR REPLACE");
}

std::int64_t AmbienteDebitos::debito(const Colunas& colunas) {
  // Every debit is tied to the declaration in id; In_Tipo is set to 1 unless the caller supplies
  // one, and the caller's columns follow.
  Colunas todas{{"Id_Declaracao", id}};
  if (std::none_of(colunas.begin(), colunas.end(), [](const auto& c) { return c.first == "In_Tipo"; }))
    todas.push_back({"In_Tipo", "1"});
  todas.insert(todas.end(), colunas.begin(), colunas.end());
  return Insere(db(), "DEBITO", todas);
}

std::vector<std::string> AmbienteDebitos::parametros() const {
  std::vector<std::string> out;
  for (const auto& caixa : ui.caixas) {
    // Text after the first bar, or empty when the box has none.
    const auto barra = caixa.texto.find('|');
    out.push_back(barra == std::string::npos ? std::string{} : caixa.texto.substr(barra + 1));
  }
  return out;
}

int AmbienteDebitos::contaDebitos() {
  // COUNT(*) yields one row even when nothing matches, so the result is read directly.
  return static_cast<int>(
      db().first("SELECT COUNT(*) AS n FROM DEBITO WHERE Id_Declaracao = ?", {id})->integer("n"));
}

int AmbienteDebitos::contaParcelamentos(std::int64_t idDebito) {
  return static_cast<int>(
      db().first("SELECT COUNT(*) AS n FROM PARCELAMENTO_FORMALIZADO WHERE Id_Debito = ?", {idDebito})->integer("n"));
}

}  // namespace korv::teste
