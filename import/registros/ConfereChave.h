#pragma once
// The key rules of a dictionary record (positions 1–70), checked from the
// record's own characters before its fields are read. A debit's key (R10,
// R20) is held to the rules its entry follows; a credit's or quota's key
// is held to its debit's.
#include <optional>
#include <string>
#include <vector>

#include "debits/debitos/TabelasPeriodo.h"
#include "import/registros/ChaveLida.h"
#include "import/registros/TributosImportacao.h"

namespace korv {

struct ContextoChave {
  IdentidadeDeclaracao r01;
  std::string raizCnpj;        // first 8 digits of the declarant's CNPJ
  std::string periodoInicial;  // R01's start of the period, DDMM… (empty: the month's first day)
  std::string periodoFinal;    // R01's end of the period, DDMM… (empty: the month's last day)
  std::optional<ChaveLida> debito;  // the current debit's key (none before the first)
  std::string quota;                // the current quota's number in the file, for R31–R33
};

struct AchadoChave {
  std::string codigo;
  std::vector<std::string> parametros;
  bool operator==(const AchadoChave&) const = default;
};

// The first key rule the record breaks; the record is then left out.
std::optional<AchadoChave> ConfereChave(const ChaveLida& chave, const ContextoChave& contexto,
                                        const TributosImportacao& tributos, const TabelasPeriodo& tabelas);

}  // namespace korv
