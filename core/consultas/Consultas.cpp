#include "core/consultas/Consultas.h"

#include <fmt/format.h>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"

namespace korv {

namespace {

std::string Primeiro(const Database& db, std::string_view sql, const Params& valores, std::string_view coluna) {
  const auto row = db.first(sql, valores);
  return row ? row->trimmed(coluna) : std::string{};
}

int Numero(std::string_view texto) {
  return static_cast<int>(ParseDecimal(Trim(texto), 0, 999'999'999).value_or(-1));
}

// By month code ("03") or month name ("Março").
std::string TrimestreDoMes(const Database& db, std::string_view mes) {
  return Primeiro(db, "SELECT In_Trimestre FROM CB_PAMES WHERE In_Mes = ? OR No_NoMes = ?", {mes, mes},
                  "In_Trimestre");
}

}  // namespace

std::string RetornaCampo(const Database& db, std::string_view tabela, std::string_view condicao,
                         const Params& valores, std::string_view coluna) {
  const auto sql = "SELECT " + QuotedIdentifier(coluna) + " FROM " + QuotedIdentifier(tabela) + " WHERE " +
                   std::string(condicao) + " LIMIT 1";
  const auto row = db.first(sql, valores);
  return row ? row->trimmed(coluna) : std::string{};
}

std::string NomeFormaTributacao(const Database& db, std::string_view codigo) {
  return Primeiro(db, "SELECT No_Tributacao FROM CB_FORMA_TRIBUTACAO WHERE In_Tributacao = ?", {codigo},
                  "No_Tributacao");
}

std::string NomeOrigemCredito(const Database& db, std::string_view codigo) {
  return Primeiro(db, "SELECT No_Origem FROM CB_ORIGEM_CREDITO WHERE In_Origem = ?", {codigo}, "No_Origem");
}

std::string NomePasta(const Database& db, std::string_view numero) {
  return Primeiro(db, "SELECT No_Pasta FROM DIC_PASTAS WHERE Nu_Pasta = ?", {Trim(numero)}, "No_Pasta");
}

std::string NomeFichaImpressao(const Database& db, std::string_view numero) {
  return Primeiro(db, "SELECT No_Descricao_Impressao FROM DIC_FICHAS WHERE Nu_Ficha = ?", {Trim(numero)},
                  "No_Descricao_Impressao");
}

std::string NomeQualificacao(const Database& db, std::string_view codigo) {
  const int n = Numero(codigo);
  const std::string chave = codigo.size() == 2 && n >= 1 && n <= 12 ? std::string(codigo) : "07";
  return Primeiro(db, "SELECT No_Qualificacao FROM CB_QUALIFICACAO WHERE In_Qualificacao = ?", {chave},
                  "No_Qualificacao");
}

std::string SituacaoEspecial(const Database& db, std::string_view codigo, EscolhaSituacao escolha) {
  const int n = Numero(codigo);
  if (n < 0 || n > 6) return {};
  const char* coluna = escolha == EscolhaSituacao::Tela ? "No_Situacao" : "No_Situacao_ArqGer";
  return Primeiro(db, "SELECT * FROM CB_SITUACAO WHERE In_Situacao = ?", {std::to_string(n)}, coluna);
}

std::string PrimeiraQuota(const Database& db, std::int64_t idDebito) {
  return Primeiro(db, "SELECT Nu_Quota FROM QUOTA WHERE Id_Debito = ? ORDER BY Nu_Quota", {idDebito}, "Nu_Quota");
}

std::string TipoDeclaracao(bool retificadora, EscolhaTipo escolha) {
  switch (escolha) {
    case EscolhaTipo::Palavra: return retificadora ? "Retificadora" : "Original";
    case EscolhaTipo::Abreviada: return retificadora ? "RETIF" : "ORIGI";
    case EscolhaTipo::Digito: return retificadora ? "1" : "0";
  }
  return {};
}

std::string MesAposProximoTrimestre(const Database& db, std::string_view inMofg) {
  const auto trimestre = Numero(TrimestreDoMes(db, Trecho(inMofg, 4, 2)));
  int m = (trimestre + 1) * 3;
  if (m >= 15) m = 3;
  auto nome = Primeiro(db, "SELECT No_NoMes FROM CB_PAMES WHERE In_Mes = ?", {fmt::format("{:02d}", m)}, "No_NoMes");
  if (m == 3) nome += " do próximo ano";
  return nome;
}

std::string GrupoTributo(const Database& db, ModoGrupo modo, std::string_view grupo, std::string_view codigoCurto,
                         std::string_view nome) {
  if (grupo.empty() && codigoCurto.empty() && nome.empty()) return {};
  switch (modo) {
    case ModoGrupo::CodigoCurto:
      return Primeiro(db, "SELECT * FROM TRIBUTO_GRUPO WHERE In_Grupo_Tributo = ? OR No_Grupo_Tributo = ?",
                      {grupo, nome}, "Co_Grupo_Tributo");
    case ModoGrupo::Grupo:
      return Primeiro(db, "SELECT * FROM TRIBUTO_GRUPO WHERE Co_Grupo_Tributo = ? OR No_Grupo_Tributo = ?",
                      {codigoCurto, nome}, "In_Grupo_Tributo");
    case ModoGrupo::Nome:
      return Primeiro(db, "SELECT * FROM TRIBUTO_GRUPO WHERE Co_Grupo_Tributo = ? OR In_Grupo_Tributo = ?",
                      {codigoCurto, grupo}, "No_Grupo_Tributo");
    case ModoGrupo::NomeECodigo: {
      const auto row = db.first("SELECT * FROM TRIBUTO_GRUPO WHERE In_Grupo_Tributo = ?", {grupo});
      if (!row) return {};
      if (grupo == "10") return row->trimmed("Co_Grupo_Tributo");
      return row->trimmed("No_Grupo_Tributo") + " - " + row->trimmed("Co_Grupo_Tributo");
    }
  }
  return {};
}

std::string FormataMesAno(const Database& db, std::string_view inMofg, bool longo) {
  return MesAno(Primeiro(db, "SELECT No_NoMes FROM CB_PAMES WHERE In_Mes = ?", {Trecho(inMofg, 4, 2)}, "No_NoMes"),
                inMofg, longo);
}

std::string MesAno(std::string_view nomeMes, std::string_view inMofg, bool longo) {
  auto nome = Maiusculas(nomeMes);
  if (!longo) nome = Trecho(nome, 0, 3);
  return nome + " " + Trecho(inMofg, 0, 4);
}

}  // namespace korv
