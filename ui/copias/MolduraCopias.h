#pragma once
// The frame both copy screens share: a volume and folder chooser, a grid
// whose rows are marked with a click or the space bar (the marks kept by the
// screen's logic), "&Ok", "&Todas", "&Cancelar", "&Ajuda", and the run of
// "&Ok" with every control off. A screen adds its own widgets between
// the constructor and `conclui`.
#include <QDialog>
#include <cstddef>
#include <functional>

class QAbstractItemView;
class QPushButton;
class QVBoxLayout;

namespace korv {

class QuadroPasta;
class UserInterface;

// The screen logic's marks, as the frame reads and sets them.
struct MarcasCopia {
  std::function<void(std::size_t linha, bool marcada)> marca;
  std::function<bool(std::size_t linha)> marcada;
  std::function<void()> todas;
};

class MolduraCopias : public QDialog {
  Q_OBJECT
 public:
  bool ocupada() const { return ocupada_; }

 signals:
  void ajuda(int contexto);

 public slots:
  void reject() override;

 protected:
  MolduraCopias(const QString& titulo, int topicoAjuda, UserInterface& ui, QWidget* parent);

  QVBoxLayout* layout() const { return layout_; }
  // Adds the commands and wires the grid's marks to the logic's.
  void conclui(QuadroPasta* pasta, QAbstractItemView* grade, MarcasCopia marcas);
  // The grid shows the logic's marks again.
  void mostraMarcas();

  // What "&Ok" runs while the controls are off; the frame reports its failure.
  virtual void executa() = 0;
  // After the run, with the controls on again.
  virtual void depois() {}

 private:
  void ok();
  void habilita(bool ligado);

  int topicoAjuda_;
  UserInterface& ui_;
  bool ocupada_ = false;
  QVBoxLayout* layout_;
  QuadroPasta* pasta_ = nullptr;
  QAbstractItemView* grade_ = nullptr;
  MarcasCopia marcas_;
  QPushButton* ok_ = nullptr;
  QPushButton* todas_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};

}  // namespace korv
