#pragma once
// The code lists the period of a debit is built from: the months of
// CB_PAMES, the ordinals inside a month of CB_PADIA and the names of the
// periodicity letters. Read once when a list opens.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"

namespace korv {

struct MesApuracao {
  std::string codigo;     // In_Mes "01" … "12"
  std::string nome;       // No_NoMes
  std::string trimestre;  // In_Trimestre
  std::string ultimoDia;  // In_UltDia
};

struct OrdinalMes {
  std::string letra;   // In_PAdia
  std::string codigo;  // Co_PaDia, stored in In_Dia_Apuracao
  std::string texto;   // No_PADia, shown
};

class TabelasPeriodo {
 public:
  TabelasPeriodo(std::vector<MesApuracao> meses, std::vector<OrdinalMes> ordinais,
                 std::map<std::string, std::string> periodicidades);
  static TabelasPeriodo Carrega(const Database& db);

  // Look-ups by month code; empty when the code is unknown.
  std::string nomeMes(std::string_view mes) const;
  std::string trimestre(std::string_view mes) const;
  // The month code whose name is `nome`; empty when none.
  std::string codigoMes(std::string_view nome) const;
  // "31" when no month is given; "29" for February of a year divisible by
  // 4; otherwise the month's In_UltDia.
  std::string ultimoDia(std::string_view ano, std::string_view mes) const;

  // The ordinals of a periodicity letter in Co_PaDia order.
  std::vector<OrdinalMes> ordinais(std::string_view letra) const;
  std::string nomePeriodicidade(std::string_view letra) const;

 private:
  const MesApuracao* mes(std::string_view codigo) const;

  std::vector<MesApuracao> meses_;
  std::vector<OrdinalMes> ordinais_;
  std::map<std::string, std::string> periodicidades_;
};

}  // namespace korv
