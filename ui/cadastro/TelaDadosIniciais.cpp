#include "ui/cadastro/TelaDadosIniciais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/base/texto/Mascaras.h"
#include "ui/cadastro/Digitacao.h"
#include "ui/cadastro/Disposicao.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

}  // namespace

TelaDadosIniciais::TelaDadosIniciais(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent)
    : TelaCadastro(mensagens.ui(), parent), logica_(std::make_unique<DadosIniciais>(db, mensagens, estado)) {
  setWindowTitle(Q(DadosIniciais::kTitulo));
  auto* form = NovoFormulario(conteudo());

  auto* periodo = new QHBoxLayout;
  periodo->addWidget(texto(DadosIniciais::DiaInicial, "DiaInicial"));
  periodo->addWidget(new QLabel(Q(logica_->mesAno())));
  periodo->addSpacing(8);
  periodo->addWidget(new QLabel(Q("a")));
  periodo->addSpacing(8);
  periodo->addWidget(new QLabel(Q(logica_->fimPeriodo())));
  periodo->addSpacing(24);
  periodo->addWidget(new QLabel(Q("Situação:")));
  auto* situacao = new QLabel(Q(logica_->situacaoEspecial()));
  situacao->setObjectName("SituacaoEspecial");
  periodo->addWidget(situacao);
  periodo->addStretch(1);
  form->addRow(Q("Período"), periodo);

  form->addRow(QString(), caixa(DadosIniciais::Retificadora, "Declaração Retificadora", "Retificadora"));
  form->addRow(Q("Número do Recibo de entrega da KORV a ser retificada"),
               texto(DadosIniciais::NumeroRecibo, "NumeroRecibo"));
  form->addRow(Q("Qualificação da Pessoa Jurídica"), lista(DadosIniciais::Qualificacao, "Qualificacao"));
  form->addRow(Q("Forma de Tributação do Lucro"), lista(DadosIniciais::FormaTributacao, "FormaTributacao"));
  form->addRow(QString(), caixa(DadosIniciais::BalancoSuspensao, "PJ levantou balanço/balancete de suspensão no mês",
                                "BalancoSuspensao"));
  form->addRow(QString(), caixa(DadosIniciais::OptanteSimples, "PJ optante pelo Simples Nacional", "OptanteSimples"));
  form->addRow(QString(), caixa(DadosIniciais::OptanteCprb, "PJ Optante pela CPRB", "OptanteCprb"));
  form->addRow(QString(), caixa(DadosIniciais::Inativa, "PJ inativa no mês da declaração", "Inativa"));
  form->addRow(QString(), caixa(DadosIniciais::Scp, "PJ com débitos de SCP a serem declarados", "Scp"));
  form->addRow(Q("Situação da PJ no mês da declaração"), lista(DadosIniciais::Situacao, "Situacao"));
  form->addRow(Q("Opções da Lei nº 12.973/2014 para o ano-calendário de 2014"),
               lista(DadosIniciais::OpcaoMp, "OpcaoMp"));
  form->addRow(Q("Critério de reconhecimento das variações monetárias"),
               lista(DadosIniciais::Variacoes, "Variacoes"));
  form->addRow(Q("Regime de Apuração da Contribuição para o PIS/Pasep e/ou da Cofins"),
               lista(DadosIniciais::Regime, "Regime"));
  espelha();
}

TelaDadosIniciais::~TelaDadosIniciais() { fecha(); }

QLineEdit* TelaDadosIniciais::texto(Campo campo, const char* nome) {
  QLineEdit* linha = nullptr;
  if (campo == DadosIniciais::NumeroRecibo) {
    linha = CampoMascarado(Q(std::string(kMaskReceipt)), conteudo());
  } else {
    linha = new QLineEdit(conteudo());
    linha->setMaxLength(static_cast<int>(DadosIniciais::Comprimento(campo)));
    linha->setFixedWidth(linha->fontMetrics().horizontalAdvance(QString(4, '0')) + 12);
  }
  linha->setObjectName(nome);
  textos_[campo] = linha;
  Digitacao::Instala(
      linha, [this, campo](int codigo) { return logica_->filtra(campo, codigo); }, [this] { commitPendingEdit(); });
  connect(linha, &QLineEdit::textEdited, this, [this, campo] { sincroniza(campo); });
  vigia(linha, campo);
  return linha;
}

QCheckBox* TelaDadosIniciais::caixa(Campo campo, const char* rotulo, const char* nome) {
  auto* c = new QCheckBox(Q(rotulo), conteudo());
  c->setObjectName(nome);
  caixas_[campo] = c;
  connect(c, &QCheckBox::clicked, this,
          [this, campo](bool marcado) { evento([&] { logica_->marca(campo, marcado); }); });
  vigia(c, campo);
  return c;
}

QComboBox* TelaDadosIniciais::lista(Campo campo, const char* nome) {
  auto* l = new QComboBox(conteudo());
  l->setObjectName(nome);
  l->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Long options are cut in the field (the list shows them whole) so that
  // the screen fits a common display without scrolling sideways.
  l->setMaximumWidth(l->fontMetrics().averageCharWidth() * 70);
  listas_[campo] = l;
  connect(l, &QComboBox::activated, this, [this, campo, l](int i) {
    const auto codigo = l->itemData(i).toString().toStdString();
    evento([&] { logica_->escolhe(campo, codigo); });
  });
  vigia(l, campo);
  return l;
}

QString TelaDadosIniciais::valorDoWidget(Campo campo) const {
  const auto* linha = textos_[campo];
  return campo == DadosIniciais::NumeroRecibo ? Digitos(linha) : linha->text();
}

void TelaDadosIniciais::sincroniza(Campo campo) { logica_->edita(campo, valorDoWidget(campo).toStdString()); }

bool TelaDadosIniciais::sai(int indice) {
  const auto campo = static_cast<Campo>(indice);
  if (DadosIniciais::EhTexto(campo)) sincroniza(campo);
  return logica_->sai(campo);
}

void TelaDadosIniciais::espelha() {
  for (int i = 0; i < DadosIniciais::kQuantidadeCampos; ++i) {
    const auto campo = static_cast<Campo>(i);
    QWidget* w = widget(i);
    const QSignalBlocker bloqueio(w);
    w->setEnabled(logica_->habilitado(campo));
    if (auto* linha = textos_[campo]) {
      const QString valor = Q(logica_->texto(campo));
      if (valorDoWidget(campo) != valor) linha->setText(valor);
    } else if (auto* c = caixas_[campo]) {
      c->setChecked(logica_->marcado(campo));
    } else if (auto* l = listas_[campo]) {
      const auto& opcoes = logica_->opcoes(campo);
      bool iguais = l->count() == static_cast<int>(opcoes.size());
      for (int k = 0; iguais && k < l->count(); ++k) iguais = l->itemData(k).toString() == Q(opcoes[k].valor);
      if (!iguais) {
        l->clear();
        for (const auto& o : opcoes) l->addItem(Q(o.texto), Q(o.valor));
      }
      l->setCurrentIndex(l->findData(Q(logica_->texto(campo))));
    }
  }
}

std::optional<int> TelaDadosIniciais::focoPedido(bool& noInicio) {
  noInicio = false;
  const auto campo = logica_->tomaFocoPedido();
  if (!campo) return std::nullopt;
  return static_cast<int>(*campo);
}

void TelaDadosIniciais::exibida() { logica_->exibida(); }

void TelaDadosIniciais::fechaLogica() {
  for (Campo campo : {DadosIniciais::DiaInicial, DadosIniciais::NumeroRecibo}) sincroniza(campo);
  logica_->fecha();
}

}  // namespace korv
