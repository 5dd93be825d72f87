#include "core/estado/RegistrosCorrentes.h"

#include "core/base/Utf8.h"

namespace korv {

namespace {

void Texto(const Row& r, const char* coluna, std::string& campo) {
  if (r.has(coluna)) campo = r.text(coluna);
}
void Flag(const Row& r, const char* coluna, bool& campo) {
  if (r.has(coluna)) campo = r.flag(coluna);
}

}  // namespace

void DeclaracaoCorrente::carrega(const Row& r) {
  id = r.integer("Id_Declaracao");
  Texto(r, "Nu_CNPJ", cnpj);
  Texto(r, "In_mofg", mofg);
  Texto(r, "No_Nome_Empresarial", nomeEmpresarial);
  Texto(r, "In_Situacao_Especial", situacaoEspecial);
  Texto(r, "Da_Evento", dataEvento);
  Texto(r, "Co_Natureza_Juridica", naturezaJuridica);
  if (r.has("Da_Periodo_Inicial")) periodoInicial = r.trimmed("Da_Periodo_Inicial") + mes();
  Texto(r, "Da_Periodo_Final", periodoFinal);
  Flag(r, "In_Retificadora", retificadora);
  Texto(r, "In_Qualificacao", qualificacao);
  Texto(r, "In_Forma_Tributacao", formaTributacao);
  Flag(r, "In_Balanco_Suspensao", balancoSuspensao);
  Flag(r, "In_PJ_SCP", pjScp);
  Flag(r, "In_Inativa_Inicio_Ano", inativaInicioAno);
  Flag(r, "In_PJ_Obrigada_Ano_Anterior", obrigadaAnoAnterior);
  Texto(r, "In_Variacoes_Monetarias", variacoesMonetarias);
  for (int m = 0; m < 12; ++m) Flag(r, ("In_AD_Mes" + std::to_string(m + 1)).c_str(), semDebitosMes[m]);
  Texto(r, "In_Regime_Apuracao_PisPasep_Cofins", regimePisCofins);
  Texto(r, "In_Situacao_PJ_Mes_Decla", situacaoPjMes);
  Texto(r, "In_Opcao_MP", opcaoMp);
  Flag(r, "In_Optante_SN", optanteSimples);
  Flag(r, "In_PJ_Inativa", inativaNoMes);
  Flag(r, "In_PJ_Optante_CPRB", optanteCprb);
  Texto(r, "In_Importacao", importacao);
  Texto(r, "Co_UF_Logradouro", ufLogradouro);
}

void DebitoCorrente::carrega(const Row& r) {
  if (r.has("Id_Declaracao")) idDeclaracao = r.integer("Id_Declaracao");
  if (r.has("Id_Debito")) id = r.integer("Id_Debito");
  Texto(r, "In_Tipo", tipo);
  Texto(r, "In_Grupo_Tributo", grupo);
  Texto(r, "Co_Receita", receita);
  Texto(r, "In_Periodicidade", periodicidade);
  Texto(r, "No_Pa", noPa);
  Texto(r, "In_Dia_Apuracao", dia);
  Texto(r, "In_Mes_Apuracao", mes);
  Texto(r, "In_Ano_Apuracao", ano);
  Texto(r, "In_Trimestre_Apuracao", trimestre);
  Texto(r, "Nu_CNPJ_Estabelecimento", cnpjEstabelecimento);
  if (r.has("Nu_CNPJ_Incorporacao")) {
    cnpjIncorporacao = r.text("Nu_CNPJ_Incorporacao");
    cnpjIncorporacaoAparado = Trim(cnpjIncorporacao);
  }
  if (r.has("Nu_Qtd_Quotas")) {
    qtdQuotas = r.trimmed("Nu_Qtd_Quotas");
    if (qtdQuotas.empty()) qtdQuotas = "0";
  }
  Flag(r, "In_saldo_quotas", saldoEmQuotas);
  if (r.has("In_Debito_SCP")) debitoScp = static_cast<int>(r.integer("In_Debito_SCP"));
}

void QuotaCorrente::carrega(const Row& r) {
  if (r.has("Id_Debito")) idDebito = r.integer("Id_Debito");
  if (r.has("Id_Quota")) id = r.integer("Id_Quota");
  if (r.has("Nu_Quota")) numero = r.text("Nu_Quota");
}

}  // namespace korv
