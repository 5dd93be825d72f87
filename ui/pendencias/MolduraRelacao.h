#pragma once
// What the lists of pendencies share: the header (CNPJ, month, situation
// and the counts beside them), the read-only labels of the legend, the grid
// whose cells keep their line breaks, and the "&Imprimir" / "&Fechar" row.
#include <string>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace korv {

// A selectable plain-text label named `nome`.
QLabel* ValorRelacao(const std::string& texto, const char* nome, QWidget* parent);

struct CabecalhoPendencias {
  std::string cnpj;
  std::string mesAno;
  std::string situacao;
  std::string erros;  // shown in bold, above the warnings
  std::string avisos;
};
QHBoxLayout* NovoCabecalhoPendencias(const CabecalhoPendencias& cabecalho, QWidget* parent);

// Columns fitted to their contents, the last one stretched, rows as high as
// their lines; the first row selected.
QTableWidget* GradePendencias(const std::vector<std::string>& titulos,
                              const std::vector<std::vector<std::string>>& linhas, QWidget* parent);

struct BotoesRelacao {
  QPushButton* imprimir;
  QPushButton* fechar;
  QHBoxLayout* linha;
};
BotoesRelacao NovosBotoesRelacao(QWidget* parent);

}  // namespace korv
