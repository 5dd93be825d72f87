#pragma once
// The identification of the declaration: CNPJ, month, year and event date.
#include <optional>

#include "core/db/Database.h"
#include "core/regras/Achado.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

inline constexpr const char* kSemDeclaracaoRegistrada =
    " Não há declaracão registrada. Para iniciar o preenchimento de uma declaração, utilize a função Nova.";

Achados RegrasIdentificacao(const Row& declaracao);

enum class Identificacao { Verificada, SemDeclaracao };

// Records the findings in area "00", form "01". Without the declaration's
// row it shows kSemDeclaracaoRegistrada, records nothing and says so: the
// verification cannot go on.
Identificacao VerificaIdentificacao(RegistroPendencias& registro, const std::optional<Row>& declaracao);

}  // namespace korv
