#pragma once
// One credit row as the credit screens list and edit it: its columns by
// name (without regard to case), texts as stored, money in ten-thousandths,
// flags as 0 or 1.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/base/Money.h"
#include "core/db/Database.h"

namespace korv {

class RegistroCredito {
 public:
  RegistroCredito() = default;
  // Every column of a row read from a credit table.
  explicit RegistroCredito(const Row& linha);

  // "" when the column is absent or NULL.
  std::string texto(std::string_view coluna) const;
  // 0 when absent or NULL.
  Money valor(std::string_view coluna) const;
  bool marca(std::string_view coluna) const;
  // In_Seq_Reg; 0 for a row not stored yet.
  std::int64_t sequencia() const;

  void poeTexto(std::string_view coluna, std::string texto);
  void poeValor(std::string_view coluna, Money valor);
  void poeMarca(std::string_view coluna, bool marca);

  // The columns held, with their values as statement parameters.
  std::map<std::string, Param> parametros() const;

 private:
  static std::string Chave(std::string_view coluna);
  const Value* busca(std::string_view coluna) const;

  struct Coluna {
    std::string nome;  // as first given
    Value valor;
  };
  std::map<std::string, Coluna> colunas_;  // by lower-cased name
};

// A statement's row read with the record's accessors, without copying it:
// for the verification, which reads thousands of credit rows.
class ColunasLinha {
 public:
  explicit ColunasLinha(const Row& linha) : linha_(linha) {}
  std::string texto(std::string_view coluna) const { return linha_.has(coluna) ? linha_.text(coluna) : std::string{}; }
  Money valor(std::string_view coluna) const { return linha_.has(coluna) ? linha_.money(coluna) : Money{}; }
  bool marca(std::string_view coluna) const { return linha_.has(coluna) && linha_.flag(coluna); }

 private:
  const Row& linha_;
};

}  // namespace korv
