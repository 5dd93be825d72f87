/*
 * Builds the keys that open each record by joining fixed-width fields: a 32-character declaration
 * key, then for debits a period and establishment block, an incorporation block and a quota part.
 * DeclaracaoChave::Le and DebitoChave::Le copy trimmed columns out of a row, and the key functions
 * only format those strings.
 */
#include "delivery/gravacao/ChaveRegistro.h"

#include "core/base/Utf8.h"
#include "delivery/gravacao/CamposFixos.h"

namespace korv {

namespace {

// The empty incorporation's width: the declarant's first 8 CNPJ characters plus a 6-character
// incorporation, the shape Incorporacao builds.
constexpr int kIncorporacao = 14;

// Group, revenue code, periodicity, year, month, day and establishment. A day
// left empty (monthly and longer periods) is "00", so every key keeps its
// length.
std::string PeriodoEstabelecimento(const DebitoChave &d) {
  // The period block is 2 + 6 + 1 + 4 + 2 + 2 = 17 characters, and the establishment below adds 6
  // more.
  std::string out = Z(d.grupo, 2) + Z(d.receita, 6) + L(d.periodicidade, 1) + Z(d.ano, 4) + Z(d.mes, 2) +
                    Z(d.dia.empty() ? "00" : d.dia, 2);
  if (d.estabelecimento.empty()) return out + "000000";
  const auto n = Comprimento(d.estabelecimento);
  // Only the last six characters of a longer establishment are kept: "12345678000190" gives
  // "000190".
  return out + Z(n > 6 ? Trecho(d.estabelecimento, n - 6) : d.estabelecimento, 6);
}

std::string Incorporacao(const DebitoChave &d, std::string_view cnpjDeclarante) {
  if (d.incorporacao.empty()) return std::string(kIncorporacao, '0');
  // Group 13 keeps the stored incorporation as it is, padded with two spaces and not zero-filled.
  if (Trim(d.grupo) == "13") return d.incorporacao + "  ";
  // A six-character incorporation gets the declarant's first eight CNPJ characters in front of it,
  // making 14.
  if (Comprimento(d.incorporacao) == 6) return Trecho(cnpjDeclarante, 0, 8) + d.incorporacao;
  // Any other length passes through unchanged, so the key's length then follows the stored value.
  return d.incorporacao;
}

}  // namespace

DeclaracaoChave DeclaracaoChave::Le(const Row &r) {
  return {r.trimmed("Nu_CNPJ"), r.trimmed("In_mofg"), r.trimmed("In_Situacao_Especial"), r.trimmed("Da_Evento")};
}

DebitoChave DebitoChave::Le(const Row &r) {
  DebitoChave d{
      r.trimmed("In_Grupo_Tributo"),        r.trimmed("Co_Receita"),           r.trimmed("In_Periodicidade"),
      r.trimmed("In_Ano_Apuracao"),         r.trimmed("In_Mes_Apuracao"),      r.trimmed("In_Dia_Apuracao"),
      r.trimmed("Nu_CNPJ_Estabelecimento"), r.trimmed("Nu_CNPJ_Incorporacao"), r.trimmed("Nu_Qtd_Quotas")};
  // An empty quota count becomes "0", so a debit's quota part is never empty.
  if (d.qtdQuotas.empty()) d.qtdQuotas = "0";
  return d;
}

std::string ChaveDeclaracao(std::string_view ficha, const DeclaracaoChave &d) {
  return "R" + std::string(ficha) + Z(d.cnpj, 14) + Z(d.mofg, 6) + Z(d.situacaoEspecial, 1) +
         Z(Normaliza(d.daEvento), 8);
}

std::string ChaveDebito(std::string_view ficha, const DeclaracaoChave &declaracao, const DebitoChave &debito,
                        std::string_view quotaParte) {
  return ChaveDeclaracao(ficha, declaracao) + PeriodoEstabelecimento(debito) + Incorporacao(debito, declaracao.cnpj) +
         std::string(quotaParte);
}

std::string ChaveQuota(const DeclaracaoChave &declaracao, const DebitoChave &debito) {
  // Unlike ChaveDebito, this key does not pad group 13, does not prefix a six-character
  // incorporation, and has no quota part.
  return ChaveDeclaracao("30", declaracao) + PeriodoEstabelecimento(debito) +
         (debito.incorporacao.empty() ? std::string(kIncorporacao, '0') : debito.incorporacao);
}

}  // namespace korv
