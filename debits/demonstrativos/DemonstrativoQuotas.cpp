#include "debits/demonstrativos/DemonstrativoQuotas.h"

#include "core/base/Utf8.h"
#include "debits/demonstrativos/CreditosZerados.h"

namespace korv {

namespace {

constexpr const char* kSelecionaDebito = "SELECT * FROM DEBITO WHERE Id_Debito = ?";
const Money kMinimoQuotas = Money::FromCents(200000);
const Money kMinimoQuota = Money::FromCents(100000);

std::string Marcado(const char* rotulo, bool zerado) { return zerado ? std::string(kMarcaZero) + rotulo : rotulo; }

bool QuantidadeValida(const std::string& texto) { return texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9'; }

// The stored quantity as shown: "0" when empty.
std::string QuantidadeArmazenada(const Row& debito) {
  const auto texto = debito.trimmed("Nu_Qtd_Quotas");
  return QuantidadeValida(texto) ? texto : "0";
}

struct Saldo {
  Money soma;
  Money saldo;
};

Saldo CalculaSaldo(const Row& debito) {
  MoneyTotal creditos;
  for (const char* c : {"Va_Pagamentos_DARF", "Va_Compensacao_Com_Darf", "Va_Compensacao_Sem_Darf",
                        "Va_Exigibilidade_Suspensa"})
    creditos.add(debito.money(c));
  if (!creditos.withinLimit()) return {};
  return {creditos.value(), Positivo(debito.money("Va_Debito") - creditos.value())};
}

// The balance truncated to cents, divided by the quantity; 0 without one.
// The value is kept to the ten-thousandth and shown truncated to cents.
struct ValorQuota {
  Money valor;
  std::string mostrado;
};

ValorQuota CalculaValorQuota(Money saldo, const std::string& quantidade) {
  const int n = quantidade[0] - '0';
  if (n == 0) return {Money{}, Money{}.format()};
  const auto centavos = saldo.units() / 100;
  return {Money::FromUnits(centavos * 100 / n), Money::FromCents(centavos / n).format()};
}

Demonstrativo Monta(const Database& db, const Mensagens& mensagens, const Row& debito,
                    const std::string& quantidade) {
  const auto saldo = CalculaSaldo(debito);
  const auto valor = CalculaValorQuota(saldo.saldo, quantidade);
  const auto zerados = CreditosZeradosDoDebito(db, debito.integer("Id_Debito"));

  Demonstrativo d{kTituloQuotas, {}, {}};
  d.linhas = {
      {"Débito Apurado", Mostrado(debito.money("Va_Debito"))},
      {Marcado("Pagamento", zerados.pagamento), Mostrado(debito.money("Va_Pagamentos_DARF"))},
      {Marcado("Compensações", zerados.compensacaoComDarf), Mostrado(debito.money("Va_Compensacao_Com_Darf"))},
      {Marcado("Outras Compensações", zerados.compensacaoSemDarf), Mostrado(debito.money("Va_Compensacao_Sem_Darf"))},
      {"Suspensão", Mostrado(debito.money("Va_Exigibilidade_Suspensa"))},
      {"Créditos Vinculados ao Débito", Mostrado(saldo.soma)},
      {"Saldo a Pagar do Débito em Quotas", Mostrado(saldo.saldo)},
      {kRotuloQuantidade, quantidade},
      {kRotuloValorQuota, valor.mostrado},
  };
  if (zerados.algum()) d.textos.push_back(mensagens.MontaMensagem("002640"));
  if (saldo.saldo < kMinimoQuotas)
    d.textos.push_back(mensagens.MontaMensagem("002260", {Mostrado(saldo.saldo)}));
  else if (quantidade != "0" && valor.valor < kMinimoQuota)
    d.textos.push_back(mensagens.MontaMensagem("002270"));
  return d;
}

}  // namespace

Demonstrativo MontaDemonstrativoQuotas(const Database& db, const Mensagens& mensagens, const Row& debito) {
  return Monta(db, mensagens, debito, QuantidadeArmazenada(debito));
}

DemonstrativoQuotas::DemonstrativoQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado)
    : db_(db), mensagens_(mensagens), estado_(estado) {
  debito_ = db_.first(kSelecionaDebito, {estado_.correntes.debito.id});
  demonstrativo_.titulo = kTituloQuotas;
  if (!debito_) return;
  armazenada_ = quantidade_ = QuantidadeArmazenada(*debito_);
  monta();
}

void DemonstrativoQuotas::monta() {
  if (auto lido = db_.first(kSelecionaDebito, {estado_.correntes.debito.id})) debito_ = std::move(lido);
  demonstrativo_ = Monta(db_, mensagens_, *debito_, armazenada_);
}

int DemonstrativoQuotas::filtra(int codigo) const { return codigo >= '0' && codigo <= '9' ? codigo : 0; }

void DemonstrativoQuotas::edita(const std::string& texto) {
  if (existe()) quantidade_ = texto;
}

bool DemonstrativoQuotas::sai() {
  if (!existe() || quantidade_ == armazenada_) return true;
  auto texto = Trim(quantidade_);
  if (texto.empty()) texto = "0";
  if (!QuantidadeValida(texto) || texto == armazenada_) {
    quantidade_ = armazenada_;
    return texto == armazenada_;
  }
  const auto valor = CalculaValorQuota(CalculaSaldo(*debito_).saldo, texto);
  if (valor.valor >= kMinimoQuota &&
      mensagens_.MostraMensagem("002100", estilo::kYesNo + estilo::kQuestion, {}, {valor.mostrado}) !=
          resposta::kYes) {
    quantidade_ = armazenada_;
    return true;
  }
  try {
    Transaction transacao(db_);
    db_.execute("UPDATE DEBITO SET Nu_Qtd_Quotas = ? WHERE Id_Debito = ?", {texto, estado_.correntes.debito.id});
    transacao.commit();
  } catch (...) {
    quantidade_ = armazenada_;
    throw;
  }
  armazenada_ = quantidade_ = texto;
  estado_.correntes.debito.qtdQuotas = texto;
  monta();
  return true;
}

}  // namespace korv
