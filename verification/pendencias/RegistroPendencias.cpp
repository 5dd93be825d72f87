/*
 * Writes pendencies into ERRO. A recorder loads folder names, form names, group short names and
 * period tables once, and caches message kinds, texts and revenue groups on first use. Rules
 * either set the shared context and call registra, or hand over a whole Pendencia. Each path ends
 * in GravaPendencia, which resolves the group, format, kind and text and then inserts one row.
 */
#include "verification/pendencias/RegistroPendencias.h"

#include "core/base/Utf8.h"
#include "debits/debitos/TextoPeriodo.h"

namespace korv {

namespace {

constexpr std::string_view kInsere =
    "INSERT INTO ERRO (Id_Declaracao, Nu_Botao, No_Pasta, Nu_Ficha, NO_FICHA, Nu_Mensagem, In_Mensagem, "
    "No_Mensagem, No_Pa, No_Pa_Invertido, In_Grupo_Tributo, Co_Grupo_Tributo, Co_Receita, Nu_CNPJ_Estabelecimento, "
    "Nu_CNPJ_Incorporacao, Nu_CEI, NO_CREDITO, In_Tipo_Formato_Mensagem, Nu_Quota) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

bool FormatoDeIdentificacao(std::string_view grupo) {
  return grupo == "03" || grupo == "09" || grupo == "10" || grupo == "13";
}

}  // namespace

// Pads a trimmed code to two characters: "5" becomes "05", "123" stays as it is, and blank stays
// empty.
std::string DoisDigitos(std::string_view codigo) {
  std::string c = Trim(codigo);
  if (!c.empty() && Comprimento(c) < 2) c.insert(0, 2 - Comprimento(c), '0');
  return c;
}

// Identification and CEI are cleared first, so a debit without them never inherits the previous
// debit's values.
void ContextoVerificacao::carregaDebito(std::string_view grupoDebito, std::string_view receitaDebito,
                                        std::string_view periodoDebito, std::string_view cnpjEstabelecimento,
                                        std::string_view cnpjIncorporacao) {
  grupo = Trim(grupoDebito);
  receita = Trim(receitaDebito);
  periodo = Trim(periodoDebito);
  identificacao.clear();
  cei.clear();
  const auto estabelecimento = Trim(cnpjEstabelecimento);
  const auto incorporacao = Trim(cnpjIncorporacao);
  if (Comprimento(estabelecimento) == 6)
    identificacao = estabelecimento;
  else if (Comprimento(incorporacao) == 12)
    cei = incorporacao;
  else
    identificacao = incorporacao;
}

std::string PeriodoDaQuota(std::string_view numeroQuota, std::string_view periodoDebito) {
  return Trim(numeroQuota) + "ª Quota - " + std::string(periodoDebito);
}

// Every reference table is read here. A recorder therefore sees reference rows as they were when
// it was built.
RegistroPendencias::RegistroPendencias(Database& db, Mensagens& mensagens, std::int64_t idDeclaracao)
    : db_(db),
      mensagens_(mensagens),
      idDeclaracao_(idDeclaracao),
      periodos_(TabelasPeriodo::Carrega(db)),
      pastas_(NomesPorCodigo(db, "SELECT Nu_Pasta, No_Pasta FROM DIC_PASTAS")),
      fichas_(NomesPorCodigo(db, "SELECT Nu_Ficha, No_Descricao_Impressao FROM DIC_FICHAS")),
      gruposCurtos_(NomesPorCodigo(db, "SELECT In_Grupo_Tributo, Co_Grupo_Tributo FROM TRIBUTO_GRUPO")) {}

// The first lookup of a code is cached, found or not. When CB_MENSAGENS lacks the code, its text
// comes from Mensagens and its kind defaults to "1". The returned reference stays valid because
// map nodes never move.
const RegistroPendencias::Mensagem& RegistroPendencias::mensagem(const std::string& codigo) {
  if (const auto it = mensagensLidas_.find(codigo); it != mensagensLidas_.end()) return it->second;
  Mensagem m;
  if (const auto row = db_.first("SELECT In_Mensagem, No_Mensagem FROM CB_MENSAGENS WHERE Co_Mensagem = ?", {codigo})) {
    m.tipo = row->trimmed("In_Mensagem");
    m.texto = row->text("No_Mensagem");
  } else {
    m.texto = mensagens_.ObtemMensagem(codigo);
  }
  if (m.tipo.empty()) m.tipo = "1";
  return mensagensLidas_.emplace(codigo, std::move(m)).first->second;
}

// An unknown revenue code is cached as an empty group, so it is not queried again.
const std::string& RegistroPendencias::grupoDaReceita(const std::string& receita) {
  if (const auto it = gruposReceita_.find(receita); it != gruposReceita_.end()) return it->second;
  const auto row = db_.first("SELECT In_Grupo_Tributo FROM TRIBUTO WHERE Co_Receita = ?", {receita});
  return gruposReceita_.emplace(receita, row ? row->trimmed("In_Grupo_Tributo") : std::string{}).first->second;
}

void RegistroPendencias::GravaPendencia(const Pendencia& p) {
  std::string grupo = Trim(p.grupo);
  // The format is decided from the group before the revenue-code lookup. A resolved group
  // therefore never forces "09".
  std::string formato = FormatoDeIdentificacao(grupo) ? kFormatoIdentificacao : Trim(p.formato);
  const std::string receita = Trim(p.receita);
  if (grupo == kGrupoDaReceita) grupo = grupoDaReceita(receita);

  const auto& m = mensagem(Trim(p.codigo));
  const auto area = DoisDigitos(p.area);
  const auto ficha = DoisDigitos(p.ficha);
  const auto identificacao = Trim(p.identificacao);
  const auto cei = Trim(p.cei);
  // Only the quota's first character is kept, and an empty quota is stored as NULL.
  const auto quota = Trecho(Trim(p.quota), 0, 1);
  // The short name is looked up with the group as it stands here. The "PIS-Dedução" swap to "06"
  // comes afterwards and does not change it.
  const auto curto = gruposCurtos_(grupo);
  if (contexto_.nomeGrupo == "PIS-Dedução") grupo = "06";

  // The identification fills Nu_CNPJ_Estabelecimento only when it has 6 characters, but it always
  // fills Nu_CNPJ_Incorporacao. The CEI is kept only at 12 characters.
  db_.execute(kInsere, {idDeclaracao_, area, pastas_(area), ficha, fichas_(ficha), Trim(p.codigo), m.tipo,
                        PreencheParametros(m.texto, {p.parametro1, p.parametro2}), p.periodo,
                        PeriodoOrdenavel(periodos_, p.periodo), grupo, curto, receita,
                        Comprimento(identificacao) == 6 ? identificacao : std::string{}, identificacao,
                        Comprimento(cei) == 12 ? cei : std::string{}, contexto_.credito, formato,
                        quota.empty() ? Param(nullptr) : Param(quota)});
}

void RegistroPendencias::registra(std::string_view codigo, std::string_view formato, std::string parametro1,
                                  std::string parametro2) {
  // The credit description comes from the context inside GravaPendencia, not from this call.
  GravaPendencia({.area = contexto_.area,
                  .ficha = contexto_.ficha,
                  .codigo = std::string(codigo),
                  .grupo = contexto_.grupo,
                  .receita = contexto_.receita,
                  .periodo = contexto_.periodo,
                  .identificacao = contexto_.identificacao,
                  .formato = std::string(formato),
                  .parametro1 = std::move(parametro1),
                  .parametro2 = std::move(parametro2),
                  .quota = contexto_.quota,
                  .cei = contexto_.cei});
}

void RegistroPendencias::registraCadastro(std::string_view area, std::string_view ficha, const Achados& achados) {
  Transaction transacao(db_);
  // One Pendencia is reused for every finding. Each pass overwrites the code and both parameters,
  // and parameters past the second are dropped.
  Pendencia p{.area = std::string(area), .ficha = std::string(ficha), .grupo = kSemGrupo, .formato = kFormatoFicha};
  for (const auto& a : achados) {
    p.codigo = a.codigo;
    p.parametro1 = a.parametros.size() > 0 ? a.parametros[0] : std::string{};
    p.parametro2 = a.parametros.size() > 1 ? a.parametros[1] : std::string{};
    GravaPendencia(p);
  }
  transacao.commit();
}

// Codes are padded and names trimmed. When a code repeats, the later row's name wins, and lookups
// need the padded code.
NomesPorCodigo::NomesPorCodigo(const Database& db, std::string_view sql) {
  db.each(sql, {}, [&](const Row& r) { nomes_[DoisDigitos(Row::ToText(r.at(0)))] = Trim(Row::ToText(r.at(1))); });
}

std::string NomesPorCodigo::operator()(const std::string& codigo) const {
  const auto it = nomes_.find(codigo);
  return it == nomes_.end() ? std::string{} : it->second;
}

}  // namespace korv
