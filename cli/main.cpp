// korv: the program's batch verbs, without a window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Valida.h"

int main(int argc, char** argv) {
  CLI::App app{"korv: KORV Mensal 3.8 sem janela"};
  app.require_subcommand(1);
  auto* valida = app.add_subcommand("valida", "valida CNPJ, CPF, CEI, datas, processos e outros números");
  valida->prefix_command();
  valida->footer("uso: korv valida TIPO [--cnpj N] [VALOR...]  (sem VALOR, um valor por linha da entrada)");
  CLI11_PARSE(app, argc, argv);
  if (valida->parsed()) return korv::Valida(valida->remaining(), std::cin, std::cout, std::cerr);
  return 0;
}
