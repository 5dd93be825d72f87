/*
 * Checks one suspension row against its debit and the declaration, and builds its description.
 * CriticaSuspensao gathers codes in order: amount and motive first, then either the motive 07
 * check on the debit's group and code, or the judicial data followed, when the row is marked with
 * a deposit, by the deposit data. Each code becomes a finding with the same description. Both
 * reader types fill LinhaSuspensao through one template with trimmed texts, and
 * CodigoDepositoJudicial maps each group to the deposit codes it accepts.
 */
#include "core/regras/RegrasSuspensao.h"

#include <initializer_list>

#include "core/base/Utf8.h"
#include "core/criticas/Consultas.h"
#include "core/regras/PeriodoDebito.h"
#include "core/validadores/CodigoReceita.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"
#include "core/validadores/Processos.h"

namespace korv {

namespace {

// Linear search over a brace list, used for the short code lists below.
bool Entre(std::string_view valor, std::initializer_list<std::string_view> lista) {
  for (auto item : lista)
    if (valor == item) return true;
  return false;
}

// Motive "07" is a judicial measure of which the declarant is not the author:
// only some taxes and codes admit it.
bool MedidaDeTerceiroRecusada(const DebitoCorrente& debito) {
  const std::string grupo = Trim(debito.grupo);
  const std::string codigo = Trim(debito.receita);
  const std::string raiz = codigo.substr(0, 4);
  // Groups outside this list are refused outright; within it, 06, 07, 08 and 13 limit the codes,
  // and 02, 04, 11 and 12 accept any code.
  if (!Entre(grupo, {"02", "04", "06", "07", "08", "11", "12", "13"})) return true;
  // Group 06 accepts roots 1921 and 8496 and the full codes 810907 and 810909; group 07 works the
  // same way with its own roots and codes.
  if (grupo == "06") return !Entre(raiz, {"1921", "8496"}) && !Entre(codigo, {"810907", "810909"});
  if (grupo == "07") return !Entre(raiz, {"1840", "8645"}) && !Entre(codigo, {"217204", "217209"});
  // Group 08 is the reverse: every code is accepted except root 5884.
  if (grupo == "08") return raiz == "5884";
  if (grupo == "13") return !Entre(raiz, {"1661", "1690", "1700", "1717", "1723", "1752"});
  return false;
}

std::string AnoPrimeiro(const std::string& ddmmaaaa) {
  // Turns DDMMAAAA into AAAAMMDD so dates compare as text: 05032024 becomes 20240305. Callers pass
  // only dates that VerificaData accepted.
  return ddmmaaaa.substr(4, 4) + ddmmaaaa.substr(2, 2) + ddmmaaaa.substr(0, 2);
}

void Judicial(const ReferenciasRegras& refs, const LinhaSuspensao& s, std::vector<std::string>& codigos) {
  // Each missing or invalid field adds its own code and checking goes on, so one row can report
  // all of them; only a blank process returns before the number check.
  if (Trim(s.vara).empty()) codigos.push_back("001800");
  if (Trim(s.municipio).empty()) codigos.push_back("000650");
  const std::string uf = Trim(s.uf);
  if (uf.empty()) codigos.push_back("000660");
  else if (!refs.ufValida(uf)) codigos.push_back("001180");
  const std::string processo = Trim(s.processo);
  if (processo.empty()) {
    codigos.push_back("001920");
    return;
  }
  // Any other result of ValidaProcessoJudicial adds nothing.
  switch (ValidaProcessoJudicial(processo)) {
    case kProcessoJudicialNao20Digitos: codigos.push_back("001934"); break;
    case kProcessoJudicialDigitoErrado: codigos.push_back("001930"); break;
    case kProcessoJudicialRamoNaoAceito: codigos.push_back("001932"); break;
    default: break;
  }
}

void Deposito(const ReferenciasRegras& refs, const LinhaSuspensao& s, const DebitoCorrente& debito,
              const DeclaracaoCorrente& declaracao, std::vector<std::string>& codigos) {
  const std::string deposito = Trim(s.deposito);
  // A blank deposit id and a malformed one give different codes.
  if (deposito.empty()) codigos.push_back("001850");
  else if (!ValidaDeposito(deposito)) codigos.push_back("001936");

  const std::string periodo = Trim(s.periodo);
  // A valid period is needed later for the due-date comparison and the debit's period check; a
  // blank period and an invalid one give different codes.
  const bool periodoValido = !periodo.empty() && VerificaData(periodo).empty();
  if (periodo.empty()) codigos.push_back("001550");
  else if (!periodoValido) codigos.push_back("000040");

  const std::string depositante = Trim(s.depositante);
  if (depositante.empty()) codigos.push_back("001295");
  else if (!(depositante.size() == 11 ? ValidaCPF(depositante) : ValidaCNPJ(depositante))) codigos.push_back("000025");

  const std::string receita = Trim(s.receita);
  if (receita.empty()) codigos.push_back("001560");
  else if (!ValidaCodigoReceita4(receita)) codigos.push_back("001655");

  const std::string vencimento = Trim(s.vencimento);
  // A blank or invalid due date adds one code; the comparison with the period runs only when both
  // dates are valid.
  if (vencimento.empty() || !VerificaData(vencimento).empty()) codigos.push_back("001610");
  else if (periodoValido && AnoPrimeiro(vencimento) < AnoPrimeiro(periodo)) codigos.push_back("001675");

  // Code lookups need a filled code; a code that failed the 4-digit check is still looked up.
  if (!receita.empty()) {
    if (!refs.existeRaizNoGrupo(receita, Trim(debito.grupo))) codigos.push_back("001765");
    if (!CodigoDepositoJudicial(debito.grupo, receita)) codigos.push_back("001770");
  }
  // A company's deposit is made under its own CNPJ root.
  if (depositante.size() == 14 && depositante.substr(0, 8) != declaracao.cnpj.substr(0, 8))
    codigos.push_back("001895");
  // A suspended amount above the principal adds this code.
  if (s.principal < s.valor) codigos.push_back("001935");
  MoneyTotal total;
  total.add(s.principal);
  total.add(s.multa);
  total.add(s.juros);
  // The zero-total code applies only when withinLimit holds for the sum.
  if (total.withinLimit() && total.value().isZero()) codigos.push_back("001890");
  // The debit's period check runs only on a valid period; CodigoPeriodoCredito returns empty when
  // the period passes.
  if (periodoValido)
    if (const std::string codigo = CodigoPeriodoCredito(periodo, debito); !codigo.empty()) codigos.push_back(codigo);
}

template <class Colunas>
LinhaSuspensao Monta(const Colunas& linha) {
  LinhaSuspensao s;
  s.valor = linha.valor("Va_Suspenso_Debito");
  s.motivo = Trim(linha.texto("In_Motivo_Suspensao"));
  // Read as a flag: when set, the deposit fields are checked.
  s.comDeposito = linha.marca("In_Tipo_Suspensao");
  s.processo = Trim(linha.texto("Nu_Processo"));
  s.vara = Trim(linha.texto("Nu_Vara"));
  s.municipio = Trim(linha.texto("No_Municipio"));
  s.uf = Trim(linha.texto("Co_UF"));
  s.deposito = Trim(linha.texto("Co_Identificacao_Deposito"));
  s.periodo = Trim(linha.texto("Da_Periodo_Apuracao"));
  // The depositor's number comes from Nu_CNPJ and may hold a CPF, which Deposito tells apart by
  // its length of 11.
  s.depositante = Trim(linha.texto("Nu_CNPJ"));
  s.receita = Trim(linha.texto("Co_Receita"));
  s.vencimento = Trim(linha.texto("Da_Vencimento"));
  s.principal = linha.valor("Va_Principal");
  s.multa = linha.valor("Va_Multa");
  s.juros = linha.valor("Va_Juros");
  return s;
}

}  // namespace

LinhaSuspensao LinhaSuspensao::Le(const RegistroCredito& linha) { return Monta(linha); }
LinhaSuspensao LinhaSuspensao::Le(const ColunasLinha& linha) { return Monta(linha); }

std::string DescricaoSuspensao(const LinhaSuspensao& linha) {
  return Trim(linha.processo) + " Valor Suspenso - " + linha.valor.format();
}

// The group is trimmed here and the code is compared as given; groups 10 to 12, like any unlisted
// group, accept no deposit code.
bool CodigoDepositoJudicial(std::string_view grupo, std::string_view codigo) {
  const std::string g = Trim(grupo);
  if (g == "01") return codigo == "7429";
  if (g == "02") return codigo == "7431";
  if (g == "03") return codigo == "7389";
  if (g == "04") return codigo == "7444";
  if (g == "05") return codigo == "7485";
  if (g == "06") return Entre(codigo, {"7460", "0868", "1947"});
  if (g == "07") return Entre(codigo, {"7498", "1994"});
  if (g == "08") return codigo == "7512";
  if (g == "09") return codigo == "8047";
  if (g == "13")
    return Entre(codigo, {"1661", "1690", "1700", "1717", "1723", "1730", "1752", "1769", "1781", "1808", "1814",
                          "1837", "2985", "2991", "3300", "2300"});
  return false;
}

Achados CriticaSuspensao(const ReferenciasRegras& refs, const LinhaSuspensao& linha, const DebitoCorrente& debito,
                         const DeclaracaoCorrente& declaracao) {
  std::string motivo = Trim(linha.motivo);
  // A blank motive counts as 00, which adds its own code and skips the judicial checks.
  if (motivo.empty()) motivo = "00";
  std::vector<std::string> codigos;
  if (linha.valor.isZero()) codigos.push_back("001900");
  if (motivo == "00") codigos.push_back("001910");
  // Motive 07 checks only the debit's group and code; the row's judicial and deposit data are not
  // examined.
  if (motivo == "07") {
    if (MedidaDeTerceiroRecusada(debito)) codigos.push_back("001780");
  } else {
    if (motivo != "00") Judicial(refs, linha, codigos);
    // For any motive but 07, 00 included, the deposit checks run when the row is marked with a
    // deposit.
    if (linha.comDeposito) Deposito(refs, linha, debito, declaracao, codigos);
  }
  Achados achados;
  const std::string descricao = DescricaoSuspensao(linha);
  for (auto& codigo : codigos) achados.push_back({std::move(codigo), {}, descricao});
  return achados;
}

}  // namespace korv
