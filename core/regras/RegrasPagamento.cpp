/*
 * Checks one payment DARF against its debit and the declaration, returning every finding in the
 * order the checks run: period, CNPJ, revenue code and its pairing with the debit's code,
 * reference, judicial-deposit codes, due date and amounts. Exame keeps the DARF's description and
 * appends each finding with it; resultado moves the list out. The code tables pair debit codes
 * with the DARF codes that pay them. Pareamento runs only when the DARF code differs from the
 * debit's root, while CodigoIndevido runs for every non-blank code. EscopoPagamento switches the
 * period and amount codes between a debit's payment and a quota's.
 */
#include "core/regras/RegrasPagamento.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "core/criticas/Consultas.h"
#include "core/regras/PeriodoDebito.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

using Lista = std::span<const std::string_view>;

// Linear search; the tables hold at most twenty entries.
bool Em(std::string_view valor, Lista lista) { return std::find(lista.begin(), lista.end(), valor) != lista.end(); }

// Debit codes and the DARF codes that pay them.
constexpr std::string_view kDebitosEstimativa[] = {"022001", "022008", "159901", "337301", "337308"};
constexpr std::string_view kDarfsEstimativa[] = {"9004", "9020", "9045"};
constexpr std::string_view kDebitosBalanco[] = {"231901", "236201", "236208", "599301", "599308"};
constexpr std::string_view kDarfsBalanco[] = {"9017", "9032", "9058"};
constexpr std::string_view kDebitosLucro[] = {"239001", "243001", "243008", "245601", "245608"};
constexpr std::string_view kDarfsLucro[] = {"9344", "9360", "9372"};
constexpr std::string_view kDebitosCodigoProprio[] = {"023101", "050701", "322501", "331701", "908601"};
// Every code of the estimate, balance, profit and own-code tables is listed here; Pareamento uses
// it for debits whose tipo is not 2.
constexpr std::string_view kDebitosOutroCodigo[] = {"022001", "022008", "023101", "050701", "159901", "231901", "236201",
                                       "236208", "239001", "243001", "243008", "245601", "245608", "322501",
                                       "331701", "337301", "337308", "599301", "599308", "908601"};
constexpr std::string_view kRaizesExclusivas[] = {"0220", "1599", "2030", "2089", "2319", "2362", "2372", "2390",
                                     "2430", "2456", "2469", "2484", "5625", "6012", "6758", "6773"};
constexpr std::string_view kDepositosJudiciais[] = {"7429", "7431", "7389", "7444", "7460", "7485", "7512",
                                       "7498", "8047", "1947", "1994", "2300", "3300", "0868"};

class Exame {
 public:
  explicit Exame(const LinhaDarf& linha) : descricao_(DescricaoDarf(linha)) {}
  void registra(std::string codigo, std::vector<std::string> parametros = {}) {
    achados_.push_back({std::move(codigo), std::move(parametros), descricao_});
  }
  Achados resultado() { return std::move(achados_); }

 private:
  std::string descricao_;
  Achados achados_;
};

// The incorporated company of a group-10 debit with SCP 1 or 2.
std::string CnpjIncorporado(const DebitoCorrente& debito, std::string_view raiz) {
  // With SCP 2 the trimmed incorporation CNPJ is appended to the declarant's root; with SCP 1 it
  // is used whole.
  return debito.debitoScp == 2 ? std::string(raiz) + debito.cnpjIncorporacaoAparado : debito.cnpjIncorporacaoAparado;
}

// The DARF's code differs from the debit's root: which codes still pair.
void Pareamento(Exame& exame, const LinhaDarf& linha, const DebitoCorrente& debito) {
  const std::string& grupo = debito.grupo;
  const std::string codigo = Trim(debito.receita);
  // Groups 06 and 07, group 05, and any group other than 01 each add one code and return at once;
  // only group 01 goes on to the table checks.
  if (grupo == "06" || grupo == "07") return exame.registra("002710");
  if (grupo == "05") return exame.registra("002785");
  if (grupo != "01") return exame.registra("002700");
  // A debit in one of the three families paid with a DARF code outside that family's list adds
  // this code.
  if ((Em(codigo, kDebitosEstimativa) && !Em(linha.receita, kDarfsEstimativa)) ||
      (Em(codigo, kDebitosBalanco) && !Em(linha.receita, kDarfsBalanco)) ||
      (Em(codigo, kDebitosLucro) && !Em(linha.receita, kDarfsLucro)))
    exame.registra("002785");
  if (Em(codigo, kDebitosCodigoProprio)) exame.registra("002780");
  // A debit of tipo 2 pairs only when its code is in the estimate list; any other tipo pairs when
  // its code is in the full list. The DARF code goes with the finding.
  const bool semPar = debito.tipo == "2" ? !Em(codigo, kDebitosEstimativa) : !Em(codigo, kDebitosOutroCodigo);
  if (semPar) exame.registra("002781", {linha.receita});
}

bool CodigoIndevido(const LinhaDarf& linha, std::string_view codigoDebito, std::string_view raizDebito) {
  const std::string& darf = linha.receita;
  // Code 4028 must be on both sides or on neither: a 4028 DARF for a debit rooted 1234, or the
  // reverse, counts as wrong.
  if ((raizDebito == "4028") != (darf == "4028")) return true;
  if (Em(darf, kDarfsEstimativa) && !Em(codigoDebito, kDebitosEstimativa)) return true;
  if (Em(darf, kDarfsBalanco) && !Em(codigoDebito, kDebitosBalanco)) return true;
  if (Em(darf, kDarfsLucro) && !Em(codigoDebito, kDebitosLucro)) return true;
  // A code in the exclusive list pays only a debit of the same root: DARF 2362 passes for debit
  // 236201 and fails for 231901.
  return Em(darf, kRaizesExclusivas) && darf != raizDebito;
}

}  // namespace

Achados CriticaPagamentoDarf(const ReferenciasRegras& refs, const LinhaDarf& linha, const DebitoCorrente& debito,
                             const DeclaracaoCorrente& declaracao, EscopoPagamento escopo) {
  Exame exame(linha);
  const std::string raizDeclarante = declaracao.cnpj.substr(0, 8);
  const std::string codigoDebito = Trim(debito.receita);
  const std::string raizDebito = codigoDebito.substr(0, 4);
  const std::string& grupo = debito.grupo;
  // Groups 03 and 09 check the DARF's CNPJ against the debit's establishment, and group 10 with
  // SCP 1 or 2 against the incorporated company, instead of against the declarant's root.
  const bool estabelecimento = grupo == "03" || grupo == "09";
  const bool incorporacao = grupo == "10" && (debito.debitoScp == 1 || debito.debitoScp == 2);

  // Period of assessment.
  bool periodoValido = false;
  if (linha.periodo.empty()) {
    exame.registra("001550");
  } else if (const auto codigo = VerificaData(linha.periodo); !codigo.empty()) {
    exame.registra(codigo);
  } else {
    periodoValido = true;
    // Only a valid date is placed against the debit's period; before and after give different
    // codes for a quota than for a debit.
    const auto posicao = PosicaoNoPeriodo(debito, linha.periodo);
    if (posicao == PosicaoPeriodo::Antes) exame.registra(escopo.quota ? "001500" : "001815");
    if (posicao == PosicaoPeriodo::Depois) exame.registra(escopo.quota ? "001505" : "001805");
  }

  // CNPJ.
  const std::string& cnpj = linha.cnpj;
  if (!cnpj.empty()) {
    const bool outroEstabelecimento =
        estabelecimento && (cnpj.size() == 11 || (cnpj.size() == 14 && cnpj.substr(8) != Trim(debito.cnpjEstabelecimento)));
    const bool outraIncorporacao = incorporacao && cnpj != CnpjIncorporado(debito, raizDeclarante);
    // An 11-character number adds this code in any group, as does a CNPJ that does not match the
    // establishment or incorporated company its group demands.
    if (cnpj.size() == 11 || outroEstabelecimento || outraIncorporacao) exame.registra("000180");
  }
  // A blank CNPJ gets its own code only for a quota; otherwise the blank value goes to
  // VerificaCNPJ like any other.
  if (cnpj.empty() && escopo.quota) exame.registra("001290");
  else if (const auto codigo = VerificaCNPJ(cnpj); !codigo.empty()) exame.registra(codigo);
  // For the remaining groups the first eight characters must equal the declarant's root.
  if (!cnpj.empty() && !estabelecimento && !incorporacao && cnpj.substr(0, 8) != raizDeclarante)
    exame.registra("001285");

  // Revenue code and its pairing with the debit's.
  if (linha.receita.empty()) {
    exame.registra("001560");
  } else {
    // The DARF code must exist as a root in the debit's group, and 2160 is refused in any group;
    // the debit's root goes with the finding.
    if (!refs.existeRaizNoGrupo(linha.receita, grupo) || linha.receita == "2160")
      exame.registra("001570", {raizDebito});
    if (grupo == "09" && linha.receita == "9438") exame.registra("001572");
    // A DARF carrying the debit's own root skips the family rules, while CodigoIndevido still
    // runs.
    if (linha.receita != raizDebito) Pareamento(exame, linha, debito);
    if (CodigoIndevido(linha, codigoDebito, raizDebito)) exame.registra("001600", {linha.receita});
  }

  // Reference number.
  if (linha.receita == "4028" || (escopo.entrada && linha.receita == "1070"))
    if (const auto codigo = CodigoReferenciaDarf(linha.receita, linha.referencia); !codigo.empty())
      exame.registra(codigo);

  // A code from the judicial-deposit list adds this code on top of any pairing findings above.
  if (Em(linha.receita, kDepositosJudiciais)) exame.registra("001605");

  // Due date.
  if (!VerificaData(linha.vencimento).empty()) {
    exame.registra("001610");
  } else if (periodoValido && InverteData(linha.vencimento, DateFlip::ToYearFirst) <
                                  InverteData(linha.periodo, DateFlip::ToYearFirst)) {
    // Both dates are flipped year first and compared as text; this is skipped when the period
    // itself was invalid.
    exame.registra("001670");
  }

  // Amounts.
  const Money total = linha.total();
  if (total.isZero()) exame.registra("001620");
  // Only one of these three applies: a DARF total below the debit's amount comes before a zero
  // amount with a principal, which comes before an amount with no principal. Each has a quota code
  // and a debit code.
  if (total < linha.valor) exame.registra(escopo.quota ? "002790" : "001630");
  else if (!linha.principal.isZero() && linha.valor.isZero()) exame.registra(escopo.quota ? "002760" : "001640");
  else if (linha.principal.isZero() && linha.valor > Money{}) exame.registra(escopo.quota ? "002765" : "001645");

  return exame.resultado();
}

}  // namespace korv
