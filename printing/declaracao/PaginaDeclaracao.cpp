/*
 * Wraps the printer for one declaration. Each step runs through protege, which shows the printer
 * error kErroImpressora and goes on, and rethrows every other ErroImpressao. texto, direita,
 * centrado and quebrado advance linha_, escreve does not, and cabecalho sets it to the header's
 * fixed height. The credit sections compare linha_ with their limits to decide on quebraNoDebito.
 */
#include "printing/declaracao/PaginaDeclaracao.h"

#include <algorithm>
#include <cmath>

#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"

namespace korv {

namespace {

constexpr const char* kFonte = "Courier New";

// Month and year from FormataMesAno, with blanks turned into slashes.
std::string MesAnoCabecalho(const Database& db, std::string_view mofg) {
  auto texto = FormataMesAno(db, mofg, false);
  std::replace(texto.begin(), texto.end(), ' ', '/');
  return texto;
}

}  // namespace

PaginaDeclaracao::PaginaDeclaracao(Impressora& impressora, const Database& db, const Row& declaracao, bool novaFolha)
    : imp_(impressora),
      db_(db),
      declaracao_(declaracao),
      novaFolha_(novaFolha),
      identificacao_(MesAnoCabecalho(db, declaracao.trimmed("In_mofg")) +
                     "     CNPJ: " + ApplyMask(declaracao.trimmed("Nu_CNPJ"), kMaskCNPJ)) {}

std::string PaginaDeclaracao::cnpj() const { return declaracao_.trimmed("Nu_CNPJ"); }

// Builds the year from the digits among the first four characters of In_mofg and skips any other
// character; an empty field gives 0.
int PaginaDeclaracao::ano() const {
  const auto mofg = declaracao_.trimmed("In_mofg");
  int ano = 0;
  for (const char c : mofg.substr(0, 4))
    if (c >= '0' && c <= '9') ano = ano * 10 + (c - '0');
  return ano;
}

void PaginaDeclaracao::testaCancelamento() const {
  if (imp_.cancelada()) throw ImpressaoCancelada{};
}

template <class Passo>
void PaginaDeclaracao::protege(Passo&& passo) {
  try {
    passo();
  } catch (const ErroImpressao& e) {
    if (e.numero() != kErroImpressora) throw;
    imp_.TrataErroImpressao(e);
  }
}

void PaginaDeclaracao::fonte(double pontos, bool negrito) {
  protege([&] { imp_.fonte(kFonte, pontos, negrito); });
}

void PaginaDeclaracao::texto(double coluna, std::string_view texto) {
  protege([&] {
    imp_.PosicaoImpressao(0, coluna);
    imp_.imprime(texto);
  });
  // The line is counted even when the step failed with the printer error.
  ++linha_;
}

double PaginaDeclaracao::escreve(double coluna, std::string_view texto) {
  protege([&] {
    imp_.PosicaoImpressao(0, coluna);
    imp_.escreve(texto);
  });
  // Remembered so that quebrado adds no gap after a label that already ends in a blank.
  espacoAoFim_ = texto.ends_with(' ');
  return imp_.coluna();
}

void PaginaDeclaracao::direita(std::string_view texto) {
  protege([&] { imp_.AjustaDireita(texto, kMargemValor); });
  ++linha_;
}

void PaginaDeclaracao::rotuloValor(double coluna, std::string_view rotulo, Money valor) {
  escreve(coluna, rotulo);
  this->valor(valor);
}

void PaginaDeclaracao::centrado(std::string_view texto) {
  protege([&] {
    imp_.PosicaoImpressao(0, (imp_.larguraPagina() - imp_.larguraTexto(texto)) / 2);
    imp_.imprime(texto);
  });
  ++linha_;
}

void PaginaDeclaracao::regra() {
  protege([&] { imp_.ImprimeLinha(imp_.linha(), 0); });
}

void PaginaDeclaracao::vazia(int linhas) {
  for (int i = 0; i < linhas; ++i) texto(0, "");
}

void PaginaDeclaracao::avanca(double linhas) {
  protege([&] { imp_.AvancaLinha(linhas, 0); });
}

void PaginaDeclaracao::quebrado(int largura, std::string_view texto, double coluna, std::optional<Money> valor) {
  // Never over a label already on the line, nor past the amounts' margin.
  const double aposRotulo = imp_.coluna() > 0 ? std::ceil(imp_.coluna()) + (espacoAoFim_ ? 0 : 1) : 0;
  // For example, when "GRUPO DO TRIBUTO: " ends at column 20.3, its trailing blank gives 21, and a
  // requested column of 24 wins.
  const double inicio = std::max(coluna, aposRotulo);
  // Converts the room left before the amounts' margin into characters at the current font size.
  // With a page width of 80, a start of 24 and size 10, this is (80-5-24)*10/10 = 51, so a width
  // of 65 is cut to 51.
  const int cabe = static_cast<int>((imp_.larguraPagina() - kMargemValor - inicio) * 10 / imp_.canvas().font().size);
  // If the printing step fails, one line is still counted.
  int linhas = 1;
  protege([&] { linhas = imp_.ImprimeTextoQuebrado(std::min(largura, cabe), texto, inicio, valor); });
  linha_ += linhas;
}

void PaginaDeclaracao::novaPagina() {
  // No sheet is ejected before the first page of the document's first declaration.
  if (pagina_ > 0 || novaFolha_) protege([&] { imp_.novaPagina(); });
  ++pagina_;
  cabecalho();
}

void PaginaDeclaracao::cabecalho() {
  fonte(12, false);
  vazia(2);
  escreve(kMargemEsquerda, "TOLVARIA");
  direita("DECLARAÇÃO DE DÉBITOS E CRÉDITOS");
  escreve(kMargemEsquerda, "SECRETARIA DA ZAVRIA");
  direita("TRIBUTÁRIOS FEDERAIS");
  regra();
  centrado("K O R V  MENSAL - 3.8");
  regra();
  // Fixed counts rather than the lines printed: 5 after the short header and 8 after the full one.
  linha_ = 5;
  if (pagina_ == 1) return;
  fonte(10, false);
  escreve(kMargemEsquerda,
          MesAnoCabecalho(db_, declaracao_.trimmed("In_mofg")) + "     CNPJ: " + ApplyMask(cnpj(), kMaskCNPJ));
  direita("Página " + std::to_string(pagina_));
  regra();
  linha_ = 8;
}

void PaginaDeclaracao::debitoCorrente(std::string codigoMascarado, std::string periodo) {
  codigoDebito_ = std::move(codigoMascarado);
  periodoDebito_ = std::move(periodo);
}

void PaginaDeclaracao::quebraNoDebito() {
  // The font is saved and restored, so the interrupted section goes on in its own size and weight.
  const auto fonteAtual = imp_.canvas().font();
  novaPagina();
  fonte(10, true);
  texto(kMargemEsquerda, "CÓDIGO DA RECEITA: " + codigoDebito_);
  texto(kMargemEsquerda, "PERÍODO DE APURAÇÃO: " + periodoDebito_);
  regra();
  fonte(fonteAtual.size, fonteAtual.bold);
}

}  // namespace korv
