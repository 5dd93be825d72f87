#include "debits/debitos/TextoPeriodo.h"

#include "core/base/Decimal.h"
#include "core/base/texto/Texto.h"

namespace korv {

namespace {

const char* PalavraNoAno(std::string_view periodicidade) {
  if (periodicidade == "B") return "Bimestre";
  if (periodicidade == "T") return "Trimestre";
  if (periodicidade == "U") return "Quadrimestre";
  if (periodicidade == "E") return "Semestre";
  return nullptr;
}

std::string SemZeros(std::string_view ordinal) { return std::to_string(DigitsValue(ordinal)); }

}  // namespace

int PeriodosNoAno(std::string_view periodicidade) {
  if (periodicidade == "B") return 6;
  if (periodicidade == "T") return 4;
  if (periodicidade == "U") return 3;
  if (periodicidade == "E") return 2;
  return 0;
}

std::string OrdinalNoAno(std::string_view periodicidade, int n) {
  const char* palavra = PalavraNoAno(periodicidade);
  return palavra ? std::to_string(n) + "º " + palavra : std::string{};
}

std::string TextoPeriodo(const TabelasPeriodo& tabelas, std::string_view periodicidade, std::string_view dia,
                         std::string_view mes, std::string_view ano) {
  const std::string a(ano);
  const auto doMes = [&](const char* ordinal) {
    return SemZeros(dia) + ordinal + tabelas.nomeMes(mes) + " / " + a;
  };
  if (periodicidade == "D") return doMes("º Dia / ");
  if (periodicidade == "S") return doMes("ª Semana / ");
  if (periodicidade == "X") return doMes("º Decêndio / ");
  if (periodicidade == "Q") return doMes("ª Quinzena / ");
  if (periodicidade == "M") return tabelas.nomeMes(mes) + " / " + a;
  if (PeriodosNoAno(periodicidade) > 0) return TextoMes(tabelas, periodicidade, mes) + " / " + a;
  return a;
}

std::string TextoMes(const TabelasPeriodo& tabelas, std::string_view periodicidade, std::string_view mes) {
  if (periodicidade == "D" || periodicidade == "S" || periodicidade == "X" || periodicidade == "Q" ||
      periodicidade == "M")
    return tabelas.nomeMes(mes);
  if (PeriodosNoAno(periodicidade) > 0) return OrdinalNoAno(periodicidade, DigitsValue(mes));
  return {};
}

std::string PeriodoOrdenavel(const TabelasPeriodo& tabelas, std::string_view noPa) {
  if (ContaCampos(noPa, "/") <= 1) return std::string(noPa);
  return tabelas.codigoMes(ExtraiCampo(noPa, "/", 2)) + ExtraiCampo(noPa, "/", 1);
}

}  // namespace korv
