#pragma once
// The key that opens every dictionary record (positions 1–70), read back:
// the declaration's identity, then the debit's group, revenue code, period,
// establishment, incorporation and quota part. The writer's "none" values
// ("00" day, "000000" establishment, 14 zeros, "0" quotas) read as empty.
#include <optional>
#include <string>
#include <string_view>

namespace korv {

struct ChaveLida {
  std::string tipo;
  std::string cnpj;
  std::string mofg;
  std::string situacao;
  std::string evento;
  std::string grupo;
  std::string receita;
  std::string periodicidade;
  std::string ano;
  std::string mes;
  std::string dia;
  std::string estabelecimento;
  std::string incorporacao;
  std::string quotas;  // the debit's number of quotas, or the quota's number (R31–R33)

  // `registro` is the line as read; a short line leaves the missing parts empty.
  static ChaveLida Le(std::string_view registro);
};

// The declaration's identity of R01, which every key repeats.
struct IdentidadeDeclaracao {
  std::string cnpj;
  std::string mofg;
  std::string situacao;
  std::string evento;
};

// "900230", "900240", "900260" or "900270": the first part of the key that
// differs from R01's.
std::optional<std::string> ConfereIdentidade(const ChaveLida& chave, const IdentidadeDeclaracao& r01);

// A credit's key against its debit's, in the order the checks run: the
// first code that fails. Month credits (R11–R16): group, revenue code (not
// for R16), periodicity, year, month, day, and the establishment for groups
// 03 and 09. Previous-quarter credits and quotas (R21–R25, R30–R33): group,
// revenue code, periodicity, year, month.
std::optional<std::string> ConfereChaveCredito(const ChaveLida& credito, const ChaveLida& debito);

}  // namespace korv
