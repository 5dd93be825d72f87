#pragma once
// Display masks of the domain's identifiers and the number formats of the
// screens and reports (pt-BR: "," decimal separator, "." thousands).
#include <string>
#include <string_view>

#include "core/base/Money.h"

namespace korv {

// In a mask each "@" takes one character of the text; everything else is
// shown as written.
inline constexpr std::string_view kMaskCNPJ = "@@.@@@.@@@/@@@@-@@";
inline constexpr std::string_view kMaskCPF = "@@@.@@@.@@@-@@";
inline constexpr std::string_view kMaskCEI = "@@.@@@.@@@@@/@@";
inline constexpr std::string_view kMaskRevenueCode = "@@@@-@@";
inline constexpr std::string_view kMaskDate8 = "@@/@@/@@@@";
inline constexpr std::string_view kMaskDate6 = "@@/@@/@@";
inline constexpr std::string_view kMaskDayMonth = "@@/@@";
inline constexpr std::string_view kMaskReceipt = "@@.@@.@@.@@.@@-@@";
inline constexpr std::string_view kMaskCEP = "@@@@@-@@@";
inline constexpr std::string_view kMaskNevdo = "@@@@@.@@@@@.@@@@@@.@.@.@@-@@@@";

// Placeholders are filled from the right, so a text of exactly as many
// characters as the mask has "@" fills it in order; a shorter one leaves
// blanks in the leftmost placeholders, and a longer one keeps its extra
// leading characters in front of the result.
std::string ApplyMask(std::string_view texto, std::string_view mascara);

// "##0.#000": 0,1250 ; -12,5000 (the amount's four fraction digits, exact).
std::string FormatRate4(Money taxa);
// "##0.#0": 12,35 (rounded half away from zero).
std::string FormatRate2(Money taxa);

// Digits of a masked CNPJ (18 characters) or CPF (14 characters with "."); a
// 14-character text without "." comes back as it is; any other length gives
// the empty text.
std::string RetiraMascaraCPFCNPJ(std::string_view mascarado);

// The trimmed value with the CPF mask when `tipo` is "2" or the value has 11
// characters, else with the CNPJ mask.
std::string FormataCPFCNPJ(std::string_view valor, std::string_view tipo);

// Kinds 1, 2: a 6-character text as "@@/@@/@@", an 8-character one as
// "@@/@@/@@@@"; kinds 3, 4: 11 characters as CPF, 14 as CNPJ; other lengths
// unchanged. Kinds 5 … 8: the trimmed decimal text (pt-BR) as money, money
// without grouping, rate with four and rate with two decimals; a text that is
// not such a number comes back trimmed. Kind 0 leaves the text as it is. An
// empty text or a kind outside 0 … 8 gives the empty text.
std::string FormataCampo(std::string_view texto, int tipo);

}  // namespace korv
