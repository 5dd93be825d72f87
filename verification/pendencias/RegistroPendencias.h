#pragma once
// The recording of pendencies: one ERRO row per finding, with its place, its
// kind and text from CB_MENSAGENS and the debit it concerns.
//
// A verification records thousands of rows inside one transaction: the
// reference rows a row needs (folder and form names, group short names,
// message kinds and texts, the group of a revenue code) are read once per
// recorder, and every insert reuses one prepared statement. Failures of the
// database throw ErroBanco; nothing is swallowed.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "core/regras/Achado.h"
#include "debits/debitos/TabelasPeriodo.h"

namespace korv {

// Names by two-digit code, from a query of (code, name) rows: folders, fichas, tax groups.
class NomesPorCodigo {
 public:
  NomesPorCodigo(const Database& db, std::string_view sql);
  // Empty for a code not listed.
  std::string operator()(const std::string& codigo) const;

 private:
  std::map<std::string, std::string> nomes_;
};

// Areas (Nu_Botao) of a finding.
inline constexpr const char* kAreaIdentificacao = "00";
inline constexpr const char* kAreaCadastro = "01";
inline constexpr const char* kAreaDebitosMes = "02";
inline constexpr const char* kAreaTrimestreAnterior = "03";

// Group of a finding that belongs to no debit; a caller that passes
// kGrupoDaReceita has the group looked up from the revenue code.
inline constexpr const char* kSemGrupo = "00";
inline constexpr const char* kGrupoDaReceita = "999";

// Location formats (In_Tipo_Formato_Mensagem).
inline constexpr const char* kFormatoGrupoReceita = "03";
inline constexpr const char* kFormatoFicha = "04";
inline constexpr const char* kFormatoIdentificacao = "09";

// One finding as its rule hands it over; a rule names only what it fills.
struct Pendencia {
  std::string area{};           // Nu_Botao, "00" … "03"
  std::string ficha{};          // Nu_Ficha
  std::string codigo{};         // Nu_Mensagem
  std::string grupo{};          // kSemGrupo, a group, or kGrupoDaReceita
  std::string receita{};        // Co_Receita
  std::string periodo{};        // No_Pa
  std::string identificacao{};  // establishment number (6), CNPJ (14)
  std::string formato{};
  std::string parametro1{};
  std::string parametro2{};
  std::string quota{};  // quota number
  std::string cei{};    // CEI of a construction work (12)
};

// What the rules are examining while a verification runs; most findings are
// recorded with it.
struct ContextoVerificacao {
  std::string area;
  std::string ficha;
  std::string grupo;
  std::string nomeGrupo;
  std::string receita;
  std::string periodo;
  std::string identificacao;
  std::string cei;
  std::string credito;  // NO_CREDITO of the credit row being examined
  std::string quota;

  // The debit's group, revenue code and PA label, trimmed. The
  // identification is the establishment number when it has 6 characters,
  // else the incorporation's number when not blank; a 12-character
  // incorporation number is a CEI and goes there instead.
  void carregaDebito(std::string_view grupoDebito, std::string_view receitaDebito, std::string_view periodoDebito,
                     std::string_view cnpjEstabelecimento, std::string_view cnpjIncorporacao);
};

// PA label of a quota's findings: "2ª Quota - " and the debit's label.
std::string PeriodoDaQuota(std::string_view numeroQuota, std::string_view periodoDebito);

class RegistroPendencias {
 public:
  RegistroPendencias(Database& db, Mensagens& mensagens, std::int64_t idDeclaracao);

  // Appends one ERRO row. Steps, in order: a group of 03, 09, 10 or 13 turns
  // the format into "09" (so a kGrupoDaReceita resolved to one of them keeps
  // the caller's format); kGrupoDaReceita becomes the revenue code's group;
  // the kind is the code's In_Mensagem, "1" when missing or blank; the text
  // is the code's with parameters 1 and 2 put in; a context group named
  // "PIS-Dedução" is stored as "06".
  void GravaPendencia(const Pendencia& pendencia);

  // A finding at the context's place, on the context's debit.
  void registra(std::string_view codigo, std::string_view formato, std::string parametro1 = {},
                std::string parametro2 = {});

  // Every finding of a family over the declaration's own rows: group "00",
  // no revenue code, no PA, format "04". One transaction: a failing write
  // leaves none of them.
  void registraCadastro(std::string_view area, std::string_view ficha, const Achados& achados);

  ContextoVerificacao& contexto() { return contexto_; }
  Database& db() { return db_; }
  Mensagens& mensagens() { return mensagens_; }
  std::int64_t idDeclaracao() const { return idDeclaracao_; }

 private:
  struct Mensagem {
    std::string tipo;
    std::string texto;
  };
  const Mensagem& mensagem(const std::string& codigo);
  const std::string& grupoDaReceita(const std::string& receita);

  Database& db_;
  Mensagens& mensagens_;
  std::int64_t idDeclaracao_;
  ContextoVerificacao contexto_;
  TabelasPeriodo periodos_;
  NomesPorCodigo pastas_;
  NomesPorCodigo fichas_;
  NomesPorCodigo gruposCurtos_;
  std::map<std::string, Mensagem> mensagensLidas_;
  std::map<std::string, std::string> gruposReceita_;
};

// Area, form and format codes as two characters, zero-padded on the left;
// blank stays empty.
std::string DoisDigitos(std::string_view codigo);
}  // namespace korv
