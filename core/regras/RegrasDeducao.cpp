/*
 * Checks one deduction DARF against its debit and returns a finding for each rule it fails, each
 * carrying the DARF's description. Period, CNPJ, due date and amounts are checked in that order.
 * The revenue-8741 limits run only when the debit is group 09 with code 874101, the DARF code is
 * 8741 and the period is a valid date.
 */
#include "core/regras/RegrasDeducao.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

// The deduction exceeds `decimos` tenths of the principal plus 1,00; exact.
bool AcimaDoLimite(Money deducao, Money principal, int decimos) {
  const Int128 um = Money::kUnidades;
  // Multiplying both sides by 10 avoids a division: with a principal of 100,00 and 7 tenths the
  // limit is 70,00 + 1,00, so 71,00 passes and 71,01 does not. Int128 keeps the products from
  // overflowing.
  return Int128{deducao.units()} * 10 > Int128{principal.units()} * decimos + 10 * um;
}

}  // namespace

Achados CriticaDeducaoDarf(const LinhaDarf& linha, const DebitoCorrente& debito) {
  Achados achados;
  const std::string descricao = DescricaoDarf(linha);
  const auto registra = [&](std::string codigo) { achados.push_back({std::move(codigo), {}, descricao}); };
  const bool cide = debito.grupo == "09";

  bool periodoValido = false;
  if (linha.periodo.empty()) registra("001550");
  else if (const auto codigo = VerificaData(linha.periodo); !codigo.empty()) registra(codigo);
  else periodoValido = true;

  if (linha.cnpj.empty()) registra("001290");
  // The CNPJ's own validity check runs only for group 09; other groups only need it filled.
  if (cide)
    if (const auto codigo = VerificaCNPJ(linha.cnpj); !codigo.empty()) registra(codigo);

  // The period is flipped year first once, so a due date flipped the same way compares with it as
  // text; it stays empty when the period was invalid.
  const std::string periodo = periodoValido ? InverteData(linha.periodo, DateFlip::ToYearFirst) : std::string{};
  if (!VerificaData(linha.vencimento).empty()) registra("001610");
  else if (periodoValido && InverteData(linha.vencimento, DateFlip::ToYearFirst) < periodo) registra("001670");

  const Money total = linha.total();
  if (total.isZero()) registra("001620");
  // A deduction above principal, fine and interest together adds one code, and a zero deduction
  // another; both can appear alongside a zero total.
  if (total < linha.valor) registra("001830");
  if (linha.valor.isZero()) registra("001840");

  if (cide && Trim(debito.receita) == "874101" && linha.receita == "8741" && periodoValido) {
    // Year-first text comparison picks the range: periods 2004 to 2008 allow 7 tenths of the
    // principal, and periods 2009 to 2013 allow 3 tenths.
    if (periodo >= "20040101" && periodo <= "20081231" && AcimaDoLimite(linha.valor, linha.principal, 7))
      registra("001835");
    if (periodo >= "20090101" && periodo <= "20131231" && AcimaDoLimite(linha.valor, linha.principal, 3))
      registra("001845");
  }
  return achados;
}

}  // namespace korv
