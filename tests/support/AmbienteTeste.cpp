/*
 * Backs AmbienteTeste: it inserts rows from column/value pairs, makes a declaration the current
 * one and turns amount texts into Money. codigos maps each box the scripted user saw back to a
 * CB_MENSAGENS code. It cuts each message text into the fixed pieces between its "#1"…"#4" markers
 * and checks whether a box's text fits them. An exact match beats a filled one, and when nothing
 * matches the box's own text is kept.
 */
#include "tests/support/AmbienteTeste.h"

#include <algorithm>
#include <cstdlib>

namespace korv::teste {

namespace {

// Returns "DDMM" for an AAAAMM month: "201904" gives "3004" and "201602" gives "2902". Leap years
// are found by divisibility by 4 alone.
std::string UltimoDia(const std::string& mofg) {
  const int ano = std::atoi(mofg.substr(0, 4).c_str());
  const int mes = std::atoi(mofg.substr(4, 2).c_str());
  int dia = 31;
  if (mes == 4 || mes == 6 || mes == 9 || mes == 11) dia = 30;
  if (mes == 2) dia = ano % 4 == 0 ? 29 : 28;
  return std::to_string(dia) + mofg.substr(4, 2);
}

// The fixed pieces of a message text, between its markers "#1" … "#4".
std::vector<std::string> Pedacos(const std::string& modelo) {
  // It starts with one empty piece, which holds any text before the first marker. Each marker
  // opens a new piece, so "Valor #1 de #2." gives "Valor ", " de " and ".".
  std::vector<std::string> pedacos(1);
  for (std::size_t i = 0; i < modelo.size(); ++i) {
    if (modelo[i] == '#' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '4') {
      pedacos.emplace_back();
      ++i;
    } else {
      pedacos.back() += modelo[i];
    }
  }
  // Each piece goes through PreencheParametros with no values before it is matched.
  for (auto& pedaco : pedacos) pedaco = PreencheParametros(pedaco, {});
  return pedacos;
}

// A text fits when it starts with the first piece, holds the middle pieces in order, and ends with
// the last piece. The size check stops the last piece from reusing characters already matched:
// pieces "A","A" against the text "A" fail, although the text ends with "A".
bool Preenche(const std::vector<std::string>& pedacos, const std::string& texto) {
  if (pedacos.size() == 1) return texto == pedacos[0];
  if (!texto.starts_with(pedacos.front())) return false;
  auto pos = pedacos.front().size();
  // Middle pieces are matched at their first occurrence after the previous one.
  for (std::size_t n = 1; n + 1 < pedacos.size(); ++n) {
    pos = texto.find(pedacos[n], pos);
    if (pos == std::string::npos) return false;
    pos += pedacos[n].size();
  }
  return texto.size() >= pos + pedacos.back().size() && texto.ends_with(pedacos.back());
}

}  // namespace

// Builds one INSERT (or the given verb) with quoted names and one "?" per value, then returns the
// id of the new row.
std::int64_t Insere(Database& db, const std::string& tabela, const Colunas& colunas, const char* verbo) {
  std::string nomes, marcas;
  Params valores;
  for (const auto& [coluna, valor] : colunas) {
    nomes += (nomes.empty() ? "" : ", ") + QuotedIdentifier(coluna);
    marcas += marcas.empty() ? "?" : ", ?";
    valores.push_back(valor);
  }
  db.execute(std::string(verbo) + " INTO " + QuotedIdentifier(tabela) + " (" + nomes + ") VALUES (" + marcas + ")",
             valores);
  return db.lastInsertId();
}

std::int64_t AmbienteTeste::insereDeclaracao(const std::string& mofg, const std::string& cnpj,
                                             const Colunas& colunas) {
  // Supplied columns replace a default of the same name, and any others are appended.
  Colunas todas{{"Nu_CNPJ", cnpj}, {"In_mofg", mofg}, {"Da_Periodo_Inicial", "01"}, {"Da_Periodo_Final", UltimoDia(mofg)}};
  for (const auto& coluna : colunas) {
    auto igual = std::find_if(todas.begin(), todas.end(), [&](const auto& c) { return c.first == coluna.first; });
    if (igual != todas.end()) igual->second = coluna.second;
    else todas.push_back(coluna);
  }
  const auto id = Insere(db(), "DECLARACAO", todas);
  // The stored row is read back and loaded, so the current declaration holds what the database
  // kept.
  estado.correntes.declaracao.carrega(*db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id}));
  return id;
}

std::vector<std::string> AmbienteTeste::codigos() const {
  struct Modelo {
    std::string codigo;
    std::vector<std::string> pedacos;
  };
  std::vector<Modelo> modelos;
  for (const auto& m : mensagens.db().query("SELECT Co_Mensagem, No_Mensagem FROM CB_MENSAGENS")) {
    const auto codigo = m.text("Co_Mensagem");
    // With no codes listed, every message is a candidate.
    if (codigosDasTelas.empty() || std::ranges::count(codigosDasTelas, codigo))
      modelos.push_back({codigo, Pedacos(m.text("No_Mensagem"))});
  }

  std::vector<std::string> out;
  for (const auto& caixa : ui.caixas) {
    // A text that is a message as it stands wins over one that fills markers.
    std::string exato, preenchido;
    for (const auto& m : modelos)
      if (Preenche(m.pedacos, caixa.texto)) (m.pedacos.size() == 1 ? exato : preenchido) = m.codigo;
    out.push_back(!exato.empty() ? exato : !preenchido.empty() ? preenchido : caixa.texto);
  }
  return out;
}

Money V(const char* texto) { return *Money::Parse(texto); }

}  // namespace korv::teste
