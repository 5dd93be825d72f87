/*
 * Writes import pendencies as ERRO rows. The constructor loads ficha names, short group codes and
 * the descriptions of the DIC_LINHAS lines whose presentation type is 3. Those descriptions are
 * keyed by the DoisDigitos ficha and the running line. Message kinds and revenue groups are looked
 * up on first use and cached by code. For each pendency, grava resolves the ficha name, the field
 * label, the group, the format and the message text, inserts one row through kInsere and returns
 * the message kind.
 */
#include "import/pendencias/GravaPendenciaImportacao.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/Utf8.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

namespace {

constexpr std::string_view kInsere =
    "INSERT INTO ERRO (Id_Declaracao, Co_Sequencia, No_Pasta, NO_FICHA, Nu_Ficha, NO_CREDITO, Nu_Mensagem, "
    "In_Mensagem, No_Mensagem, No_Pa, Co_Receita, Nu_CNPJ_Estabelecimento, Nu_Quota, In_Grupo_Tributo, "
    "Co_Grupo_Tributo, In_Tipo_Formato_Mensagem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The fichas whose records carry the dictionary's name of their form.
constexpr std::array<std::string_view, 20> kFichasComNome{"01", "02", "03", "10", "11", "12", "13", "14", "15", "16",
                                                          "20", "21", "22", "23", "24", "25", "30", "31", "32", "33"};

}  // namespace

GravaPendenciaImportacao::GravaPendenciaImportacao(Database& db, const Mensagens& mensagens)
    : db_(db),
      mensagens_(mensagens),
      fichas_(NomesPorCodigo(db, "SELECT Nu_Ficha, No_Descricao FROM DIC_FICHAS")),
      gruposCurtos_(NomesPorCodigo(db, "SELECT In_Grupo_Tributo, Co_Grupo_Tributo FROM TRIBUTO_GRUPO")) {
  // The presentation type is trimmed and cast to an integer, so padded text such as " 3" also
  // matches.
  db.each(
      "SELECT Nu_Ficha, Nu_Linha_Corrida, No_Descricao FROM DIC_LINHAS "
      "WHERE CAST(TRIM(In_Tipo_Apresentacao) AS INTEGER) = 3",
      {}, [&](const Row& r) {
        camposFicha_[{DoisDigitos(Row::ToText(r.at(0))), static_cast<int>(r.integer("Nu_Linha_Corrida"))}] =
            Trim(Row::ToText(r.at(2)));
      });
}

// The answer is cached by code; a missing CB_MENSAGENS row or a blank In_Mensagem gives kind "1".
const GravaPendenciaImportacao::Mensagem& GravaPendenciaImportacao::mensagem(const std::string& codigo) {
  if (const auto it = mensagensLidas_.find(codigo); it != mensagensLidas_.end()) return it->second;
  Mensagem m;
  if (const auto row = db_.first("SELECT In_Mensagem FROM CB_MENSAGENS WHERE Co_Mensagem = ?", {codigo}))
    m.tipo = row->trimmed("In_Mensagem");
  if (m.tipo.empty()) m.tipo = "1";
  m.texto = mensagens_.ObtemMensagem(codigo);
  return mensagensLidas_.emplace(codigo, std::move(m)).first->second;
}

const std::string& GravaPendenciaImportacao::grupoDaReceita(const std::string& receita) {
  if (const auto it = gruposReceita_.find(receita); it != gruposReceita_.end()) return it->second;
  // An unknown revenue is cached as an empty group, so it is not queried again.
  const auto row = db_.first("SELECT In_Grupo_Tributo FROM TRIBUTO WHERE Co_Receita = ?", {receita});
  return gruposReceita_.emplace(receita, row ? row->trimmed("In_Grupo_Tributo") : std::string{}).first->second;
}

// "R10" gives "10", which is listed, so its name comes from DIC_FICHAS; "R40" gives "Não se
// aplica".
std::string GravaPendenciaImportacao::nomeDaFicha(const std::string& tipo) const {
  if (tipo.starts_with("KOR")) return "Header da Declaração";
  if (tipo.starts_with("T9")) return "Trailler da Declaração";
  if (tipo.size() == 3 && tipo[0] == 'R') {
    const auto ficha = tipo.substr(1);
    if (std::find(kFichasComNome.begin(), kFichasComNome.end(), ficha) != kFichasComNome.end()) return fichas_(ficha);
  }
  return "Não se aplica";
}

std::string GravaPendenciaImportacao::descricaoDoCampo(const std::string& tipo, int campo) const {
  // The last two characters are the ficha: "R10" gives "10". A type shorter than two characters is
  // used whole.
  const auto ficha = tipo.size() >= 2 ? tipo.substr(tipo.size() - 2) : tipo;
  const auto it = camposFicha_.find({ficha, campo});
  return it == camposFicha_.end() ? std::string{} : it->second;
}

std::string GravaPendenciaImportacao::grava(const PendenciaImportacao& p) {
  const auto tipo = Trim(p.tipoRegistro);
  const auto nomeFicha = nomeDaFicha(tipo);
  std::string campo;
  // Field 0 means the pendency has no field label; field 7 gives "Campo 07", followed by a line
  // break and the field's description.
  if (p.campo != 0) {
    campo = "Campo " + fmt::format("{:02d}", p.campo);
    if (!nomeFicha.empty()) campo += " \r\n" + descricaoDoCampo(tipo, p.campo);
  }

  const auto receita = Trim(p.receita);
  std::string grupo = Trim(p.grupo);
  // The kGrupoDaReceita marker is replaced by the group of the pendency's revenue.
  if (grupo == kGrupoDaReceita) grupo = grupoDaReceita(receita);
  // Groups "03" and "09" always use kFormatoIdentificacao, whatever format the pendency carries.
  const auto formato = grupo == "03" || grupo == "09" ? std::string(kFormatoIdentificacao) : Trim(p.formato);
  const auto codigo = Trim(p.codigo);
  const auto& m = mensagem(codigo);
  const auto quota = Trim(p.quota);

  // Sequence 42 is stored as "000042"; a type starting with KOR is stored as "KORVM"; an empty
  // quota or an unset declaration id is stored as NULL.
  db_.execute(kInsere, {idDeclaracao_ ? Param(*idDeclaracao_) : Param(nullptr), fmt::format("{:06d}", p.sequencia),
                        tipo.starts_with("KOR") ? std::string("KORVM") : tipo, nomeFicha, p.campo, campo, codigo,
                        m.tipo, PreencheParametros(m.texto, {p.parametro1, p.parametro2, p.parametro3}), p.periodo,
                        receita, Trim(p.cnpjEstabelecimento), quota.empty() ? Param(nullptr) : Param(quota), grupo,
                        gruposCurtos_(grupo), formato});
  // The message kind is returned so the caller can tell what kind of finding was written.
  return m.tipo;
}

}  // namespace korv
