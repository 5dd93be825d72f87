#include "ui/creditos/ParcelamentoTela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/creditos/TelaMolduraCredito.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

}  // namespace

ParcelamentoTela::ParcelamentoTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                   ContextoCredito contexto, QWidget* parent)
    : TelaCadastro(mensagens.ui(), parent),
      logica_(std::make_unique<Parcelamento>(db, mensagens, estado.correntes, contexto)),
      contexto_(contexto) {
  setWindowTitle(Q(logica_->titulo()));
  auto* coluna = new QVBoxLayout(conteudo());
  titulo_ = TituloTela(Q(logica_->titulo()), nullptr);
  coluna->addWidget(titulo_);

  auto* form = NovoFormulario();
  tipo_ = new QComboBox;
  tipo_->setObjectName("Tipo");
  tipo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (const auto& t : logica_->tipos()) tipo_->addItem(Q(t.texto), Q(t.valor));
  connect(tipo_, &QComboBox::activated, this,
          [this](int i) { evento([&] { logica_->escolhe(tipo_->itemData(i).toString().toStdString()); }); });
  form->addRow(QString::fromUtf8("Tipo do Processo:"), tipo_);

  numero_ = CampoMascarado(QStringLiteral("@@@@@@@@@.@@@@@@@@@@@@-@@"));
  numero_->setObjectName("Numero");
  connect(numero_, &QLineEdit::textEdited, this,
          [this] { logica_->edita(Parcelamento::Numero, Digitos(numero_).toStdString()); });
  form->addRow(QString::fromUtf8("Número do Parcelamento ou Processo:"), numero_);

  valor_ = new QLineEdit;
  valor_->setObjectName("Valor");
  valor_->setAlignment(Qt::AlignRight);
  valor_->setMaxLength(18);
  valor_->setFixedWidth(valor_->fontMetrics().horizontalAdvance(QString(20, '0')) + 16);
  valor_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,15}(,[0-9]{0,2})?")), valor_));
  connect(valor_, &QLineEdit::textEdited, this,
          [this] { logica_->edita(Parcelamento::Valor, valor_->text().toStdString()); });
  form->addRow(QString::fromUtf8("Valor Parcelado do Débito:"), valor_);
  coluna->addLayout(form);
  coluna->addStretch(1);

  vigia(tipo_, Parcelamento::Tipo);
  vigia(numero_, Parcelamento::Numero);
  vigia(valor_, Parcelamento::Valor);
  espelha();
}

ParcelamentoTela::~ParcelamentoTela() { fecha(); }

int ParcelamentoTela::helpContext() const {
  return contexto_ == ContextoCredito::DebitoMes ? TelaMolduraCredito::kAjudaDebitosCreditos
                                                : TelaMolduraCredito::kAjudaTrimestreAnterior;
}

bool ParcelamentoTela::sai(int indice) { return logica_->sai(static_cast<Parcelamento::Campo>(indice)); }

void ParcelamentoTela::espelha() {
  const QSignalBlocker b1(tipo_), b2(numero_), b3(valor_);
  tipo_->setEnabled(logica_->habilitado(Parcelamento::Tipo));
  tipo_->setCurrentIndex(tipo_->findData(Q(logica_->texto(Parcelamento::Tipo))));
  numero_->setEnabled(logica_->habilitado(Parcelamento::Numero));
  QString mascara = Q(logica_->mascaraNumero());
  mascara.replace('@', '9');
  if (!mascara.isEmpty()) mascara += ";_";
  if (numero_->inputMask() != mascara) numero_->setInputMask(mascara);
  const QString numero = Q(logica_->texto(Parcelamento::Numero));
  if (Digitos(numero_) != numero) numero_->setText(numero);
  valor_->setEnabled(logica_->habilitado(Parcelamento::Valor));
  const QString valor = Q(logica_->texto(Parcelamento::Valor));
  if (valor_->text() != valor) valor_->setText(valor);
}

std::optional<int> ParcelamentoTela::focoPedido(bool& noInicio) {
  noInicio = false;
  const auto campo = logica_->tomaFocoPedido();
  if (!campo) return std::nullopt;
  return static_cast<int>(*campo);
}

void ParcelamentoTela::fechaLogica() { logica_->fecha(); }

}  // namespace korv
