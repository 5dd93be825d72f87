#include "core/regras/PeriodoDebito.h"

#include <fmt/format.h>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"

namespace korv {

namespace {

bool Numerico(std::string_view texto, std::size_t tamanho) { return texto.size() == tamanho && SoDigitos(texto); }

int UltimoDia(int ano, int mes) {
  switch (mes) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return ano % 4 == 0 ? 29 : 28;
    default: return 31;
  }
}

std::string Dia(int ano, int mes, int dia) { return fmt::format("{:04d}{:02d}{:02d}", ano, mes, dia); }

LimitesPeriodo Meses(int ano, int primeiro, int ultimo) {
  return {Dia(ano, primeiro, 1), Dia(ano, ultimo, UltimoDia(ano, ultimo))};
}

}  // namespace

std::optional<LimitesPeriodo> LimitesDoPeriodo(const DebitoCorrente& debito) {
  const std::string periodicidade = Trim(debito.periodicidade);
  const std::string anoTexto = Trim(debito.ano);
  if (!Numerico(anoTexto, 4)) return std::nullopt;
  const int ano = DigitsValue(anoTexto);
  if (periodicidade == "A") return Meses(ano, 1, 12);

  std::string mesTexto = Trim(debito.mes);
  if (periodicidade == "T" && mesTexto.empty()) mesTexto = "0" + Trim(debito.trimestre);
  if (!Numerico(mesTexto, 2)) return std::nullopt;
  const int mes = DigitsValue(mesTexto);
  if (periodicidade == "T") {
    if (mes < 1 || mes > 4) return std::nullopt;
    return Meses(ano, 3 * mes - 2, 3 * mes);
  }
  if (mes < 1 || mes > 12) return std::nullopt;
  const int ultimo = UltimoDia(ano, mes);
  if (periodicidade == "M") return Meses(ano, mes, mes);
  if (periodicidade == "S") {
    const LimitesPeriodo antes = mes == 1 ? Meses(ano - 1, 12, 12) : Meses(ano, mes - 1, mes - 1);
    const LimitesPeriodo depois = mes == 12 ? Meses(ano + 1, 1, 1) : Meses(ano, mes + 1, mes + 1);
    return LimitesPeriodo{antes.inicio, depois.fim};
  }

  const std::string dia = Trim(debito.dia);
  if (!Numerico(dia, 2)) return std::nullopt;
  const int d = DigitsValue(dia);
  if (periodicidade == "D") {
    if (d < 1 || d > ultimo) return std::nullopt;
    return LimitesPeriodo{Dia(ano, mes, d), Dia(ano, mes, d)};
  }
  if (periodicidade == "X") {
    if (d == 1) return LimitesPeriodo{Dia(ano, mes, 1), Dia(ano, mes, 10)};
    if (d == 2) return LimitesPeriodo{Dia(ano, mes, 11), Dia(ano, mes, 20)};
    return LimitesPeriodo{Dia(ano, mes, 21), Dia(ano, mes, ultimo)};
  }
  if (periodicidade == "Q") {
    if (d == 1) return LimitesPeriodo{Dia(ano, mes, 1), Dia(ano, mes, 15)};
    return LimitesPeriodo{Dia(ano, mes, 16), Dia(ano, mes, ultimo)};
  }
  return std::nullopt;
}

PosicaoPeriodo PosicaoNoPeriodo(const DebitoCorrente& debito, std::string_view ddmmaaaa) {
  if (!Numerico(ddmmaaaa, 8)) return PosicaoPeriodo::SemTeste;
  const auto limites = LimitesDoPeriodo(debito);
  if (!limites) return PosicaoPeriodo::SemTeste;
  const std::string data = InverteData(ddmmaaaa, DateFlip::ToYearFirst);
  if (data < limites->inicio) return PosicaoPeriodo::Antes;
  if (data > limites->fim) return PosicaoPeriodo::Depois;
  return PosicaoPeriodo::Dentro;
}

std::string CodigoPeriodoCredito(std::string_view periodo, const DebitoCorrente& debito) {
  switch (PosicaoNoPeriodo(debito, periodo)) {
    case PosicaoPeriodo::Antes: return "001815";
    case PosicaoPeriodo::Depois: return "001805";
    default: return {};
  }
}

}  // namespace korv
