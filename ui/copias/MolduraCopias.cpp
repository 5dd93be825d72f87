#include "ui/copias/MolduraCopias.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/comum/UserEvent.h"
#include "ui/copias/BotoesCopia.h"
#include "ui/comum/QuadroPasta.h"

namespace korv {

MolduraCopias::MolduraCopias(const QString& titulo, int topicoAjuda, UserInterface& ui, QWidget* parent)
    : QDialog(parent), topicoAjuda_(topicoAjuda), ui_(ui), layout_(new QVBoxLayout(this)) {
  setWindowTitle(titulo);
}

void MolduraCopias::conclui(QuadroPasta* pasta, QAbstractItemView* grade, MarcasCopia marcas) {
  pasta_ = pasta;
  grade_ = grade;
  marcas_ = std::move(marcas);
  const auto botoes = BotoesCopia(this, *layout_);
  ok_ = botoes.ok;
  todas_ = botoes.todas;
  cancelar_ = botoes.cancelar;

  connect(grade_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
            for (const auto& indice : desmarcadas.indexes())
              if (indice.column() == 0) marcas_.marca(static_cast<std::size_t>(indice.row()), false);
            for (const auto& indice : marcadas.indexes())
              if (indice.column() == 0) marcas_.marca(static_cast<std::size_t>(indice.row()), true);
          });
  connect(ok_, &QPushButton::clicked, this, &MolduraCopias::ok);
  connect(todas_, &QPushButton::clicked, this, [this] {
    marcas_.todas();
    mostraMarcas();
  });
  connect(cancelar_, &QPushButton::clicked, this, &MolduraCopias::reject);
  connect(botoes.ajuda, &QPushButton::clicked, this, [this] { emit ajuda(topicoAjuda_); });

  setTabOrder(pasta_->unidades(), pasta_->pastas());
  setTabOrder(pasta_->pastas(), grade_);
  setTabOrder(grade_, ok_);
  setTabOrder(ok_, todas_);
  setTabOrder(todas_, cancelar_);
  setTabOrder(cancelar_, botoes.ajuda);
}

void MolduraCopias::mostraMarcas() {
  auto* modelo = grade_->selectionModel();
  {
    const QSignalBlocker bloqueio(modelo);
    modelo->clearSelection();
    for (int linha = 0; linha < grade_->model()->rowCount(); ++linha)
      if (marcas_.marcada(static_cast<std::size_t>(linha)))
        modelo->select(grade_->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  grade_->viewport()->update();
}

void MolduraCopias::habilita(bool ligado) {
  for (QWidget* w : std::initializer_list<QWidget*>{pasta_, grade_, ok_, todas_, cancelar_}) w->setEnabled(ligado);
}

void MolduraCopias::ok() {
  if (ocupada_) return;
  {
    const BusyGuard ocupada(ocupada_);
    habilita(false);
    RunReportingFailure(ui_, [&] { executa(); });
    habilita(true);
  }
  activateWindow();
  mostraMarcas();
  depois();
  grade_->setFocus();
}

void MolduraCopias::reject() {
  if (!ocupada_) QDialog::reject();
}

}  // namespace korv
