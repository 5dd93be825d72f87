#include "core/consultas/ListasReferencia.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"

namespace korv {

namespace {

bool Is(std::string_view tabela, std::string_view nome) { return Maiusculas(tabela) == nome; }

std::string From(std::string_view tabela) { return "SELECT * FROM " + QuotedIdentifier(tabela); }

std::map<std::string, std::string, std::less<>> Nomes(const Database& db, const char* sql) {
  std::map<std::string, std::string, std::less<>> nomes;
  for (const auto& r : db.query(sql)) nomes.emplace(r.text("codigo"), r.trimmed("nome"));
  return nomes;
}

// "AAAAMMDD" shown day first; empty when zero.
std::string DataEventoExibida(const std::string& aaaammdd) {
  if (aaaammdd.empty() || aaaammdd == "00000000" || aaaammdd.size() != 8) return {};
  return ApplyMask(aaaammdd.substr(6, 2) + aaaammdd.substr(4, 2) + aaaammdd.substr(0, 4), kMaskDate8);
}

}  // namespace

std::vector<Row> CarregaLista(const Database& db, std::string_view tabela, std::string_view filtro,
                              const Params& valores, bool novaDeclaracao) {
  if (Is(tabela, "CB_UF")) return db.query(From(tabela) + " ORDER BY Co_UF");
  if (Is(tabela, "CB_MOTIVO_SUSPENSAO") || Is(tabela, "CB_ORIGEM_CREDITO") || Is(tabela, "CB_QUALIFICACAO"))
    return db.query(From(tabela) + " ORDER BY In_Ordem");
  if (Is(tabela, "CB_PAMES"))
    return db.query(From(tabela) + (novaDeclaracao ? " WHERE In_Mes <> '00'" : " ORDER BY rowid"));
  return db.query(From(tabela) + std::string(filtro), valores);
}

std::vector<Row> ListaTiposProcesso(const Database& db, int tipoLista) {
  const char* filtro = " ORDER BY In_Ordem";
  switch (tipoLista) {
    case 1: filtro = " WHERE In_Tipo <> '0'"; break;
    case 2: filtro = " WHERE In_Tipo <> '0' AND In_Tipo <> '4'"; break;
    case 3: filtro = " WHERE In_Tipo <> '2' AND In_Tipo <> '5' ORDER BY In_Ordem"; break;
    case 4: filtro = " WHERE In_Tipo <> '0' AND In_Tipo <> '2' AND In_Tipo <> '4'"; break;
    case 5: filtro = " WHERE In_Tipo <> '2' AND In_Tipo <> '3' AND In_Tipo <> '4' ORDER BY In_Ordem"; break;
    default: break;
  }
  return db.query(std::string("SELECT * FROM CB_TIPO_PROCESSO") + filtro);
}

std::vector<Row> ListaReceitasGrupo(const Database& db, std::string_view grupo) {
  return db.query("SELECT * FROM TRIBUTO WHERE In_Grupo_Tributo = ? ORDER BY Co_Receita", {grupo});
}

std::vector<Row> ListaPorDeclaracao(const Database& db, std::string_view tabela, std::int64_t idDeclaracao) {
  return db.query(From(tabela) + " WHERE Id_Declaracao = ?", {idDeclaracao});
}

std::vector<OpcaoLista> ListaSituacoes(const Database& db, bool comZero) {
  std::vector<OpcaoLista> out;
  for (const auto& r : db.query("SELECT In_Situacao, No_Situacao FROM CB_SITUACAO ORDER BY rowid"))
    out.push_back({(comZero ? "0" : "") + r.trimmed("In_Situacao"), r.trimmed("No_Situacao")});
  return out;
}

Money SomaPorDebito(const Database& db, std::string_view tabela, const std::vector<std::string>& colunas,
                    std::int64_t idDebito, std::string_view tipo) {
  std::string soma;
  for (const auto& c : colunas) soma += (soma.empty() ? "" : " + ") + ("IFNULL(" + QuotedIdentifier(c) + ", 0)");
  std::string sql = "SELECT SUM(" + soma + ") AS total FROM " + QuotedIdentifier(tabela) + " WHERE Id_Debito = ?";
  Params valores{idDebito};
  if (!tipo.empty()) {
    sql += " AND In_Tipo = ?";
    valores.emplace_back(tipo);
  }
  return db.first(sql, valores)->money("total");
}

ColunasDeclaracao ColunasDaDeclaracao(const Database& db, const Row& declaracao) {
  return NomesDeclaracao(db).colunas(declaracao);
}

NomesDeclaracao::NomesDeclaracao(const Database& db)
    : meses_(Nomes(db, "SELECT In_Mes AS codigo, No_NoMes AS nome FROM CB_PAMES")),
      situacoes_(Nomes(db, "SELECT In_Situacao AS codigo, No_Situacao AS nome FROM CB_SITUACAO")) {}

ColunasDeclaracao NomesDeclaracao::colunas(const Row& d) {
  const auto procura = [](const auto& nomes, const std::string& codigo) -> const std::string* {
    const auto achado = nomes.find(codigo);
    return achado == nomes.end() ? nullptr : &achado->second;
  };
  ColunasDeclaracao c;
  c.cnpj = ApplyMask(d.trimmed("Nu_CNPJ"), kMaskCNPJ);
  const auto mofg = d.trimmed("In_mofg");
  auto mesAno = mesesAno_.find(mofg);
  if (mesAno == mesesAno_.end()) {
    const auto* mes = procura(meses_, Trecho(mofg, 4, 2));
    mesAno = mesesAno_.emplace(mofg, MesAno(mes ? *mes : std::string{}, mofg, false)).first;
  }
  c.mesAno = mesAno->second;
  c.nome = d.trimmed("No_Nome_Empresarial");
  const auto situacao = d.trimmed("In_Situacao_Especial");
  const auto* nomeSituacao = procura(situacoes_, situacao);
  c.situacao = nomeSituacao ? *nomeSituacao : situacao;
  c.dataEvento = DataEventoExibida(d.trimmed("Da_Evento"));
  c.tipo = TipoDeclaracao(d.flag("In_Retificadora"), EscolhaTipo::Palavra);
  return c;
}

std::string IdentificaDeclaracao(const Database& db, std::string_view cnpj, std::string_view nome,
                                 std::string_view inMofg, std::string_view situacao, std::string_view dataEvento,
                                 bool retificadora) {
  const std::string crlf = "\r\n";
  const std::string codigo = Trim(situacao);
  std::string texto = "Nome Empresarial: " + crlf + std::string(nome) + crlf;
  texto += "CNPJ: " + ApplyMask(std::string(cnpj), kMaskCNPJ) + std::string(27, ' ') +
           "Mês/Ano: " + FormataMesAno(db, inMofg, false) + crlf;
  texto += "Situação: " + (codigo == "0" ? std::string("Normal") : SituacaoEspecial(db, codigo, EscolhaSituacao::Tela));
  if (codigo != "0") texto += "   Data: " + DataEventoExibida(std::string(dataEvento));
  texto += crlf + "Tipo: " + TipoDeclaracao(retificadora, EscolhaTipo::Palavra) + crlf;
  return texto;
}

}  // namespace korv
