#pragma once
// Path, field and fixed-width helpers. Every length and position counts
// characters (UTF-8 code points), never bytes; positions handed to callers
// are 1-based. Helpers documented as throwing ParametroInvalido do so when
// called with arguments they cannot work with.
#include <cstddef>
#include <string>
#include <string_view>

namespace korv {

// The path without one trailing "/"; the root "/" stays as it is. The case of
// the path is never changed.
std::string DiretorioSemBarra(std::string_view caminho);
// The path ending in "/" (appended when missing).
std::string DiretorioComBarra(std::string_view caminho);

// Every occurrence of one character removed; when `caractere` is not exactly
// one character the text comes back unchanged.
std::string RemoveCaracter(std::string_view texto, std::string_view caractere);

// Number of fields separated by `separador` (empty means " "); 0 for an empty
// text.
std::size_t ContaCampos(std::string_view texto, std::string_view separador);

// The n-th field (1-based), trimmed; a negative n counts from the end. An
// empty separator means " ". n = 0, an empty text or a field beyond the last
// give the empty text.
std::string ExtraiCampo(std::string_view texto, std::string_view separador, int n);

std::string InverteTexto(std::string_view texto);

// 1-based position where `procurado` starts, 0 when absent. Direction 1
// finds the first occurrence, 2 the last. Throws ParametroInvalido(16) for
// another direction, an empty argument, or a sought text longer than the
// trimmed text.
std::size_t PosicaoTexto(std::string_view texto, std::string_view procurado, int direcao);

// Within positions primeira … ultima (1-based, inclusive; 0 and 0 mean the
// whole text) each character found at position k of `de` becomes the
// character at position k of `para`, or is removed when `para` is shorter.
// Throws ParametroInvalido(0) for an empty text or `de`, a position ≤ 0
// (other than 0 and 0), primeira > ultima, or ultima beyond the trimmed text.
std::string TraduzCaracteres(std::string_view texto, std::string_view de, std::string_view para, int primeira,
                             int ultima);

// Fixed-width field. Mode 1: the trimmed text followed by blanks up to
// `largura`. Mode 0: a number right-aligned with leading zeros, a leading
// "-" kept in front of the zeros. Gives the empty text for an empty text, a
// width ≤ 0, a mode other than 0 or 1, or a trimmed text wider than the field.
std::string AlinhaTexto(std::string_view texto, int largura, int modo);

// Dates stored as text: DDMMAAAA and AAAAMMDD.
enum class DateFlip {
  ToYearFirst = 0,  // DDMMAAAA → AAAAMMDD
  ToDayFirst = 1,   // AAAAMMDD → DDMMAAAA
};
// Characters are moved as text, by position (ToYearFirst: the last four, then
// 3–4, then the first two; ToDayFirst: the last two, then 5–6, then the first
// four); nothing is checked.
std::string InverteData(std::string_view data, DateFlip modo);

}  // namespace korv
