#pragma once
// The identification of the current declaration above the work area: CNPJ,
// month/year and company name.
#include <QWidget>

class QLabel;

namespace korv {

class PainelIdentificacao : public QWidget {
  Q_OBJECT
 public:
  explicit PainelIdentificacao(QWidget* parent = nullptr);
  void mostra(const QString& cnpjMascarado, const QString& mesAno, const QString& nome);

 private:
  QLabel* cnpj_;
  QLabel* mesAno_;
  QLabel* nome_;
};

// The name as the panel shows it: a leading space, cut to 45 characters
// followed by " ......" when longer.
QString NomeNoPainel(const QString& nome);

}  // namespace korv
