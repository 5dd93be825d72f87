/*
 * Builds the pendency list from ERRO: one line per row with place, kind and description, under a
 * header holding the declarant's CNPJ, month and year, special situation and the error and warning
 * counts. The format column decides which place parts a line shows.
 */
#include "verification/pendencias/RelacaoPendencias.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/base/texto/Texto.h"
#include "core/consultas/Consultas.h"

namespace korv {

namespace {

// Forms of the credits: their findings carry the credit's description.
constexpr std::array<std::string_view, 11> kFichasCredito{"11", "12", "14", "15", "16", "21",
                                                          "22", "24", "25", "31", "32"};

// An establishment number, or a 6-character incorporated company's.
constexpr std::string_view kMascaraEstabelecimento = "@@@@-@@";

std::string SemRetornoDeCarro(std::string texto) {
  std::erase(texto, '\r');
  return texto;
}

// Only a 6-character code gets the revenue mask; other lengths appear trimmed.
std::string Receita(std::string_view receita) {
  const auto r = Trim(receita);
  return Comprimento(r) == 6 ? ApplyMask(r, kMaskRevenueCode) : r;
}

// The establishment, incorporated company or CEI of a debit, after ":".
std::string Identificacao(const PendenciaGravada& p) {
  // Group "13" shows only the CEI, and a blank CEI shows nothing rather than falling back to the
  // CNPJ fields.
  if (Trim(p.grupo) == "13") {
    const auto cei = Trim(p.cei);
    return cei.empty() ? std::string{} : ":" + ApplyMask(cei, kMaskCEI);
  }
  if (const auto estabelecimento = Trim(p.cnpjEstabelecimento); Comprimento(estabelecimento) == 6)
    return ":" + ApplyMask(estabelecimento, kMascaraEstabelecimento);
  const auto incorporacao = Trim(p.cnpjIncorporacao);
  // A 14-character number gets the CNPJ mask, 6 characters the establishment mask, and other
  // lengths appear unmasked.
  switch (Comprimento(incorporacao)) {
    case 0: return {};
    case 6: return ":" + ApplyMask(incorporacao, kMascaraEstabelecimento);
    case 14: return ":" + ApplyMask(incorporacao, kMaskCNPJ);
    default: return ":" + incorporacao;
  }
}

// The parts that are not blank, two blanks apart.
std::string Junta(std::initializer_list<std::string> partes) {
  std::string linha;
  for (const auto& parte : partes) {
    const auto t = Trim(parte);
    if (t.empty()) continue;
    if (!linha.empty()) linha += "  ";
    linha += t;
  }
  return linha;
}

void PoeContagem(CabecalhoRelacao& c, const ContagemPendencias& contagem) {
  c.avisos = std::to_string(contagem.avisos) + " - Avisos";
  c.erros = std::to_string(contagem.erros) + " - Erros";
}

}  // namespace

std::string NomeDaFicha(const PendenciaGravada& p) {
  std::vector<std::string> linhas;
  // Format "69" shows only the form name. "03" shows the folder and then group and revenue code,
  // "04" adds the form and the period, and "09" also puts the identification before the revenue
  // code. Any other format shows folder and form.
  if (p.formato == "69") {
    linhas = {p.nomeFicha};
  } else if (p.formato == "03") {
    linhas = {p.pasta, Junta({p.grupoCurto, Receita(p.receita)})};
  } else if (p.formato == "04") {
    linhas = {p.pasta, p.nomeFicha, Junta({p.grupoCurto, Receita(p.receita), p.periodo})};
  } else if (p.formato == "09") {
    linhas = {p.pasta, p.nomeFicha, Junta({p.grupoCurto, Identificacao(p), Receita(p.receita), p.periodo})};
  } else {
    linhas = {p.pasta, p.nomeFicha};
  }
  // Blank lines are dropped, so no empty line appears between parts.
  std::string texto;
  for (const auto& linha : linhas) {
    const auto t = Trim(linha);
    if (t.empty()) continue;
    if (!texto.empty()) texto += '\n';
    texto += t;
  }
  return texto;
}

std::string Definicao(std::string_view tipo) {
  const auto t = Trim(tipo);
  // Kinds "2" and "3" read "ERRO" and every other kind "AVISO", matching ContaPendencias.
  return t == "2" || t == "3" ? "ERRO" : "AVISO";
}

std::string Descricao(const PendenciaGravada& p) {
  auto texto = SemRetornoDeCarro(p.texto);
  const bool ehCredito = std::find(kFichasCredito.begin(), kFichasCredito.end(), p.ficha) != kFichasCredito.end();
  auto credito = SemRetornoDeCarro(Trim(p.credito));
  // Only the listed credit forms append the credit, and only when its description is not blank.
  if (!ehCredito || credito.empty()) return texto;
  // The value part moves to its own line: "ABC  Vr. 10" becomes "ABC" and "Vr. 10". A "Vr." at the
  // very start is left in place.
  if (const auto vr = credito.find("Vr."); vr != std::string::npos && vr > 0) {
    auto antes = credito.substr(0, vr);
    while (!antes.empty() && (antes.back() == ' ' || antes.back() == '\n')) antes.pop_back();
    credito = antes + "\n" + credito.substr(vr);
  }
  return texto + "\n" + credito;
}

LinhaRelacao LinhaDaRelacao(const PendenciaGravada& p) { return {NomeDaFicha(p), Definicao(p.tipo), Descricao(p)}; }

CabecalhoRelacao MontaCabecalho(const Database& db, const Row& declaracao, const ContagemPendencias& contagem) {
  CabecalhoRelacao c;
  c.cnpj = ApplyMask(declaracao.trimmed("Nu_CNPJ"), kMaskCNPJ);
  const auto mofg = declaracao.trimmed("In_mofg");
  // In_mofg is read as YYYYMM and shown as "MM / YYYY".
  c.mesAno = Trecho(mofg, 4, 2) + " / " + Trecho(mofg, 0, 4);
  const auto situacao = declaracao.trimmed("In_Situacao_Especial");
  // A blank or "0" situation reads "Normal". Otherwise the event date, day first, comes before the
  // situation's name, and the name falls back to the raw code.
  if (situacao.empty() || situacao == "0") {
    c.situacao = "Normal";
  } else {
    auto nome = SituacaoEspecial(db, situacao, EscolhaSituacao::Tela);
    if (nome.empty()) nome = situacao;
    c.situacao = ApplyMask(InverteData(declaracao.trimmed("Da_Evento"), DateFlip::ToDayFirst), kMaskDate8) + " - " +
                 nome;
  }
  PoeContagem(c, contagem);
  return c;
}

RelacaoPendencias::RelacaoPendencias(const Database& db, std::int64_t idDeclaracao) {
  const auto contagem = ContaPendencias(db);
  if (const auto declaracao = db.first(
          "SELECT Nu_CNPJ, In_mofg, In_Situacao_Especial, Da_Evento FROM DECLARACAO WHERE Id_Declaracao = ?",
          {idDeclaracao})) {
    cabecalho_ = MontaCabecalho(db, *declaracao, contagem);
  } else {
    // Without the declaration row only the counts are filled; the other header fields stay empty.
    PoeContagem(cabecalho_, contagem);
  }
  for (const auto& pendencia : LePendencias(db)) linhas_.push_back(LinhaDaRelacao(pendencia));
}

}  // namespace korv
