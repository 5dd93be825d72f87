#pragma once
// One-value look-ups on the reference tables. A look-up that finds no row
// answers the empty text.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

// The trimmed text of `coluna` in the first row of `tabela` that satisfies
// `condicao` (program text with "?" for each bound value); empty when none.
std::string RetornaCampo(const Database& db, std::string_view tabela, std::string_view condicao,
                         const Params& valores, std::string_view coluna);

std::string NomeFormaTributacao(const Database& db, std::string_view codigo);
std::string NomeOrigemCredito(const Database& db, std::string_view codigo);
std::string NomePasta(const Database& db, std::string_view numero);
std::string NomeFichaImpressao(const Database& db, std::string_view numero);
// Codes outside "01" … "12" are looked up as "07".
std::string NomeQualificacao(const Database& db, std::string_view codigo);

enum class EscolhaSituacao { Tela = 1, Arquivo = 2 };
std::string SituacaoEspecial(const Database& db, std::string_view codigo, EscolhaSituacao escolha);

// Nu_Quota of the debit's first quota, empty when it has none.
std::string PrimeiraQuota(const Database& db, std::int64_t idDebito);

enum class EscolhaTipo { Palavra = 1, Abreviada = 2, Digito = 3 };
std::string TipoDeclaracao(bool retificadora, EscolhaTipo escolha);

// The month after the quarter that follows the declaration's month,
// with " do próximo ano" for March.
std::string MesAposProximoTrimestre(const Database& db, std::string_view inMofg);

enum class ModoGrupo { CodigoCurto = 1, Grupo = 2, Nome = 3, NomeECodigo = 4 };
// Mode 1 answers the short code from the group or name; 2 the group from the
// short code or name; 3 the name from the short code or group; 4 "name -
// short code" of the group (the short code alone for group "10").
std::string GrupoTributo(const Database& db, ModoGrupo modo, std::string_view grupo, std::string_view codigoCurto,
                         std::string_view nome);

// Month name of In_mofg's month in capitals, full or in three letters, then
// the year: "AGOSTO 2014", "AGO 2014".
std::string FormataMesAno(const Database& db, std::string_view inMofg, bool longo);
// The same from the month's name already read (CB_PAMES.No_NoMes).
std::string MesAno(std::string_view nomeMes, std::string_view inMofg, bool longo);

}  // namespace korv
