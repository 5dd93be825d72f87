#pragma once
// A declaration to print, its debits and credits added row by row, and the
// printout read back as the text of each page.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "printing/declaracao/SelecaoImpressao.h"
#include "printing/motor/RecordingCanvas.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DeclaracaoLimpa.h"

namespace korv::teste {

inline std::int64_t InsereDebito(Database& db, std::int64_t declaracao, const std::string& tipo,
                                 const std::string& grupo, const std::string& receita, const Colunas& outras = {}) {
  Colunas colunas{{"Id_Declaracao", declaracao}, {"In_Tipo", tipo},         {"In_Grupo_Tributo", grupo},
                  {"Co_Receita", receita},       {"In_Periodicidade", "M"}, {"No_Pa", "Agosto/2014"}};
  for (const auto& outra : outras) {
    const auto mesma =
        std::find_if(colunas.begin(), colunas.end(), [&](const auto& c) { return c.first == outra.first; });
    if (mesma != colunas.end())
      mesma->second = outra.second;
    else
      colunas.push_back(outra);
  }
  return Insere(db, "DEBITO", colunas);
}

inline SelecaoImpressao Completas(std::vector<std::int64_t> declaracoes) {
  SelecaoImpressao s;
  s.declaracoes = std::move(declaracoes);
  return s;
}

inline SelecaoImpressao Escolhidos(std::int64_t declaracao, std::vector<std::int64_t> debitos) {
  SelecaoImpressao s;
  s.declaracoes = {declaracao};
  s.completa = false;
  s.debitos = std::move(debitos);
  return s;
}

// Each page's lines, and all of them joined by "\n" (pages by "\f").
struct Paginas {
  std::vector<std::vector<std::string>> linhas;
  explicit Paginas(const RecordingCanvas& canvas) {
    for (const auto& pagina : canvas.pages()) linhas.push_back(PageText(pagina));
  }
  std::size_t size() const { return linhas.size(); }
  std::string pagina(std::size_t i) const {
    std::string texto;
    for (const auto& l : linhas.at(i)) texto += l + "\n";
    return texto;
  }
  std::string texto() const {
    std::string t;
    for (std::size_t i = 0; i < linhas.size(); ++i) t += pagina(i) + "\f";
    return t;
  }
};

// Where each text first appears in `texto`, in order; npos when absent.
inline std::vector<std::size_t> Posicoes(const std::string& texto, const std::vector<std::string>& trechos) {
  std::vector<std::size_t> p;
  for (const auto& t : trechos) p.push_back(texto.find(t));
  return p;
}

}  // namespace korv::teste
