/*
 * Tests each file in the order given and prints its name with 1 when it is intact and 0 otherwise.
 * A file that could not be checked also gets a message on standard error. The exit code is a
 * refusal when any file was not intact.
 */
#include "cli/Testa.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "delivery/TestaDecla.h"

namespace korv {

int TestaArquivos(const std::vector<std::string>& arquivos, std::ostream& saida, std::ostream& erros) {
  bool todos = true;
  for (const auto& arquivo : arquivos) {
    const auto resultado = TestaArquivoDeclaracao(arquivo);
    // An unchecked file is still listed with 0 and still fails the run.
    if (resultado == ResultadoTesta::NaoVerificado)
      erros << "korv testa: não foi possível verificar o arquivo " << arquivo << ".\n";
    const bool intacto = resultado == ResultadoTesta::Intacto;
    saida << arquivo << '\t' << (intacto ? '1' : '0') << '\n';
    todos = todos && intacto;
  }
  return todos ? 0 : kSaidaRecusada;
}

}  // namespace korv
