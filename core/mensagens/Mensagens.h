#pragma once
// The message service: every message is looked up by its six-digit code in
// CB_MENSAGENS, filled with its parameters and shown in a box.
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/UserInterface.h"

namespace korv {

inline constexpr const char* kTituloPrograma = "KORV Mensal 3.8";

enum class ModoInteracao { Menu, Edicao };

class Mensagens {
 public:
  Mensagens(const Database& db, UserInterface& ui) : db_(db), ui_(ui) {}

  // The text of a code, or the "not available" text naming it.
  std::string ObtemMensagem(std::string_view codigo) const;

  // The text with markers "#1" … "#4" replaced by the parameters and "##"
  // by a line break; nothing is shown (the "VP" use).
  std::string MontaMensagem(std::string_view codigo, const std::vector<std::string>& parametros = {}) const;

  // Shows the message and returns the answer (0 when no box was shown).
  // `modo` empty or "GRID" gives the navigation back when the box closes;
  // any other mode leaves that to the caller.
  int MostraMensagem(std::string_view codigo, int estilo, const std::string& titulo = {},
                     const std::vector<std::string>& parametros = {}, std::string_view modo = {});

  // A fixed text of the program through the same box rules.
  int MostraTexto(const std::string& texto, int estilo, const std::string& titulo = {},
                  std::string_view modo = {});

  ModoInteracao modoInteracao() const { return modo_; }
  void setModoInteracao(ModoInteracao modo) { modo_ = modo; }
  bool permiteMensagem() const { return permite_; }
  void setPermiteMensagem(bool permite) { permite_ = permite; }

  UserInterface& ui() { return ui_; }
  const Database& db() const { return db_; }

 private:
  const Database& db_;
  UserInterface& ui_;
  ModoInteracao modo_ = ModoInteracao::Edicao;
  bool permite_ = true;
};

// Replaces markers and "##" as the message service does.
std::string PreencheParametros(std::string texto, const std::vector<std::string>& parametros);

}  // namespace korv
