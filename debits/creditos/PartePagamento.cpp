#include "debits/creditos/PartePagamento.h"

#include "core/base/Utf8.h"
#include "debits/creditos/ColunasDerivadas.h"
#include "core/regras/RegrasPagamento.h"
#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

constexpr const char* kTituloAtencao = "Atenção!";

bool ExisteRaizReceita(const Database& db, const std::string& codigo) {
  return db.first("SELECT 1 FROM TRIBUTO WHERE substr(Co_Receita, 1, 4) = ?", {codigo}).has_value();
}

}  // namespace

PartePagamento::PartePagamento(const AmbienteCredito& ambiente)
    : ParteDarf(ambiente, "Va_Pago_Debito", "Valor Pago do Débito") {}

bool PartePagamento::cnpjDoDebito() const {
  const auto& d = debito();
  return d.grupo == "03" || d.grupo == "09" || (d.grupo == "10" && (d.debitoScp == 1 || d.debitoScp == 2));
}

std::string PartePagamento::cnpjPadrao(bool& travado) const {
  const auto& d = debito();
  travado = true;
  if (d.grupo == "03" || d.grupo == "09") return raizDeclarante() + Trim(d.cnpjEstabelecimento);
  if (d.grupo == "10" && !d.cnpjIncorporacaoAparado.empty()) {
    if (d.debitoScp == 1) return d.cnpjIncorporacaoAparado;
    if (d.debitoScp == 2) return raizDeclarante() + d.cnpjIncorporacaoAparado;
  }
  travado = false;
  return ambiente_.correntes.declaracao.cnpj;
}

void PartePagamento::padroes(RegistroCredito& registro) {
  bool travado = false;
  registro.poeTexto("Co_Receita", Trim(debito().receita).substr(0, 4));
  registro.poeTexto("Nu_CNPJ_DARF", cnpjPadrao(travado));
}

bool PartePagamento::habilitado(std::size_t campo, const RegistroCredito&, bool incluindo) const {
  if (campo != Cnpj) return true;
  if (!incluindo) return !cnpjDoDebito();
  bool travado = false;
  cnpjPadrao(travado);
  return !travado;
}

bool PartePagamento::saiCnpj(CampoEmEdicao& valor) {
  std::string cnpj = SemPontuacao(valor.valor);
  if (cnpj.empty()) return false;
  cnpj = CnpjDarfCompleto(ambiente_.correntes.declaracao.cnpj, cnpj);
  valor.valor = cnpj;
  if (!ValidaCNPJ(cnpj)) return reclama(valor, "000020", kTituloAtencao);
  if (!cnpjDoDebito() && cnpj.substr(0, 8) != raizDeclarante()) return reclama(valor, "001285");
  return false;
}

bool PartePagamento::saiReceita(CampoEmEdicao& valor) {
  if (ExisteRaizReceita(ambiente_.db, Trim(valor.valor))) return false;
  return reclama(valor, "001650");
}

Achados PartePagamento::achados(const LinhaDarf& linha) const {
  EscopoPagamento escopo;
  escopo.quota = ambiente_.contexto == ContextoCredito::Quota;
  escopo.entrada = true;
  return CriticaPagamentoDarf(ambiente_.db, linha, debito(), ambiente_.correntes.declaracao, escopo);
}

void PartePagamento::derivadas(RegistroCredito& registro) const {
  registro.poeTexto("DV_Invertida", VencimentoInvertido(Trim(registro.texto("Da_Vencimento"))));
  registro.poeTexto("Nu_CNPJ_DARF",
                    CnpjDarfCompleto(ambiente_.correntes.declaracao.cnpj, Trim(registro.texto("Nu_CNPJ_DARF"))));
}

}  // namespace korv
