/*
 * Turns DEBITO, QUOTA and instalment-plan rows into the structs the debit rules read. Every column
 * goes through two helpers, so a column the row lacks gives an empty text or a zero amount instead
 * of a failed lookup.
 */
#include "verification/debitos/DebitoVerificado.h"

namespace korv {

namespace {

// A column the row lacks reads as a zero amount; Aparado does the same for texts, giving "".
Money Valor(const Row& r, const char* coluna) { return r.has(coluna) ? r.money(coluna) : Money{}; }
std::string Aparado(const Row& r, const char* coluna) { return r.has(coluna) ? r.trimmed(coluna) : std::string{}; }

}  // namespace

DebitoVerificado DebitoVerificado::Le(const Row& r) {
  DebitoVerificado d;
  d.campos.carrega(r);
  // True both when the column is absent and when it holds NULL.
  d.grupoNulo = !r.has("In_Grupo_Tributo") || r.isNull("In_Grupo_Tributo");
  d.debitoScp = Aparado(r, "In_Debito_SCP");
  // The braces fill TotaisDebito by position, so this order must follow its member order.
  d.totais = {Valor(r, "Va_Debito"),
              Valor(r, "Va_Pagamentos_DARF"),
              Valor(r, "Va_Compensacao_Com_Darf"),
              Valor(r, "Va_Compensacao_Sem_Darf"),
              Valor(r, "Va_Exigibilidade_Suspensa"),
              Valor(r, "Va_Parcelamento_Formalizado"),
              Valor(r, "Va_Deducao_Com_DARF"),
              Valor(r, "Va_Creditos_Vinculados_Quotas")};
  return d;
}

QuotaVerificada QuotaVerificada::Le(const Row& r) {
  QuotaVerificada q;
  q.id = r.has("Id_Quota") ? r.integer("Id_Quota") : 0;
  q.numero = Aparado(r, "Nu_Quota");
  q.grupoNulo = !r.has("In_Grupo_Tributo") || r.isNull("In_Grupo_Tributo");
  q.pagamentosDarf = Valor(r, "Va_Pagamentos_DARF");
  q.compensacaoComDarf = Valor(r, "Va_Compensacao_Com_Darf");
  q.compensacaoSemDarf = Valor(r, "Va_Compensacao_Sem_Darf");
  return q;
}

bool ParcelamentoVerificado::preenchido() const {
  return !valor.isZero() || !processo.empty() || !tipoProcesso.empty();
}

ParcelamentoVerificado ParcelamentoVerificado::Le(const Row& r) {
  return {Aparado(r, "In_Tipo_processo"), Aparado(r, "Nu_Processo"), Valor(r, "Va_Parcelado_Debito")};
}

}  // namespace korv
