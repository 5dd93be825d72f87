#include "debits/debitos/RegrasDebito.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string_view>

#include "core/base/Utf8.h"

namespace korv {

namespace {

std::string Dia(const DadosDebito& d) { return d.dia.empty() ? "00" : d.dia; }

bool Entre(const std::string& codigo, std::initializer_list<std::string_view> codigos) {
  return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

std::string Raiz4(const std::string& receita) { return receita.substr(0, 4); }
std::string Variacao(const std::string& receita) { return receita.size() >= 6 ? receita.substr(4, 2) : ""; }

// Group 10: a month debit whose code passes `codigo` in the same period, and
// with the same incorporation when `mesmaIncorporacao`.
template <class Codigo>
bool ExisteRet(const DadosDebito& novo, const std::vector<DadosDebito>& existentes, Codigo codigo,
               bool mesmaIncorporacao) {
  return std::any_of(existentes.begin(), existentes.end(), [&](const DadosDebito& e) {
    return codigo(e.receita) && MesmoPeriodo(novo, e) && (!mesmaIncorporacao || e.incorporacao == novo.incorporacao);
  });
}

auto Igual(std::string_view codigo) {
  return [codigo](const std::string& receita) { return receita == codigo; };
}
auto Separado(std::string_view variacao) {
  return [variacao](const std::string& receita) { return CodigoRetSeparado(receita, variacao); };
}

std::string ConflitoRet(const DadosDebito& n, const std::vector<DadosDebito>& existentes) {
  const bool comCnpj = !n.incorporacao.empty();
  if (n.receita == "409501" && comCnpj) {
    if (ExisteRet(n, existentes, Igual("106801"), true)) return "002757";
    if (ExisteRet(n, existentes, Separado("01"), true)) return "002756";
  }
  if (n.receita == "106801" && comCnpj) {
    if (ExisteRet(n, existentes, Igual("409501"), true)) return "002757";
    if (ExisteRet(n, existentes, Separado("02"), true)) return "002755";
  }
  if (n.receita == "106802" && ExisteRet(n, existentes, Separado("03"), false)) return "002758";
  const auto v = Variacao(n.receita);
  if (CodigoRetSeparado(n.receita, v)) {
    if (v == "02" && comCnpj && ExisteRet(n, existentes, Igual("106801"), true)) return "002755";
    if (v == "01" && comCnpj && ExisteRet(n, existentes, Igual("409501"), true)) return "002756";
    if (v == "03" && ExisteRet(n, existentes, Igual("106802"), true)) return "002758";
  }
  return {};
}

}  // namespace

DadosDebito DadosDebito::De(const Row& r) {
  return {r.trimmed("In_Grupo_Tributo"),        r.trimmed("Co_Receita"),      r.trimmed("In_Periodicidade"),
          r.trimmed("In_Debito_SCP"),           r.trimmed("In_Dia_Apuracao"), r.trimmed("In_Mes_Apuracao"),
          r.trimmed("In_Ano_Apuracao"),         r.trimmed("Nu_CNPJ_Estabelecimento"),
          r.trimmed("Nu_CNPJ_Incorporacao")};
}

bool MesmoPeriodo(const DadosDebito& a, const DadosDebito& b) {
  return Dia(a) == Dia(b) && a.mes == b.mes && a.ano == b.ano;
}

bool Duplica(const DadosDebito& novo, const DadosDebito& e) {
  if (e.grupo != novo.grupo || e.receita != novo.receita || e.periodicidade != novo.periodicidade ||
      !MesmoPeriodo(novo, e))
    return false;
  const auto& g = novo.grupo;
  if (g == "03" || g == "09") return e.estabelecimento == novo.estabelecimento;
  if (g == "10" || g == "13") return e.incorporacao == novo.incorporacao;
  return e.debitoScp != "1";
}

std::string ConflitoCodigos(const DadosDebito& n, const std::vector<DadosDebito>& existentes,
                            const std::string& tipo) {
  const bool mes = tipo == "1";
  const auto mesmoCodigoOrdinario = [&] {
    return std::any_of(existentes.begin(), existentes.end(), [&](const DadosDebito& e) {
      return e.receita == n.receita && e.debitoScp == "0" && MesmoPeriodo(n, e);
    });
  };
  if (n.grupo == "01" && mesmoCodigoOrdinario()) return mes ? "001200" : "001980";
  if (n.grupo == "05") {
    const bool csll2372 = Entre(n.receita, {"237201", "237203"});
    if (csll2372 && std::any_of(existentes.begin(), existentes.end(), [](const DadosDebito& e) {
          return e.grupo == "05" && Entre(e.receita, {"237201", "237203"});
        }))
      return mes ? "001215" : "001990";
    if (mesmoCodigoOrdinario()) return mes ? "001210" : "002000";
  }
  if (n.grupo == "10" && mes) return ConflitoRet(n, existentes);
  return {};
}

bool CodigoRetSeparado(const std::string& receita, std::string_view variacao) {
  return Entre(Raiz4(receita), {"4112", "4138", "4153", "4166"}) && Variacao(receita) == variacao;
}

bool SemQuintaSemana(int ano, int mes, int ultimoDia) {
  using namespace std::chrono;
  const int w = static_cast<int>(
                    weekday{sys_days{year{ano} / month{static_cast<unsigned>(mes)} / day{1}}}.c_encoding()) +
                1;
  return w <= 4 || (w == 5 && ultimoDia < 31) || (w == 6 && mes == 2) || (w == 7 && ultimoDia == 28);
}

}  // namespace korv
