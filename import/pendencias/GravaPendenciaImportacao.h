#pragma once
// The import's pendencies: one ERRO row per failed check, placed by the
// record's sequence number, its type and the field's layout number.
//
// An import records thousands of rows inside its one transaction: the
// reference rows a row needs (form names, field descriptions, message kinds
// and texts, group short names, the group of a revenue code) are read once
// per recorder, and every insert reuses one prepared statement. Failures of
// the database throw ErroBanco.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

// One failed check as the reader hands it over.
struct PendenciaImportacao {
  std::int64_t sequencia = 0;  // the record's number in the file
  std::string tipoRegistro{};  // "KOR", "R01" … "R32", "T9 "
  int campo = 0;               // the field's layout number; 0 for the whole record
  std::string codigo{};
  std::string grupo{};  // a group, or "999" for the revenue code's
  std::string receita{};
  std::string periodo{};  // No_Pa
  std::string cnpjEstabelecimento{};
  std::string formato{};
  std::string parametro1{};
  std::string parametro2{};
  std::string parametro3{};
  std::string quota{};
};

class GravaPendenciaImportacao {
 public:
  GravaPendenciaImportacao(Database& db, const Mensagens& mensagens);

  // The declaration the next rows belong to: none while the header is read,
  // then the row R01 made current.
  void pertenceA(std::int64_t idDeclaracao) { idDeclaracao_ = idDeclaracao; }

  // Returns the message's kind (In_Mensagem): "2" and "3" make the import invalid.
  std::string grava(const PendenciaImportacao& pendencia);

 private:
  struct Mensagem {
    std::string tipo;
    std::string texto;
  };
  const Mensagem& mensagem(const std::string& codigo);
  const std::string& grupoDaReceita(const std::string& receita);
  std::string nomeDaFicha(const std::string& tipo) const;
  std::string descricaoDoCampo(const std::string& tipo, int campo) const;

  Database& db_;
  const Mensagens& mensagens_;
  std::optional<std::int64_t> idDeclaracao_;
  NomesPorCodigo fichas_;
  std::map<std::pair<std::string, int>, std::string> camposFicha_;
  NomesPorCodigo gruposCurtos_;
  std::map<std::string, Mensagem> mensagensLidas_;
  std::map<std::string, std::string> gruposReceita_;
};

}  // namespace korv
