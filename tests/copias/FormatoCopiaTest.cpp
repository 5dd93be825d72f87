/*
 * Tests the copy format end to end. Each column type encodes to its exact width and reads back,
 * and values that would not come back equal are refused with the column named. Whole lines are
 * built and read, database column types are mapped to copy types, and the integrity code chains.
 * It also covers size labels and copy file and folder names.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backup/arquivo/FormatoCopia.h"
#include "backup/arquivo/NomeCopia.h"
#include "backup/arquivo/TamanhoCopia.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// Widths used below: 1, 2, 10, 18, 6 and 300.
const ColunaCopia kSimNao{"In_PJ_SCP", TipoCampoCopia::SimNao, 1};
const ColunaCopia kInteiro16{"Nu_Quota", TipoCampoCopia::Inteiro16, 2};
const ColunaCopia kInteiro32{"Id_Debito", TipoCampoCopia::Inteiro32, 10};
const ColunaCopia kDuplo{"Va_Debito", TipoCampoCopia::Duplo, 18};
const ColunaCopia kTexto{"No_Pa", TipoCampoCopia::Texto, 6};
const ColunaCopia kTextoLongo{"No_Obs", TipoCampoCopia::TextoLongo, 300};

// lido differs from valor where reading back cannot restore the input. A null reads as 0 or as
// empty text, and a real is stored scaled by 10000, so -1.5 reads back as -15000.
struct CasoCampo {
  const char* nome;
  ColunaCopia coluna;
  Value valor;
  std::string campo;
  Value lido;  // what the field reads back as
};

class CodificacaoCampo : public testing::TestWithParam<CasoCampo> {};

// Besides the exact text, every field must have exactly its column's width, since lines have no
// separators.
TEST_P(CodificacaoCampo, EscreveNaLarguraELeDeVolta) {
  const auto& c = GetParam();
  const auto campo = CodificaCampo(c.coluna, c.valor);
  EXPECT_EQ(campo, c.campo);
  EXPECT_EQ(campo.size(), static_cast<std::size_t>(c.coluna.largura));
  EXPECT_EQ(DecodificaCampo(c.coluna, campo), c.lido);
}

INSTANTIATE_TEST_SUITE_P(
    PorTipo, CodificacaoCampo,
    testing::Values(
        CasoCampo{"SimNaoVerdadeiro", kSimNao, std::int64_t{1}, "1", std::int64_t{1}},
        CasoCampo{"SimNaoFalso", kSimNao, std::int64_t{0}, "0", std::int64_t{0}},
        CasoCampo{"SimNaoNulo", kSimNao, Value{}, "0", std::int64_t{0}},
        CasoCampo{"Inteiro16", kInteiro16, std::int64_t{7}, "07", std::int64_t{7}},
        CasoCampo{"Inteiro16Maximo", kInteiro16, std::int64_t{99}, "99", std::int64_t{99}},
        CasoCampo{"Inteiro16Nulo", kInteiro16, Value{}, "00", std::int64_t{0}},
        CasoCampo{"Inteiro32", kInteiro32, std::int64_t{123456}, "0000123456", std::int64_t{123456}},
        CasoCampo{"Inteiro32Nulo", kInteiro32, Value{}, "0000000000", std::int64_t{0}},
        CasoCampo{"DuploEmDecimilesimos", kDuplo, std::int64_t{12345678}, "000000000012345678", std::int64_t{12345678}},
        CasoCampo{"DuploNegativo", kDuplo, std::int64_t{-15000}, "-00000000000015000", std::int64_t{-15000}},
        CasoCampo{"DuploNegativoMaximo", kDuplo, std::int64_t{-99'999'999'999'999'999}, "-99999999999999999",
                  std::int64_t{-99'999'999'999'999'999}},
        CasoCampo{"DuploMaximo", kDuplo, std::int64_t{999'999'999'999'999'999}, "999999999999999999",
                  std::int64_t{999'999'999'999'999'999}},
        CasoCampo{"DuploReal", kDuplo, -1.5, "-00000000000015000", std::int64_t{-15000}},
        CasoCampo{"DuploNulo", kDuplo, Value{}, "000000000000000000", std::int64_t{0}},
        CasoCampo{"TextoCompletadoComBrancos", kTexto, std::string("AB"), "AB    ", std::string("AB")},
        CasoCampo{"TextoCheio", kTexto, std::string("ABCDEF"), "ABCDEF", std::string("ABCDEF")},
        CasoCampo{"TextoAcentuadoEmWindows1252", kTexto, std::string("Ação€"), "A\xE7\xE3o\x80 ", std::string("Ação€")},
        CasoCampo{"TextoNulo", kTexto, Value{}, "      ", std::string()},
        CasoCampo{"TextoLongo", kTextoLongo, std::string("obs"), "obs" + std::string(297, ' '), std::string("obs")},
        CasoCampo{"TextoLongoNulo", kTextoLongo, Value{}, std::string(300, ' '), std::string()}),
    [](const auto& info) { return std::string(info.param.nome); });

// A case whose value must be refused by CodificaCampo.
struct CasoRecusa {
  const char* nome;
  ColunaCopia coluna;
  Value valor;
};

class RecusaCampo : public testing::TestWithParam<CasoRecusa> {};

// The error must name the column, so a failed copy can point at the field at fault.
TEST_P(RecusaCampo, NomeiaAColuna) {
  const auto& c = GetParam();
  try {
    CodificaCampo(c.coluna, c.valor);
    FAIL() << "aceitou";
  } catch (const ErroCopia& e) {
    EXPECT_NE(std::string(e.what()).find(c.coluna.nome), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    ValoresQueNaoVoltamIguais, RecusaCampo,
    testing::Values(CasoRecusa{"TextoMaiorQueALargura", kTexto, std::string("ABCDEFG")},
                    CasoRecusa{"AcentoContaUmCaractere", kTexto, std::string("ÇÇÇÇÇÇÇ")},
                    CasoRecusa{"ForaDoWindows1252", kTexto, std::string("a\u4e2d")},
                    CasoRecusa{"ComCR", kTexto, std::string("a\rb")},
                    CasoRecusa{"ComLF", kTextoLongo, std::string("a\nb")},
                    CasoRecusa{"ComFimDeArquivo", kTexto, std::string("a\x1A")},
                    CasoRecusa{"Inteiro16Acima", kInteiro16, std::int64_t{100}},
                    CasoRecusa{"Inteiro16Negativo", kInteiro16, std::int64_t{-1}},
                    CasoRecusa{"Inteiro32Negativo", kInteiro32, std::int64_t{-1}},
                    CasoRecusa{"Inteiro32OnzeDigitos", kInteiro32, std::int64_t{10'000'000'000}},
                    CasoRecusa{"DuploNegativoDeDezoitoDigitos", kDuplo, std::int64_t{-100'000'000'000'000'000}},
                    CasoRecusa{"DuploDeDezenoveDigitos", kDuplo, std::int64_t{1'000'000'000'000'000'000}},
                    CasoRecusa{"NumeroComTexto", kInteiro32, std::string("12a")}),
    [](const auto& info) { return std::string(info.param.nome); });

// Reading refuses anything but digits, and a minus sign only in the first position. A blank in a
// number is refused, and so is a SimNao field other than "0" or "1".
TEST(DecodificaCampo, RecusaNumeroComNaoDigito) {
  for (const auto& [coluna, campo] : std::vector<std::pair<ColunaCopia, std::string>>{{kInteiro32, "00000001A0"},
                                                                                      {kInteiro16, " 1"},
                                                                                      {kDuplo, "00000000000000-001"},
                                                                                      {kDuplo, "--0000000000000001"},
                                                                                      {kSimNao, "2"}})
    EXPECT_THROW(DecodificaCampo(coluna, campo), ErroCopia) << campo;
}

// Every column name is "c". The tests pass values in the same order as the columns.
Row Linha(std::vector<Value> valores) {
  auto nomes = std::make_shared<std::vector<std::string>>(valores.size(), "c");
  return Row(nomes, std::move(valores));
}

TEST(LinhaCopia, NumeroDaTabelaEColunasEmOrdemSemSeparador) {
  const std::vector<ColunaCopia> colunas{kInteiro32, kTexto, kDuplo, kSimNao};
  const auto linha = LinhaCopia(3, colunas, Linha({std::int64_t{42}, std::string("X"), std::int64_t{-1}, Value{}}));
  // The line is the two-digit table number followed by the fields, with nothing between them: 2 +
  // 10 + 6 + 18 + 1 = 37 characters.
  EXPECT_EQ(linha,
            "03"
            "0000000042"
            "X     "
            "-00000000000000001"
            "0");
  EXPECT_EQ(linha.size(), LarguraLinhaCopia(colunas));
  EXPECT_EQ(LeLinhaCopia(colunas, linha),
            (std::vector<Value>{std::int64_t{42}, std::string("X"), std::int64_t{-1}, std::int64_t{0}}));
  // A line one character too long or too short is refused, not read in part.
  EXPECT_THROW(LeLinhaCopia(colunas, linha + " "), ErroCopia);
  EXPECT_THROW(LeLinhaCopia(colunas, linha.substr(1)), ErroCopia);
}

// Table 3 is named DEBITO in the error. On failure nothing is appended to the output, so the text
// before the call is kept as it was.
TEST(LinhaCopia, RecusaNomeiaTabelaEColunaENaoDeixaMeiaLinha) {
  const std::vector<ColunaCopia> colunas{kInteiro32, kTexto};
  std::string saida = "antes";
  try {
    AcrescentaLinhaCopia(saida, 3, colunas, Linha({std::int64_t{1}, std::string("longo demais")}));
    FAIL() << "aceitou";
  } catch (const ErroCopia& e) {
    const std::string texto = e.what();
    EXPECT_NE(texto.find("DEBITO"), std::string::npos) << texto;
    EXPECT_NE(texto.find("No_Pa"), std::string::npos) << texto;
  }
  EXPECT_EQ(saida, "antes");
}

TEST(ColunasCopia, TiposDoBancoELarguras) {
  teste::BancoTeste banco;
  const auto colunas = ColunasCopia(banco.db().columns("DECLARACAO"));
  ASSERT_FALSE(colunas.empty());
  EXPECT_EQ(colunas.front().nome, "Id_Declaracao");
  EXPECT_EQ(colunas.front().tipo, TipoCampoCopia::Inteiro32);
  const auto acha = [&](std::string_view nome) {
    for (const auto& c : colunas)
      if (c.nome == nome) return c;
    ADD_FAILURE() << nome;
    return ColunaCopia{};
  };
  EXPECT_EQ(acha("No_Nome_Empresarial").largura, 115);
  EXPECT_EQ(acha("In_Retificadora").tipo, TipoCampoCopia::SimNao);
  EXPECT_EQ(acha("In_Operacao").tipo, TipoCampoCopia::Inteiro16);
  for (const auto tabela : kTabelasCopia) EXPECT_NO_THROW(ColunasCopia(banco.db().columns(tabela))) << tabela;
  // A MEMO column declared with size 0 still gets 300. A REAL type, or a TEXT column without a
  // size, cannot be mapped and throws.
  EXPECT_EQ(ColunasCopia({{"Obs", "MEMO", 0}}).front().largura, 300);
  EXPECT_EQ(ColunasCopia(banco.db().columns("DEBITO"))[17].tipo, TipoCampoCopia::Duplo);
  EXPECT_THROW(ColunasCopia({{"x", "REAL", 0}}), ErroCopia);
  EXPECT_THROW(ColunasCopia({{"x", "TEXT", 0}}), ErroCopia);
}

// The code is ten zeros before any input and depends on every piece fed. It matches CalcHash10 run
// over the same pieces, which is what the test copies' writer uses.
TEST(IntegridadeCopia, EncadeiaLinhasComoEscritas) {
  IntegridadeCopia vazia;
  EXPECT_EQ(vazia.codigo(), "0000000000");
  IntegridadeCopia a, b;
  a.alimenta("01x\r\n");
  a.alimenta("99COPSEG01\x1A");
  b.alimenta("01x\r\n");
  EXPECT_NE(a.codigo(), b.codigo());
  b.alimenta("99COPSEG01\x1A");
  EXPECT_EQ(a.codigo(), b.codigo());
  ValorCorrente independente;
  CalcHash10("01x\r\n", independente);
  CalcHash10("99COPSEG01\x1A", independente);
  EXPECT_EQ(a.codigo(), independente.texto);
}

// Bytes below 1024 use a thousands dot. KByte(s) show one decimal, MByte(s) two and GByte(s)
// three. 1075/1024 is about 1.0498, giving 1,0, and 1076/1024 is about 1.0508, giving 1,1. 5·10^12
// bytes is about 4656.613 GByte(s).
TEST(RotuloTamanho, CadaFaixaEmSeusLimites) {
  const std::vector<std::pair<std::uint64_t, std::string>> casos{{0, "0 Byte(s)"},
                                                                 {1023, "1.023 Byte(s)"},
                                                                 {1024, "1,0 KByte(s)"},
                                                                 {1075, "1,0 KByte(s)"},
                                                                 {1076, "1,1 KByte(s)"},
                                                                 {1048575, "1.024,0 KByte(s)"},
                                                                 {1048576, "1,00 MByte(s)"},
                                                                 {1073741823, "1.024,00 MByte(s)"},
                                                                 {1073741824, "1,000 GByte(s)"},
                                                                 {5'000'000'000'000ULL, "4.656,613 GByte(s)"}};
  for (const auto& [bytes, texto] : casos) EXPECT_EQ(RotuloTamanho(bytes), texto) << bytes;
}

TEST(NomeArquivoCopia, TipoESituacaoEspecial) {
  // A non-retifying declaration is named ORIGI, and a retifying one RETIF. With "5" and
  // "CISAOTOTAL" the special situation is appended, while "0" and "NORMAL" add nothing. The folder
  // uses the first eight CNPJ digits.
  EXPECT_EQ(NomeArquivoCopia("11222333000181", "202403", false, "0", "NORMAL"),
            "11222333000181-KORVM38-202403-ORIGI.DBK");
  EXPECT_EQ(NomeArquivoCopia("11222333000181", "202403", true, "5", "CISAOTOTAL"),
            "11222333000181-KORVM38-202403-RETIF-CISAOTOTAL.DBK");
  EXPECT_EQ(PastaCopiasCnpj("/destino", "11222333000181"), std::filesystem::path("/destino/11222333"));
}

TEST(NomeCopiaListavel, PadraoComExtensaoEmQualquerCaixa) {
  // A listable name needs a 14-digit CNPJ, KORVM3 and one digit in any case, ORIGI or RETIF, and a
  // .DBK extension in any case with nothing after it.
  const std::vector<std::pair<std::string, bool>> casos{
      {"11222333000181-KORVM38-202403-ORIGI.DBK", true},  {"11222333000181-KORVM38-202403-RETIF-CISAOTOTAL.dbk", true},
      {"11222333000181-korvm31-202403-ORIGI.Dbk", true},  {"11222333000181-KORVM38-202403-ORIG.DBK", false},
      {"1122233300018-KORVM38-202403-ORIGI.DBK", false},  {"11222333000181-KORVM48-202403-ORIGI.DBK", false},
      {"11222333000181-KORVM38-202403-ORIGI.dec", false}, {"11222333000181-KORVM38-202403-ORIGI.DBK.tmp1", false}};
  for (const auto& [nome, casa] : casos) EXPECT_EQ(NomeCopiaListavel(nome), casa) << nome;
  EXPECT_TRUE(ExtensaoCopia("qualquer.dBk"));
  EXPECT_FALSE(ExtensaoCopia("qualquer.dbk1"));
}

}  // namespace
}  // namespace korv
