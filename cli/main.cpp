// korv: the program's batch verbs, without a window.
#include <iostream>

#include "cli/Korv.h"
#include "cli/PastaPrograma.h"

int main(int argc, char** argv) {
  const std::vector<std::string> argumentos(argv + 1, argv + argc);
  return korv::Korv(argumentos, korv::PastaDoExecutavel(), std::cin, std::cout, std::cerr);
}
