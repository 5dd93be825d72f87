#include "tests/debitos/AmbienteDebitos.h"

#include <algorithm>
#include <cstdlib>

namespace korv::teste {

namespace {

std::string UltimoDia(const std::string& mofg) {
  const int ano = std::atoi(mofg.substr(0, 4).c_str());
  const int mes = std::atoi(mofg.substr(4, 2).c_str());
  int dia = 31;
  if (mes == 4 || mes == 6 || mes == 9 || mes == 11) dia = 30;
  if (mes == 2) dia = ano % 4 == 0 ? 29 : 28;
  return std::to_string(dia) + mofg.substr(4, 2);
}

void Insere(Database& db, const std::string& tabela, const Colunas& colunas, const char* verbo = "INSERT") {
  std::string nomes, marcas;
  Params valores;
  for (const auto& [coluna, valor] : colunas) {
    nomes += (nomes.empty() ? "" : ", ") + QuotedIdentifier(coluna);
    marcas += marcas.empty() ? "?" : ", ?";
    valores.push_back(valor);
  }
  db.execute(std::string(verbo) + " INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")", valores);
}

void Receita(Database& db, const std::string& codigo, const std::string& grupo, const std::string& periodicidade,
             const std::string& debitoScp) {
  Insere(db, "TRIBUTO",
         {{"Co_Receita", codigo},
          {"In_Grupo_Tributo", grupo},
          {"No_Receita", "Receita " + codigo},
          {"In_Periodicidade", periodicidade},
          {"In_Debito_SCP", debitoScp},
          {"In_QEL", "2"}},
         "INSERT OR REPLACE");
}

void Prepara(Database& db) {
  db.execute("UPDATE CB_MENSAGENS SET No_Mensagem = Co_Mensagem || '|#1'");
  for (int s = 1; s <= 6; ++s) {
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
  for (const auto& r : receitas) Receita(db, r[0], r[1], r[2], r[3]);
}

struct Modelo {
  std::filesystem::path pasta = PastaTemporaria("debitos-modelo");
  std::filesystem::path arquivo = pasta / "KORVMensal38.mdb";
  Modelo() {
    ConstroiBanco(arquivo);
    Database db(arquivo, Database::Mode::ReadWrite);
    Prepara(db);
  }
  ~Modelo() {
    std::error_code ignorado;
    std::filesystem::remove_all(pasta, ignorado);
  }
};

// Built once per test program; each test works on a copy.
const std::filesystem::path& ArquivoModelo() {
  static const Modelo modelo;
  return modelo.arquivo;
}

Database& Copia(const std::filesystem::path& pasta, std::unique_ptr<Database>& db) {
  std::filesystem::copy_file(ArquivoModelo(), pasta / "KORVMensal38.mdb");
  db = std::make_unique<Database>(pasta / "KORVMensal38.mdb", Database::Mode::ReadWrite);
  return *db;
}

}  // namespace

AmbienteDebitos::AmbienteDebitos(FakeUserInterface& u)
    : pasta(PastaTemporaria("debitos")), ui(u), mensagens(Copia(pasta, db_), u) {}

AmbienteDebitos::~AmbienteDebitos() {
  db_.reset();
  std::error_code ignorado;
  std::filesystem::remove_all(pasta, ignorado);
}

std::int64_t AmbienteDebitos::criaDeclaracao(const std::string& mofg, const Colunas& colunas) {
  Colunas todas{{"Nu_CNPJ", kCnpjDeclarante},
                {"In_mofg", mofg},
                {"Da_Periodo_Inicial", "01"},
                {"Da_Periodo_Final", UltimoDia(mofg)}};
  for (const auto& coluna : colunas) {
    auto igual = std::find_if(todas.begin(), todas.end(), [&](const auto& c) { return c.first == coluna.first; });
    if (igual != todas.end()) igual->second = coluna.second;
    else todas.push_back(coluna);
  }
  Insere(db(), "DECLARACAO", todas);
  id = db().lastInsertId();
  estado.correntes.esvazia();
  estado.correntes.declaracao.carrega(*db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id}));
  return id;
}

void AmbienteDebitos::receita(const std::string& codigo, const std::string& grupo, const std::string& periodicidade,
                              const std::string& debitoScp) {
  Receita(db(), codigo, grupo, periodicidade, debitoScp);
}

std::int64_t AmbienteDebitos::debito(const Colunas& colunas) {
  Colunas todas{{"Id_Declaracao", id}};
  if (std::none_of(colunas.begin(), colunas.end(), [](const auto& c) { return c.first == "In_Tipo"; }))
    todas.push_back({"In_Tipo", "1"});
  todas.insert(todas.end(), colunas.begin(), colunas.end());
  Insere(db(), "DEBITO", todas);
  return db().lastInsertId();
}

std::vector<std::string> AmbienteDebitos::codigos() const {
  std::vector<std::string> out;
  for (const auto& caixa : ui.caixas) out.push_back(caixa.texto.substr(0, caixa.texto.find('|')));
  return out;
}

std::vector<std::string> AmbienteDebitos::parametros() const {
  std::vector<std::string> out;
  for (const auto& caixa : ui.caixas) {
    const auto barra = caixa.texto.find('|');
    out.push_back(barra == std::string::npos ? std::string{} : caixa.texto.substr(barra + 1));
  }
  return out;
}

int AmbienteDebitos::contaDebitos() {
  return static_cast<int>(
      db().first("SELECT COUNT(*) AS n FROM DEBITO WHERE Id_Declaracao = ?", {id})->integer("n"));
}

int AmbienteDebitos::contaParcelamentos(std::int64_t idDebito) {
  return static_cast<int>(
      db().first("SELECT COUNT(*) AS n FROM PARCELAMENTO_FORMALIZADO WHERE Id_Debito = ?", {idDebito})->integer("n"));
}

}  // namespace korv::teste
