#pragma once
// A screen of text fields bound to one row of the current declaration:
// each field has its column, length and keystroke kind, and the whole row
// is written when a field is left and its check passes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

struct CampoLinha {
  const char* coluna;
  std::size_t comprimento;
  const char* tipo;  // keystroke kind: "1" digits, "2" letters and digits, "4" e-mail
  bool maiusculas = false;
};

class LinhaCadastro {
 public:
  virtual ~LinhaCadastro() = default;
  LinhaCadastro(const LinhaCadastro&) = delete;
  LinhaCadastro& operator=(const LinhaCadastro&) = delete;

  std::size_t quantidade() const { return campos_.size(); }
  const CampoLinha& campo(std::size_t i) const { return campos_.at(i); }
  const std::string& valor(std::size_t i) const { return valores_.at(i); }

  // The character code (Windows-1252) a keystroke inserts, 0 when dropped.
  int filtra(std::size_t campo, int codigo) const;
  // Typing: kept unchecked until the field is left; cut to its length.
  void edita(std::size_t campo, const std::string& texto);

  // Leaving a field: its check, then the row is written; false when the
  // check refused the value.
  virtual bool sai(std::size_t campo) = 0;
  // Closing: what is still invalid goes back silently and the pending edit
  // is written.
  virtual void fecha() = 0;

  // The field that must get the focus, once (none while a command of the
  // menus runs), and whether the cursor goes to its start.
  std::optional<std::size_t> tomaFocoPedido();
  bool cursorNoInicio() const { return cursorNoInicio_; }

 protected:
  // `criaLinha`: a missing row is added on the first write.
  LinhaCadastro(Database& db, Mensagens& mensagens, std::string tabela, std::vector<CampoLinha> campos,
                std::int64_t idDeclaracao, bool criaLinha);

  const std::string& armazenado(std::size_t i) const { return armazenados_.at(i); }
  bool pendente() const { return valores_ != armazenados_; }
  void poe(std::size_t i, std::string valor) { valores_.at(i) = std::move(valor); }
  void pedeFoco(std::size_t campo, bool noInicio = false);
  int avisa(const char* codigo, int estilo, const char* titulo);
  // A state code that CB_UF lacks is refused: the message "999992" when
  // `comAviso`, the value `anterior` back and the focus on the field with the
  // cursor at its start.
  bool confereUF(std::size_t campo, const std::string& anterior, const char* titulo, bool comAviso);
  // Writes every field in one transaction.
  void grava();

  Database& db_;
  Mensagens& mensagens_;

 private:
  std::string tabela_;
  std::vector<CampoLinha> campos_;
  std::int64_t id_;
  bool criaLinha_;
  std::vector<std::string> valores_;
  std::vector<std::string> armazenados_;
  std::optional<std::size_t> foco_;
  bool cursorNoInicio_ = false;
};

}  // namespace korv
