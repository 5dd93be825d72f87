#include "app/PainelNavegacao.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace korv {

namespace {
constexpr int kCaminho = Qt::UserRole;
constexpr int kPasta = Qt::UserRole + 1;

bool MesmosNomes(const std::vector<Pasta>& a, const std::vector<Pasta>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].nome != b[i].nome) return false;
  return true;
}
}  // namespace

PainelNavegacao::PainelNavegacao(QWidget* parent) : QToolBox(parent) { setMinimumWidth(340); }

void PainelNavegacao::limpa() {
  while (count() > 0) {
    auto* w = widget(0);
    removeItem(0);
    w->deleteLater();
  }
  arvores_.clear();
  pastas_.clear();
}

void PainelNavegacao::mostra(std::vector<Pasta> pastas) {
  limpa();
  pastas_ = std::move(pastas);
  for (int i = 0; i < static_cast<int>(pastas_.size()); ++i) {
    auto* arvore = new QTreeWidget;
    arvore->setHeaderHidden(true);
    // Long node names scroll sideways instead of being cut.
    arvore->setTextElideMode(Qt::ElideNone);
    arvore->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    arvore->header()->setStretchLastSection(false);
    arvore->setObjectName(QString::fromStdString(pastas_[i].nome));
    connect(arvore, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
      if (const auto* no = noDoItem(item)) emit noEscolhido(item->data(0, kPasta).toInt(), *no);
    });
    connect(arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
      if (const auto* no = noDoItem(item)) emit noEscolhido(item->data(0, kPasta).toInt(), *no);
    });
    arvores_.push_back(arvore);
    enche(i);
    addItem(arvore, QString::fromStdString(pastas_[i].nome));
  }
}

void PainelNavegacao::atualiza(std::vector<Pasta> pastas) {
  const auto* atual = pasta(currentIndex());
  const std::string nomePasta = atual ? atual->nome : std::string();
  const auto* selecionado = noSelecionado();
  const QString texto = selecionado ? QString::fromStdString(selecionado->texto) : QString();
  const QString grupo = selecionado ? QString::fromStdString(selecionado->grupo) : QString();
  std::vector<int> rolagens;
  if (MesmosNomes(pastas_, pastas)) {
    for (auto* arvore : arvores_) rolagens.push_back(arvore->verticalScrollBar()->value());
    pastas_ = std::move(pastas);
    // Refilled in place: a new tree would start at the top.
    for (int i = 0; i < static_cast<int>(arvores_.size()); ++i) {
      arvores_[i]->clear();
      enche(i);
    }
  } else {
    mostra(std::move(pastas));
  }
  for (int i = 0; i < static_cast<int>(pastas_.size()); ++i) {
    if (pastas_[i].nome != nomePasta) continue;
    setCurrentIndex(i);
    if (!texto.isEmpty()) seleciona(i, texto, grupo);
  }
  for (std::size_t i = 0; i < rolagens.size(); ++i) {
    arvores_[i]->doItemsLayout();
    arvores_[i]->verticalScrollBar()->setValue(rolagens[i]);
  }
}

void PainelNavegacao::enche(int pasta) {
  preenche(nullptr, arvores_[pasta], pastas_[pasta].nos, pasta, {});
  arvores_[pasta]->expandAll();
}

void PainelNavegacao::preenche(QTreeWidgetItem* pai, QTreeWidget* arvore, const std::vector<No>& nos, int pasta,
                               std::vector<int> caminho) {
  for (int i = 0; i < static_cast<int>(nos.size()); ++i) {
    auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
    item->setText(0, QString::fromStdString(nos[i].texto));
    auto proprio = caminho;
    proprio.push_back(i);
    QVariantList c;
    for (int k : proprio) c << k;
    item->setData(0, kCaminho, c);
    item->setData(0, kPasta, pasta);
    preenche(item, arvore, nos[i].filhos, pasta, proprio);
  }
}

const No* PainelNavegacao::noDoItem(QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  const int p = item->data(0, kPasta).toInt();
  if (p < 0 || p >= static_cast<int>(pastas_.size())) return nullptr;
  const std::vector<No>* nivel = &pastas_[p].nos;
  const No* no = nullptr;
  for (const auto& k : item->data(0, kCaminho).toList()) {
    no = &(*nivel)[k.toInt()];
    nivel = &no->filhos;
  }
  return no;
}

const Pasta* PainelNavegacao::pasta(int indice) const {
  return indice >= 0 && indice < static_cast<int>(pastas_.size()) ? &pastas_[indice] : nullptr;
}

bool PainelNavegacao::seleciona(int pasta, const QString& texto, const QString& grupo) {
  if (pasta < 0 || pasta >= static_cast<int>(arvores_.size())) return false;
  setCurrentIndex(pasta);
  auto* arvore = arvores_[pasta];
  for (QTreeWidgetItemIterator it(arvore); *it; ++it) {
    const auto* no = noDoItem(*it);
    if (!no || QString::fromStdString(no->texto).compare(texto, Qt::CaseInsensitive) != 0) continue;
    if (!grupo.isEmpty() && QString::fromStdString(no->grupo) != grupo) continue;
    arvore->setCurrentItem(*it);
    return true;
  }
  return false;
}

const No* PainelNavegacao::noSelecionado() const {
  const int p = currentIndex();
  if (p < 0 || p >= static_cast<int>(arvores_.size())) return nullptr;
  return noDoItem(arvores_[p]->currentItem());
}

QString PainelNavegacao::textoSelecionado() const {
  const auto* no = noSelecionado();
  return no ? QString::fromStdString(no->texto) : QString();
}

void PainelNavegacao::rotulaCorrentes(const std::string& tipo, const std::string& grupo, const QString& debito,
                                      const QString& quota) {
  const auto rotula = [](QTreeWidgetItem* item, const std::string& texto, const QString& rotulo) {
    item->setText(0, rotulo.isEmpty() ? QString::fromStdString(texto) : QString::fromStdString(texto) + ": " + rotulo);
  };
  for (std::size_t p = 0; p < arvores_.size(); ++p) {
    if (TipoDebitoDaPasta(pastas_[p].tipo) != tipo) continue;
    for (QTreeWidgetItemIterator it(arvores_[p]); *it; ++it) {
      const auto* no = noDoItem(*it);
      if (!no || no->grupo != grupo) continue;
      if (no->texto == "Débito Corrente") rotula(*it, no->texto, debito);
      if (no->texto == "Quota Corrente") rotula(*it, no->texto, quota);
    }
  }
}

}  // namespace korv
