/*
 * Prints one debit of a declaration. ImprimeDebito reads the debit's group and revenue code and,
 * for a type-2 (previous-quarter) debit, its quotas. It opens a new page and has a Bloco print the
 * monthly or the quarterly block, then the value block. It then hands each credit section to
 * ImprimeSecao in a fixed order, with the quotas' sections after the debit's own for a quarterly
 * debit. Bloco holds references to the page, the names cache and the DebitoImpresso, so all three
 * must outlive it.
 */
#include "printing/declaracao/Debito.h"

#include <vector>

#include "core/base/texto/Mascaras.h"
#include "core/estado/IdentificacaoExibida.h"
#include "debits/debitos/TextoOrientacao.h"
#include "delivery/dicionario/MontaSqlTabela.h"
#include "printing/declaracao/SecoesCredito.h"

namespace korv {

namespace {

// True when codigo equals one of codigos; an empty list gives false.
bool Entre(std::string_view codigo, std::initializer_list<std::string_view> codigos) {
  for (const auto c : codigos)
    if (codigo == c) return true;
  return false;
}

// Clamps a balance at zero: a debit of 100,00 with 130,00 of credits prints 0,00, not -30,00.
Money NaoNegativo(Money valor) { return valor < Money{} ? Money{} : valor; }

struct SomasQuotas {
  Money pagamentos;
  Money compensacoes;
  Money total;
};

// For each quota, payments and both kinds of compensation (with and without DARF) go into total,
// and compensacoes holds both kinds. With no quotas every sum stays at Money{}.
SomasQuotas Somas(const std::vector<Row>& quotas) {
  SomasQuotas s;
  for (const auto& q : quotas) {
    const auto pagos = q.money("Va_Pagamentos_DARF");
    const auto compensados = q.money("Va_Compensacao_Com_Darf") + q.money("Va_Compensacao_Sem_Darf");
    s.pagamentos += pagos;
    s.compensacoes += compensados;
    s.total += pagos + compensados;
  }
  return s;
}

class Bloco {
 public:
  Bloco(PaginaDeclaracao& p, NomesImpressao& nomes, const DebitoImpresso& d) : p_(p), nomes_(nomes), d_(d) {}

  void mes() {
    const auto& r = d_.debito;
    p_.regra();
    p_.centrado("Débito Apurado e Créditos Vinculados-R$");
    p_.regra();
    grupo();
    // The identification is printed only for groups 03 and 09 (establishment), 10 (incorporation)
    // and 13 (building site); other groups get no line.
    const auto identificacao = IdentificacaoExibida(d_.grupo, r.trimmed("Nu_CNPJ_Estabelecimento"),
                                                    r.trimmed("Nu_CNPJ_Incorporacao"), p_.cnpj());
    if (d_.grupo == "03" || d_.grupo == "09") p_.texto(kMargemEsquerda, "CNPJ DO ESTABELECIMENTO: " + identificacao);
    if (d_.grupo == "10") p_.texto(kMargemEsquerda, "CNPJ DA INCORPORAÇÃO: " + identificacao);
    if (d_.grupo == "13") p_.texto(kMargemEsquerda, "CEI DA OBRA: " + identificacao);
    p_.texto(kMargemEsquerda, "CÓDIGO DA RECEITA: " + ApplyMask(d_.receita, kMaskRevenueCode));
    denominacao(61);
    p_.escreve(kMargemEsquerda, "PERIODICIDADE: " + nomes_.periodicidade(r.trimmed("In_Periodicidade")));
    p_.direita("PERÍODO DE APURAÇÃO: " + r.trimmed("No_Pa"));
    const auto debito = r.money("Va_Debito");
    p_.rotuloValor(kMargemEsquerda, "DÉBITO APURADO", debito);
    p_.texto(kMargemEsquerda, "CRÉDITOS VINCULADOS");
    p_.rotuloValor(kColunaSubitem, "- PAGAMENTO", r.money("Va_Pagamentos_DARF"));
    p_.rotuloValor(kColunaSubitem, "- COMPENSAÇÕES", r.money("Va_Compensacao_Com_Darf"));
    if (d_.grupo == "09") p_.rotuloValor(kColunaSubitem, "- DEDUÇÃO COM DARF", r.money("VA_Deducao_com_darf"));
    if (d_.grupo != "10") p_.rotuloValor(kColunaSubitem, "- PARCELAMENTO", r.money("VA_Parcelamento_Formalizado"));
    p_.rotuloValor(kColunaSubitem, "- SUSPENSÃO", r.money("Va_Exigibilidade_Suspensa"));
    // The sum covers these columns whether or not their lines were printed above. Compensation
    // without DARF has no line of its own, and deduction and installments count even for the
    // groups that skip their lines.
    const auto soma = r.money("Va_Pagamentos_DARF") + r.money("Va_Compensacao_Com_Darf") +
                      r.money("Va_Compensacao_Sem_Darf") + r.money("Va_Exigibilidade_Suspensa") +
                      r.money("VA_Parcelamento_Formalizado") + r.money("VA_Deducao_com_darf");
    p_.rotuloValor(kMargemEsquerda, "SOMA DOS CRÉDITOS VINCULADOS", soma);
    // The balance is captioned as payable in quotas only when In_saldo_quotas is set and the group
    // is 01, 05 or 09, or 06 with a revenue code starting with 8002.
    const bool emQuotas = r.flag("In_saldo_quotas") &&
                          (Entre(d_.grupo, {"01", "05", "09"}) || (d_.grupo == "06" && d_.receita.starts_with("8002")));
    p_.rotuloValor(kMargemEsquerda, emQuotas ? "SALDO A PAGAR EM QUOTAS" : "SALDO A PAGAR DO DÉBITO",
                   NaoNegativo(debito - soma));
    p_.vazia(2);
  }

  // Quarterly block: the debit's own credits, then the credits of its quotas, then the
  // installments. The balances subtract in steps: a debit of 1000 with own credits of 200, quota
  // credits of 300 and 100 in installments prints 800, 500 and 400.
  void trimestre(const std::vector<Row>& quotas) {
    const auto& r = d_.debito;
    p_.centrado("Trimestre Anterior");
    p_.regra();
    grupo();
    p_.texto(kMargemEsquerda, "CÓDIGO DA RECEITA: " + ApplyMask(d_.receita, kMaskRevenueCode));
    denominacao(65);
    p_.texto(kMargemEsquerda, "PERÍODO DE APURAÇÃO: " + r.trimmed("No_Pa"));
    const auto debito = r.money("Va_Debito");
    p_.rotuloValor(kMargemEsquerda, "DÉBITO APURADO NO TRIMESTRE ANTERIOR", debito);
    p_.texto(kMargemEsquerda, "CRÉDITOS VINCULADOS AO DÉBITO");
    p_.rotuloValor(kColunaSubitem, "- Pagamento", r.money("Va_Pagamentos_DARF"));
    p_.rotuloValor(kColunaSubitem, "- Compensações", r.money("Va_Compensacao_Com_Darf"));
    p_.rotuloValor(kColunaSubitem, "- Suspensão", r.money("Va_Exigibilidade_Suspensa"));
    const auto proprios = r.money("Va_Pagamentos_DARF") + r.money("Va_Compensacao_Com_Darf") +
                          r.money("Va_Compensacao_Sem_Darf") + r.money("Va_Exigibilidade_Suspensa");
    p_.rotuloValor(kMargemEsquerda, "SOMA DOS CRÉDITOS VINCULADOS AO DÉBITO", proprios);
    p_.rotuloValor(kMargemEsquerda, "SALDO A PAGAR DO DÉBITO EM QUOTAS", NaoNegativo(debito - proprios));
    p_.escreve(kMargemEsquerda, "QUANTIDADE DE QUOTAS");
    p_.direita(r.trimmed("Nu_Qtd_Quotas"));
    const auto somas = Somas(quotas);
    p_.texto(kMargemEsquerda, "CRÉDITOS VINCULADOS ÀS QUOTAS");
    p_.rotuloValor(kColunaSubitem, "- Pagamento", somas.pagamentos);
    p_.rotuloValor(kColunaSubitem, "- Compensações da quota", somas.compensacoes);
    p_.rotuloValor(kMargemEsquerda, "SOMA DOS CRÉDITOS VINCULADOS ÀS QUOTAS", somas.total);
    p_.rotuloValor(kMargemEsquerda, "SALDO DO DÉBITO", NaoNegativo(debito - proprios - somas.total));
    const auto parcelado = r.money("VA_Parcelamento_Formalizado");
    p_.rotuloValor(kMargemEsquerda, "VALOR PARCELADO DO DÉBITO", parcelado);
    p_.rotuloValor(kMargemEsquerda, "SALDO A PAGAR DO DÉBITO",
                   NaoNegativo(debito - proprios - somas.total - parcelado));
    p_.vazia(2);
  }

  void valor(bool declaracaoNormal, bool balancoSuspensao) {
    const auto& r = d_.debito;
    const auto tipo = r.trimmed("In_Tipo");
    const auto periodicidade = r.trimmed("In_Periodicidade");
    p_.regra();
    p_.escreve(kMargemEsquerda, "Valor do Débito-R$");
    p_.direita("Total:   " + r.money("Va_Debito").format());
    p_.regra();
    p_.fonte(9, false);
    const auto orientacao = TextoOrientacao({.tipo = tipo,
                                             .grupo = d_.grupo,
                                             .periodicidade = periodicidade,
                                             .receita = d_.receita,
                                             .debitoScp = d_.grupo == "10" ? r.trimmed("In_Debito_SCP") : ""});
    p_.quebrado(65, orientacao, kMargemEsquerda, r.money("Va_Debito"));
    // raiz is the first four characters of the revenue code. variacao is the fifth and sixth, and
    // it is empty when the code is shorter than six.
    const auto raiz = d_.receita.substr(0, 4);
    // The reduction-balance answer appears only for monthly debits of groups 01 or 05 outside the
    // listed roots, and only when the declaration is not flagged for balance suspension.
    if (Entre(d_.grupo, {"01", "05"}) && periodicidade == "M" &&
        !Entre(raiz, {"0231", "0507", "3225", "3317", "9086"}) && !balancoSuspensao)
      p_.texto(kMargemEsquerda, std::string("Balanço de redução:  ") + (r.flag("In_Balanço_Redução") ? "Sim" : "Não"));
    const auto variacao = d_.receita.size() >= 6 ? d_.receita.substr(4, 2) : std::string{};
    // Group 01 asks the quota question except for the four listed full codes and for codes
    // starting with the six listed prefixes; for example, 208902 and 208925 are both excluded.
    const bool irpjDividido = d_.grupo == "01" && !Entre(d_.receita, {"208902", "208909", "562502", "562509"}) &&
                              !Entre(d_.receita.substr(0, 5), {"20892", "20899", "56252", "56259", "89721", "89722"});
    // Asked only of a type-1 quarterly debit in a normal declaration whose variation is not 10, in
    // group 05 or in group 01 outside the excluded codes.
    if (declaracaoNormal && tipo == "1" && periodicidade == "T" && variacao != "10" &&
        (d_.grupo == "05" || irpjDividido))
      p_.texto(kMargemEsquerda, std::string("O saldo deste débito será dividido em duas ou três quotas: ") +
                                    (r.flag("In_saldo_quotas") ? "Sim" : "Não"));
  }

 private:
  // The group's code and name wrap from column 24 or from just after the caption, whichever is
  // further right.
  void grupo() {
    const auto& r = d_.debito;
    p_.escreve(kMargemEsquerda, "GRUPO DO TRIBUTO: ");
    p_.quebrado(65, r.trimmed("Co_Grupo_Tributo") + " - " + r.trimmed("No_Grupo_Tributo"), 24);
  }

  void denominacao(int largura) {
    p_.escreve(kMargemEsquerda, "DENOMINAÇÃO: ");
    p_.quebrado(largura, nomes_.receita(d_.receita), 19);
  }

  PaginaDeclaracao& p_;
  NomesImpressao& nomes_;
  const DebitoImpresso& d_;
};

}  // namespace

// Throws ImpressaoCancelada before anything is printed when the cancel flag is already set.
void ImprimeDebito(PaginaDeclaracao& p, NomesImpressao& nomes, const Row& debito) {
  p.testaCancelamento();
  const DebitoImpresso d{debito, debito.trimmed("In_Grupo_Tributo"), debito.trimmed("Co_Receita")};
  const bool trimestre = debito.trimmed("In_Tipo") == "2";
  // Stored before the page is opened, so a page break inside a section can repeat the debit's code
  // and period.
  p.debitoCorrente(ApplyMask(d.receita, kMaskRevenueCode), debito.trimmed("No_Pa"));
  std::vector<Row> quotas;
  if (trimestre) {
    const auto consulta = Monta_SQL_Tabela({.tabela = "QUOTA", .id = debito.integer("Id_Debito")});
    quotas = p.db().query(consulta.sql, consulta.params);
  }

  p.novaPagina();
  p.fonte(10, true);
  Bloco bloco(p, nomes, d);
  if (trimestre)
    bloco.trimestre(quotas);
  else
    bloco.mes();
  p.fonte(10, true);
  const auto& declaracao = p.declaracao();
  bloco.valor(declaracao.trimmed("In_Situacao_Especial") == "0", declaracao.flag("In_Balanco_Suspensao"));

  // Group 10 gets no installment section, just as mes gives it no installment line.
  const bool parcela = d.grupo != "10";
  if (!trimestre) {
    // Monthly order: payment, compensation with DARF, deduction, compensation without DARF,
    // installments and suspension; the function returns here.
    for (const auto secao : {SecaoCredito::Pagamento, SecaoCredito::CompensacaoComDarf, SecaoCredito::Deducao,
                             SecaoCredito::CompensacaoSemDarf})
      ImprimeSecao(p, nomes, d, secao);
    if (parcela) ImprimeSecao(p, nomes, d, SecaoCredito::Parcelamento);
    ImprimeSecao(p, nomes, d, SecaoCredito::Suspensao);
    return;
  }
  // The quarterly order has no deduction section and puts suspension before the quotas. Each
  // quota's three sections follow in row order, then installments and one blank line.
  for (const auto secao : {SecaoCredito::Pagamento, SecaoCredito::CompensacaoComDarf, SecaoCredito::CompensacaoSemDarf,
                           SecaoCredito::Suspensao})
    ImprimeSecao(p, nomes, d, secao);
  for (const auto& quota : quotas)
    for (const auto secao :
         {SecaoCredito::QuotaPagamento, SecaoCredito::QuotaCompensacaoComDarf, SecaoCredito::QuotaCompensacaoSemDarf})
      ImprimeSecao(p, nomes, d, secao, &quota);
  if (parcela) ImprimeSecao(p, nomes, d, SecaoCredito::Parcelamento);
  p.vazia();
}

}  // namespace korv
