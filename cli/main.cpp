// korv: the program's batch verbs, without a window.
#include <iostream>

#include "cli/CodigosSaida.h"
#include "cli/Korv.h"
#include "cli/PastaPrograma.h"
#include "core/platform/ErrorNumbers.h"

int main(int argc, char** argv) {
  // korv reads and writes through the streams only: long lists need their own buffers.
  std::ios::sync_with_stdio(false);
  try {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const korv::AbrePdf semPdf = [](const std::filesystem::path&) -> std::unique_ptr<korv::Canvas> {
      throw korv::ErroImpressao(korv::erro::kDispositivoIndisponivel, "impressão em PDF indisponível");
    };
    return korv::Korv(argumentos, korv::PastaDoExecutavel(), std::cin, std::cout, std::cerr, semPdf);
  } catch (const std::exception& e) {
    std::cerr << "korv: erro inesperado: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "korv: erro inesperado.\n";
  }
  return korv::kSaidaRecusada;
}
