#include "debits/compensacoes/Parcelamento.h"

#include <utility>

#include "core/base/Utf8.h"
#include "debits/compensacoes/NumeroProcesso.h"
#include "debits/creditos/ParteCredito.h"
#include "debits/creditos/TituloCredito.h"
#include "debits/creditos/TotaisCredito.h"
#include "core/criticas/CriticasTela.h"
#include "core/criticas/NumerosProcesso.h"

namespace korv {

namespace {

// CB_TIPO_PROCESSO without the judicial process and the Nevdo types.
constexpr int kListaParcelamento = 5;

}  // namespace

Parcelamento::Parcelamento(Database& db, Mensagens& mensagens, const RegistrosCorrentes& correntes,
                           ContextoCredito contexto)
    : db_(db),
      mensagens_(mensagens),
      correntes_(correntes),
      contexto_(contexto),
      titulo_(TituloTelaCredito(db, kNome, correntes, contexto)) {
  for (const auto& linha : ListaTiposProcesso(db, kListaParcelamento))
    tipos_.push_back({linha.trimmed("In_Tipo"), linha.trimmed("No_Tipo")});
  const auto linha = db.first("SELECT * FROM PARCELAMENTO_FORMALIZADO WHERE Id_Debito = ?", {correntes.debito.id});
  if (linha) {
    existe_ = true;
    tipo_ = linha->trimmed("In_Tipo_processo");
    numero_ = linha->trimmed("Nu_Processo");
    valor_ = linha->money("Va_Parcelado_Debito");
  }
  recalculaTotal();
  foco_ = Tipo;
}

std::string Parcelamento::texto(Campo campo) const {
  if (const auto d = digitados_.find(campo); d != digitados_.end()) return d->second;
  switch (campo) {
    case Tipo: return tipo_;
    case Numero: return numero_;
    default: return valor_.format();
  }
}

std::string Parcelamento::numeroExibido() const { return NumeroParcelamentoExibido(numero_); }

std::size_t Parcelamento::digitosNumero() const { return tipo_.empty() ? 0 : DigitosDoParcelamento(tipo_); }

std::string Parcelamento::mascaraNumero() const {
  const std::string pelaQuantidade = MascaraDoParcelamento(numero_.size());
  return pelaQuantidade.empty() ? MascaraDoParcelamento(digitosNumero()) : pelaQuantidade;
}

bool Parcelamento::habilitado(Campo campo) const {
  if (!existe_) return false;
  return campo != Numero || digitosNumero() > 0;
}

void Parcelamento::edita(Campo campo, std::string texto) {
  if (habilitado(campo)) digitados_[campo] = std::move(texto);
}

bool Parcelamento::escolhe(std::string tipo) {
  edita(Tipo, std::move(tipo));
  return sai(Tipo);
}

bool Parcelamento::sai(Campo campo) {
  const auto d = digitados_.find(campo);
  if (d == digitados_.end()) return true;
  const std::string texto = std::move(d->second);
  digitados_.erase(d);
  switch (campo) {
    case Tipo: return saiTipo(Trim(texto));
    case Numero: return saiNumero(texto);
    default: return saiValor(texto);
  }
}

bool Parcelamento::saiTipo(const std::string& tipo) {
  if (tipo == tipo_) return true;
  tipo_ = tipo;
  // A new type asks for a number of its own.
  numero_.clear();
  grava();
  return true;
}

bool Parcelamento::saiNumero(const std::string& texto) {
  CampoEmEdicao campo;
  campo.valor = NumeroDigitado(texto, digitosNumero());
  campo.armazenado = numero_;
  if (!campo.valor.empty() &&
      CriticaProcesso(mensagens_, campo, CodigoNumeroParcelamento(tipo_, campo.valor, correntes_.declaracao.cnpj))) {
    foco_ = Numero;
    return false;
  }
  numero_ = campo.valor;
  grava();
  return true;
}

bool Parcelamento::saiValor(const std::string& texto) {
  const auto valor = LeValorDigitado(texto);
  if (!valor) {
    foco_ = Valor;
    return false;
  }
  valor_ = *valor;
  Transaction transacao(db_);
  grava();
  recalculaTotal();
  transacao.commit();
  return true;
}

void Parcelamento::grava() {
  db_.execute(
      "UPDATE PARCELAMENTO_FORMALIZADO SET In_Tipo_processo = ?, Nu_Processo = ?, Va_Parcelado_Debito = ? "
      "WHERE Id_Debito = ?",
      {tipo_, numero_, valor_, correntes_.debito.id});
}

void Parcelamento::recalculaTotal() {
  RecalculaTotal(db_, TipoCredito::Parcelamento, DonoDoContexto(correntes_, contexto_));
}

void Parcelamento::fecha() { recalculaTotal(); }

std::optional<Parcelamento::Campo> Parcelamento::tomaFocoPedido() { return std::exchange(foco_, std::nullopt); }

}  // namespace korv
