/*
 * Prints the list of an import's pending items. LeCabecalhoImportacao and LePendenciasImportacao
 * read the header data and the ERRO rows from the database. CompoeRelatorioImportacao then lays
 * them out on the Impressora: Pagina draws the header of each page and ImprimePendencia draws each
 * row. A new page starts once the line counter has passed kUltimaLinha. A printer error during
 * layout is shown, and the job is cancelled. ImprimeRelatorioImportacao only chains the reads into
 * the layout.
 */
#include "printing/importacao/RelatorioImportacao.h"

#include <cmath>

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/base/texto/Texto.h"
#include "core/consultas/Consultas.h"

namespace korv {

namespace {

// Columns in character cells; kUltimaLinha is the line past which the next pending item goes on a
// new page.
constexpr double kMargem = 7;
constexpr double kMargemDireita = 3;
constexpr double kUltimaLinha = 54;

// A trimmed kind of "2" or "3" is an error; anything else, empty included, prints as a warning.
std::string Tipo(std::string_view inMensagem) {
  const auto t = Trim(inMensagem);
  return t == "2" || t == "3" ? "Erro" : "Aviso";
}

// Every character of `de` found in the text becomes its counterpart in
// `para`, or goes when `para` is shorter.
std::string Traduz(const std::string& texto, std::string_view de, std::string_view para) {
  // An empty text is returned as it is, without calling TraduzCaracteres.
  return texto.empty() ? texto : TraduzCaracteres(texto, de, para, 0, 0);
}

class Pagina {
 public:
  Pagina(Impressora& imp, const CabecalhoImportacaoImpresso& c) : imp_(imp), c_(c) {}

  // Pages after the first stop after the page-number rule; page 1 also gets the legend and the
  // error count.
  void cabecalho(int numero) {
    const double largura = imp_.larguraPagina();
    imp_.fonte("Courier New", 11, true);
    imp_.PosicaoImpressao(2, kMargem);
    imp_.escreve(Maiusculas("Tolvaria"));
    imp_.AjustaDireita(Maiusculas("Secretaria da Zavria"), kMargemDireita);
    regua();
    const std::string titulo = "DECLARAÇÃO DE DÉBITOS E CRÉDITOS TRIBUTÁRIOS FEDERAIS - KORV";
    // Centres the title with a 5-cell correction: on a page 93.24 cells wide with a 60-cell title,
    // round(38.24) = 38, so it starts at column 19.
    imp_.PosicaoImpressao(0.25, std::round(largura - imp_.larguraTexto(titulo) + 5) / 2);
    imp_.imprime(titulo);
    imp_.PosicaoImpressao(0.25, kMargem);
    imp_.negrito(false);
    regua();
    imp_.PosicaoImpressao(0.5, kMargem);
    imp_.imprime("CNPJ: " + ApplyMask(c_.cnpj, kMaskCNPJ));
    imp_.PosicaoImpressao(0.5, kMargem);
    imp_.escreve("Nome Empresarial:");
    imp_.ImprimeTextoQuebrado(52, c_.nomeEmpresarial, 28);
    imp_.PosicaoImpressao(0.25, kMargem);
    imp_.imprime("Mês/Ano:  " + c_.mesAno);
    imp_.PosicaoImpressao(0.25, kMargem);
    imp_.imprime("Situação: " + c_.situacao);
    imp_.PosicaoImpressao(0.25, kMargem);
    regua();
    imp_.negrito(true);
    const std::string relacao = "RELAÇÃO DE PENDÊNCIAS DA IMPORTAÇÃO DA KORV MENSAL - 3.8";
    // Centred, then moved 3 cells left, leaving room for the page number aligned at the right.
    imp_.PosicaoImpressao(1, (largura - imp_.larguraTexto(relacao)) / 2 - 3);
    imp_.escreve(relacao);
    imp_.AjustaDireita("Página " + std::to_string(numero), kMargemDireita);
    regua();
    imp_.PosicaoImpressao(0.5, kMargem);
    if (numero != 1) return;
    imp_.fonte("Courier New", 10, false);
    imp_.escreve("ERRO = ");
    imp_.negrito(true);
    imp_.escreve("IMPEDE ");
    imp_.negrito(false);
    imp_.imprime("a importação da declaração.");
    imp_.PosicaoImpressao(0.5, 45);
    imp_.negrito(true);
    imp_.imprime("ERROS = " + std::to_string(c_.erros));
    imp_.PosicaoImpressao(0.5, kMargem);
    // Back to the bold 11-point header font for the closing rule.
    imp_.fonte("Courier New", 11, true);
    regua();
  }

 private:
  // Rules of this report end 10 cells short of the edge and leave a tenth of a line.
  void regua() {
    imp_.traca(kMargem, imp_.larguraPagina() - 10, 2);
    imp_.PosicaoImpressao(0.1, kMargem);
  }

  Impressora& imp_;
  const CabecalhoImportacaoImpresso& c_;
};

void ImprimePendencia(Impressora& imp, const PendenciaImportacaoImpressa& p) {
  imp.PosicaoImpressao(1, 9);
  imp.fonte("Courier New", 10, true);
  imp.imprime("Registro " + p.sequencia + " - " + p.nomeFicha);
  // A field is printed only when not blank; CR becomes "-" and LF a space, so "A\r\nB" prints as
  // "A- B".
  if (const auto campo = Trim(p.campo); !campo.empty()) imp.ImprimeTextoQuebrado(80, Traduz(campo, "\r\n", "- "), 8);
  // Returns to column 9 of the current line after the wrapped field text.
  imp.posiciona(9, imp.linha());
  imp.escreve(Tipo(p.tipo) + " - ");
  imp.negrito(false);
  // Line breaks in the message become spaces, and the text is trimmed again so a trailing break
  // leaves no trailing space.
  imp.ImprimeTextoQuebrado(76, Trim(Traduz(Trim(p.texto), "\r\n", " ")), 16);
}

}  // namespace

CabecalhoImportacaoImpresso LeCabecalhoImportacao(const Database& db, const IdentidadeImportacao& identidade,
                                                  const std::string& nomeEmpresarial) {
  CabecalhoImportacaoImpresso c;
  c.cnpj = Trim(identidade.cnpj);
  c.nomeEmpresarial = Trim(nomeEmpresarial);
  c.mesAno = FormataMesAno(db, identidade.periodo, false);
  const auto nome = Trim(SituacaoEspecial(db, Trim(identidade.situacao), EscolhaSituacao::Tela));
  // A special situation gets its event date in day/month/year order, read from offsets 6, 4 and 0
  // of `dataEvento`.
  if (nome == "Normal" || nome.empty()) {
    c.situacao = nome;
  } else {
    const auto& d = identidade.dataEvento;
    c.situacao = nome + " - " + Trecho(d, 6, 2) + "/" + Trecho(d, 4, 2) + "/" + Trecho(d, 0, 4);
  }
  // Counts only rows whose kind is exactly '2'; the query always yields one row.
  c.erros = static_cast<int>(db.first("SELECT COUNT(*) AS n FROM ERRO WHERE In_Mensagem = '2'")->integer("n"));
  return c;
}

std::vector<PendenciaImportacaoImpressa> LePendenciasImportacao(const Database& db) {
  std::vector<PendenciaImportacaoImpressa> pendencias;
  // Orders by the field number as an integer, so field 10 follows 9; rowid keeps rows with equal
  // sequence in insertion order.
  db.each(
      "SELECT Co_Sequencia, NO_FICHA, NO_CREDITO, In_Mensagem, No_Mensagem FROM ERRO "
      "ORDER BY CAST(Nu_Ficha AS INTEGER), Co_Sequencia, rowid",
      {}, [&](const Row& r) {
        pendencias.push_back({r.text("Co_Sequencia"), r.text("NO_FICHA"), r.text("NO_CREDITO"), r.text("In_Mensagem"),
                              r.text("No_Mensagem")});
      });
  return pendencias;
}

DesfechoImportacaoImpressa CompoeRelatorioImportacao(Impressora& imp, Mensagens& mensagens,
                                                     const CabecalhoImportacaoImpresso& c,
                                                     const std::vector<PendenciaImportacaoImpressa>& pendencias) {
  imp.rotina("(ImprimePendenciasImportacao)");
  Pagina pagina(imp, c);
  int numero = 1;
  try {
    // The header is printed before the empty check, so an import with no pending items still
    // produces its first page.
    pagina.cabecalho(numero);
    if (pendencias.empty()) {
      mensagens.MostraMensagem("000110", estilo::kInformation, kTituloPrograma, {kTituloPrograma});
      return DesfechoImportacaoImpressa::SemPendencias;
    }
    for (const auto& p : pendencias) {
      if (imp.linha() > kUltimaLinha) {
        imp.novaPagina();
        pagina.cabecalho(++numero);
      }
      ImprimePendencia(imp, p);
    }
    return DesfechoImportacaoImpressa::Impresso;
  } catch (const ErroImpressao& e) {
    imp.TrataErroImpressao(e);
    imp.CancelaImpressao();
    return DesfechoImportacaoImpressa::Falhou;
  }
}

DesfechoImportacaoImpressa ImprimeRelatorioImportacao(Impressora& imp, const Database& db, Mensagens& mensagens,
                                                      const IdentidadeImportacao& identidade,
                                                      const std::string& nomeEmpresarial) {
  return CompoeRelatorioImportacao(imp, mensagens, LeCabecalhoImportacao(db, identidade, nomeEmpresarial),
                                   LePendenciasImportacao(db));
}

bool ConfereImpressoraImportacao(Mensagens& mensagens, const std::vector<std::string>& impressoras) {
  // An empty printer list shows "990401" and stops the print.
  if (!impressoras.empty()) return true;
  mensagens.MostraMensagem("990401", estilo::kCritical, kTituloPrograma, {kTituloPrograma});
  return false;
}

}  // namespace korv
