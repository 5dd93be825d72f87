#pragma once
#include <string>
#include <string_view>

namespace korv {

// Modulus-11 check digits. Positions count from 1 at the left; weights grow
// leftwards from 2 up to pesoMaximo and start again at 2.

// True when the digit at posicao is the check digit of positions 1 … posicao−1
// (a remainder of 1 asks for 0). False for anything that is not digits there.
bool ConfereDigito11(std::string_view texto, int posicao, int pesoMaximo);

// Check digit of positions 1 … posicao−1 as one character ("0" for 10 and 11);
// empty when those positions are missing or not digits.
std::string CalculaDigito11(std::string_view texto, int posicao, int pesoMaximo);

}  // namespace korv
