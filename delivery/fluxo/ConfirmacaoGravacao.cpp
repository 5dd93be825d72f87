/*
 * Drives the confirmation screen over the marked declarations one at a time. proxima advances
 * seguinte_, a 1-based position, so atual reads marcadas_[seguinte_ - 1]; it loads the declaration
 * into the current records and fills the identity. verifica runs VerificaPendencias and picks the
 * outcome message, and grava passes the current id and the chosen unit to the environment's write
 * callback. The four enable checks all require Verificada, which verifica and grava put back even
 * when they throw. The unit list is built at construction and escolhePasta can extend it.
 */
#include "delivery/fluxo/ConfirmacaoGravacao.h"

#include <algorithm>
#include <utility>

#include "core/consultas/Consultas.h"
#include "core/consultas/ListasReferencia.h"
#include "declarations/declaracao/Declaracoes.h"

namespace korv {

std::vector<OpcaoUnidade> UnidadesGravacao(const std::vector<Volume>& volumes,
                                           const std::filesystem::path& pastaPrograma) {
  // Any other volume with the program volume's mount point is skipped below, so that volume
  // appears only once, as the first option.
  const auto doPrograma = VolumeDaPasta(volumes, pastaPrograma);
  std::vector<OpcaoUnidade> opcoes{
      {"Volume do programa: " + doPrograma.pontoMontagem.string(), UnidadeGravacao{pastaPrograma, true}}};
  for (const auto& volume : volumes)
    if (volume.pontoMontagem != doPrograma.pontoMontagem)
      opcoes.push_back({volume.pontoMontagem.string(), UnidadeGravacao{volume.pontoMontagem, false}});
  return opcoes;
}

// unidades_ is built from ambiente_ after the move, which works because ambiente_ is declared
// before unidades_.
ConfirmacaoGravacao::ConfirmacaoGravacao(AmbienteGravacao ambiente, std::vector<std::int64_t> marcadas)
    : ambiente_(std::move(ambiente)),
      marcadas_(std::move(marcadas)),
      unidades_(UnidadesGravacao(ambiente_.volumes, ambiente_.pastaPrograma)) {}

std::int64_t ConfirmacaoGravacao::atual() const {
  // 0 means no declaration has started yet; marcadas_.size() + 1 means proxima has passed the last
  // one.
  if (seguinte_ == 0 || seguinte_ > marcadas_.size()) return 0;
  return marcadas_[seguinte_ - 1];
}

bool ConfirmacaoGravacao::proxima() {
  mensagem_.clear();
  identidade_ = {};
  // With 3 marked, the fourth call sees seguinte_ 3 >= 3 and sets it to 4, so atual() returns 0
  // from then on.
  if (seguinte_ >= marcadas_.size()) {
    seguinte_ = marcadas_.size() + 1;
    estado_ = Estado::Fechada;
    return false;
  }
  ++seguinte_;
  estado_ = Estado::Aguardando;
  auto& correntes = ambiente_.correntes;
  // The records are emptied first, so a declaration deleted meanwhile leaves none of the previous
  // one current.
  correntes.esvazia();
  const auto row = LeDeclaracao(ambiente_.db, atual());
  if (!row) return true;  // gone meanwhile: the verification says so
  correntes.declaracao.carrega(*row);
  const auto colunas = ColunasDaDeclaracao(ambiente_.db, *row);
  identidade_.nome = colunas.nome;
  identidade_.cnpj = colunas.cnpj;
  identidade_.periodo = FormataMesAno(ambiente_.db, row->trimmed("In_mofg"), true);
  identidade_.tipo = colunas.tipo;
  identidade_.situacao = colunas.situacao;
  identidade_.dataEvento = colunas.dataEvento;
  return true;
}

void ConfirmacaoGravacao::verifica(ProgressoVerificacao& progresso) {
  estado_ = Estado::Verificando;
  // The result is reset before the call, so a throw leaves it unverified: Gravar and Pendências
  // stay off while Cancelar and Encerrar come on.
  resultado_ = {ResultadoVerificacao::Estado::SemDeclaracao};
  try {
    resultado_ = VerificaPendencias(ambiente_.db, ambiente_.mensagens, atual(), progresso);
  } catch (...) {
    estado_ = Estado::Verificada;
    throw;
  }
  estado_ = Estado::Verificada;
  if (!resultado_.verificada()) return;
  // Errors take precedence over warnings when choosing the message.
  const char* codigo = resultado_.erros > 0 ? kComErros : resultado_.avisos > 0 ? kSoAvisos : kSemPendencias;
  mensagem_ = ambiente_.mensagens.MontaMensagem(codigo);
}

bool ConfirmacaoGravacao::gravarHabilitado() const {
  return estado_ == Estado::Verificada && resultado_.verificada() && resultado_.erros == 0;
}

bool ConfirmacaoGravacao::pendenciasHabilitado() const {
  return estado_ == Estado::Verificada && resultado_.verificada() && resultado_.erros + resultado_.avisos > 0;
}

bool ConfirmacaoGravacao::cancelarHabilitado() const { return estado_ == Estado::Verificada; }

// Encerrar is only offered when more than one declaration is marked.
bool ConfirmacaoGravacao::encerrarHabilitado() const { return estado_ == Estado::Verificada && marcadas_.size() > 1; }

void ConfirmacaoGravacao::escolheUnidade(std::size_t indice) {
  if (indice < unidades_.size()) escolhida_ = indice;
}

void ConfirmacaoGravacao::escolhePasta(const std::filesystem::path& pasta) {
  // Only entries the user added are matched; a chosen folder equal to the program folder is added
  // as a separate, non-program entry.
  const auto mesma = std::find_if(unidades_.begin(), unidades_.end(), [&](const OpcaoUnidade& o) {
    return !o.unidade.doPrograma && o.unidade.raiz == pasta;
  });
  if (mesma == unidades_.end()) {
    unidades_.push_back({pasta.string(), UnidadeGravacao{pasta, false}});
    escolhida_ = unidades_.size() - 1;
  } else {
    escolhida_ = static_cast<std::size_t>(mesma - unidades_.begin());
  }
}

bool ConfirmacaoGravacao::grava(PainelGravacao& painel) {
  if (!gravarHabilitado()) return false;
  estado_ = Estado::Gravando;
  ResultadoGravacao resultado;
  try {
    resultado = ambiente_.gravacao(atual(), unidades_[escolhida_].unidade, painel);
  } catch (...) {
    estado_ = Estado::Verificada;
    throw;
  }
  estado_ = Estado::Verificada;
  // Only Cancelada keeps the screen on this declaration; Gravada and NaoGravada both move on.
  return resultado.desfecho != ResultadoGravacao::Desfecho::Cancelada;
}

bool ConfirmacaoGravacao::cancela() { return cancelarHabilitado(); }

void ConfirmacaoGravacao::encerra() {
  if (encerrarHabilitado()) estado_ = Estado::Fechada;
}

}  // namespace korv
