/*
 * Prints through a Canvas from a current column and line: each text is drawn at that position, and
 * ending a line moves down by the current font's line height and back to column 0. The wrapping
 * routines convert UTF-8 to code points, so widths count characters rather than bytes. They trim
 * blanks, cut at the last blank within the width, and print a bold notice when a single word
 * cannot fit. AjustaDireita, the rules and the wrapping routines catch ErroImpressao and pass it
 * to TrataErroImpressao. CancelaImpressao sets the flag that ImprimeTextoTabulado checks between
 * lines.
 */
#include "printing/motor/Impressora.h"

#include <algorithm>
#include <cmath>

#include "core/base/Utf8.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

namespace {

constexpr const char* kTituloErro = "Atenção!";
constexpr const char* kPalavraExcede = "PALAVRA EXCEDE O TAMANHO DA LINHA DE IMPRESSÃO";
// Thickness passed to traca for the rules drawn by regua.
constexpr double kLarguraLinha = 2;
// Fixed line width in characters that ContaLinhas assumes, whatever width the text is later
// printed at.
constexpr int kColunasContaLinhas = 70;

// C0 controls and DEL are single bytes in UTF-8; C1 controls are U+0080–U+009F.
std::string SemControles(std::string_view texto) {
  std::string limpo;
  limpo.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    // Tab, CR and LF are dropped too, so a "\r\n" left inside a text never reaches the canvas.
    if (c < 0x20 || c == 0x7F) continue;
    // A C1 control is the pair 0xC2 followed by 0x80..0x9F, and both bytes are skipped; for
    // example U+0085 arrives as C2 85. Every other multibyte sequence is copied byte by byte.
    if (c == 0xC2 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) < 0xA0 &&
        static_cast<unsigned char>(texto[i + 1]) >= 0x80) {
      ++i;
      continue;
    }
    limpo.push_back(texto[i]);
  }
  return limpo;
}

// Trims only U' ', not other whitespace; an empty or all-blank text yields an empty string.
std::u32string Apara(std::u32string_view t) {
  const auto b = t.find_first_not_of(U' ');
  if (b == std::u32string_view::npos) return {};
  // The length runs from the first to the last non-blank inclusive: for "  ab " b is 2 and the
  // last is 3, so the length is 2 and the result is "ab".
  return std::u32string(t.substr(b, t.find_last_not_of(U' ') - b + 1));
}

// Keeps the trailing blanks, which UltimoBrancoAte ignores anyway.
std::u32string AparaEsquerda(std::u32string_view t) {
  const auto b = t.find_first_not_of(U' ');
  return b == std::u32string_view::npos ? std::u32string() : std::u32string(t.substr(b));
}

// The last blank at or before the 1-based position `largura`, in the text
// without its trailing blanks.
std::size_t UltimoBrancoAte(std::u32string_view t, int largura) {
  // Trailing blanks are cut first so that they never count as a break: "abcdef  " with largura 8
  // gives npos, not 7.
  const auto fim = t.find_last_not_of(U' ');
  if (fim == std::u32string_view::npos) return std::u32string_view::npos;
  // Searches back from index largura-1; "abc def ghi" with largura 5 gives 3. A largura of 0 or
  // less searches index 0 only.
  return t.substr(0, fim + 1).rfind(U' ', static_cast<std::size_t>(std::max(largura, 1) - 1));
}

// A line cut inside the text: what is printed and where the rest starts.
struct Corte {
  // End, exclusive, of what is printed on the line.
  std::size_t fim;
  // Index where the rest begins, past the blank or the dropped marker.
  std::size_t continua;
};

// The cut at the blank `branco`, or before a marker of two characters found
// in the part up to that blank, whichever marker comes first.
Corte CorteNoBranco(std::u32string_view t, std::size_t branco, std::initializer_list<std::u32string_view> marcas) {
  // The part includes the blank, so a marker must lie wholly before the cut to count.
  const auto parte = t.substr(0, branco + 1);
  auto primeira = std::u32string_view::npos;
  // npos is the largest value, so min keeps the earliest marker found.
  for (const auto marca : marcas) primeira = std::min(primeira, parte.find(marca));
  // The two marker characters are dropped: "ab##cd ef" with branco 6 gives {2, 4}, which prints
  // "ab" and continues at "cd ef".
  if (primeira != std::u32string_view::npos) return {primeira, primeira + 2};
  return {branco, branco + 1};
}

}  // namespace

// mensagens_ stays null here, so TrataErroImpressao always goes through ui_.
Impressora::Impressora(Canvas& canvas, UserInterface& ui) : canvas_(canvas), ui_(ui) {}

Impressora::Impressora(Canvas& canvas, Mensagens& mensagens)
    : canvas_(canvas), ui_(mensagens.ui()), mensagens_(&mensagens) {}

void Impressora::posiciona(double coluna, double linha) {
  coluna_ = coluna;
  linha_ = linha;
}

double Impressora::larguraPagina() const { return canvas_.pageWidth(); }

void Impressora::fonte(const std::string& nome, double tamanho, bool negrito) {
  canvas_.setFont(Font{nome, tamanho, negrito});
}

// Starts from the canvas's current font so that name and bold are kept; negrito below works the
// same way.
void Impressora::tamanho(double pontos) {
  Font f = canvas_.font();
  f.size = pontos;
  canvas_.setFont(f);
}

void Impressora::negrito(bool ligado) {
  Font f = canvas_.font();
  f.bold = ligado;
  canvas_.setFont(f);
}

// Measures the text after SemControles, as escreve does, so this width equals the advance escreve
// makes.
double Impressora::larguraTexto(std::string_view texto) const {
  return canvas_.metrics().textWidth(canvas_.font(), SemControles(texto));
}

void Impressora::imprime(std::string_view texto) {
  escreve(texto);
  terminaLinha();
}

void Impressora::escreve(std::string_view texto) {
  const auto limpo = SemControles(texto);
  // An empty text after cleaning draws nothing and leaves the column where it was.
  if (limpo.empty()) return;
  canvas_.drawText(coluna_, linha_, limpo);
  coluna_ += canvas_.metrics().textWidth(canvas_.font(), limpo);
}

void Impressora::terminaLinha() {
  // With MonospaceMetrics a 10-point font moves down 10 × 1.1328 / 12 ≈ 0.944 lines.
  linha_ += canvas_.metrics().lineHeight(canvas_.font());
  coluna_ = 0;
}

void Impressora::traca(double deColuna, double ateColuna, double largura) {
  canvas_.drawRule(linha_, deColuna, ateColuna, largura);
}

void Impressora::novaPagina() {
  canvas_.newPage();
  // paginas_ starts at 1, so the first page counts without a newPage.
  ++paginas_;
  posiciona(0, 0);
}

void Impressora::termina() { canvas_.finish(); }

// Rounds dy to four decimals, so 1/3 adds 0.3333, and sets the column absolutely. It has no try
// block; it only moves the position.
void Impressora::PosicaoImpressao(double dy, double coluna) {
  rotina_ = "(PosicaoImpressao)";
  // Reports pass fractions of a line at four decimal places.
  linha_ += std::round(dy * 10000) / 10000;
  coluna_ = coluna;
}

void Impressora::AvancaLinha(double dy, double coluna) {
  // A dy of zero means one line at the current font's height; any other value is added as it is.
  if (dy != 0)
    linha_ += dy;
  else
    terminaLinha();
  coluna_ = coluna;
}

void Impressora::AjustaDireita(std::string_view texto, double margem) {
  rotina_ = "(AjustaDireita)";
  try {
    // The text ends margem cells before the page's right edge: with page width 100, text width 20
    // and margem 5 it starts at 75; imprime then ends the line.
    coluna_ = larguraPagina() - larguraTexto(texto) - margem;
    imprime(texto);
  } catch (const ErroImpressao& e) {
    TrataErroImpressao(e);
  }
}

void Impressora::ImprimeLinha(double linha, double coluna) { regua(linha, coluna, larguraPagina() - 12); }

void Impressora::ImprimeLinhaRecibo(double linha, double margemEsquerda) {
  regua(linha, margemEsquerda, larguraPagina() - 9);
}

void Impressora::regua(double linha, double deColuna, double ateColuna) {
  rotina_ = "(ImprimeLinha)";
  try {
    posiciona(deColuna, linha);
    traca(deColuna, ateColuna, kLarguraLinha);
    // The tenth of a line keeps the next text off the rule; both public rule routines share the
    // "(ImprimeLinha)" label.
    linha_ += 0.1;
  } catch (const ErroImpressao& e) {
    TrataErroImpressao(e);
  }
}

// Example with largura 10 and "uma frase longa demais": it prints "uma frase" (blank at 9), then
// "longa" (blank at 5), then "demais", which fits, and returns 3.
int Impressora::ImprimeTextoQuebrado(int largura, std::string_view texto, double coluna, std::optional<Money> valor) {
  int linhas = 0;
  try {
    auto resto = ParaCaracteres(texto);
    for (;;) {
      const auto aparado = Apara(resto);
      if (aparado.size() <= static_cast<std::size_t>(std::max(largura, 0))) {
        coluna_ = coluna;
        // With a value, the amount is right-aligned 5 cells from the edge on the last text line,
        // and AjustaDireita ends that line.
        if (valor) {
          escreve(ParaUtf8(aparado));
          AjustaDireita(valor->format(), 5);
        } else {
          imprime(ParaUtf8(aparado));
        }
        break;
      }
      resto = AparaEsquerda(resto);
      const auto branco = UltimoBrancoAte(resto, largura);
      if (branco == std::u32string::npos) {
        // The words before the long one are already printed; the notice replaces everything from
        // that word on.
        ImprimePalavraExcede(coluna);
        break;
      }
      ++linhas;
      // A "##" in the part up to the blank forces an earlier cut and is dropped.
      const auto corte = CorteNoBranco(resto, branco, {U"##"});
      coluna_ = coluna;
      imprime(ParaUtf8(std::u32string_view(resto).substr(0, corte.fim)));
      resto.erase(0, corte.continua);
    }
  } catch (const ErroImpressao& e) {
    TrataErroImpressao(e);
  }
  // Lines cut plus the last one; after a caught error it is the count reached so far.
  return linhas + 1;
}

int Impressora::ImprimeTextoComQuebras(int largura, std::string_view texto, double coluna) {
  int linhas = 0;
  try {
    auto resto = ParaCaracteres(texto);
    for (;;) {
      auto aparado = Apara(resto);
      if (aparado.size() <= static_cast<std::size_t>(std::max(largura, 0))) {
        // Even a fitting remainder stops at its first "\r\n": "ab\r\ncd" prints "ab", then "cd",
        // and returns 2.
        const auto quebra = aparado.find(U"\r\n");
        coluna_ = coluna;
        imprime(ParaUtf8(std::u32string_view(aparado).substr(0, quebra)));
        if (quebra == std::u32string::npos) break;
        ++linhas;
        resto = aparado.substr(quebra + 2);
        continue;
      }
      resto = AparaEsquerda(resto);
      const auto branco = UltimoBrancoAte(resto, largura);
      Corte corte{};
      if (branco != std::u32string::npos) {
        // Whichever comes first, "##" or "\r\n", cuts before the blank does.
        corte = CorteNoBranco(resto, branco, {U"##", U"\r\n"});
      } else if (const auto quebra = resto.find(U"\r\n"); quebra <= static_cast<std::size_t>(largura)) {
        // A first line without blanks that ends at a line break still fits.
        corte = {quebra, quebra + 2};
      } else {
        // No blank within the width and no early line break: the notice takes the place of the
        // rest.
        ImprimePalavraExcede(coluna);
        break;
      }
      ++linhas;
      coluna_ = coluna;
      imprime(ParaUtf8(std::u32string_view(resto).substr(0, corte.fim)));
      resto.erase(0, corte.continua);
    }
  } catch (const ErroImpressao& e) {
    TrataErroImpressao(e);
  }
  return linhas + 1;
}

// An estimate for page breaks: it counts at a fixed 70 characters and ignores "##" and "\r\n". An
// empty or all-blank text gives 0.
int Impressora::ContaLinhas(std::string_view texto) {
  const auto t = Apara(ParaCaracteres(texto));
  int linhas = 0;
  for (std::size_t i = 0; i < t.size();) {
    ++linhas;
    // A remainder of 70 characters or fewer is the last line; 150 characters without blanks count
    // 70, 70 and 10, so 3 lines.
    if (t.size() - i <= kColunasContaLinhas) break;
    const auto branco = std::u32string_view(t).substr(i, kColunasContaLinhas).rfind(U' ');
    // A word longer than the line takes the whole line.
    i += branco == std::u32string_view::npos ? kColunasContaLinhas : branco + 1;
  }
  return linhas;
}

void Impressora::ImprimeTextoTabulado(std::string_view texto, double coluna, int largura) {
  // Yields once before anything prints, so that a pending cancel can reach CancelaImpressao.
  if (cede_) cede_();
  try {
    auto resto = ParaCaracteres(texto);
    // The flag is checked before each line, so a cancel leaves the rest of the text unprinted.
    while (!cancelada_) {
      const auto aparado = Apara(resto);
      if (aparado.size() <= static_cast<std::size_t>(std::max(largura, 0))) {
        coluna_ = coluna;
        imprime(ParaUtf8(aparado));
        break;
      }
      resto = AparaEsquerda(resto);
      const auto branco = UltimoBrancoAte(resto, largura);
      if (branco == std::u32string::npos) {
        ImprimePalavraExcede(coluna);
        break;
      }
      coluna_ = coluna;
      // Cuts only at blanks; markers and line breaks are printed as text, with control characters
      // dropped by SemControles.
      imprime(ParaUtf8(std::u32string_view(resto).substr(0, branco)));
      resto.erase(0, branco + 1);
    }
  } catch (const ErroImpressao& e) {
    TrataErroImpressao(e);
  }
}

void Impressora::ImprimePalavraExcede(double coluna) {
  // The previous bold setting is restored afterwards, so the caller's font is unchanged.
  const bool eraNegrito = canvas_.font().bold;
  negrito(true);
  coluna_ = coluna;
  imprime(kPalavraExcede);
  negrito(eraNegrito);
}

void Impressora::TrataErroImpressao(const ErroImpressao& erro) {
  // The coded message needs both the printer's own error number and a message service; any other
  // case shows what() through ui_.
  if (erro.numero() == kErroImpressora && mensagens_)
    mensagens_->MostraMensagem("990482", estilo::kCritical, kTituloErro);
  else
    ui_.showMessage(erro.what(), estilo::kCritical, kTituloErro);
}

void Impressora::CancelaImpressao() {
  // The flag is set before the abort, so it holds even if abort throws, and it stays set until
  // limpaCancelamento.
  cancelada_ = true;
  try {
    canvas_.abort();
  } catch (const ErroImpressao&) {
    // The job is being thrown away: a failure to abandon it changes nothing.
  }
}

}  // namespace korv
