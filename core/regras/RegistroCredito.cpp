/*
 * Holds a credit row as a map from lower-cased column name to the name as first given plus its
 * value, so every lookup and write ignores case. Reads go through busca, which returns null for an
 * absent column; texto, valor, marca and sequencia turn that into an empty string, zero money or
 * false. Writes create the column when it is absent and keep the spelling first seen. parametros
 * hands the columns back under that spelling, ready to bind to a statement.
 */
#include "core/regras/RegistroCredito.h"

#include <cctype>

namespace korv {

namespace {

constexpr const char* kSequencia = "In_Seq_Reg";

// Integers come back as stored and doubles are truncated toward zero (2.9 gives 2); any other
// alternative of the variant gives 0.
std::int64_t Inteiro(const Value& v) {
  if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  return 0;
}

}  // namespace

RegistroCredito::RegistroCredito(const Row& linha) {
  // Names that differ only in case land on one entry, and the later column overwrites both its
  // name and its value.
  for (std::size_t i = 0; i < linha.size(); ++i) colunas_[Chave(linha.name(i))] = {linha.name(i), linha.at(i)};
}

std::string RegistroCredito::Chave(std::string_view coluna) {
  std::string chave(coluna);
  for (auto& c : chave) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return chave;
}

const Value* RegistroCredito::busca(std::string_view coluna) const {
  const auto i = colunas_.find(Chave(coluna));
  return i == colunas_.end() ? nullptr : &i->second.valor;
}

std::string RegistroCredito::texto(std::string_view coluna) const {
  const Value* v = busca(coluna);
  return v ? Row::ToText(*v) : std::string{};
}

Money RegistroCredito::valor(std::string_view coluna) const {
  const Value* v = busca(coluna);
  return v ? Money::FromUnits(Inteiro(*v)) : Money{};
}

bool RegistroCredito::marca(std::string_view coluna) const {
  const Value* v = busca(coluna);
  return v && Inteiro(*v) != 0;
}

std::int64_t RegistroCredito::sequencia() const {
  const Value* v = busca(kSequencia);
  return v ? Inteiro(*v) : 0;
}

void RegistroCredito::poeTexto(std::string_view coluna, std::string texto) {
  auto& c = colunas_[Chave(coluna)];
  // A column already held keeps its first spelling: writing "VA_X" after reading "Va_X" still
  // emits "Va_X" from parametros.
  if (c.nome.empty()) c.nome = coluna;
  c.valor = std::move(texto);
}

void RegistroCredito::poeValor(std::string_view coluna, Money valor) {
  auto& c = colunas_[Chave(coluna)];
  if (c.nome.empty()) c.nome = coluna;
  // Money is kept as its raw units, so valor reads it back unchanged through Inteiro.
  c.valor = valor.units();
}

void RegistroCredito::poeMarca(std::string_view coluna, bool marca) {
  auto& c = colunas_[Chave(coluna)];
  if (c.nome.empty()) c.nome = coluna;
  c.valor = std::int64_t{marca ? 1 : 0};
}

std::map<std::string, Param> RegistroCredito::parametros() const {
  std::map<std::string, Param> out;
  for (const auto& [chave, coluna] : colunas_) {
    // NULL becomes a null parameter and int64 is passed as long long; the other alternatives pass
    // through as they are.
    Param p = std::visit(
        [](const auto& v) -> Param {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) return Param(nullptr);
          else if constexpr (std::is_same_v<T, std::int64_t>) return Param(static_cast<long long>(v));
          else return Param(v);
        },
        coluna.valor);
    out.emplace(coluna.nome, std::move(p));
  }
  return out;
}

}  // namespace korv
