#pragma once
// Exit codes of korv's verbs. Argument errors use the argument parser's
// numbers (100 and above), korv's own argument checks included, so one kind
// of mistake always gives one code.
namespace korv {

inline constexpr int kSaidaRecusada = 1;       // the program's rules refused the work, or it failed
inline constexpr int kSaidaPastaRecusada = 3;  // the program folder or its database cannot be used

inline constexpr int kSaidaArgumentoInvalido = 105;   // a value of the wrong form
inline constexpr int kSaidaArgumentoFaltando = 106;   // a required argument is missing
inline constexpr int kSaidaArgumentosJuntos = 107;    // arguments that go together, one given alone
inline constexpr int kSaidaArgumentosExclusivos = 108;  // arguments that exclude each other
inline constexpr int kSaidaArgumentoSobrando = 109;   // an argument no verb takes
inline constexpr int kSaidaValorFaltando = 114;       // an option without its value

}  // namespace korv
