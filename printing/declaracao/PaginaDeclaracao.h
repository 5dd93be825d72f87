#pragma once
// The page state of one declaration's printout and the printing steps every
// part of it uses: fonts, text at a column, right-aligned amounts, rules,
// the page header and the line counter the page-fit tests read. A printer
// error (482) inside a step is shown and the print goes on with the next.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Money.h"
#include "core/db/Database.h"
#include "printing/motor/Impressora.h"

namespace korv {

// Thrown when the cancel flag is found set; ends the composition.
struct ImpressaoCancelada {};

inline constexpr double kMargemEsquerda = 7;
inline constexpr double kColunaSubitem = 12;
inline constexpr double kMargemValor = 5;

class PaginaDeclaracao {
 public:
  // `novaFolha`: the declaration's first page is a new sheet (not the
  // document's first).
  PaginaDeclaracao(Impressora& impressora, const Database& db, const Row& declaracao, bool novaFolha);

  Impressora& impressora() { return imp_; }
  const Database& db() const { return db_; }
  const Row& declaracao() const { return declaracao_; }
  std::string cnpj() const;  // the declarant's 14 digits
  int ano() const;           // of In_mofg

  int linha() const { return linha_; }
  void contaLinhas(int n) { linha_ += n; }
  // Throws ImpressaoCancelada when the cancel flag is set.
  void testaCancelamento() const;

  void fonte(double pontos, bool negrito);
  // Text at a column, the line ended.
  void texto(double coluna, std::string_view texto);
  // Text at a column, staying on the line; returns the column after it.
  double escreve(double coluna, std::string_view texto);
  // Right-aligned, ending kMargemValor cells before the edge; ends the line.
  void direita(std::string_view texto);
  void valor(Money valor) { direita(valor.format()); }
  // A label at `coluna` and an amount on the same line.
  void rotuloValor(double coluna, std::string_view rotulo, Money valor);
  void centrado(std::string_view texto);
  void regra();
  void vazia(int linhas = 1);
  void avanca(double linhas);
  // Word-wrapped at `largura` characters from `coluna` (after what is
  // already on the line); counts its lines.
  void quebrado(int largura, std::string_view texto, double coluna, std::optional<Money> valor = std::nullopt);

  // A new page with the page header (the first of the declaration without
  // the month, CNPJ and page number).
  void novaPagina();
  // After a page-fit test failed inside a debit: a new page with the header,
  // the debit's code and period, and a rule.
  void quebraNoDebito();
  void debitoCorrente(std::string codigoMascarado, std::string periodo);

 private:
  template <class Passo>
  void protege(Passo&& passo);
  void cabecalho();

  Impressora& imp_;
  const Database& db_;
  const Row& declaracao_;
  int pagina_ = 0;
  int linha_ = 0;
  bool novaFolha_;
  bool espacoAoFim_ = false;   // the text left on the line ends with a blank
  std::string identificacao_;  // month, year and CNPJ of the later pages' header
  std::string codigoDebito_;
  std::string periodoDebito_;
};

}  // namespace korv
