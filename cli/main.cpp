// korv: the program's batch verbs, without a window.
#include <iostream>

#include "cli/CodigosSaida.h"
#include "cli/Korv.h"
#include "cli/PastaPrograma.h"

int main(int argc, char** argv) {
  // korv reads and writes through the streams only: long lists need their own buffers.
  std::ios::sync_with_stdio(false);
  try {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    return korv::Korv(argumentos, korv::PastaDoExecutavel(), std::cin, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "korv: erro inesperado: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "korv: erro inesperado.\n";
  }
  return korv::kSaidaRecusada;
}
