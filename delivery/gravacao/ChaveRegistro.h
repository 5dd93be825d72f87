#pragma once
// The keys that open the dictionary records (Monta_CHAVE_ZAV): the
// declaration key, then for a debit's records the debit's period,
// establishment, incorporation and quota part, laid out as the import reads
// them back.
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

// The declaration being written, as its keys and closing records carry it.
struct DeclaracaoChave {
  std::string cnpj;
  std::string mofg;
  std::string situacaoEspecial;
  std::string daEvento;

  static DeclaracaoChave Le(const Row &declaracao);
};

// The debit whose records are being written.
struct DebitoChave {
  std::string grupo;
  std::string receita;
  std::string periodicidade;
  std::string ano;
  std::string mes;
  std::string dia;
  std::string estabelecimento;  // trimmed
  std::string incorporacao;     // trimmed
  std::string qtdQuotas;        // "0" when empty

  static DebitoChave Le(const Row &debito);
};

// "R" + ficha + CNPJ + month + situation + event date: 32 characters.
std::string ChaveDeclaracao(std::string_view ficha, const DeclaracaoChave &declaracao);

// A debit's record (10, 20) or one of its credits: the declaration key, the
// debit's period, establishment, incorporation and `quotaParte` (the debit's
// number of quotas, or the quota's number for a quota's credits).
std::string ChaveDebito(std::string_view ficha, const DeclaracaoChave &declaracao, const DebitoChave &debito,
                        std::string_view quotaParte);

// A quota's record (30): as a debit's key with the incorporation as stored
// and no quota part.
std::string ChaveQuota(const DeclaracaoChave &declaracao, const DebitoChave &debito);

}  // namespace korv
