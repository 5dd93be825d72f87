#include "cli/Valida.h"

#include <istream>
#include <map>
#include <ostream>

#include "core/validadores/CodigoReceita.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Documentos.h"
#include "core/validadores/Identificadores.h"
#include "core/validadores/Processos.h"
#include "cli/CodigosSaida.h"

namespace korv {

namespace {

using Validador = std::function<std::string(const std::string&)>;

Validador SimNao(bool (*f)(std::string_view)) {
  return [f](const std::string& v) { return f(v) ? "1" : "0"; };
}

std::map<std::string, Validador> Tabela(const std::string& cnpj) {
  return {
      {"cnpj", SimNao(ValidaCNPJ)},
      {"cnpj-verificacao", [](const std::string& v) { return VerificaCNPJ(v); }},
      {"cpf", SimNao(ValidaCPF)},
      {"cpf-ou-cnpj", SimNao(ValidaCPFouCNPJ)},
      {"cei", SimNao(ValidaCEI)},
      {"deposito", SimNao(ValidaDeposito)},
      {"data", [](const std::string& v) {
         std::string copia = v;
         return ValidaData(copia) ? "1" : "0";
       }},
      {"data-verificacao", [](const std::string& v) { return VerificaData(v); }},
      {"processo", [cnpj](const std::string& v) { return std::to_string(ValidaProcesso(v, cnpj)); }},
      {"processo-judicial", [](const std::string& v) { return std::to_string(ValidaProcessoJudicial(v)); }},
      {"nevdo", SimNao(ValidaNumeroNevdo)},
      {"codigo-receita", SimNao(ValidaCodigoReceita4)},
      {"recibo", SimNao(ValidaNumeroRecibo)},
  };
}

}  // namespace

std::optional<Validador> ValidadorDoTipo(const std::string& tipo, const std::string& cnpj) {
  auto tabela = Tabela(cnpj);
  const auto it = tabela.find(tipo);
  if (it == tabela.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> TiposValidaveis() {
  std::vector<std::string> tipos;
  for (const auto& [nome, _] : Tabela({})) tipos.push_back(nome);
  return tipos;
}

int Valida(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& saida,
           std::ostream& erros) {
  const auto recusa = [&erros](const std::string& texto, int codigo) {
    erros << "korv valida: " << texto << "\nkorv valida --help mostra o uso.\n";
    return codigo;
  };
  if (argumentos.empty()) return recusa("informe o TIPO a validar.", kSaidaArgumentoFaltando);
  std::string cnpj;
  std::vector<std::string> valores;
  for (std::size_t i = 1; i < argumentos.size(); ++i) {
    if (argumentos[i] == "--cnpj") {
      if (i + 1 == argumentos.size()) return recusa("a opção --cnpj exige um valor.", kSaidaValorFaltando);
      cnpj = argumentos[++i];
      continue;
    }
    valores.push_back(argumentos[i]);
  }
  const auto validador = ValidadorDoTipo(argumentos[0], cnpj);
  if (!validador) {
    std::string tipos;
    for (const auto& t : TiposValidaveis()) tipos += ' ' + t;
    return recusa("tipo desconhecido \"" + argumentos[0] + "\". Tipos aceitos:" + tipos + ".",
                  kSaidaArgumentoInvalido);
  }
  const auto linha = [&](const std::string& v) { saida << v << '\t' << (*validador)(v) << '\n'; };
  if (!valores.empty()) {
    for (const auto& v : valores) linha(v);
    return 0;
  }
  // Reading must not flush the output line by line: it is flushed only when
  // the next read would wait, so a user typing values still sees each answer.
  const auto amarrada = entrada.tie(nullptr);
  std::string v;
  while (std::getline(entrada, v)) {
    if (!v.empty() && v.back() == '\r') v.pop_back();
    linha(v);
    if (entrada.rdbuf()->in_avail() <= 0) saida.flush();
  }
  entrada.tie(amarrada);
  return 0;
}

}  // namespace korv
