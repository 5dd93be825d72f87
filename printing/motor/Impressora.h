#pragma once
// The printer as reports drive it: a current position in cells and lines, a
// font, and the print engine's routines over a canvas; the cancel flag; the
// name of the routine in progress, kept for error reports.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Money.h"
#include "core/mensagens/UserInterface.h"
#include "printing/motor/Canvas.h"

namespace korv {

class Mensagens;

class Impressora {
 public:
  // With the message service, the printer's own error shows its message by
  // code; without it, every error shows its description.
  Impressora(Canvas& canvas, UserInterface& ui);
  Impressora(Canvas& canvas, Mensagens& mensagens);

  Canvas& canvas() { return canvas_; }
  UserInterface& ui() { return ui_; }

  // Position and font (the printer's CurrentX, CurrentY and font).
  double coluna() const { return coluna_; }
  double linha() const { return linha_; }
  void posiciona(double coluna, double linha);
  double larguraPagina() const;
  void fonte(const std::string& nome, double tamanho, bool negrito);
  void tamanho(double pontos);
  void negrito(bool ligado);
  double larguraTexto(std::string_view texto) const;

  // Prints at the current position and ends the line: one line height of the
  // font down, column 0. `escreve` prints and stays on the line, after the text.
  // Control characters are never drawn. Both throw ErroImpressao.
  void imprime(std::string_view texto);
  void escreve(std::string_view texto);
  void terminaLinha();
  // A rule at the current line, `largura` thick, between two columns.
  void traca(double deColuna, double ateColuna, double largura);
  void novaPagina();  // position (0, 0)
  int paginas() const { return paginas_; }
  void termina();

  // The routines below that print catch an ErroImpressao, show it through
  // TrataErroImpressao and end, so that the report goes on with its next step.
  void PosicaoImpressao(double dy, double coluna);
  void AvancaLinha(double dy, double coluna);
  void AjustaDireita(std::string_view texto, double margem);
  void ImprimeLinha(double linha, double coluna);
  void ImprimeLinhaRecibo(double linha, double margemEsquerda);
  // Returns the number of lines.
  int ImprimeTextoQuebrado(int largura, std::string_view texto, double coluna,
                           std::optional<Money> valor = std::nullopt);
  int ImprimeTextoComQuebras(int largura, std::string_view texto, double coluna);
  static int ContaLinhas(std::string_view texto);
  // Yields once to the user interface (see cedeVez) so that a cancel can come in.
  void ImprimeTextoTabulado(std::string_view texto, double coluna, int largura);
  // Shows the error that stopped a print: "990482" for the printer's, its
  // description for any other.
  void TrataErroImpressao(const ErroImpressao& erro);
  void CancelaImpressao();

  bool cancelada() const { return cancelada_; }
  void limpaCancelamento() { cancelada_ = false; }
  void rotina(std::string nome) { rotina_ = std::move(nome); }
  const std::string& ultimaRotina() const { return rotina_; }
  // What yielding to the user interface does (the dialog processes its events).
  void cedeVez(std::function<void()> cede) { cede_ = std::move(cede); }

 private:
  void ImprimePalavraExcede(double coluna);
  // The rules of ImprimeLinha: at `linha`, then a tenth of a line down.
  void regua(double linha, double deColuna, double ateColuna);

  Canvas& canvas_;
  UserInterface& ui_;
  Mensagens* mensagens_ = nullptr;
  std::function<void()> cede_;
  double coluna_ = 0;
  double linha_ = 0;
  int paginas_ = 1;
  bool cancelada_ = false;
  std::string rotina_;
};

}  // namespace korv
