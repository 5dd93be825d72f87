// A copy is intact only when every byte the integrity code covers is as written.
#include <gtest/gtest.h>

#include <sstream>

#include "backup/restauracao/ConfereCopia.h"
#include "tests/copias/CopiasAntigas.h"
#include "tests/support/ArquivoTexto.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// Each test starts from a current-version copy of the test database, written by the CopiasAntigas
// helpers, and keeps its exact bytes so that single bytes can be altered.
class Conferencia : public ::testing::Test {
 protected:
  Conferencia() {
    const auto arquivo = banco.pasta() / teste::NomeCopiaAntiga(8);
    teste::GravaLinhasCopia(teste::LinhasCopiaAntiga(banco.db(), 8), arquivo);
    bytes = teste::LeArquivo(arquivo);
  }
  // Checks a copy held in memory through the stream form of ConfereCopia.
  static bool Confere(const std::string& texto) {
    std::istringstream entrada(texto);
    return ConfereCopia(entrada);
  }
  teste::BancoTeste banco;
  std::string bytes;
};

TEST_F(Conferencia, ACopiaComoGravadaConfereDoArquivoEDaMemoria) {
  EXPECT_TRUE(Confere(bytes));
  EXPECT_TRUE(ConfereCopia(banco.pasta() / teste::NomeCopiaAntiga(8)));
}

TEST_F(Conferencia, QualquerByteTrocadoAteOFimDoArquivoRecusaACopia) {
  // Character 26 closes the trailer. Every byte up to it must be covered, the digits of the
  // integrity code included.
  const auto fim = bytes.find('\x1a');
  ASSERT_NE(fim, std::string::npos);
  for (std::size_t i = 0; i <= fim; ++i) {
    auto alterado = bytes;
    // Each byte is swapped to 'A', or to 'B' when it already is 'A', so every pass changes exactly
    // one byte.
    alterado[i] = static_cast<char>(alterado[i] == 'A' ? 'B' : 'A');
    EXPECT_FALSE(Confere(alterado)) << "byte " << i;
  }
}

TEST_F(Conferencia, RecusaOQueAsLinhasNaoPermitem) {
  const auto fimCabecalho = bytes.find("\r\n");
  const auto trailer = bytes.find("99COPSEG01");
  // Each case breaks one rule: the header must be exactly 38 characters, each line must end in CR
  // LF, and the trailer must close the file with character 26. An empty file, or one long run
  // without any line end, is refused as well.
  const struct {
    const char* caso;
    std::string texto;
  } casos[] = {
      {"cabeçalho de 39 caracteres", bytes.substr(0, fimCabecalho) + " " + bytes.substr(fimCabecalho)},
      {"cabeçalho de 37 caracteres", bytes.substr(0, fimCabecalho - 1) + bytes.substr(fimCabecalho)},
      {"última linha vazia", bytes.substr(0, trailer) + "99COPSEG01\r\n\r\n"},
      {"linha de um caractere", bytes.substr(0, trailer) + "1\r\n" + bytes.substr(trailer)},
      {"LF no lugar de um CR LF", bytes.substr(0, fimCabecalho) + "\n" + bytes.substr(fimCabecalho + 2)},
      {"arquivo vazio", ""},
      {"linha longa sem fim", std::string(200000, '1')},
  };
  for (const auto& c : casos) EXPECT_FALSE(Confere(c.texto)) << c.caso;
}

TEST_F(Conferencia, OQueVemDepoisDoCaractereDeFimNaoConta) {
  // Bytes after character 26 are outside the code, so appending them leaves the copy valid.
  EXPECT_TRUE(Confere(bytes + "lixo depois do fim\r\n"));
}

}  // namespace
}  // namespace korv
