#include "cli/Korv.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "cli/Exclui.h"
#include "cli/Lista.h"
#include "cli/Nova.h"
#include "cli/Valida.h"

namespace korv {

int Korv(const std::vector<std::string>& argumentos, const std::filesystem::path& pastaPadrao, std::istream& entrada,
         std::ostream& saida, std::ostream& erros) {
  CLI::App app{"korv: KORV Mensal 3.8 sem janela"};
  app.require_subcommand(1);
  std::string pasta = pastaPadrao.string();
  const auto opcaoPasta = [&pasta](CLI::App* verbo) {
    verbo->add_option("--pasta", pasta, "pasta do programa (padrão: a pasta do korv)");
  };

  auto* valida = app.add_subcommand("valida", "valida CNPJ, CPF, CEI, datas, processos e outros números");
  valida->prefix_command();
  valida->footer("uso: korv valida TIPO [--cnpj N] [VALOR...]  (sem VALOR, um valor por linha da entrada)");

  auto* lista = app.add_subcommand("lista", "lista as declarações: id e colunas separados por tabulação");
  opcaoPasta(lista);

  OpcoesNova opcoes;
  auto* nova = app.add_subcommand("nova", "cria uma declaração como a tela \"Nova Declaração\"");
  nova->add_option("--cnpj", opcoes.cnpj, "CNPJ, 14 dígitos")->required();
  nova->add_option("--mes", opcoes.mes, "mês da declaração, AAAAMM")->required();
  auto* situacao = nova->add_option("--situacao", opcoes.situacao, "situação especial (1 a 6)");
  nova->add_option("--evento", opcoes.evento, "data do evento da situação especial, DDMMAAAA")->needs(situacao);
  auto* copiar = nova->add_flag("--copiar", opcoes.copiar, "aproveita os dados cadastrais da última declaração");
  bool naoCopiar = false;
  nova->add_flag("--nao-copiar", naoCopiar, "não aproveita os dados cadastrais (padrão)")->excludes(copiar);
  opcaoPasta(nova);

  std::vector<std::int64_t> ids;
  auto* exclui = app.add_subcommand("exclui", "exclui as declarações pelos ids de korv lista");
  exclui->add_option("ID", ids, "id da declaração")->required();
  opcaoPasta(exclui);

  std::vector<std::string> args(argumentos.rbegin(), argumentos.rend());
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, saida, erros);
  }
  if (valida->parsed()) return Valida(valida->remaining(), entrada, saida, erros);
  if (lista->parsed()) return Lista(pasta, saida, erros);
  if (nova->parsed()) return Nova(pasta, opcoes, saida, erros);
  if (exclui->parsed()) return Exclui(pasta, ids, saida, erros);
  return 0;
}

}  // namespace korv
