/*
 * Checks how a record is readied for writing. Characters with no place in the file are refused
 * with a message naming the record's kind. Text is folded to upper case without accents, and the
 * size is checked. The appended check value also advances the running chain. The header is readied
 * separately and never touches the chain.
 */
#include "delivery/PreparaRegistro.h"

#include <gtest/gtest.h>

namespace korv {
namespace {

// For a ficha, the two characters after the first go between angle brackets, so "REC003" shows as
// "EC". Initial data and the trailer use their own fixed wording.
TEST(PreparaRegistro, InvalidCharacterRefusesTheRecordWithItsKindsText) {
  const struct {
    TipoRegistro tipo;
    const char* texto;
    const char* mensagem;
  } casos[] = {
      {TipoRegistro::Ficha, "R12abc#", "Registro referente a ficha < 12 > contem algum caracter inválido."},
      {TipoRegistro::Ficha, "REC003 [x]", "Registro referente a ficha < EC > contem algum caracter inválido."},
      {TipoRegistro::DadosIniciais, "R01 50%", "Registro referente a ficha 01 contem algum caracter inválido."},
      {TipoRegistro::Trailer, "T9 \"x\"",
       "Registro referente ao Trailler da Declaração contem algum caracter inválido."},
      // no Windows-1252 code: refused, never written as "?"
      {TipoRegistro::Ficha, "R05 Őrs", "Registro referente a ficha < 05 > contem algum caracter inválido."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ValorCorrente corrente;
    // No size is given, so only the characters are judged.
    const auto r = PreparaRegistro(c.texto, c.tipo, std::nullopt, corrente);
    ASSERT_TRUE(std::holds_alternative<RegistroRecusado>(r));
    EXPECT_EQ(std::get<RegistroRecusado>(r).mensagem, c.mensagem);
  }
  // A 364-character header whose last character is refused.
  const auto header = PreparaHeader(std::string(363, ' ') + "$");
  ASSERT_TRUE(std::holds_alternative<RegistroRecusado>(header));
  EXPECT_EQ(std::get<RegistroRecusado>(header).mensagem,
            "Registro referente ao Header da Declaração contem algum caracter inválido.");
}

TEST(PreparaRegistro, FoldsUpperCasesAndAppendsTheChainedCheckValue) {
  ValorCorrente corrente;
  // Size 32 is the 20 folded characters, 10 check digits and CR LF.
  auto r = PreparaRegistro("R02 Padaria São João", TipoRegistro::Ficha, 32, corrente);
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  const auto& bytes = std::get<std::string>(r);
  EXPECT_EQ(bytes.substr(0, 20), "R02 PADARIA SAO JOAO");
  EXPECT_EQ(bytes.substr(20), DezDigitos(Crc32("R02 PADARIA SAO JOAO")));
  // The returned bytes hold no line end, so the chain is the CRC of text and value only.
  EXPECT_EQ(corrente.valor, Crc32(bytes));

  const auto segundo = PreparaRegistro("T9", TipoRegistro::Trailer, std::nullopt, corrente);
  // The second record continues the same chain rather than starting over.
  EXPECT_EQ(corrente.valor, Crc32(bytes + std::get<std::string>(segundo)));
}

TEST(PreparaRegistro, SizeCountsCheckValueAndLineEnd) {
  ValorCorrente corrente;
  // Six characters, ten digits and CR LF make 18.
  EXPECT_TRUE(std::holds_alternative<std::string>(PreparaRegistro("R02ABC", TipoRegistro::Ficha, 18, corrente)));
  const auto r = PreparaRegistro("R02ABC", TipoRegistro::Ficha, 20, corrente);
  ASSERT_TRUE(std::holds_alternative<RegistroRecusado>(r));
  // The message gives the expected size first, then the record's own.
  EXPECT_EQ(std::get<RegistroRecusado>(r).mensagem, " Registro R02 com tamanho inválido.\r=> 20 x 18");
  // R01 has no size to meet
  EXPECT_TRUE(std::holds_alternative<std::string>(
      PreparaRegistro("R01ABC", TipoRegistro::DadosIniciais, std::nullopt, corrente)));
}

TEST(PreparaRegistro, HeaderValueLeavesTheChainAlone) {
  std::string header(364, ' ');
  // Lower case here shows the header is folded like any record.
  header.replace(0, 5, "korvm");
  header.replace(21, 14, "11222333000181");
  const auto r = PreparaHeader(header);
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  const auto& bytes = std::get<std::string>(r);
  ASSERT_EQ(bytes.size(), 374u);
  EXPECT_EQ(bytes.substr(0, 5), "KORVM");
  // The value covers the CNPJ root, the tag and the folded 364 characters, never the chain.
  EXPECT_EQ(bytes.substr(364), DezDigitos(Crc32("11222333" + std::string(kEtiquetaHeader) + bytes.substr(0, 364))));
}

}  // namespace
}  // namespace korv
