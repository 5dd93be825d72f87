#pragma once
// What tells the debit lists of the thirteen tax groups apart: the extra
// identification a debit of the group carries, the column that shows it and
// the screen's title. Everything else is one list.
#include <string>
#include <string_view>

namespace korv {

enum class IdentificacaoDebito {
  Nenhuma,
  Estabelecimento,  // Nu_CNPJ_Estabelecimento: six digits after the declarant's root
  Incorporacao,     // Nu_CNPJ_Incorporacao, only for SCP and incorporation codes
  Cei,              // CEI of the building site in Nu_CNPJ_Incorporacao, only for 298506
};

struct GrupoDebito {
  const char* grupo;  // "01" … "13"
  IdentificacaoDebito identificacao;
  const char* titulo;
};

// Throws std::invalid_argument for a code outside "01" … "13".
const GrupoDebito& DescricaoGrupo(std::string_view grupo);

// "CNPJ do Estabelecimento", "CNPJ da Incorporação", "CEI da Obra"; empty
// for Nenhuma.
const char* RotuloIdentificacao(IdentificacaoDebito identificacao);

inline constexpr const char* kCodigoCei = "298506";

// Whether a debit of the group with this revenue code and kind of debit
// (In_Debito_SCP) carries the group's identification.
bool IdentificacaoAplica(const GrupoDebito& grupo, std::string_view receita, std::string_view debitoScp);

}  // namespace korv
