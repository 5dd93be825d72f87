/*
 * Turns verified debits into trimmed comparison records, index for index, and holds the rules that
 * the month and quarter checks share. Each record's period joins day, month, quarter and year with
 * a separator character, so a single string compares the whole period. Duplicados and
 * Csll2372Juntos append findings that point back at the debit's index in the list.
 */
#include "verification/cruzadas/DebitoComparado.h"

#include <unordered_set>

#include "core/base/Utf8.h"

namespace korv::cruzadas {

namespace {

// Joining with a separator keeps "1"+"12" apart from "11"+"2".
constexpr char kSeparador = '\x1f';

DebitoComparado Le(const DebitoVerificado& d) {
  const auto& c = d.campos;
  DebitoComparado comparado{Trim(c.grupo),
                            Trim(c.receita),
                            Trim(c.periodicidade),
                            d.debitoScp,
                            Trim(c.mes),
                            Trim(c.cnpjEstabelecimento),
                            Trim(c.cnpjIncorporacao),
                            {}};
  auto dia = Trim(c.dia);
  // Outside periodicities D, S, X and Q, a blank day and "00" give the same period, so debits that
  // differ only there still count as duplicates.
  if (dia.empty() && !Em(comparado.periodicidade, {"D", "S", "X", "Q"})) dia = "00";
  comparado.periodo = dia + kSeparador + comparado.mes + kSeparador + Trim(c.trimestre) + kSeparador + Trim(c.ano);
  return comparado;
}

}  // namespace

std::vector<DebitoComparado> Compara(const std::vector<DebitoVerificado>& debitos) {
  std::vector<DebitoComparado> comparados;
  comparados.reserve(debitos.size());
  // Output index i matches input index i, which the findings' indexes rely on.
  for (const auto& d : debitos) comparados.push_back(Le(d));
  return comparados;
}

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista) {
  for (auto v : lista)
    if (valor == v) return true;
  return false;
}

AchadoCruzado NoDebito(std::size_t i, const char* codigo, std::vector<std::string> parametros) {
  return {i, {codigo, std::move(parametros), {}}};
}

void Duplicados(const std::vector<DebitoComparado>& debitos, std::string_view grupo, const char* codigo,
                std::vector<AchadoCruzado>& achados) {
  std::unordered_set<std::string> vistos;
  for (std::size_t i = 0; i < debitos.size(); ++i) {
    const auto& d = debitos[i];
    if (d.grupo != grupo || !d.semScp()) continue;
    // insert reports false for a key it already holds. The first debit with a given key passes,
    // and each later one is flagged with its code as the parameter.
    if (!vistos.insert(d.receita + kSeparador + d.scp + kSeparador + d.periodo).second)
      achados.push_back(NoDebito(i, codigo, {d.receita}));
  }
}

void Csll2372Juntos(const std::vector<DebitoComparado>& debitos, const char* codigo,
                    std::vector<AchadoCruzado>& achados) {
  const auto csll = [](const DebitoComparado& d, std::string_view receita) {
    return d.grupo == "05" && d.receita == receita;
  };
  bool com01 = false;
  bool com03 = false;
  for (const auto& d : debitos) {
    com01 = com01 || csll(d, "237201");
    com03 = com03 || csll(d, "237203");
  }
  // Both codes must appear somewhere in the list. When they do, every debit of either code is
  // flagged, not only the later one.
  if (!com01 || !com03) return;
  for (std::size_t i = 0; i < debitos.size(); ++i)
    if (csll(debitos[i], "237201") || csll(debitos[i], "237203"))
      achados.push_back(NoDebito(i, codigo, {debitos[i].receita}));
}

}  // namespace korv::cruzadas
