#include "ui/cadastro/TelaLinhaCadastro.h"

#include <QLineEdit>
#include <algorithm>

#include "ui/cadastro/Digitacao.h"
#include "ui/comum/Formulario.h"

namespace korv {

namespace {
// Long fields scroll inside a box of this many characters.
constexpr int kLarguraMaxima = 60;
}  // namespace

TelaLinhaCadastro::TelaLinhaCadastro(std::unique_ptr<LinhaCadastro> logica, UserInterface& ui, QWidget* parent)
    : TelaCadastro(ui, parent), logica_(std::move(logica)) {}

QLineEdit* TelaLinhaCadastro::campo(std::size_t indice, const char* nome, std::string_view mascara) {
  const auto& descricao = logica_->campo(indice);
  QLineEdit* linha = nullptr;
  if (mascara.empty()) {
    linha = new QLineEdit(conteudo());
    linha->setMaxLength(static_cast<int>(descricao.comprimento));
    const int caracteres = std::min<int>(static_cast<int>(descricao.comprimento), kLarguraMaxima) + 1;
    linha->setFixedWidth(linha->fontMetrics().horizontalAdvance(QString(caracteres, 'X')) + 12);
  } else {
    linha = CampoMascarado(QString::fromUtf8(mascara.data(), static_cast<qsizetype>(mascara.size())), conteudo());
  }
  linha->setObjectName(QString::fromUtf8(nome));
  campos_[indice] = linha;
  mascarados_[indice] = !mascara.empty();
  Digitacao::Instala(
      linha, [this, indice](int codigo) { return logica_->filtra(indice, codigo); }, [this] { commitPendingEdit(); });
  connect(linha, &QLineEdit::textEdited, this,
          [this, indice] { logica_->edita(indice, valorDoWidget(indice).toStdString()); });
  vigia(linha, static_cast<int>(indice));
  linha->setText(QString::fromStdString(logica_->valor(indice)));
  return linha;
}

QString TelaLinhaCadastro::valorDoWidget(std::size_t indice) const {
  const auto* linha = campos_.at(indice);
  return mascarados_.at(indice) ? Digitos(linha) : linha->text();
}

bool TelaLinhaCadastro::sai(int indice) {
  const auto i = static_cast<std::size_t>(indice);
  logica_->edita(i, valorDoWidget(i).toStdString());
  return logica_->sai(i);
}

void TelaLinhaCadastro::espelha() {
  for (const auto& [indice, linha] : campos_) {
    const QString valor = QString::fromStdString(logica_->valor(indice));
    if (valorDoWidget(indice) != valor) linha->setText(valor);
  }
}

std::optional<int> TelaLinhaCadastro::focoPedido(bool& noInicio) {
  const auto indice = logica_->tomaFocoPedido();
  noInicio = logica_->cursorNoInicio();
  if (!indice) return std::nullopt;
  return static_cast<int>(*indice);
}

void TelaLinhaCadastro::fechaLogica() {
  for (const auto& [indice, linha] : campos_) logica_->edita(indice, valorDoWidget(indice).toStdString());
  logica_->fecha();
}

}  // namespace korv
