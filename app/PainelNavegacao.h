#pragma once
// The navigation area: one folder button per folder, each with its tree of
// nodes; one folder's tree is shown at a time.
#include <QToolBox>
#include <vector>

#include "core/navegacao/Navegacao.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace korv {

class PainelNavegacao : public QToolBox {
  Q_OBJECT
 public:
  explicit PainelNavegacao(QWidget* parent = nullptr);

  void mostra(std::vector<Pasta> pastas);
  // The same declaration's folders again: the shown folder and its selected
  // node stay, and so does where each tree was scrolled.
  void atualiza(std::vector<Pasta> pastas);
  void limpa();
  int pastaAtual() const { return currentIndex(); }
  const Pasta* pasta(int indice) const;
  // Selects the node with this text (case-insensitive) in the folder; false when absent.
  bool seleciona(int pasta, const QString& texto, const QString& grupo = {});
  // The selected node of the shown folder, and its text without a label.
  const No* noSelecionado() const;
  QString textoSelecionado() const;
  // Labels the "Débito Corrente" and "Quota Corrente" nodes of the group in
  // the folders of the debit's kind ("1", "2"); an empty label leaves the
  // bare node text.
  void rotulaCorrentes(const std::string& tipo, const std::string& grupo, const QString& debito,
                       const QString& quota);

 signals:
  void noEscolhido(int pasta, const No& no);

 private:
  void preenche(QTreeWidgetItem* pai, QTreeWidget* arvore, const std::vector<No>& nos, int pasta,
                std::vector<int> caminho);
  void enche(int pasta);
  const No* noDoItem(QTreeWidgetItem* item) const;
  std::vector<Pasta> pastas_;
  std::vector<QTreeWidget*> arvores_;
};

}  // namespace korv
