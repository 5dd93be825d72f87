/*
 * Checks check values against hand-worked CRC-32 results. Covered are a line's own value, the
 * chain continued over line and value, and the receipt form that continues over the text alone.
 * The header value and the control number built from a chain and a CNPJ are checked too.
 */
#include "delivery/ValorVerificacao.h"

#include <gtest/gtest.h>

#include "core/base/texto/ParametroInvalido.h"
#include "core/validadores/Identificadores.h"

namespace korv {
namespace {

// Values worked out by hand from the CRC-32 of these strings.
TEST(CalcHash10, OwnValueIsTheCrcOfTheTextAndTheChainTakesTextAndValue) {
  // The standard CRC-32 check string; values are written as ten zero-padded decimal digits.
  EXPECT_EQ(DezDigitos(Crc32("123456789")), "3421780262");
  EXPECT_EQ(DezDigitos(0), "0000000000");
  EXPECT_EQ(DezDigitos(0xFFFFFFFFu), "4294967295");  // unsigned, never negative

  ValorCorrente corrente;
  EXPECT_EQ(CalcHash10("R01ABC", corrente), "1173419335");
  EXPECT_EQ(corrente.texto, "0139591086");  // crc32("R01ABC1173419335")
  EXPECT_EQ(CalcHash10("T9XYZ", corrente), "0083495106");
  EXPECT_EQ(corrente.texto, "3508556858");  // continued over "T9XYZ0083495106"
  // Continuing a CRC over successive pieces equals one CRC over their concatenation.
  EXPECT_EQ(corrente.valor, Crc32("R01ABC1173419335T9XYZ0083495106"));
}

TEST(CalcHash10, ReceiptVariantContinuesOverTheTextAlone) {
  ValorCorrente comValor;
  ValorCorrente soTexto;
  for (const auto* texto : {"R01ABC", "T9XYZ"}) {
    // Both forms return the same own value; only what the chain continues over differs.
    EXPECT_EQ(CalcHash10Recibo(texto, soTexto), CalcHash10(texto, comValor));
  }
  EXPECT_EQ(soTexto.valor, Crc32("R01ABCT9XYZ"));
  EXPECT_NE(soTexto.texto, comValor.texto);
}

TEST(CalcHash10, HeaderValueCoversCnpjRootTagAndHeaderOnly) {
  std::string header(364, ' ');
  header.replace(0, 5, "KORVM");
  header.replace(21, 14, "11222333000181");
  header.replace(101, 10, "3508556858");
  EXPECT_EQ(CalcHash10Header("11222333000181", header), "2122618434");
  // Only the first eight CNPJ characters count, so the full CNPJ and its root agree.
  EXPECT_EQ(CalcHash10Header("11222333", header), "2122618434");
  EXPECT_EQ(CalcHash10Header("11222333", header),
            DezDigitos(Crc32("11222333" + std::string(kEtiquetaHeader) + header)));
}

TEST(NumeroControle, ChainDigitsInTheFixedOrderThenCnpjCharacterAndCheckDigits) {
  const struct {
    const char* cadeia;
    const char* cnpj;
    const char* numero;
  } casos[] = {
      {"0123456789", "11222333000181", "16280491735810"},  // the order shows on distinct digits
      {"3508556858", "11222333000181", "16053585885824"},
      {"9999999999", "00000000000000", "19999999999095"},
      {"3421780262", "19131243000197", "10263724218993"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cadeia);
    // Each number is 1, the ten chain digits reordered, the CNPJ's 13th character and two check
    // digits. The first case's distinct digits give the order 6280491735, which turns 3508556858
    // into 6053585885.
    const auto numero = NumeroControle(c.cadeia, c.cnpj);
    EXPECT_EQ(numero, c.numero);
    EXPECT_TRUE(ValidaCNPJ(numero));  // its last two digits follow the CNPJ rule
  }
  // A chain that is not ten digits, or a CNPJ with a non-digit, is refused with ParametroInvalido.
  EXPECT_THROW(NumeroControle("123", "11222333000181"), ParametroInvalido);
  EXPECT_THROW(NumeroControle("0123456789", "112223330001A1"), ParametroInvalido);
}

}  // namespace
}  // namespace korv
