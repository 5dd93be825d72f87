/*
 * Maps the In_QEL classification of a revenue code to the buttons it allows and the fields an
 * alteration may change. It also checks a new code and a name, and returns the first refusal as a
 * FalhaTributo, or nothing when the value passes. The code check reads TRIBUTO through the
 * Tributos helpers, while the name check looks only at the text.
 */
#include "declarations/tributos/RegrasTributo.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "declarations/tributos/Tributos.h"
#include "core/validadores/CodigoReceita.h"
#include "core/validadores/TipoCaracteres.h"

namespace korv {

// An unknown classification gives nullopt, and TabelaCodigos then leaves its buttons as they were.
std::optional<BotoesTributo> BotoesDaClassificacao(std::string_view qel) {
  if (qel == kQelUsuario) return BotoesTributo{true, true, true};
  if (qel == kQelPeriodicidade) return BotoesTributo{true, true, false};
  if (qel == kQelFixo) return BotoesTributo{true, false, false};
  return std::nullopt;
}

bool AlteravelNaClassificacao(std::string_view qel, CampoTributo campo) {
  if (qel == kQelUsuario)
    return campo == CampoTributo::Denominacao || campo == CampoTributo::TipoDebito ||
           campo == CampoTributo::Periodicidade;
  if (qel == kQelPeriodicidade) return campo == CampoTributo::Periodicidade;
  return false;
}

// The checks run in a fixed order: four digits, then the variation's length, then the table. An
// empty variation passes the format checks. A root that no stored code shares is a new code and is
// accepted.
std::optional<FalhaTributo> CriticaCodigoNovo(const Database& db, std::string_view grupo, std::string_view codigo,
                                              std::string_view variacao) {
  // "0000" passes the check digit, yet is no code.
  if (codigo == "0000" || Comprimento(codigo) < 4 || !ValidaCodigoReceita4(codigo))
    return FalhaTributo{"000470", CampoTributo::Codigo};
  if (Comprimento(variacao) == 1) return FalhaTributo{"000445", CampoTributo::Variacao};

  const auto primeiro = PrimeiroTributoDaRaiz(db, codigo);
  // From here the root already exists: a fixed root or a root of another group is refused, and an
  // existing code plus variation empties every field.
  if (!primeiro) return std::nullopt;
  if (primeiro->qel == kQelFixo) return FalhaTributo{"000500", CampoTributo::Codigo};
  if (primeiro->grupo != grupo) return FalhaTributo{"000520", CampoTributo::Codigo};
  // With an empty variation the existence check is skipped, so "1234" plus "" is not looked up as
  // a full code.
  if (!variacao.empty() && ExisteTributo(db, std::string(codigo) + std::string(variacao)))
    return FalhaTributo{"000510", CampoTributo::Codigo, true};
  return std::nullopt;
}

// Blanks are removed before counting, so "a b" counts two characters and gets 000530. A name of
// only spaces counts as empty and passes here, left to the required-field check on Ok.
std::optional<FalhaTributo> CriticaDenominacao(std::string_view nome) {
  std::string semBrancos(nome);
  semBrancos.erase(std::remove(semBrancos.begin(), semBrancos.end(), ' '), semBrancos.end());
  if (semBrancos.empty()) return std::nullopt;
  if (Comprimento(semBrancos) < 3) return FalhaTributo{"000530", CampoTributo::Denominacao};
  if (TipoCaracteres(semBrancos) == 1) return FalhaTributo{"000540", CampoTributo::Denominacao};
  return std::nullopt;
}

}  // namespace korv
