#include "debits/compensacoes/ParteCompensacaoComDarf.h"

#include "debits/creditos/CriticaRegistro.h"
#include "core/regras/RegrasCompensacao.h"

namespace korv {

namespace {

// CB_TIPO_PROCESSO without the judicial process and the instalment request.
constexpr int kListaComDarf = 3;

}  // namespace

ParteCompensacaoComDarf::ParteCompensacaoComDarf(const AmbienteCredito& ambiente)
    : ParteCompensacao(ambiente, kListaComDarf, "Valor Compensado do Débito", {}, {}) {}

void ParteCompensacaoComDarf::padroes(RegistroCredito& registro) {
  registro.poeTexto("In_Tipo_processo", "");
  registro.poeTexto("Nu_Processo", "");
  registro.poeValor("Va_Compensado_Debito", Money());
}

std::size_t ParteCompensacaoComDarf::CampoDoCodigo(std::string_view codigo) {
  if (codigo == "001790") return Tipo;
  if (codigo == "002205") return Valor;
  return Numero;
}

std::optional<std::size_t> ParteCompensacaoComDarf::critica(const RegistroCredito& registro) {
  const LinhaCompensacao linha{tipoDe(registro), registro.texto("Nu_Processo"),
                               registro.valor("Va_Compensado_Debito")};
  const auto achados =
      CriticaCompensacaoPIM(ambiente_.db, linha, ambiente_.correntes.debito, ambiente_.correntes.declaracao);
  if (const Achado* erro = MostraPrimeiroErro(ambiente_.mensagens, achados)) return CampoDoCodigo(erro->codigo);
  return std::nullopt;
}

}  // namespace korv
