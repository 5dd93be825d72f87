#include "core/validadores/Datas.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"

namespace korv {
namespace {

constexpr const char* kSemData = "00000000";

// Value of a short digit string.
// A year given by its digits; only the last two decide divisibility by 4.
bool Bissexto(std::string_view ano) {
  return SoDigitos(ano) && DigitsValue(ano.substr(ano.size() - std::min<std::size_t>(ano.size(), 2))) % 4 == 0;
}

bool DiaDoMes(int dia, int mes, bool bissexto) {
  if (dia < 1 || mes < 1 || mes > 12) return false;
  switch (mes) {
    case 4: case 6: case 9: case 11: return dia <= 30;
    case 2: return dia <= (bissexto ? 29 : 28);
    default: return dia <= 31;
  }
}

// Month "01" … "12" as a number, or 0.
int Mes(std::string_view mes) {
  if (mes.size() != 2 || !SoDigitos(mes)) return 0;
  const int m = DigitsValue(mes);
  return m <= 12 ? m : 0;
}

}  // namespace

bool ValidaData(std::string& data) {
  std::erase(data, '/');
  const std::string d = Trim(data);
  if ((d.size() != 6 && d.size() != 8) || !SoDigitos(d)) return false;
  const std::string_view v = d;
  return DiaDoMes(DigitsValue(v.substr(0, 2)), DigitsValue(v.substr(2, 2)), Bissexto(v.substr(4)));
}

std::string VerificaData(std::string_view ddmmaaaa) {
  std::string data(ddmmaaaa);
  if (data.size() != 8 || !SoDigitos(data) || !ValidaData(data)) return "000040";
  return {};
}

bool ValidaDiaDeclaracao(std::string_view ddmm, std::string_view ano) {
  if (ddmm.size() != 4 || !SoDigitos(ddmm)) return false;
  return DiaDoMes(DigitsValue(ddmm.substr(0, 2)), DigitsValue(ddmm.substr(2, 2)), Bissexto(ano));
}

std::optional<int> ComparaPeriodos(std::string_view a, std::string_view b, int comprimento, int tipo) {
  const std::string pa = Trim(a);
  const std::string pb = Trim(b);
  if (pa.empty() || pb.empty() || pa.size() != pb.size()) return std::nullopt;
  if ((comprimento != 6 && comprimento != 8) || (tipo != 0 && tipo != 1)) return std::nullopt;
  const auto anoPrimeiro = [&](const std::string& p) {
    if (tipo == 1) return Trecho(p, 6, 4) + Trecho(p, 3, 2) + Trecho(p, 0, 2);
    return Trecho(p, 4, comprimento == 8 ? 4 : 2) + Trecho(p, 2, 2) + Trecho(p, 0, 2);
  };
  const std::string na = anoPrimeiro(pa);
  const std::string nb = anoPrimeiro(pb);
  if (!SoDigitos(na) || !SoDigitos(nb)) return std::nullopt;
  // Both have the same number of digits, so text order is numeric order.
  if (nb == na) return 0;
  return nb < na ? 1 : 2;
}

std::string DataDoPeriodo(std::string_view periodicidade, std::string_view ano, std::string_view mesDeclaracao,
                          std::string_view mes, std::string_view dia) {
  const std::string a(ano);
  const std::string m(mes);
  if (periodicidade == "A") return a + "0101";
  if (periodicidade == "E" || periodicidade == "U" || periodicidade == "B") return kSemData;
  if (periodicidade == "T") {
    const int mesDecl = Mes(mesDeclaracao);
    if (mesDecl == 0) return kSemData;
    const int trimestre = (mesDecl + 2) / 3;
    return a + fmt::format("{:02d}", (trimestre - 1) * 3 + 1) + "01";
  }
  if (periodicidade == "M") return a + m + "01";
  if (periodicidade == "Q") return a + m + (dia == "01" ? "01" : "16");
  if (periodicidade == "X") return a + m + (dia == "01" ? "01" : dia == "02" ? "11" : "21");
  if (periodicidade == "D") return a + m + std::string(dia);
  if (periodicidade == "S") {
    const int mesDebito = Mes(mes);
    if (mesDebito == 0) return kSemData;
    if (mesDebito > 1) return a + fmt::format("{:02d}", mesDebito - 1) + "01";
    if (ano.size() != 4 || !SoDigitos(ano) || ano == "0000") return kSemData;
    return fmt::format("{:04d}", DigitsValue(ano) - 1) + "1201";
  }
  return a;
}

}  // namespace korv
