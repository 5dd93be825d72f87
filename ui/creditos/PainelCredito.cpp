#include "ui/creditos/PainelCredito.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

int LarguraDe(const QWidget* w, int caracteres) {
  return w->fontMetrics().horizontalAdvance(QString(caracteres, '0')) + 16;
}

}  // namespace

QLineEdit* CampoValorSomenteLeitura(const char* nome, QWidget* parent) {
  auto* campo = new QLineEdit(parent);
  campo->setObjectName(nome);
  campo->setReadOnly(true);
  campo->setFocusPolicy(Qt::NoFocus);
  campo->setAlignment(Qt::AlignRight);
  campo->setFixedWidth(LarguraDe(campo, 20));
  return campo;
}

PainelCredito::PainelCredito(MolduraCredito& moldura, QWidget* parent) : QWidget(parent), moldura_(moldura) {}

void PainelCredito::registra(std::size_t campo, QWidget* widget) {
  widgets_[campo] = widget;
  campos_[widget] = campo;
}

std::optional<std::size_t> PainelCredito::campoDe(const QObject* widget) const {
  const auto i = campos_.find(widget);
  if (i == campos_.end()) return std::nullopt;
  return i->second;
}

QLineEdit* PainelCredito::texto(std::size_t campo, const char* nome) {
  auto* linha = new QLineEdit(this);
  linha->setObjectName(nome);
  const auto comprimento = moldura_.campos().at(campo).comprimento;
  if (comprimento) {
    linha->setMaxLength(static_cast<int>(comprimento));
    linha->setFixedWidth(LarguraDe(linha, static_cast<int>(std::min<std::size_t>(comprimento, 24)) + 1));
  }
  connect(linha, &QLineEdit::textEdited, this, [this, campo] { sincroniza(campo); });
  registra(campo, linha);
  return linha;
}

QLineEdit* PainelCredito::mascarado(std::size_t campo, const char* nome, std::string_view mascara) {
  auto* linha = CampoMascarado(QString::fromUtf8(mascara.data(), static_cast<int>(mascara.size())), this);
  linha->setObjectName(nome);
  mascarados_.insert(campo);
  connect(linha, &QLineEdit::textEdited, this, [this, campo] { sincroniza(campo); });
  registra(campo, linha);
  return linha;
}

QLineEdit* PainelCredito::valor(std::size_t campo, const char* nome) {
  auto* linha = new QLineEdit(this);
  linha->setObjectName(nome);
  linha->setAlignment(Qt::AlignRight);
  linha->setMaxLength(18);
  linha->setFixedWidth(LarguraDe(linha, 20));
  linha->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,15}(,[0-9]{0,2})?")), linha));
  connect(linha, &QLineEdit::textEdited, this, [this, campo] { sincroniza(campo); });
  registra(campo, linha);
  return linha;
}

QCheckBox* PainelCredito::caixa(std::size_t campo, const QString& rotulo, const char* nome) {
  auto* c = new QCheckBox(rotulo, this);
  c->setObjectName(nome);
  connect(c, &QCheckBox::clicked, this,
          [this, campo](bool marcado) { emit escolheu(static_cast<int>(campo), marcado ? "1" : "0"); });
  registra(campo, c);
  return c;
}

QComboBox* PainelCredito::lista(std::size_t campo, const char* nome) {
  auto* l = new QComboBox(this);
  l->setObjectName(nome);
  l->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(l, &QComboBox::activated, this,
          [this, campo, l](int i) { emit escolheu(static_cast<int>(campo), l->itemData(i).toString()); });
  registra(campo, l);
  return l;
}

void PainelCredito::mudaMascara(std::size_t campo, std::string_view mascara) {
  auto* linha = qobject_cast<QLineEdit*>(widgets_.at(campo));
  QString nova = QString::fromUtf8(mascara.data(), static_cast<int>(mascara.size()));
  nova.replace('@', '9');
  const QString mascaraQt = nova.isEmpty() ? QString() : nova + ";_";
  if (linha->inputMask() == mascaraQt) return;
  const QSignalBlocker bloqueio(linha);
  linha->setInputMask(mascaraQt);
  if (nova.isEmpty()) mascarados_.erase(campo);
  else mascarados_.insert(campo);
}

QString PainelCredito::valorDoWidget(std::size_t campo) const {
  QWidget* w = widgets_.at(campo);
  if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? "1" : "0";
  if (auto* l = qobject_cast<QComboBox*>(w)) return l->currentData().toString();
  auto* linha = qobject_cast<QLineEdit*>(w);
  return mascarados_.count(campo) ? Digitos(linha) : linha->text();
}

void PainelCredito::sincroniza(std::size_t campo) {
  if (qobject_cast<QLineEdit*>(widgets_.at(campo))) moldura_.edita(campo, valorDoWidget(campo).toStdString());
}

void PainelCredito::espelha() {
  for (const auto& [campo, w] : widgets_) {
    const QSignalBlocker bloqueio(w);
    w->setEnabled(moldura_.habilitado(campo));
    const QString valor = Q(moldura_.texto(campo));
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
      c->setChecked(valor == "1");
    } else if (auto* l = qobject_cast<QComboBox*>(w)) {
      const auto opcoes = moldura_.opcoes(campo);
      bool iguais = l->count() == static_cast<int>(opcoes.size());
      for (int k = 0; iguais && k < l->count(); ++k) iguais = l->itemData(k).toString() == Q(opcoes[k].valor);
      if (!iguais) {
        l->clear();
        for (const auto& o : opcoes) l->addItem(Q(o.texto), Q(o.valor));
      }
      l->setCurrentIndex(l->findData(valor));
    } else if (auto* linha = qobject_cast<QLineEdit*>(w); linha && valorDoWidget(campo) != valor) {
      linha->setText(valor);
    }
  }
}

}  // namespace korv
