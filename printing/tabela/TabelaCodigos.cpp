/*
 * Reads tax codes joined with their groups, ordered by group and code, and prints them as a table.
 * Each change of group starts a page with a header carrying the date and a three-digit page
 * number. Each code line wraps at 85 characters, and its continuation is indented and wrapped at
 * 72. A page also breaks once more than 39 lines are counted, and a legend closes every page. The
 * loop stops at the first code of group "97" or "98".
 */
#include "printing/tabela/TabelaCodigos.h"

#include <fmt/format.h>

#include "core/base/Utf8.h"
#include "core/base/texto/QuebraLinhas.h"

namespace korv {

namespace {

// A page breaks only when the count exceeds 39, so one more code is still printed at 39.
constexpr int kLinhasPorPagina = 39;
constexpr std::size_t kLarguraLinha = 85;
constexpr std::size_t kLarguraContinuacao = 72;
constexpr const char* kRecuo = "       ";
constexpr const char* kRecuoContinuacao = "                            ";

// Legend printed before each page break; kLegendaFinal closes the last page.
constexpr const char* kLegendaQuebra[] = {
    "       Periodicidade: D-Diário  S-Semanal  X-Decendial  Q-Quinzenal  M-Mensal  B-Bimestral",
    "                      T-Trimestral  U-Quadrimestral  E-Semestral  A-Anual",
};
constexpr const char* kLegendaFinal[] = {
    "          Periodicidade: D-Diário  S-Semanal  X-Decendial  Q-Quinzenal  M-Mensal",
    "                         T-Trimestral  A-Anual",
};

// Codes from these groups end the table at the first one met.
bool GrupoFora(const CodigoTabela& c) { return c.grupo == "97" || c.grupo == "98"; }

void Titulos(Impressora& imp) { imp.fonte("Courier New", 11, true); }
void Texto(Impressora& imp) { imp.fonte("Courier New", 10, false); }

// Centred three cells right of the page's centre.
void Centraliza(Impressora& imp, const std::string& texto) {
  // With page width 100 and text width 16 the text starts at 42 + 3 = 45.
  imp.posiciona((imp.larguraPagina() - imp.larguraTexto(texto)) / 2 + 3, imp.linha());
  imp.imprime(texto);
}

void Regua(Impressora& imp) {
  // A quarter line down, then a rule that ends 12 cells short of the page width and adds 0.1, then
  // another quarter line.
  imp.PosicaoImpressao(0.25, 0);
  imp.ImprimeLinha(imp.linha(), 0);
  imp.PosicaoImpressao(0.25, 0);
}

std::string TituloGrupo(const CodigoTabela& c) {
  const auto curto = Trim(c.grupoCurto);
  const auto nome = Trim(c.nomeGrupo);
  // When the short code equals the name it is printed once; the title is cut to 100 characters.
  return Trecho(curto == nome ? curto : curto + " - " + nome, 0, 100);
}

void Cabecalho(Impressora& imp, const CodigoTabela& grupo, const std::string& data, int pagina) {
  Titulos(imp);
  imp.imprime("");
  // Each left-hand text stays on the line, and AjustaDireita ends the line with its right-aligned
  // text.
  imp.escreve(Maiusculas("Tolvaria") + "      ");
  imp.AjustaDireita("DECLARAÇÃO DE DÉBITOS E CRÉDITOS", 5);
  imp.escreve(Maiusculas("Secretaria da Zavria") + "      ");
  imp.AjustaDireita("TRIBUTÁRIOS FEDERAIS", 5);
  Regua(imp);
  Centraliza(imp, "KORV Mensal 3.8 ");
  Regua(imp);

  Texto(imp);
  imp.posiciona(7, imp.linha());
  imp.escreve("Data: " + data);
  Titulos(imp);
  const std::string titulo = "TABELA DE CÓDIGOS           ";
  imp.posiciona((imp.larguraPagina() - imp.larguraTexto(titulo)) / 2, imp.linha());
  imp.escreve(titulo);
  Texto(imp);
  // Zero-padded to three digits, so page 7 reads "Página: 007".
  imp.AjustaDireita(fmt::format("Página: {:03}", pagina), 4);
  Regua(imp);

  Titulos(imp);
  const auto tituloGrupo = TituloGrupo(grupo);
  // Over 85 characters, the title splits into the first 77 characters and the rest, each centred
  // on its own line.
  if (Comprimento(tituloGrupo) > kLarguraLinha) {
    Centraliza(imp, Trecho(tituloGrupo, 0, 77));
    Centraliza(imp, Trecho(tituloGrupo, 77));
  } else {
    Centraliza(imp, tituloGrupo);
  }
  imp.PosicaoImpressao(0.25, 0);
  imp.ImprimeLinha(imp.linha(), 0);
  imp.imprime("");
  Texto(imp);
}

void Legenda(Impressora& imp, const char* const (&legenda)[2]) {
  Texto(imp);
  imp.posiciona(0, imp.linha());
  // A blank line at column 0 before the two legend lines.
  imp.imprime("");
  for (const auto* linha : legenda) imp.imprime(linha);
}

std::string LinhaCodigo(const CodigoTabela& c) {
  const auto receita = Trim(c.receita);
  const auto codigo =
      Comprimento(receita) == 6 ? Trecho(receita, 0, 4) + "-" + Trecho(receita, 4, 2) : Trecho(receita, 0, 4) + "   ";
  const auto periodicidade = Trim(c.periodicidade);
  // A blank periodicity keeps its place, so "1234-56", "M" and "X" give "1234-56 - M - X" and a
  // blank one gives "1234-56 -   - X".
  if (periodicidade.empty()) return codigo + " -   - " + Trim(c.nome);
  return codigo + " - " + periodicidade + " - " + Trim(c.nome);
}

void Continuacao(Impressora& imp, const std::string& texto) {
  for (const auto& parte : QuebraLinhas(texto, kLarguraContinuacao)) imp.imprime(kRecuoContinuacao + parte);
}

// Prints the code's lines and returns how many the page counts for them.
int ImprimeCodigo(Impressora& imp, const CodigoTabela& c) {
  const auto partes = QuebraLinhas(LinhaCodigo(c), kLarguraLinha);
  imp.imprime(kRecuo + partes.front());
  // One part counts 1; two parts count 2 when the second fits in 72 characters, otherwise 3.
  if (partes.size() == 1) return 1;
  if (partes.size() == 2) {
    if (Comprimento(partes[1]) <= kLarguraContinuacao) {
      imp.imprime(kRecuoContinuacao + partes[1]);
      return 2;
    }
    Continuacao(imp, partes[1]);
    return 3;
  }
  std::string resto;
  // More than two parts are rejoined with single blanks and rewrapped at 72; the count stays 3
  // however many lines that prints.
  for (std::size_t i = 1; i < partes.size(); ++i) resto += (i > 1 ? " " : "") + partes[i];
  Continuacao(imp, Trim(resto));
  return 3;
}

}  // namespace

std::vector<CodigoTabela> LeTabelaCodigos(const Database& db) {
  std::vector<CodigoTabela> codigos;
  db.each(
      "SELECT b.In_Grupo_Tributo AS grupo, b.Co_Grupo_Tributo AS curto, b.No_Grupo_Tributo AS nome_grupo, "
      "a.Co_Receita AS receita, a.In_Periodicidade AS periodicidade, a.No_Receita AS nome "
      "FROM TRIBUTO a, TRIBUTO_GRUPO b WHERE a.In_Grupo_Tributo = b.In_Grupo_Tributo "
      "ORDER BY b.In_Grupo_Tributo, a.In_Grupo_Tributo, a.Co_Receita",
      {}, [&](const Row& r) {
        // Only the group is trimmed; grupoCurto is kept as read, and CompoeTabelaCodigos compares
        // it as read.
        codigos.push_back({r.trimmed("grupo"), r.text("curto"), r.text("nome_grupo"), r.text("receita"),
                           r.text("periodicidade"), r.text("nome")});
      });
  return codigos;
}

std::chrono::year_month_day Hoje() {
  // The date of the system clock's current day, with no time-zone conversion.
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

void CompoeTabelaCodigos(Impressora& imp, const std::vector<CodigoTabela>& codigos, const std::string& data) {
  imp.rotina("(ImprimeTabelaCodigos)");
  int pagina = 0;
  // Starting above 39 forces the first header even when the first short group code is empty.
  int linhas = 100;
  std::string grupo;
  for (const auto& codigo : codigos) {
    if (GrupoFora(codigo)) break;
    if (codigo.grupoCurto != grupo || linhas > kLinhasPorPagina) {
      // No legend or new page before the first header.
      if (pagina > 0) {
        Legenda(imp, kLegendaQuebra);
        imp.novaPagina();
      }
      ++pagina;
      linhas = 0;
      grupo = codigo.grupoCurto;
      Cabecalho(imp, codigo, data, pagina);
    }
    linhas += ImprimeCodigo(imp, codigo);
  }
  Legenda(imp, kLegendaFinal);
}

bool ConfereImpressoraTabela(Mensagens& mensagens, const std::vector<std::string>& impressoras) {
  if (!impressoras.empty()) return true;
  mensagens.MostraMensagem("990401", estilo::kCritical);
  return false;
}

bool TemCodigoImprimivel(const std::vector<CodigoTabela>& codigos) {
  // Only the first code is checked, so a list that starts in group "97" or "98" counts as empty.
  return !codigos.empty() && !GrupoFora(codigos.front());
}

DesfechoTabela ImprimeTabelaCodigos(Impressora& imp, const Database& db, Mensagens& mensagens, const Relogio& relogio) {
  return ImprimeTabelaCodigos(imp, LeTabelaCodigos(db), mensagens, relogio);
}

DesfechoTabela ImprimeTabelaCodigos(Impressora& imp, const std::vector<CodigoTabela>& codigos, Mensagens& mensagens,
                                    const Relogio& relogio) {
  const auto dia = relogio();
  // Day and month are zero-padded to two digits and the year to four, day first.
  const auto data = fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(dia.day()),
                                static_cast<unsigned>(dia.month()), static_cast<int>(dia.year()));
  // Checked before anything prints, so an empty table leaves the canvas untouched.
  if (!TemCodigoImprimivel(codigos)) {
    mensagens.MostraTexto(kNenhumRegistro, estilo::kOk);
    return DesfechoTabela::Vazia;
  }
  try {
    CompoeTabelaCodigos(imp, codigos, data);
    return DesfechoTabela::Impressa;
  } catch (const ErroImpressao& e) {
    // The printer's own error shows a fixed failure text; any other shows its number and
    // description.
    if (e.numero() == kErroImpressora)
      mensagens.MostraTexto(kFalhaImpressoraTabela, estilo::kExclamation, "Atenção!");
    else
      mensagens.MostraTexto("Erro - " + std::to_string(e.numero()) + "\n" + e.what(), estilo::kOk);
    // The job is abandoned after the message, and the result is Falhou.
    imp.CancelaImpressao();
    return DesfechoTabela::Falhou;
  }
}

}  // namespace korv
