#pragma once
// The rows of one table of a debit pass, read by one statement in the order
// of the pass's debits (and of their quotas), and handed out owner by owner
// while the pass walks its debits. Only the current row is kept.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/db/Database.h"

namespace korv {

// The debits of one declaration and type in the pass's order, Id_Debito last.
inline constexpr const char* kOrdemDebitos =
    "d.In_Tipo, d.In_Grupo_Tributo, d.Nu_CNPJ_Estabelecimento, d.Nu_CNPJ_Incorporacao, d.Co_Receita, "
    "d.In_Ano_Apuracao, d.In_Trimestre_Apuracao, d.In_Mes_Apuracao, d.In_Dia_Apuracao, d.Nu_Qtd_Quotas, "
    "d.Id_Debito";

// Where an owner stands in the pass: its debit's position, then the quota.
struct PosicaoDono {
  std::size_t debito = 0;
  std::int64_t quota = 0;
  auto operator<=>(const PosicaoDono&) const = default;
};

class LinhasEmOrdem {
 public:
  enum class Dono { Debito, Quota };

  // `tabela` is owned by a debit (Id_Debito) or by a quota (Id_Quota);
  // `ordem` is its own row order. `posicoes` maps each Id_Debito of the pass
  // to its place and must outlive the reader.
  LinhasEmOrdem(const Database& db, std::int64_t idDeclaracao, std::string_view tipo, std::string_view tabela,
                Dono dono, std::string_view ordem,
                const std::unordered_map<std::int64_t, std::size_t>& posicoes);

  // Hands over the rows of the owner, skipping those of owners before it.
  void visita(PosicaoDono dono, const std::function<void(const Row&)>& visitar);

 private:
  PosicaoDono posicao(const Row& linha) const;

  Database::Cursor cursor_;
  Dono dono_;
  const std::unordered_map<std::int64_t, std::size_t>& posicoes_;
  const Row* atual_ = nullptr;
};

// "A, B DESC" with each column taken from the table aliased `alias`.
std::string OrdemQualificada(std::string_view alias, std::string_view ordem);

}  // namespace korv
