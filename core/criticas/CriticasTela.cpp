#include "core/criticas/CriticasTela.h"

#include <cstdlib>

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

constexpr int kErro = estilo::kCritical;
constexpr int kInformacao = estilo::kInformation;

bool Reclama(Mensagens& m, CampoEmEdicao& campo, const char* codigo, int estiloCaixa = kErro) {
  m.MostraMensagem(codigo, estiloCaixa);
  campo.restaura();
  return true;
}

// DDMMAAAA → AAAAMMDD
std::string AnoPrimeiro(std::string_view d) {
  return std::string(d.substr(4, 4)) + std::string(d.substr(2, 2)) + std::string(d.substr(0, 2));
}

}  // namespace

bool CriticaDiaInicial(Mensagens& m, CampoEmEdicao& dia, std::string_view inMofg) {
  std::string data = dia.valor + std::string(inMofg.substr(4, 2)) + std::string(inMofg.substr(0, 4));
  if (dia.valor.find(' ') == std::string::npos && dia.valor.size() == 2 && ValidaData(data)) return false;
  m.MostraMensagem("000040", kErro);
  dia.valor = dia.armazenado.empty() ? "01" : dia.armazenado;
  dia.pedeFoco = true;
  return true;
}

bool CriticaFimAntesDoInicio(Mensagens& m, CampoEmEdicao& fim, std::string_view inicio) {
  const auto a = RemoveCaracter(inicio, "/");
  const auto b = RemoveCaracter(fim.valor, "/");
  if (a.size() != 8 || b.size() != 8 || AnoPrimeiro(b) >= AnoPrimeiro(a)) return false;
  return Reclama(m, fim, "000850");
}

bool ConfirmaDiaInicial(Mensagens& m, CampoEmEdicao& dia, const std::string& tituloTela) {
  if (dia.valor == "01" || dia.valor == dia.armazenado) return false;
  if (m.MostraMensagem("000860", estilo::kYesNo + kInformacao, tituloTela) == resposta::kYes) return false;
  dia.valor = dia.armazenado;
  dia.pedeFoco = true;
  return true;
}


Money CriticaTotalDarf(Mensagens& m, Money principal, Money multa, Money juros) {
  MoneyTotal total;
  total.add(principal);
  total.add(multa);
  total.add(juros);
  // The field holds at most twelve integer digits.
  const Money limite = Money::FromUnits(1'000'000'000'000LL * Money::kUnidades);
  if (total.withinLimit() && total.value() < limite && total.value() > -limite) return total.value();
  m.MostraMensagem("000010", kErro);
  return Money();
}

bool CriticaCpfCnpjTerceiro(Mensagens& m, CampoEmEdicao& campo, TelaCredito tela) {
  std::string numero = RemoveCaracter(RemoveCaracter(RemoveCaracter(campo.valor, "."), "/"), "-");
  campo.valor = numero;
  const bool comoCpf = numero.size() == 11 && tela != TelaCredito::CompensacaoComDarf;
  if (comoCpf ? ValidaCPF(numero) : ValidaCNPJ(numero)) return false;
  m.MostraMensagem(tela == TelaCredito::Suspensao ? "000025" : "000020", kErro);
  campo.valor.clear();
  campo.pedeFoco = true;
  return true;
}

bool CriticaDeposito(Mensagens& m, CampoEmEdicao& campo) {
  if (ValidaDeposito(campo.valor)) return false;
  return Reclama(m, campo, "001936");
}

bool CriticaData(Mensagens& m, CampoEmEdicao& campo) {
  std::string data = campo.valor;
  if (campo.valor.size() == 8 && campo.valor.find(' ') == std::string::npos && ValidaData(data)) return false;
  return Reclama(m, campo, "000040");
}

void InformaVencimentoAnterior(Mensagens& m, std::string_view periodo, std::string_view vencimento, TelaCredito tela,
                               bool criticaCompletaEmCurso) {
  if (criticaCompletaEmCurso || periodo.size() != 8 || vencimento.size() != 8) return;
  if (AnoPrimeiro(vencimento) >= AnoPrimeiro(periodo)) return;
  m.MostraMensagem(tela == TelaCredito::Suspensao ? "001675" : "001670", kInformacao);
}

bool CriticaProcesso(Mensagens& m, CampoEmEdicao& campo, const std::string& codigo) {
  if (codigo.empty()) return false;
  return Reclama(m, campo, codigo.c_str());
}

}  // namespace korv
