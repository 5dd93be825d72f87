#include "debits/creditos/ParteDarf.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "debits/creditos/CriticaRegistro.h"

namespace korv {

namespace {

struct CodigosDoCampo {
  ParteDarf::Campo campo;
  std::vector<std::string_view> codigos;
};

const std::vector<CodigosDoCampo>& Mapa() {
  static const std::vector<CodigosDoCampo> mapa = {
      {ParteDarf::Periodo, {"001550", "000040", "001815", "001805", "001500", "001505"}},
      {ParteDarf::Cnpj, {"000180", "000020", "000250", "001285", "001290"}},
      {ParteDarf::Receita,
       {"001560", "001570", "001572", "002710", "002785", "002780", "002781", "002700", "001600", "001605"}},
      {ParteDarf::Referencia, {"001585", "002180"}},
      {ParteDarf::Vencimento, {"001610", "001670"}},
      {ParteDarf::Principal, {"001620", "001645", "002765"}},
  };
  return mapa;
}

}  // namespace

std::string SemPontuacao(const std::string& cnpj) {
  return RemoveCaracter(RemoveCaracter(RemoveCaracter(Trim(cnpj), "."), "/"), "-");
}

ParteDarf::ParteDarf(const AmbienteCredito& ambiente, const char* colunaValor, const char* rotuloValor)
    : ambiente_(ambiente), colunaValor_(colunaValor), rotuloValor_(rotuloValor) {
  campos_ = {
      {"Da_Periodo_Apuracao", TipoCampo::Data, 8}, {"Nu_CNPJ_DARF", TipoCampo::Cnpj, 14},
      {"Co_Receita", TipoCampo::Texto, 4},          {"Da_Vencimento", TipoCampo::Data, 8},
      {"Nu_Referencia", TipoCampo::Texto, 17},      {"Va_Principal", TipoCampo::Valor},
      {"Va_Multa", TipoCampo::Valor},               {"Va_Juros", TipoCampo::Valor},
      {colunaValor_, TipoCampo::Valor},
  };
  colunas_ = {
      {"Período de Apuração", "Da_Periodo_Apuracao", TipoCampo::Data},
      {"CNPJ", "Nu_CNPJ_DARF", TipoCampo::Cnpj},
      {"Código da Receita", "Co_Receita", TipoCampo::Texto},
      {"Data de Vencimento", "Da_Vencimento", TipoCampo::Data},
      {"Número de Referência", "Nu_Referencia", TipoCampo::Texto},
      {"Valor do Principal", "Va_Principal", TipoCampo::Valor},
      {"Valor da Multa", "Va_Multa", TipoCampo::Valor},
      {"Valor dos Juros", "Va_Juros", TipoCampo::Valor},
      {rotuloValor_, colunaValor_, TipoCampo::Valor},
  };
}

LinhaDarf ParteDarf::linha(const RegistroCredito& r) const { return LinhaDarf::Le(r, colunaValor_); }

std::size_t ParteDarf::CampoDoCodigo(std::string_view codigo) {
  for (const auto& [campo, codigos] : Mapa())
    if (std::find(codigos.begin(), codigos.end(), codigo) != codigos.end()) return campo;
  return Valor;
}

bool ParteDarf::reclama(CampoEmEdicao& valor, const char* codigo, const std::string& titulo) {
  ambiente_.mensagens.MostraMensagem(codigo, estilo::kCritical, titulo);
  valor.restaura();
  return true;
}

bool ParteDarf::saiCampo(std::size_t campo, CampoEmEdicao& valor, const RegistroCredito& registro) {
  const bool vazio = Trim(valor.valor).empty();
  switch (campo) {
    case Periodo: return !vazio && CriticaData(ambiente_.mensagens, valor);
    case Vencimento:
      if (vazio) return false;
      if (CriticaData(ambiente_.mensagens, valor)) return true;
      InformaVencimentoAnterior(ambiente_.mensagens, Trim(registro.texto("Da_Periodo_Apuracao")), valor.valor,
                                TelaCredito::Outra, false);
      return false;
    case Cnpj: return saiCnpj(valor);
    case Receita: return !vazio && saiReceita(valor);
    case Referencia: {
      if (vazio) return false;
      const auto codigo = CodigoReferenciaDarf(Trim(registro.texto("Co_Receita")), Trim(valor.valor));
      return !codigo.empty() && reclama(valor, codigo.c_str());
    }
    default: return false;
  }
}

void ParteDarf::aposCampo(std::size_t campo, RegistroCredito& registro) {
  if (campo == Principal || campo == Multa || campo == Juros) recalculaTotalDarf(registro);
}

void ParteDarf::registroExibido(const RegistroCredito& registro) { recalculaTotalDarf(registro); }

void ParteDarf::recalculaTotalDarf(const RegistroCredito& registro) {
  totalDarf_ = CriticaTotalDarf(ambiente_.mensagens, registro.valor("Va_Principal"), registro.valor("Va_Multa"),
                                registro.valor("Va_Juros"));
}

std::optional<std::size_t> ParteDarf::critica(const RegistroCredito& registro) {
  const LinhaDarf darf = linha(registro);
  const Achados encontrados = achados(darf);
  if (const Achado* erro = MostraPrimeiroErro(ambiente_.mensagens, encontrados)) return CampoDoCodigo(erro->codigo);
  return criticaAdicional(darf);
}

}  // namespace korv
