#include "app/frmSobre.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/estado/EstadoPrograma.h"

namespace korv {

namespace {

QLabel* Titulo(QWidget* parent, int tamanho) {
  auto* titulo = new QLabel(QString::fromUtf8("KORV Mensal 3.8"), parent);
  QFont f = titulo->font();
  f.setPointSize(tamanho);
  f.setBold(true);
  titulo->setFont(f);
  titulo->setAlignment(Qt::AlignCenter);
  return titulo;
}

const char* kOrgaos = "Ministério da Fazenda\nZAV - Administração Tributária Federal";

}  // namespace

frmSobre::frmSobre(const QString& pagina, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("Sobre a KORV Mensal 3.8"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // fixed fields: no resize handle
  layout->addWidget(Titulo(this, 16));
  auto* versao = new QLabel(QString::fromUtf8("Versão de %1").arg(QString::fromUtf8(kDataLiberacao)), this);
  versao->setAlignment(Qt::AlignCenter);
  layout->addWidget(versao);
  auto* descricao = new QLabel(
      QString::fromUtf8("Declaração de Débitos e Créditos Tributários Federais Mensal.\n"
                        "Programa para preenchimento, verificação, gravação e transmissão da declaração."),
      this);
  descricao->setAlignment(Qt::AlignCenter);
  layout->addWidget(descricao);
  auto* orgaos = new QLabel(QString::fromUtf8(kOrgaos), this);
  orgaos->setAlignment(Qt::AlignCenter);
  layout->addWidget(orgaos);
  auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(pagina.toHtmlEscaped()), this);
  link->setAlignment(Qt::AlignCenter);
  link->setOpenExternalLinks(true);
  layout->addWidget(link);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(botoes);
}

frmAbertura::frmAbertura(QWidget* parent) : QDialog(parent, Qt::SplashScreen) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(40, 30, 40, 30);
  layout->addWidget(Titulo(this, 22));
  auto* subtitulo =
      new QLabel(QString::fromUtf8("Declaração de Débitos e Créditos Tributários Federais Mensal"), this);
  subtitulo->setAlignment(Qt::AlignCenter);
  layout->addWidget(subtitulo);
  auto* orgaos = new QLabel(QString::fromUtf8(kOrgaos), this);
  orgaos->setAlignment(Qt::AlignCenter);
  layout->addWidget(orgaos);
  QTimer::singleShot(1500, this, &QDialog::accept);
}

}  // namespace korv
