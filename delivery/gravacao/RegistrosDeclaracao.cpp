/*
 * Builds R01, the trailer and the header from the declaration row as fixed-width text. Each
 * builder joins its fields in layout order, so changing one term's width shifts every later
 * position. Shared helpers take the year and month from In_mofg, render flag columns as "1" or
 * "0", and give the 29-character identification that R01 and the trailer share.
 */
#include "delivery/gravacao/RegistrosDeclaracao.h"

#include <fmt/format.h>

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "delivery/ValorVerificacao.h"
#include "delivery/gravacao/CamposFixos.h"

namespace korv {

namespace {

// In_mofg holds the year and then the month, so the year is its first four characters.
std::string Ano(const Row &d) { return Trecho(d.trimmed("In_mofg"), 0, 4); }
std::string Mes(const Row &d) {
  const auto mofg = d.trimmed("In_mofg");
  // The month is the last two characters; a value shorter than two characters is returned whole.
  return Trecho(mofg, mofg.size() >= 2 ? mofg.size() - 2 : 0);
}

std::string Flag(const Row &d, std::string_view coluna) { return Indicador(d.flag(coluna)); }

std::string MesesAD(const Row &d, int ultimo) {
  std::string out;
  // One flag per monthly column in order: R01 passes 11 months, the header passes 12.
  for (int mes = 1; mes <= ultimo; ++mes) out += Flag(d, fmt::format("In_AD_Mes{}", mes));
  return out;
}

// CNPJ, month, situation and event date as R01 and the trailer carry them.
std::string Identificacao(const Row &d) {
  return Z(d.text("Nu_CNPJ"), 14) + Z(d.text("In_mofg"), 6) + Z(d.text("In_Situacao_Especial"), 1) +
         Z(Normaliza(d.text("Da_Evento")), 8);
}

std::string EventoDiaPrimeiro(const Row &d) {
  const auto evento = Normaliza(d.text("Da_Evento"));
  // An event date of "0" stays "0" and is zero-filled to 8 characters; any other date is reordered
  // day-first before padding.
  return Z(evento == "0" ? evento : InverteData(evento, DateFlip::ToDayFirst), 8);
}

}  // namespace

std::string R01_DadosIniciais(const Row &d) {
  const auto retificada = d.trimmed("Nu_Retificada");
  // The initial-period field is Da_Periodo_Inicial with the month appended, zero-padded to 4. An
  // empty Nu_Retificada is written as twelve zeros, because Z would leave the field blank.
  return "R01" + Identificacao(d) + Z(d.trimmed("Da_Periodo_Inicial") + Mes(d), 4) + Z(d.text("Da_Periodo_Final"), 4) +
         Flag(d, "In_Retificadora") + (retificada.empty() ? std::string(12, '0') : Z(retificada, 12)) +
         Z(Normaliza(d.text("In_Forma_Tributacao")), 1) + Z(Normaliza(d.text("In_Qualificacao")), 2) +
         Flag(d, "In_Balanco_Suspensao") + Flag(d, "In_PJ_SCP") + Flag(d, "In_Optante_SN") +
         Flag(d, "In_PJ_Optante_CPRB") + Flag(d, "In_PJ_Inativa") + Z(Normaliza(d.text("In_Variacoes_Monetarias")), 1) +
         MesesAD(d, 11) + Z(Normaliza(d.text("In_Regime_Apuracao_PisPasep_Cofins")), 1) +
         Z(Normaliza(d.text("In_Situacao_PJ_Mes_Decla")), 1) + Z(Normaliza(d.text("In_Opcao_MP")), 1);
}

std::string Trailer(const Row &d, int registros) {
  // "T9", the 29-character identification, a 5-digit record count, then 56 spaces.
  return "T9" + Identificacao(d) + fmt::format("{:05}", registros) + std::string(56, ' ');
}

bool HeaderComResumo(const Row &d) {
  const auto mes = Mes(d);
  // Example: month "06", or any special situation that does not normalise to "0", gives true.
  // Month "05" with a blank situation gives false.
  return Normaliza(d.text("In_Situacao_Especial")) != "0" || mes == "03" || mes == "06" || mes == "09" || mes == "12";
}

std::string Header(const Row &d, const std::string &cadeia, const TotaisHeader &totais) {
  const auto cnpj = Z(Normaliza(d.text("Nu_CNPJ")), 14);
  const auto ano = Z(Ano(d), 4);
  // cadeia sits inside the header and, together with the zero-filled CNPJ, also feeds
  // NumeroControle.
  std::string h = "KORVM   " + std::string(4, ' ') + ano + "1930" + Flag(d, "In_Retificadora") + cnpj + "2" + "380" +
                  L(d.text("No_Nome_Empresarial"), 60) + L(d.text("Co_UF_Logradouro"), 2) + cadeia + "1" +
                  Z(Normaliza(d.text("In_Situacao_Especial")), 2) + Z(ano + Normaliza(Mes(d)), 6) +
                  Z(d.text("Nu_CPF_Representante"), 11) + Z(d.trimmed("Da_Periodo_Inicial") + Mes(d), 4) + ano +
                  Z(d.text("Da_Periodo_Final"), 4) + ano + EventoDiaPrimeiro(d) +
                  L(Normaliza(d.text("In_Importacao")), 1) + L(d.text("In_Forma_Tributacao"), 1) + "0" +
                  L(d.text("Nu_Retificada"), 10) + L(d.text("In_Qualificacao"), 2) + Quantia14(totais.debitosMes) +
                  NumeroControle(cadeia, cnpj) +
                  Indicador(totais.debitosDoPeriodo > Money::FromUnits(10000 * Money::kUnidades));
  // Four 14-character amounts, all zeros unless HeaderComResumo was true.
  for (const auto valor : totais.resumo) h += Quantia14(valor);
  // The same trailing flags as R01, but MesesAD covers 12 months here; the record ends with 88 + 3
  // spaces.
  h += MesesAD(d, 12) + Z(d.text("In_Variacoes_Monetarias"), 1) + Z(d.text("In_Situacao_PJ_Mes_Decla"), 1) +
       Z(d.text("In_Opcao_MP"), 1) + Flag(d, "In_PJ_Optante_CPRB") + Flag(d, "In_Optante_SN") +
       Flag(d, "In_PJ_Inativa") + std::string(88 + 3, ' ');
  return h;
}

}  // namespace korv
