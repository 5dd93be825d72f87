/*
 * Checks an import file's header line at fixed 1-based positions, appending one AchadoCampo for
 * each failure in layout order without stopping. Several checks depend on one another: the
 * period's year and month gate the date checks and the year-limit checks, and the situation
 * decides whether an event date is required or must be all zeros.
 */
#include "import/registros/ConfereHeader.h"

#include <optional>

#include "core/base/Utf8.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

// 1-based position and width.
std::string_view Campo(std::string_view h, std::size_t posicao, std::size_t largura) {
  // A start position past the end of the line gives an empty view, and substr clips the width, so
  // a short header fails its fields instead of throwing.
  return posicao - 1 < h.size() ? h.substr(posicao - 1, largura) : std::string_view{};
}

bool Digitos(std::string_view t) { return !t.empty() && SoDigitos(t); }

int Numero(std::string_view t) {
  int n = 0;
  // Assumes the text is all digits; every caller checks Digitos first.
  for (const char c : t) n = n * 10 + (c - '0');
  return n;
}

bool DataValida(std::string_view ddmmaaaa) {
  std::string data(ddmmaaaa);
  return ddmmaaaa.size() == 8 && Digitos(ddmmaaaa) && ValidaData(data);
}

// AAAAMMDD of a DDMMAAAA date, for ordering.
std::string AnoPrimeiro(std::string_view d) {
  return std::string(d.substr(4, 4)) + std::string(d.substr(2, 2)) + std::string(d.substr(0, 2));
}

}  // namespace

std::vector<AchadoCampo> ConfereHeader(std::string_view h, const std::function<bool(std::string_view)>& ufValida) {
  std::vector<AchadoCampo> achados;
  const auto falha = [&](int campo, const char* codigo = "900020") { achados.push_back({codigo, campo}); };

  if (Campo(h, 1, 5) != "KORVM") falha(1);
  if (Campo(h, 6, 3) != "   ") falha(2);
  if (Campo(h, 9, 4) != "    ") falha(3);
  const auto ano = Campo(h, 13, 4);
  const auto mes = Campo(h, 119, 2);
  const bool mesValido = Digitos(mes) && mes.size() == 2 && Numero(mes) >= 1 && Numero(mes) <= 12;
  if (!Digitos(ano) || ano.size() != 4) {
    falha(4);
  } else if (Numero(ano) < 2014) {
    falha(4, "900016");
  } else if (Numero(ano) > 2025 || (Numero(ano) == 2025 && mesValido && Numero(mes) > 3)) {
    falha(16, "900110");
  }
  if (Campo(h, 17, 4) != "1930") falha(5);
  if (const auto r = Campo(h, 21, 1); r != "0" && r != "1") falha(6);
  if (!ValidaCNPJ(Campo(h, 22, 14))) falha(7);
  if (Campo(h, 36, 1) != "2") falha(8);
  const auto versao = Campo(h, 37, 3);
  if (!(Digitos(versao) && versao.size() == 3 && versao[2] == '0' && Numero(versao) >= 310 && Numero(versao) <= 380))
    falha(9);
  if (Trim(Campo(h, 40, 60)).empty()) falha(10);
  if (!ufValida(Campo(h, 100, 2))) falha(11);
  if (!Digitos(Campo(h, 102, 10)) || Campo(h, 102, 10).size() != 10 || Campo(h, 112, 1) != "1") falha(12);

  const auto situacao = Campo(h, 113, 2);
  // Accepts two characters from "00" to "06".
  const bool situacaoValida = situacao.size() == 2 && situacao[0] == '0' && situacao[1] >= '0' && situacao[1] <= '6';
  if (!situacaoValida)
    falha(14);
  else if (situacao == "00" && ano == "2025" && (mes == "01" || mes == "02"))
    falha(14, "900017");

  const auto anoPeriodo = Campo(h, 115, 4);
  // The period year must lie in 2014–2025 and repeat the header year read from positions 13–16.
  const bool anoPeriodoValido = Digitos(anoPeriodo) && anoPeriodo.size() == 4 && Numero(anoPeriodo) >= 2014 &&
                                Numero(anoPeriodo) <= 2025 && anoPeriodo == ano;
  if (!anoPeriodoValido) falha(15);
  if (!mesValido) falha(16);

  if (!ValidaCPF(Campo(h, 121, 11))) falha(17);

  const auto inicio = Campo(h, 132, 8);
  const auto fim = Campo(h, 140, 8);
  const auto noPeriodo = [&](std::string_view d) {
    // A valid date must fall in the period's year and month only when both of them are valid;
    // otherwise the failure already sits on field 15 or 16.
    return DataValida(d) &&
           (!anoPeriodoValido || !mesValido || (d.substr(4, 4) == anoPeriodo && d.substr(2, 2) == mes));
  };
  const bool inicioValido = noPeriodo(inicio);
  const bool fimValido = noPeriodo(fim);
  if (!inicioValido) falha(18);
  if (!fimValido) falha(19);
  // AAAAMMDD strings order correctly as text, so a start after the end adds 900120 to field 18.
  if (inicioValido && fimValido && AnoPrimeiro(inicio) > AnoPrimeiro(fim)) falha(18, "900120");

  const auto evento = Campo(h, 148, 8);
  // A non-zero situation needs a real event date, while situation "00" or an invalid situation
  // requires the event to be all zeros.
  if (situacaoValida && situacao != "00") {
    if (evento == "00000000")
      falha(20, "900130");
    else if (!DataValida(evento))
      falha(20);
  } else if (evento != "00000000") {
    falha(20, "900150");
  }

  if (const auto importacao = Campo(h, 156, 1); importacao != "0" && importacao != "1") falha(21);
  return achados;
}

}  // namespace korv
