#include "printing/pendencias/RelatorioPendencias.h"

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

constexpr double kMargem = 7;
constexpr double kColunaLocal = 9;
constexpr double kColunaMensagem = 17;
constexpr double kColunaCredito = 8;
// Last line the body may reach before a page break.
constexpr double kUltimaLinha = 54;
// First body line on pages after the first.
constexpr double kInicioCorpo = 19;
// Wrap widths in characters for the message text and the credit text.
constexpr int kLarguraMensagem = 70;
constexpr int kLarguraCredito = 80;
constexpr std::string_view kMascaraEstabelecimento = "@@@@-@@";

// Fichas whose rows also print their credit text.
constexpr std::array<std::string_view, 11> kFichasCredito{"11", "12", "14", "15", "16", "21",
                                                          "22", "24", "25", "31", "32"};

std::string Receita(std::string_view receita) {
  const auto r = Trim(receita);
  // A six-character code splits 4-2, so "123456" becomes "1234-56"; other lengths stay as trimmed.
  return Comprimento(r) == 6 ? Trecho(r, 0, 4) + "-" + Trecho(r, 4, 2) : r;
}

std::string Identificacao(const PendenciaGravada& p) {
  // For group "13" only the CEI counts; a blank CEI gives nothing, without looking at the other
  // fields.
  if (Trim(p.grupo) == "13") {
    const auto cei = Trim(p.cei);
    return cei.empty() ? std::string{} : "CEI: " + ApplyMask(cei, kMaskCEI);
  }
  if (const auto estabelecimento = Trim(p.cnpjEstabelecimento); Comprimento(estabelecimento) == 6)
    return "Estabelecimento: " + ApplyMask(estabelecimento, kMascaraEstabelecimento);
  const auto incorporacao = Trim(p.cnpjIncorporacao);
  // By length: none gives nothing, 6 uses the establishment mask, 14 the CNPJ mask, and any other
  // length is shown as it is.
  switch (Comprimento(incorporacao)) {
    case 0:
      return {};
    case 6:
      return "Incorporadora: " + ApplyMask(incorporacao, kMascaraEstabelecimento);
    case 14:
      return "Incorporadora: " + ApplyMask(incorporacao, kMaskCNPJ);
    default:
      return "Incorporadora: " + incorporacao;
  }
}

// Trims each part, skips empty ones and joins the rest with two blanks: {"A ", "", " B"} gives "A
// B".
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

std::string Ficha(const PendenciaGravada& p) {
  const auto nome = Trim(p.nomeFicha);
  // An empty name stays empty, so LocalizacaoPendencia drops it.
  return nome.empty() ? nome : nome + "- ";
}

std::string Tipo(std::string_view inMensagem) {
  const auto t = Trim(inMensagem);
  // "2" and "3" are errors; anything else, blank included, is a warning.
  return t == "2" || t == "3" ? "Erro" : "Aviso";
}

bool FichaDeCredito(const PendenciaGravada& p) {
  // The ficha is compared as stored, untrimmed.
  return std::find(kFichasCredito.begin(), kFichasCredito.end(), p.ficha) != kFichasCredito.end();
}

// Each step of the header is a point where a cancel is seen.
class Pagina {
 public:
  // Holds references, so the Impressora and the header must outlive the Pagina.
  Pagina(Impressora& imp, const CabecalhoPendenciasImpresso& c) : imp_(imp), c_(c) {}

  // False when the print was cancelled on the way.
  bool cabecalho(int numero) {
    const double largura = imp_.larguraPagina();
    // A rule from the margin to 14 cells short of the page width, at the current line.
    const auto regua = [&](double espessura) { imp_.traca(kMargem, largura - 14, espessura); };
    const auto passo = [&] { return !imp_.cancelada(); };

    imp_.fonte("Courier New", 11, true);
    imp_.posiciona(kMargem, 2);
    imp_.escreve(Maiusculas("Tolvaria"));
    // AjustaDireita ends the line after the right-hand text.
    imp_.AjustaDireita(Maiusculas("Secretaria da Zavria"), kMargem);
    if (!passo()) return false;
    regua(3);
    imp_.PosicaoImpressao(0.25, kMargem);
    if (!passo()) return false;
    const std::string titulo = "DECLARAÇÃO DE DÉBITOS E CRÉDITOS TRIBUTÁRIOS FEDERAIS - KORV";
    imp_.posiciona((largura - imp_.larguraTexto(titulo)) / 2, imp_.linha());
    imp_.imprime(titulo);
    regua(2);
    imp_.negrito(false);
    if (!passo()) return false;
    imp_.PosicaoImpressao(0.5, kMargem);
    imp_.imprime("CNPJ: " + ApplyMask(c_.cnpj, kMaskCNPJ));
    if (!passo()) return false;
    imp_.PosicaoImpressao(0.5, kMargem);
    imp_.escreve("Nome Empresarial:");
    // The label does not end the line, so the name starts on the label's line at column 28; a long
    // name wraps at 52 and pushes the rest of the header down.
    imp_.ImprimeTextoQuebrado(52, c_.nomeEmpresarial, 28);
    if (!passo()) return false;
    // Resets the column after the wrapped name's last line.
    imp_.posiciona(kMargem, imp_.linha());
    imp_.imprime("Mês/Ano:  " + c_.mesAno);
    if (!passo()) return false;
    imp_.posiciona(kMargem, imp_.linha());
    imp_.imprime("Situação: " + c_.situacao);
    if (!passo()) return false;
    imp_.posiciona(kMargem, imp_.linha());
    imp_.imprime("Tipo: " + c_.tipo);
    if (!passo()) return false;
    imp_.negrito(true);
    regua(2);
    imp_.PosicaoImpressao(1, kMargem);
    const std::string relacao = "RELAÇÃO DE PENDÊNCIAS DA KORV MENSAL - 3.8";
    // Centred 3 cells left of true centre; the page number then goes right-aligned on the same
    // line.
    imp_.posiciona((largura - imp_.larguraTexto(relacao)) / 2 - 3, imp_.linha());
    imp_.escreve(relacao);
    imp_.AjustaDireita("Página " + std::to_string(numero), kMargem);
    if (!passo()) return false;
    regua(2);
    imp_.PosicaoImpressao(0.25, kMargem);
    // legenda switches to a 10-point regular font, so bold is set again for the counts.
    legenda();
    if (!passo()) return false;
    imp_.negrito(true);
    imp_.posiciona(kMargem, imp_.linha());
    imp_.imprime(std::string(25, ' ') + "ERROS = " + std::to_string(c_.contagem.erros) + std::string(15, ' ') +
                 "AVISOS = " + std::to_string(c_.contagem.avisos));
    if (!passo()) return false;
    regua(2);
    imp_.PosicaoImpressao(0.25, kMargem);
    // The final check covers the last rule and the move below it.
    return passo();
  }

 private:
  // Prints three parts on one line with the middle one bold, ends the line and leaves bold off.
  void destaque(const char* rotulo, const char* negrito, const char* resto) {
    imp_.posiciona(kMargem, imp_.linha());
    imp_.negrito(false);
    imp_.escreve(rotulo);
    imp_.negrito(true);
    imp_.escreve(negrito);
    imp_.negrito(false);
    imp_.imprime(resto);
  }

  void legenda() {
    imp_.fonte("Courier New", 10, false);
    destaque("ERRO = ", "IMPEDE ", "a gravação da declaração.");
    destaque("AVISO = ", "NÃO IMPEDE ", "a gravação da declaração. Além disso, Não contempla todas as ");
    // The continuation lines carry their own indent as leading blanks.
    for (const auto* linha : {"        possibilidades de verificação e pode, inclusive, não se aplicar à situação ",
                              "        da pessoa jurídica declarante."}) {
      imp_.posiciona(kMargem, imp_.linha());
      imp_.imprime(linha);
    }
  }

  Impressora& imp_;
  const CabecalhoPendenciasImpresso& c_;
};

// Location lines go at column 9; the type label goes on the next line without ending it, so the
// message wraps from column 17 on that same line.
void ImprimePendencia(Impressora& imp, const PendenciaGravada& p) {
  imp.fonte("Courier New", 10, false);
  for (const auto& linha : LocalizacaoPendencia(p)) {
    imp.posiciona(kColunaLocal, imp.linha());
    imp.imprime(linha);
  }
  imp.posiciona(kColunaLocal, imp.linha());
  imp.escreve(Tipo(p.tipo) + " - ");
  imp.ImprimeTextoComQuebras(kLarguraMensagem, p.texto, kColunaMensagem);
  // The credit text prints only for a listed ficha and a non-blank credit.
  if (FichaDeCredito(p) && !Trim(p.credito).empty())
    imp.ImprimeTextoComQuebras(kLarguraCredito, p.credito, kColunaCredito);
  imp.posiciona(0, imp.linha());
  // An empty imprime draws nothing but ends the line, leaving one blank line between pendencies.
  imp.imprime("");
}

}  // namespace

std::vector<std::string> LocalizacaoPendencia(const PendenciaGravada& p) {
  const auto grupoReceita = Junta({p.grupoCurto, Receita(p.receita)});
  std::vector<std::string> linhas;
  // The format code is compared untrimmed and picks the lines; any unlisted format gives folder
  // and ficha.
  if (p.formato == "69") {
    linhas = {Trim(p.nomeFicha)};
  } else if (p.formato == "03") {
    linhas = {Trim(p.pasta), grupoReceita};
  } else if (p.formato == "04") {
    linhas = {Trim(p.pasta), Ficha(p), grupoReceita, Trim(p.periodo)};
  } else if (p.formato == "09") {
    linhas = {Trim(p.pasta), Ficha(p), grupoReceita, Junta({Identificacao(p), p.periodo})};
  } else {
    linhas = {Trim(p.pasta), Ficha(p)};
  }
  // Drops blank entries, such as an empty folder or an empty ficha name.
  std::erase(linhas, std::string{});
  return linhas;
}

CabecalhoPendenciasImpresso LeCabecalhoPendencias(const Database& db, std::int64_t idDeclaracao) {
  CabecalhoPendenciasImpresso c;
  // The counts come before the lookup, so a missing declaration still shows them.
  c.contagem = ContaPendencias(db);
  const auto d = db.first(
      "SELECT Nu_CNPJ, No_Nome_Empresarial, In_mofg, In_Situacao_Especial, Da_Evento, In_Retificadora "
      "FROM DECLARACAO WHERE Id_Declaracao = ?",
      {idDeclaracao});
  if (!d) return c;
  c.cnpj = d->trimmed("Nu_CNPJ");
  c.nomeEmpresarial = d->trimmed("No_Nome_Empresarial");
  c.mesAno = FormataMesAno(db, d->trimmed("In_mofg"), true);
  const auto situacao = d->trimmed("In_Situacao_Especial");
  // Blank or "0" is a normal situation; otherwise the description is followed by the event date,
  // turned day-first and masked.
  if (situacao.empty() || situacao == "0") {
    c.situacao = "Normal";
  } else {
    c.situacao = Trim(SituacaoEspecial(db, situacao, EscolhaSituacao::Tela)) + "   - Data do Evento: " +
                 ApplyMask(InverteData(d->trimmed("Da_Evento"), DateFlip::ToDayFirst), kMaskDate8);
  }
  c.tipo = TipoDeclaracao(d->flag("In_Retificadora"), EscolhaTipo::Palavra);
  return c;
}

DesfechoPendencias CompoeRelatorioPendencias(Impressora& imp, Mensagens& mensagens,
                                             const CabecalhoPendenciasImpresso& c,
                                             const std::vector<PendenciaGravada>& pendencias) {
  // Label kept for error reports while the report is laid out.
  imp.rotina("(ImprimePendencias)");
  Pagina pagina(imp, c);
  int numero = 1;
  try {
    // The header prints before the emptiness check, so an empty list still gets a header page.
    if (!pagina.cabecalho(numero)) return DesfechoPendencias::Cancelado;
    if (pendencias.empty()) {
      mensagens.MostraTexto(kSemPendencia, estilo::kOk);
      return DesfechoPendencias::SemPendencias;
    }
    for (const auto& p : pendencias) {
      if (imp.cancelada()) return DesfechoPendencias::Cancelado;
      if (imp.linha() + Impressora::ContaLinhas(p.texto) > kUltimaLinha) {
        imp.novaPagina();
        // Page numbers go on from 2.
        if (!pagina.cabecalho(++numero)) return DesfechoPendencias::Cancelado;
        // A long company name may push the header past the body's first line.
        imp.posiciona(0, std::max(kInicioCorpo, imp.linha()));
      }
      ImprimePendencia(imp, p);
    }
    // A cancel during the last pendency still reports Cancelado.
    return imp.cancelada() ? DesfechoPendencias::Cancelado : DesfechoPendencias::Impresso;
  } catch (const ErroImpressao& e) {
    imp.TrataErroImpressao(e);
    imp.CancelaImpressao();
    // The error has been shown and the job abandoned here, so the caller must not end the
    // document.
    return DesfechoPendencias::Falhou;
  }
}

DesfechoPendencias ImprimeRelatorioPendencias(Impressora& imp, const Database& db, Mensagens& mensagens,
                                              std::int64_t idDeclaracao) {
  // Reads the header and the pendency list, then lays out the report.
  return CompoeRelatorioPendencias(imp, mensagens, LeCabecalhoPendencias(db, idDeclaracao), LePendencias(db));
}

bool ConfereImpressoraPendencias(Mensagens& mensagens, const std::vector<std::string>& impressoras) {
  // An empty list of installed printers shows the message and refuses.
  if (!impressoras.empty()) return true;
  mensagens.MostraTexto(kSemImpressora, estilo::kOk);
  return false;
}

}  // namespace korv
