/*
 * Calls Valida directly with string streams. Each value gets one line with the value as given, a
 * tab and the validator's result. Values are read from standard input when none are given, and
 * argument errors become exit codes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Valida.h"

namespace korv {
namespace {

struct Resultado {
  int codigo;
  std::string saida;
  std::string erros;
};

// Runs Valida with entrada as its standard input and returns the exit code and both outputs.
Resultado Roda(const std::vector<std::string>& args, const std::string& entrada = {}) {
  std::istringstream in(entrada);
  std::ostringstream out, err;
  const int rc = Valida(args, in, out, err);
  return {rc, out.str(), err.str()};
}

TEST(KorvValida, OneLinePerValueWithItsResult) {
  // An empty string and --help are taken as values to check, not as options.
  const auto r = Roda({"cnpj", "11222333000181", "11222333000180", "-5", "", "--help"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida, "11222333000181\t1\n11222333000180\t0\n-5\t0\n\t0\n--help\t0\n");
}

TEST(KorvValida, ReadsStandardInputWhenNoValueIsGiven) {
  const auto r = Roda({"cnpj-verificacao"}, "11222333000181\r\n   \nabc\n");
  // The \r of the first line is dropped before checking, and the blank line is passed on as it was
  // read.
  EXPECT_EQ(r.saida, "11222333000181\t\n   \t000250\nabc\t000020\n");
}

TEST(KorvValida, ResultCodesForProcesses) {
  // The result is whatever the validator returns, here 2, and processo takes --cnpj before its
  // values.
  EXPECT_EQ(Roda({"processo-judicial", "123"}).saida, "123\t2\n");
  EXPECT_EQ(Roda({"processo", "--cnpj", "11222333000181", "10190001234202502", ""}).saida,
            "10190001234202502\t0\n\t0\n");
}

TEST(KorvValida, ValuesAreNotTrimmedBeyondTheValidator) {
  EXPECT_EQ(Roda({"data", "29/02/1900", " 290200", "29-02-2001"}).saida, "29/02/1900\t1\n 290200\t1\n29-02-2001\t0\n");
}

TEST(KorvValida, UnknownTypeIsAnArgumentError) {
  const auto r = Roda({"xpto", "1"});
  EXPECT_EQ(r.codigo, 105);
  EXPECT_TRUE(r.saida.empty());
  EXPECT_NE(r.erros.find("xpto"), std::string::npos);
  // With no arguments at all the exit is 106.
  EXPECT_EQ(Roda({}).codigo, 106);
}

// An output that counts how often it is flushed.
class SaidaContada : public std::stringbuf {
 public:
  // Counts the calls to sync, which each flush of a stream on this buffer makes.
  int descargas = 0;

 protected:
  int sync() override {
    ++descargas;
    return std::stringbuf::sync();
  }
};

TEST(KorvValida, AListOnStandardInputIsNotFlushedLineByLine) {
  std::string lista;
  for (int i = 0; i < 1000; ++i) lista += "11222333000181\n";
  SaidaContada buffer;
  std::ostream saida(&buffer);
  std::istringstream entrada(lista);
  entrada.tie(&saida);  // as standard input is tied to standard output
  std::ostringstream erros;
  EXPECT_EQ(Valida({"cnpj"}, entrada, saida, erros), 0);
  // Each 15-byte line comes back with a tab and a 1 added, so 1000 lines give 2000 extra bytes.
  EXPECT_EQ(buffer.str().size(), lista.size() + 2000);
  // Reading from an input tied to the output flushes that output before each read. At most two
  // flushes are allowed for 1000 lines.
  EXPECT_LE(buffer.descargas, 2);
  // The tie is in place again after Valida returns.
  EXPECT_EQ(entrada.tie(), &saida);
}
}  // namespace
}  // namespace korv
