#pragma once
// A record made ready for the delivery file: the character rule, its check
// value and its length, with the messages of a refusal. Writing it is the
// writer's; a refused record ends the run.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "delivery/ValorVerificacao.h"

namespace korv {

inline constexpr const char* kTituloGravarDeclaracao = "Gravar Declaração";

// Ficha stands for every dictionary and receipt-section record.
enum class TipoRegistro { Header, DadosIniciais, Ficha, Trailer };

// The refusal to show (title kTituloGravarDeclaracao, error icon).
struct RegistroRecusado {
  std::string mensagem;
};

// `registro` is the record's text as built (characters 2–3 name a ficha).
std::string MensagemCaracterInvalido(TipoRegistro tipo, std::string_view registro);
std::string MensagemTamanhoInvalido(std::string_view registro, int esperado, int atual);

// The record's Windows-1252 bytes followed by its check value, chained on
// `corrente`; `texto` is UTF-8. `tamanho` is the dictionary's record size,
// which counts the check value and the CR LF; none for R01.
std::variant<std::string, RegistroRecusado> PreparaRegistro(std::string texto, TipoRegistro tipo,
                                                            std::optional<int> tamanho, ValorCorrente& corrente);

// The header's bytes (its 364 characters, UTF-8 in) followed by its own check
// value, which leaves the chain alone; the CNPJ root is read at positions 22–29.
std::variant<std::string, RegistroRecusado> PreparaHeader(std::string texto);

}  // namespace korv
