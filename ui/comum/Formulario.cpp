#include "ui/comum/Formulario.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace korv {

QFormLayout* NovoFormulario(QWidget* parent) {
  auto* form = new QFormLayout(parent);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->setRowWrapPolicy(QFormLayout::DontWrapRows);
  return form;
}

QLineEdit* CampoMascarado(const QString& mascaraDoPrograma, QWidget* parent) {
  auto* campo = new QLineEdit(parent);
  QString mascara = mascaraDoPrograma;
  mascara.replace('@', '9');
  campo->setInputMask(mascara + ";_");
  const int largura = campo->fontMetrics().horizontalAdvance(QString(mascaraDoPrograma.size() + 2, '0'));
  campo->setMinimumWidth(largura);
  campo->setMaximumWidth(largura + 24);
  return campo;
}

QString Digitos(const QLineEdit* campo) {
  QString out;
  for (const QChar c : campo->text())
    if (c.isDigit()) out.append(c);
  return out;
}

QLabel* TituloTela(const QString& texto, QWidget* parent) {
  auto* titulo = new QLabel(texto, parent);
  titulo->setObjectName("Titulo");
  QFont negrito = titulo->font();
  negrito.setBold(true);
  titulo->setFont(negrito);
  return titulo;
}

QTableWidget* GradeLista(const std::vector<std::string>& titulos, const char* nome, QWidget* parent) {
  auto* grade = new QTableWidget(0, static_cast<int>(titulos.size()), parent);
  grade->setObjectName(nome);
  QStringList rotulos;
  for (const auto& t : titulos) rotulos << QString::fromStdString(t);
  grade->setHorizontalHeaderLabels(rotulos);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->verticalHeader()->hide();
  grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grade->horizontalHeader()->setStretchLastSection(true);
  return grade;
}

BotoesLista NovosBotoesLista(QWidget* parent) {
  BotoesLista b{new QPushButton(QString::fromUtf8("&Incluir"), parent),
                new QPushButton(QString::fromUtf8("&Excluir"), parent),
                new QPushButton(QString::fromUtf8("&OK"), parent),
                new QPushButton(QString::fromUtf8("&Cancelar"), parent), new QHBoxLayout};
  b.linha->addStretch(1);
  for (const auto& [botao, nome] : {std::pair{b.incluir, "Incluir"}, std::pair{b.excluir, "Excluir"},
                                   std::pair{b.ok, "Ok"}, std::pair{b.cancelar, "Cancelar"}}) {
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    b.linha->addWidget(botao);
  }
  return b;
}

QDialogButtonBox* BotoesPadrao(QWidget* parent, bool ajuda) {
  auto* botoes = new QDialogButtonBox(parent);
  botoes->addButton(QString::fromUtf8("&OK"), QDialogButtonBox::AcceptRole);
  botoes->addButton(QString::fromUtf8("&Cancelar"), QDialogButtonBox::RejectRole);
  if (ajuda) botoes->addButton(QString::fromUtf8("&Ajuda"), QDialogButtonBox::HelpRole);
  return botoes;
}

}  // namespace korv
