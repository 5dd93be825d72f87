#include "debits/compensacoes/ParteCompensacaoSemDarf.h"

#include "core/base/Utf8.h"
#include "debits/creditos/ColunasDerivadas.h"

namespace korv {

namespace {

constexpr const char* kOrigem = "In_Origem_Credito";
// CB_TIPO_PROCESSO without "Sem Processo", the judicial process and type 4.
constexpr int kListaSemDarf = 4;

}  // namespace

ParteCompensacaoSemDarf::ParteCompensacaoSemDarf(const AmbienteCredito& ambiente)
    : ParteCompensacao(ambiente, kListaSemDarf, "Valor Compensado/Deduzido do Débito",
                       {{kOrigem, TipoCampo::Lista, 2}}, {{"Tipo de Crédito", kOrigem, TipoCampo::Lista}}) {
  for (const auto& linha : CarregaLista(ambiente.db, "CB_ORIGEM_CREDITO")) {
    origens_.push_back({linha.trimmed("In_Origem"), linha.trimmed("No_Origem")});
    nomesOrigem_[origens_.back().valor] = origens_.back().texto;
  }
}

std::string ParteCompensacaoSemDarf::celula(const RegistroCredito& registro, std::size_t coluna) const {
  if (coluna != Origem) return ParteCompensacao::celula(registro, coluna);
  const std::string origem = Trim(registro.texto(kOrigem));
  const auto n = nomesOrigem_.find(origem);
  return n == nomesOrigem_.end() ? origem : n->second;
}

std::vector<OpcaoLista> ParteCompensacaoSemDarf::opcoes(std::size_t campo, const RegistroCredito& registro) const {
  return campo == Origem ? origens_ : ParteCompensacao::opcoes(campo, registro);
}

void ParteCompensacaoSemDarf::padroes(RegistroCredito& registro) {
  registro.poeTexto(kOrigem, "");
  registro.poeTexto("In_Tipo_processo", "3");
  registro.poeTexto("Nu_Processo", "");
  registro.poeValor("Va_Compensado_Debito", Money());
}

void ParteCompensacaoSemDarf::derivadas(RegistroCredito& registro) const {
  registro.poeTexto("In_Origem_Credito_Ordem", OrdemOrigemCredito(ambiente_.db, registro.texto(kOrigem)));
}

}  // namespace korv
