#include "core/base/texto/Texto.h"

#include <gtest/gtest.h>

#include "tests/texto/ErrorBoxStyle.h"

namespace korv {
namespace {

TEST(Diretorio, HandlesOneTrailingSlashAndKeepsCase) {
  struct Case {
    const char* path;
    const char* without;
    const char* with;
  } cases[] = {
      {"/home/Ana/Declaracoes Gravadas/", "/home/Ana/Declaracoes Gravadas", "/home/Ana/Declaracoes Gravadas/"},
      {"/home/Ana/Declaracoes Gravadas", "/home/Ana/Declaracoes Gravadas", "/home/Ana/Declaracoes Gravadas/"},
      {"dir//", "dir/", "dir//"},  // only one slash is removed
      {"/", "/", "/"},             // the root stays the root
      {"", "", "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(DiretorioSemBarra(c.path), c.without);
    EXPECT_EQ(DiretorioComBarra(c.path), c.with);
  }
}

TEST(RemoveCaracter, RemovesOneCharacterOnly) {
  EXPECT_EQ(RemoveCaracter("1.234.567,89", ","), "1.234.56789");
  EXPECT_EQ(RemoveCaracter("Conceição", "ç"), "Conceião");
  EXPECT_EQ(RemoveCaracter("a,b,c", ",b"), "a,b,c");  // more than one character
  EXPECT_EQ(RemoveCaracter("a,b,c", ""), "a,b,c");
}

TEST(Campos, CountsFields) {
  EXPECT_EQ(ContaCampos("a/b/c", "/"), 3u);
  EXPECT_EQ(ContaCampos("", "/"), 0u);
  EXPECT_EQ(ContaCampos("abc", "/"), 1u);
  EXPECT_EQ(ContaCampos("a/", "/"), 2u);
  EXPECT_EQ(ContaCampos("Janeiro de 2014", ""), 3u);  // empty separator is a blank
}

TEST(Campos, ExtractsTrimmedFieldFromEitherEnd) {
  struct Case {
    const char* text;
    const char* sep;
    int n;
    const char* field;
  } cases[] = {
      {"a/b/c", "/", 1, "a"},
      {"a/b/c", "/", 3, "c"},
      {"a/b/c", "/", 4, ""},
      {"a/b/c", "/", -1, "c"},
      {"a/b/c", "/", -3, "a"},
      {"a/b/c", "/", -4, ""},
      {"a/b/c", "/", 0, ""},
      {"", "/", 1, ""},
      {"15 / Março ", "/", 2, "Março"},
      {"1/Conceição", "/", -1, "Conceição"},  // reversed and restored by character
      {"Janeiro de 2014", "", 3, "2014"},
      // Counting from the end matches the separator from the right.
      {"xaaay", "aa", 2, "ay"},
      {"xaaay", "aa", -1, "y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << " | " << c.sep << " | " << c.n);
    EXPECT_EQ(ExtraiCampo(c.text, c.sep, c.n), c.field);
  }
}

TEST(InverteTexto, ReversesCharactersNotBytes) {
  EXPECT_EQ(InverteTexto("ação"), "oãça");
  EXPECT_EQ(InverteTexto(""), "");
}

TEST(PosicaoTexto, FindsFirstOrLastCharacterPosition) {
  EXPECT_EQ(PosicaoTexto("abcabc", "bc", 1), 2u);
  EXPECT_EQ(PosicaoTexto("abcabc", "bc", 2), 5u);
  EXPECT_EQ(PosicaoTexto("ação x ação", "ção", 1), 2u);
  EXPECT_EQ(PosicaoTexto("ação x ação", "ção", 2), 9u);
  EXPECT_EQ(PosicaoTexto("abcabc", "x", 1), 0u);
  EXPECT_EQ(PosicaoTexto("abc", "abc", 2), 1u);
}

TEST(PosicaoTexto, RefusesInvalidArgumentsWithErrorIcon) {
  EXPECT_EQ(ErrorBoxStyle([] { PosicaoTexto("abc", "b", 0); }), 16);
  EXPECT_EQ(ErrorBoxStyle([] { PosicaoTexto("abc", "b", 3); }), 16);
  EXPECT_EQ(ErrorBoxStyle([] { PosicaoTexto("", "b", 1); }), 16);
  EXPECT_EQ(ErrorBoxStyle([] { PosicaoTexto("abc", "", 1); }), 16);
  // Compared with the trimmed text.
  EXPECT_EQ(ErrorBoxStyle([] { PosicaoTexto("  ab  ", "abc", 1); }), 16);
}

TEST(TraduzCaracteres, MapsRemovesAndKeepsByPosition) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    int first;
    int last;
    const char* result;
  } cases[] = {
      {"Campo 1\r\nDescrição", "\r\n", "- ", 0, 0, "Campo 1- Descrição"},
      {"Linha 1\r\nLinha 2", "\r\n", " ", 0, 0, "Linha 1 Linha 2"},  // LF has no partner: removed
      {"1.234,56", ".,", "", 0, 0, "123456"},
      {"aaaa", "a", "b", 2, 3, "abba"},
      {"ação", "çã", "ca", 0, 0, "acao"},
      {"a  ", " ", "_", 0, 0, "a__"},  // the whole text, blanks included
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TraduzCaracteres(c.text, c.from, c.to, c.first, c.last), c.result);
  }
}

TEST(TraduzCaracteres, RefusesInvalidArgumentsWithoutIcon) {
  struct Case {
    const char* text;
    const char* from;
    int first;
    int last;
  } cases[] = {
      {"", "a", 0, 0},    {"abc", "", 0, 0},  {"abc", "a", 0, 2}, {"abc", "a", 2, 0},
      {"abc", "a", 3, 2}, {"abc", "a", -1, 2}, {"abc", "a", 1, 4},
      {"ab  ", "a", 1, 3},  // beyond the trimmed length
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" " << c.first << ".." << c.last);
    EXPECT_EQ(ErrorBoxStyle([&] { TraduzCaracteres(c.text, c.from, "x", c.first, c.last); }), 0);
  }
}

TEST(AlinhaTexto, PadsFixedWidthFields) {
  struct Case {
    const char* text;
    int width;
    int mode;
    const char* field;
  } cases[] = {
      {"-12", 6, 0, "-00012"},
      {"12", 6, 1, "12    "},
      {" 12 ", 4, 0, "0012"},
      {" Ana ", 5, 1, "Ana  "},
      {"Ação", 6, 1, "Ação  "},  // width in characters
      {"123", 3, 0, "123"},
      {"   ", 3, 0, "000"},  // a blank number becomes zeros
      {"   ", 3, 1, "   "},
      {"1234", 3, 0, ""},
      {"-123", 3, 0, ""},
      {"", 3, 1, ""},
      {"1", 0, 0, ""},
      {"1", 3, 2, ""},
      {"1", 3, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" " << c.width << " " << c.mode);
    EXPECT_EQ(AlinhaTexto(c.text, c.width, c.mode), c.field);
  }
}

TEST(InverteData, MovesDayAndYear) {
  EXPECT_EQ(InverteData("31122014", DateFlip::ToYearFirst), "20141231");
  EXPECT_EQ(InverteData("20141231", DateFlip::ToDayFirst), "31122014");
  for (const char* date : {"01022015", "29021900", "00000000"}) {
    SCOPED_TRACE(date);
    EXPECT_EQ(InverteData(InverteData(date, DateFlip::ToYearFirst), DateFlip::ToDayFirst), date);
  }
  EXPECT_EQ(InverteData("", DateFlip::ToYearFirst), "");
}

}  // namespace
}  // namespace korv
