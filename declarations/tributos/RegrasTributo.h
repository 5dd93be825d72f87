#pragma once
// What the classification In_QEL lets the user do with a revenue code, and
// the checks of a code being typed in the maintenance dialog.
#include <optional>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

enum class CampoTributo {
  Nenhum,
  ListaGrupos,
  ListaCodigos,
  Codigo,
  Variacao,
  TipoDebito,
  Periodicidade,
  Denominacao,
  Ok,
  Cancelar,
};

// In_QEL: "1" included by the user, "2" supplied with a changeable
// periodicity, "3" supplied and fixed.
inline constexpr const char* kQelUsuario = "1";
inline constexpr const char* kQelPeriodicidade = "2";
inline constexpr const char* kQelFixo = "3";

struct BotoesTributo {
  bool incluir = true;
  bool alterar = true;
  bool excluir = true;
};

// The buttons a row of this classification allows; none for an unknown one.
std::optional<BotoesTributo> BotoesDaClassificacao(std::string_view qel);

// Which field an alteration may change on a row of this classification.
bool AlteravelNaClassificacao(std::string_view qel, CampoTributo campo);

// A refused value: the message, the field that gets the focus, and whether
// every edit field is emptied (otherwise only the focused one).
struct FalhaTributo {
  std::string mensagem;
  CampoTributo campo;
  bool esvaziaTudo = false;
};

// The check of a new code of `grupo`: its four digits, its variation and
// its place in the table.
std::optional<FalhaTributo> CriticaCodigoNovo(const Database& db, std::string_view grupo, std::string_view codigo,
                                              std::string_view variacao);

// The check of a name on leaving it; an empty name waits for "&Ok".
std::optional<FalhaTributo> CriticaDenominacao(std::string_view nome);

}  // namespace korv
