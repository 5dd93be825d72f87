#include "debits/compensacoes/ParteCompensacao.h"

#include "core/base/Utf8.h"
#include "debits/compensacoes/NumeroProcesso.h"

namespace korv {

namespace {

constexpr const char* kTipo = "In_Tipo_processo";
constexpr const char* kNumero = "Nu_Processo";
constexpr const char* kValor = "Va_Compensado_Debito";

}  // namespace

ParteCompensacao::ParteCompensacao(const AmbienteCredito& ambiente, int listaTipos, const char* rotuloValor,
                                   std::vector<CampoCredito> antes, std::vector<ColunaLista> colunasAntes)
    : ambiente_(ambiente), campos_(std::move(antes)), colunas_(std::move(colunasAntes)), tipo_(campos_.size()) {
  campos_.push_back({kTipo, TipoCampo::Lista, 1});
  campos_.push_back({kNumero, TipoCampo::Texto, 24});
  campos_.push_back({kValor, TipoCampo::Valor});
  colunas_.push_back({"Tipo do Processo", kTipo, TipoCampo::Lista});
  colunas_.push_back({"Número do Processo", kNumero, TipoCampo::Texto});
  colunas_.push_back({rotuloValor, kValor, TipoCampo::Valor});
  for (const auto& linha : ListaTiposProcesso(ambiente.db, listaTipos))
    tipos_.push_back({linha.trimmed("In_Tipo"), linha.trimmed("No_Tipo")});
  for (const auto& linha : ListaTiposProcesso(ambiente.db, 0))
    nomesTipo_[linha.trimmed("In_Tipo")] = linha.trimmed("No_Tipo");
}

std::string ParteCompensacao::tipoDe(const RegistroCredito& registro) const { return Trim(registro.texto(kTipo)); }

std::size_t ParteCompensacao::digitosNumero(const RegistroCredito& registro) const {
  const std::string tipo = tipoDe(registro);
  return tipo.empty() ? 0 : DigitosDoTipo(tipo);
}

std::string ParteCompensacao::numeroExibido(const RegistroCredito& registro) const {
  return NumeroExibido(tipoDe(registro), registro.texto(kNumero));
}

std::string ParteCompensacao::mascaraNumero(const RegistroCredito& registro, bool editando) const {
  return editando ? MascaraDeEdicao(tipoDe(registro)) : MascaraDoNumero(tipoDe(registro), registro.texto(kNumero));
}

std::string ParteCompensacao::celula(const RegistroCredito& registro, std::size_t coluna) const {
  const std::string_view nome = colunas_.at(coluna).coluna;
  if (nome == kTipo) {
    const auto n = nomesTipo_.find(tipoDe(registro));
    return n == nomesTipo_.end() ? tipoDe(registro) : n->second;
  }
  if (nome == kNumero) return numeroExibido(registro);
  return ParteCredito::celula(registro, coluna);
}

std::vector<OpcaoLista> ParteCompensacao::opcoes(std::size_t campo, const RegistroCredito&) const {
  return campo == campoTipo() ? tipos_ : std::vector<OpcaoLista>{};
}

bool ParteCompensacao::habilitado(std::size_t campo, const RegistroCredito& registro, bool) const {
  return campo != campoNumero() || digitosNumero(registro) > 0;
}

void ParteCompensacao::preparaAlteracao(RegistroCredito& registro) {
  if (!NumeroCabeNoTipo(tipoDe(registro), registro.texto(kNumero))) registro.poeTexto(kNumero, "");
}

bool ParteCompensacao::saiCampo(std::size_t campo, CampoEmEdicao& valor, const RegistroCredito& registro) {
  if (campo != campoNumero()) return false;
  valor.valor = NumeroDigitado(valor.valor, digitosNumero(registro));
  return CriticaNumeroCompensacao(ambiente_.mensagens, valor, tipoDe(registro),
                                  ambiente_.correntes.declaracao.cnpj);
}

void ParteCompensacao::aposCampo(std::size_t campo, RegistroCredito& registro) {
  if (campo != campoTipo()) return;
  // A new type asks for a number of its own.
  if (tipoDe(registro) != tipoExibido_) registro.poeTexto(kNumero, "");
  tipoExibido_ = tipoDe(registro);
}

void ParteCompensacao::registroExibido(const RegistroCredito& registro) { tipoExibido_ = tipoDe(registro); }

}  // namespace korv
