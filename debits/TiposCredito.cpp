#include "debits/TiposCredito.h"

#include <array>

namespace korv {

namespace {

const std::array<DescricaoCredito, 6> kDescricoes = {{
    {TipoCredito::PagamentoDarf, "PAGAMENTO_COM_DARF", "QUOTA_PAGAMENTO_COM_DARF", "Va_Pago_Debito",
     "Va_Pagamentos_DARF", "Va_Pagamentos_DARF",
     "Nu_CNPJ_DARF, Co_Receita, PA_Invertido, DV_Invertida, Nu_Referencia, Va_Principal, Va_Multa, Va_Juros, "
     "Va_Pago_Debito, In_Seq_Reg"},
    {TipoCredito::CompensacaoComDarf, "COMPENSACAO_COM_DARF", "QUOTA_COMPENSACAO_COM_DARF", "Va_Compensado_Debito",
     "Va_Compensacao_Com_Darf", "Va_Compensacao_Com_Darf",
     "In_Tipo_processo DESC, Va_Compensado_Debito DESC, Nu_Processo, In_Seq_Reg"},
    {TipoCredito::CompensacaoSemDarf, "COMPENSACAO_SEM_DARF", "QUOTA_COMPENSACAO_SEM_DARF", "Va_Compensado_Debito",
     "Va_Compensacao_Sem_Darf", "Va_Compensacao_Sem_Darf",
     "In_Origem_Credito_Ordem, Va_Compensado_Debito DESC, In_Tipo_processo DESC, Nu_Processo, In_Seq_Reg"},
    {TipoCredito::Suspensao, "SUSPENSAO", nullptr, "Va_Suspenso_Debito", "Va_Exigibilidade_Suspensa", nullptr,
     "Va_Suspenso_Debito DESC, In_Motivo_Suspensao_Ordem, In_Tipo_Suspensao, Nu_Processo, In_Seq_Reg"},
    {TipoCredito::Parcelamento, "PARCELAMENTO_FORMALIZADO", nullptr, "Va_Parcelado_Debito",
     "Va_Parcelamento_Formalizado", nullptr, "Nu_Processo, Va_Parcelado_Debito"},
    {TipoCredito::DeducaoDarf, "DEDUCAO_COM_DARF", nullptr, "Va_Deducao_Debito", "Va_Deducao_Com_DARF", nullptr,
     "Nu_CNPJ_DARF, Co_Receita, PA_Invertido, Da_Vencimento, Nu_Referencia, Va_Principal, Va_Deducao_Debito, "
     "In_Seq_Reg"},
}};

}  // namespace

const DescricaoCredito& Descricao(TipoCredito tipo) { return kDescricoes[static_cast<std::size_t>(tipo)]; }

const std::vector<TipoCredito>& TodosTiposCredito() {
  static const std::vector<TipoCredito> todos = {TipoCredito::PagamentoDarf, TipoCredito::CompensacaoComDarf,
                                                 TipoCredito::CompensacaoSemDarf, TipoCredito::Suspensao,
                                                 TipoCredito::Parcelamento, TipoCredito::DeducaoDarf};
  return todos;
}

}  // namespace korv
