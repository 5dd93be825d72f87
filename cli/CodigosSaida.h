#pragma once
// Exit codes of korv's verbs (argument errors keep the parser's own codes).
namespace korv {

inline constexpr int kSaidaRecusada = 1;       // the program's rules refused the work
inline constexpr int kSaidaPastaRecusada = 3;  // the program folder cannot be used

}  // namespace korv
