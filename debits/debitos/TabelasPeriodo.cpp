#include "debits/debitos/TabelasPeriodo.h"

#include <algorithm>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"

namespace korv {

TabelasPeriodo::TabelasPeriodo(std::vector<MesApuracao> meses, std::vector<OrdinalMes> ordinais,
                               std::map<std::string, std::string> periodicidades)
    : meses_(std::move(meses)), ordinais_(std::move(ordinais)), periodicidades_(std::move(periodicidades)) {
  std::stable_sort(ordinais_.begin(), ordinais_.end(),
                   [](const OrdinalMes& a, const OrdinalMes& b) { return DigitsValue(a.codigo) < DigitsValue(b.codigo); });
}

TabelasPeriodo TabelasPeriodo::Carrega(const Database& db) {
  std::vector<MesApuracao> meses;
  for (const auto& r : db.query("SELECT * FROM CB_PAMES ORDER BY In_Mes"))
    meses.push_back({r.trimmed("In_Mes"), r.trimmed("No_NoMes"), r.trimmed("In_Trimestre"), r.trimmed("In_UltDia")});
  std::vector<OrdinalMes> ordinais;
  for (const auto& r : db.query("SELECT * FROM CB_PADIA"))
    ordinais.push_back({r.trimmed("In_PAdia"), r.trimmed("Co_PaDia"), r.trimmed("No_PADia")});
  std::map<std::string, std::string> periodicidades;
  for (const auto& r : db.query("SELECT * FROM CB_PERIODICIDADE"))
    periodicidades[r.trimmed("In_Periodicidade")] = r.trimmed("No_Periodicidade");
  return TabelasPeriodo(std::move(meses), std::move(ordinais), std::move(periodicidades));
}

const MesApuracao* TabelasPeriodo::mes(std::string_view codigo) const {
  for (const auto& m : meses_)
    if (m.codigo == codigo) return &m;
  return nullptr;
}

std::string TabelasPeriodo::nomeMes(std::string_view codigo) const {
  const auto* m = mes(codigo);
  return m ? m->nome : std::string{};
}

std::string TabelasPeriodo::trimestre(std::string_view codigo) const {
  const auto* m = mes(codigo);
  return m ? m->trimestre : std::string{};
}

std::string TabelasPeriodo::codigoMes(std::string_view nome) const {
  for (const auto& m : meses_)
    if (m.nome == nome) return m.codigo;
  return {};
}

std::string TabelasPeriodo::ultimoDia(std::string_view ano, std::string_view codigo) const {
  if (Trim(codigo).empty()) return "31";
  if (codigo == "02" && !ano.empty() && DigitsValue(ano) % 4 == 0) return "29";
  const auto* m = mes(codigo);
  return m ? m->ultimoDia : std::string{};
}

std::vector<OrdinalMes> TabelasPeriodo::ordinais(std::string_view letra) const {
  std::vector<OrdinalMes> out;
  for (const auto& o : ordinais_)
    if (o.letra == letra) out.push_back(o);
  return out;
}

std::string TabelasPeriodo::nomePeriodicidade(std::string_view letra) const {
  const auto p = periodicidades_.find(std::string(letra));
  return p == periodicidades_.end() ? std::string{} : p->second;
}

}  // namespace korv
