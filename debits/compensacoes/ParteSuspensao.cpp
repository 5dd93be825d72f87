#include "debits/compensacoes/ParteSuspensao.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "debits/compensacoes/NumeroProcesso.h"
#include "debits/creditos/ColunasDerivadas.h"
#include "debits/creditos/CriticaRegistro.h"
#include "debits/creditos/TituloCredito.h"
#include "core/criticas/Consultas.h"
#include "core/regras/RegrasSuspensao.h"

namespace korv {

namespace {

constexpr const char* kMotivo = "In_Motivo_Suspensao";
constexpr const char* kComDeposito = "In_Tipo_Suspensao";
constexpr const char* kProcesso = "Nu_Processo";

// "00" (or nothing) and "07" take no process data; "02" always has a deposit.
bool SemProcesso(const std::string& motivo) { return motivo == "00" || motivo == "07"; }
constexpr const char* kDepositoObrigatorio = "02";

constexpr ParteSuspensao::Campo kJudicial[] = {ParteSuspensao::Processo, ParteSuspensao::Vara,
                                               ParteSuspensao::Municipio, ParteSuspensao::UF};
constexpr ParteSuspensao::Campo kDeposito[] = {
    ParteSuspensao::Deposito,   ParteSuspensao::Periodo,   ParteSuspensao::Depositante, ParteSuspensao::Receita,
    ParteSuspensao::Vencimento, ParteSuspensao::Principal, ParteSuspensao::Multa,       ParteSuspensao::Juros};

struct CodigosDoCampo {
  ParteSuspensao::Campo campo;
  std::vector<std::string_view> codigos;
};

const std::vector<CodigosDoCampo>& Mapa() {
  static const std::vector<CodigosDoCampo> mapa = {
      {ParteSuspensao::Valor, {"001900"}},
      {ParteSuspensao::Motivo, {"001910", "001780"}},
      {ParteSuspensao::Processo, {"001920", "001934", "001930", "001932"}},
      {ParteSuspensao::Vara, {"001800"}},
      {ParteSuspensao::Municipio, {"000650"}},
      {ParteSuspensao::UF, {"000660", "001180"}},
      {ParteSuspensao::Deposito, {"001850", "001936"}},
      {ParteSuspensao::Periodo, {"001550", "000040", "001815", "001805"}},
      {ParteSuspensao::Depositante, {"001295", "000025", "001895"}},
      {ParteSuspensao::Receita, {"001560", "001655", "001765", "001770"}},
      {ParteSuspensao::Vencimento, {"001610", "001675"}},
  };
  return mapa;
}

}  // namespace

ParteSuspensao::ParteSuspensao(const AmbienteCredito& ambiente) : ambiente_(ambiente) {
  campos_ = {
      {"Va_Suspenso_Debito", TipoCampo::Valor},
      {kMotivo, TipoCampo::Lista, 2},
      {kComDeposito, TipoCampo::Marca},
      {kProcesso, TipoCampo::Texto, 20},
      {"Nu_Vara", TipoCampo::Texto, 5},
      {"No_Municipio", TipoCampo::Texto, 50},
      {"Co_UF", TipoCampo::Texto, 2},
      {"Co_Identificacao_Deposito", TipoCampo::Texto, 16},
      {"Da_Periodo_Apuracao", TipoCampo::Data, 8},
      {"Nu_CNPJ", TipoCampo::Cnpj, 14},
      {"Co_Receita", TipoCampo::Texto, 4},
      {"Da_Vencimento", TipoCampo::Data, 8},
      {"Va_Principal", TipoCampo::Valor},
      {"Va_Multa", TipoCampo::Valor},
      {"Va_Juros", TipoCampo::Valor},
  };
  colunas_ = {
      {"Valor Suspenso do Débito", "Va_Suspenso_Debito", TipoCampo::Valor},
      {"Motivo da Suspensão", kMotivo, TipoCampo::Lista},
      {"Com Depósito", kComDeposito, TipoCampo::Marca},
      {"Número do Processo", kProcesso, TipoCampo::Texto},
      {"Vara", "Nu_Vara", TipoCampo::Texto},
      {"Município", "No_Municipio", TipoCampo::Texto},
      {"UF", "Co_UF", TipoCampo::Texto},
  };
  for (const auto& linha : CarregaLista(ambiente.db, "CB_MOTIVO_SUSPENSAO")) {
    motivos_.push_back({linha.trimmed("In_Motivo_Suspensao"), linha.trimmed("No_Motivo_Suspensao")});
    nomesMotivo_[motivos_.back().valor] = motivos_.back().texto;
  }
}

std::string ParteSuspensao::motivoDe(const RegistroCredito& registro) const {
  const std::string motivo = Trim(registro.texto(kMotivo));
  return motivo.empty() ? "00" : motivo;
}

bool ParteSuspensao::judicialAberto(const RegistroCredito& registro) const {
  return !SemProcesso(motivoDe(registro));
}

bool ParteSuspensao::depositoAberto(const RegistroCredito& registro) const {
  return judicialAberto(registro) && (motivoDe(registro) == kDepositoObrigatorio || registro.marca(kComDeposito));
}

std::string ParteSuspensao::ProcessoExibido(const RegistroCredito& registro) {
  return NumeroExibido("", registro.texto(kProcesso));
}

std::string ParteSuspensao::DepositanteExibido(std::string_view numero) {
  const std::string n = Trim(numero);
  if (n.size() == 14) return ApplyMask(n, kMaskCNPJ);
  if (n.size() == 11) return ApplyMask(n, kMaskCPF);
  return n;
}

std::string ParteSuspensao::celula(const RegistroCredito& registro, std::size_t coluna) const {
  if (coluna == 1) {
    const auto n = nomesMotivo_.find(motivoDe(registro));
    return n == nomesMotivo_.end() ? std::string{} : n->second;
  }
  if (coluna == 3) return ProcessoExibido(registro);
  return ParteCredito::celula(registro, coluna);
}

std::vector<OpcaoLista> ParteSuspensao::opcoes(std::size_t campo, const RegistroCredito&) const {
  return campo == Motivo ? motivos_ : std::vector<OpcaoLista>{};
}

void ParteSuspensao::padroes(RegistroCredito& registro) {
  registro.poeValor("Va_Suspenso_Debito", Money());
  registro.poeTexto(kMotivo, "00");
  registro.poeMarca(kComDeposito, false);
  for (Campo c : kJudicial) registro.poeTexto(campos_[c].coluna, "");
}

bool ParteSuspensao::habilitado(std::size_t campo, const RegistroCredito& registro, bool) const {
  if (campo == Valor || campo == Motivo) return true;
  if (campo == ComDeposito) return judicialAberto(registro) && motivoDe(registro) != kDepositoObrigatorio;
  if (std::find(std::begin(kJudicial), std::end(kJudicial), campo) != std::end(kJudicial))
    return judicialAberto(registro);
  return depositoAberto(registro);
}

bool ParteSuspensao::saiUF(CampoEmEdicao& valor, const RegistroCredito& registro) {
  valor.valor = Maiusculas(Trim(valor.valor));
  if (valor.valor.empty() || ValidaUF(ambiente_.db, valor.valor)) return false;
  const std::string titulo = TituloTelaCredito(ambiente_.db, nomeTela(), ambiente_.correntes, ambiente_.contexto);
  ambiente_.mensagens.MostraMensagem("999992", estilo::kCritical, {}, {titulo});
  valor.valor = registro.texto("Co_UF");
  valor.pedeFoco = true;
  return true;
}

bool ParteSuspensao::saiCampo(std::size_t campo, CampoEmEdicao& valor, const RegistroCredito& registro) {
  auto& m = ambiente_.mensagens;
  if (Trim(valor.valor).empty()) return false;
  switch (campo) {
    case Processo:
      valor.valor = NumeroDigitado(valor.valor, 20);
      return CriticaProcesso(m, valor, CodigoProcessoJudicialSuspensao(ambiente_.db, valor.valor));
    case UF: return saiUF(valor, registro);
    case Deposito: return CriticaDeposito(m, valor);
    case Depositante: return CriticaCpfCnpjTerceiro(m, valor, TelaCredito::Suspensao);
    case Periodo: return CriticaData(m, valor);
    case Vencimento:
      if (CriticaData(m, valor)) return true;
      InformaVencimentoAnterior(m, Trim(registro.texto("Da_Periodo_Apuracao")), valor.valor, TelaCredito::Suspensao,
                                false);
      return false;
    case Receita:
      if (ExisteCodigoReceitaDeposito(ambiente_.db, Trim(valor.valor), ambiente_.correntes.debito.grupo,
                                      depositoAberto(registro)))
        return false;
      m.MostraMensagem("001765", estilo::kCritical);
      valor.restaura();
      return true;
    default: return false;
  }
}

void ParteSuspensao::aposCampo(std::size_t campo, RegistroCredito& registro) {
  if (campo == Motivo) {
    const std::string motivo = motivoDe(registro);
    // Another motive starts its deposit choice afresh.
    if (motivo != motivoExibido_) registro.poeMarca(kComDeposito, motivo == kDepositoObrigatorio);
    motivoExibido_ = motivo;
  }
  derivadas(registro);
  // The deposit's total changes with its amounts, or when the block closes.
  if (campo == Motivo || campo == ComDeposito || campo == Principal || campo == Multa || campo == Juros)
    recalculaTotalDeposito(registro);
}

void ParteSuspensao::registroExibido(const RegistroCredito& registro) {
  motivoExibido_ = motivoDe(registro);
  recalculaTotalDeposito(registro);
}

void ParteSuspensao::recalculaTotalDeposito(const RegistroCredito& registro) {
  totalDeposito_ = CriticaTotalDarf(ambiente_.mensagens, registro.valor("Va_Principal"), registro.valor("Va_Multa"),
                                    registro.valor("Va_Juros"));
}

std::size_t ParteSuspensao::CampoDoCodigo(std::string_view codigo) {
  for (const auto& [campo, codigos] : Mapa())
    if (std::find(codigos.begin(), codigos.end(), codigo) != codigos.end()) return campo;
  return Principal;
}

std::optional<std::size_t> ParteSuspensao::critica(const RegistroCredito& registro) {
  RegistroCredito gravado = registro;
  derivadas(gravado);
  const auto achados =
      CriticaSuspensao(ambiente_.db, LinhaSuspensao::Le(gravado), ambiente_.correntes.debito, ambiente_.correntes.declaracao);
  if (const Achado* erro = MostraPrimeiroErro(ambiente_.mensagens, achados)) return CampoDoCodigo(erro->codigo);
  return std::nullopt;
}

void ParteSuspensao::derivadas(RegistroCredito& registro) const {
  // A closed block keeps no data.
  if (!judicialAberto(registro)) {
    registro.poeMarca(kComDeposito, false);
    for (Campo c : kJudicial) registro.poeTexto(campos_[c].coluna, "");
  }
  if (!depositoAberto(registro))
    for (Campo c : kDeposito) {
      if (campos_[c].tipo == TipoCampo::Valor) registro.poeValor(campos_[c].coluna, Money());
      else registro.poeTexto(campos_[c].coluna, "");
    }
  registro.poeTexto("In_Motivo_Suspensao_Ordem", OrdemMotivoSuspensao(ambiente_.db, registro.texto(kMotivo)));
}

}  // namespace korv

