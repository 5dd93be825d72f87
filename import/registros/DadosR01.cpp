/*
 * Cuts an R01 record into its fields by a fixed-width layout chosen from the header's version, and
 * turns those fields into the columns of a DECLARACAO row. Each known version points at a
 * LeiauteR01, a list of start positions and widths bound to DadosR01 members through member
 * pointers. LeR01 walks that list to fill a DadosR01, TamanhoR01 returns the layout's whole
 * length, and ColunasDeclaracaoR01 converts the read strings into column values, with each flag
 * field true only when it reads "1".
 */
#include "import/registros/DadosR01.h"

#include <array>
#include <vector>

namespace korv {

namespace {

// One field of the layout: the DadosR01 member it fills, where it starts (counting from 1) and how
// many bytes it takes. For example, cnpj at 4 with width 14 is read as substr(3, 14).
struct CampoR01 {
  std::string DadosR01::*membro;
  std::size_t posicao;  // 1-based
  std::size_t largura;
};

// tamanho is given on its own rather than derived from campos: the last field, opcaoMp, ends at
// byte 76 while tamanho is 86.
struct LeiauteR01 {
  std::vector<CampoR01> campos;
  std::size_t tamanho;
};

// The fields run back to back from byte 4. For example, retificada starts at 42 with width 12,
// taking bytes 42 to 53, so formaTributacao starts at 54.
const LeiauteR01 kLeiauteAtual{{{&DadosR01::cnpj, 4, 14},
                                {&DadosR01::mofg, 18, 6},
                                {&DadosR01::situacao, 24, 1},
                                {&DadosR01::evento, 25, 8},
                                {&DadosR01::inicio, 33, 4},
                                {&DadosR01::fim, 37, 4},
                                {&DadosR01::retificadora, 41, 1},
                                {&DadosR01::retificada, 42, 12},
                                {&DadosR01::formaTributacao, 54, 1},
                                {&DadosR01::qualificacao, 55, 2},
                                {&DadosR01::balancoSuspensao, 57, 1},
                                {&DadosR01::pjScp, 58, 1},
                                {&DadosR01::optanteSimples, 59, 1},
                                {&DadosR01::optanteCprb, 60, 1},
                                {&DadosR01::inativa, 61, 1},
                                {&DadosR01::variacoes, 62, 1},
                                {&DadosR01::semDebitosMes, 63, 11},
                                {&DadosR01::regimePisCofins, 74, 1},
                                {&DadosR01::situacaoPjMes, 75, 1},
                                {&DadosR01::opcaoMp, 76, 1}},
                               86};

struct VersaoR01 {
  std::string_view versao;
  const LeiauteR01* leiaute;
};

// No earlier version is known to lay R01 out differently.
const std::array<VersaoR01, 8> kVersoes{{{"310", &kLeiauteAtual},
                                         {"320", &kLeiauteAtual},
                                         {"330", &kLeiauteAtual},
                                         {"340", &kLeiauteAtual},
                                         {"350", &kLeiauteAtual},
                                         {"360", &kLeiauteAtual},
                                         {"370", &kLeiauteAtual},
                                         {"380", &kLeiauteAtual}}};

// The header's check refuses other versions; should one get here, the
// current layout is the best guess.
const LeiauteR01& Leiaute(std::string_view versao) {
  // A plain scan over the eight entries; the first match wins.
  for (const auto& v : kVersoes)
    if (v.versao == versao) return *v.leiaute;
  return kLeiauteAtual;
}

// Only exactly "1" counts as on; "0", a blank or any other byte gives false.
bool Ligado(const std::string& flag) { return flag == "1"; }

}  // namespace

std::size_t TamanhoR01(std::string_view versao) { return Leiaute(versao).tamanho; }

// A field whose start lies past the record's end stays empty. One that starts inside but runs past
// the end is cut short by substr. For a 60-byte record, optanteCprb at 60 is read (index 59 < 60),
// while inativa at 61 gives index 60, which is not below 60, so it stays empty.
DadosR01 LeR01(std::string_view registro, std::string_view versao) {
  DadosR01 r01;
  for (const auto& campo : Leiaute(versao).campos)
    if (campo.posicao - 1 < registro.size())
      r01.*campo.membro = std::string(registro.substr(campo.posicao - 1, campo.largura));
  return r01;
}

// Da_Periodo_Inicial keeps only the first two characters of inicio (the day of DDMM), while
// Da_Periodo_Final keeps all four. A retificada of twelve zeros is stored as empty. In_AD_Mes12
// and the other false columns are fixed here and do not come from the record.
std::map<std::string, Param> ColunasDeclaracaoR01(const DadosR01& r01) {
  std::map<std::string, Param> colunas{
      {"Nu_CNPJ", r01.cnpj},
      {"In_mofg", r01.mofg},
      {"In_Situacao_Especial", r01.situacao},
      {"Da_Evento", r01.evento},
      {"Da_Periodo_Inicial", r01.inicio.substr(0, 2)},
      {"Da_Periodo_Final", r01.fim},
      {"In_Retificadora", Ligado(r01.retificadora)},
      {"Nu_Retificada", r01.retificada == std::string(12, '0') ? std::string{} : r01.retificada},
      {"In_Qualificacao", r01.qualificacao},
      {"In_Forma_Tributacao", r01.formaTributacao},
      {"In_Balanco_Suspensao", Ligado(r01.balancoSuspensao)},
      {"In_PJ_SCP", Ligado(r01.pjScp)},
      {"In_Variacoes_Monetarias", r01.variacoes},
      {"In_AD_Mes12", false},
      {"In_Regime_Apuracao_PisPasep_Cofins", r01.regimePisCofins},
      {"In_Situacao_PJ_Mes_Decla", r01.situacaoPjMes},
      {"In_Opcao_MP", r01.opcaoMp},
      {"In_Optante_SN", Ligado(r01.optanteSimples)},
      {"In_PJ_Inativa", Ligado(r01.inativa)},
      {"In_PJ_Optante_CPRB", Ligado(r01.optanteCprb)},
      {"In_Inativa_Inicio_Ano", false},
      {"In_PJ_Obrigada_Ano_Anterior", false},
      {"In_Importacao", "1"}};
  // Month m reads byte m-1 of semDebitosMes, and a shorter field leaves the missing months false.
  // For example, "10100000000" sets In_AD_Mes1 and In_AD_Mes3. These keys are not in the list
  // above, so emplace adds every one of them.
  for (std::size_t mes = 1; mes <= 11; ++mes)
    colunas.emplace("In_AD_Mes" + std::to_string(mes),
                    mes <= r01.semDebitosMes.size() && r01.semDebitosMes[mes - 1] == '1');
  return colunas;
}

}  // namespace korv
