#pragma once
// What the pendency list shows: the declaration's header with the counts,
// the two legends, and per ERRO row its location, its kind and its text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "verification/pendencias/PendenciasGravadas.h"

namespace korv {

inline constexpr const char* kTituloRelacaoPendencias = "Relação de Pendências";
inline constexpr const char* kLegendaErro = "ERRO  >>>  IMPEDE a gravação da declaração.";
inline constexpr const char* kLegendaAviso =
    "AVISO >>>  NÃO IMPEDE a gravação da declaração. Além disso, não contempla todas as possibilidades de\n"
    "verificação e pode, inclusive, não se aplicar à situação da pessoa jurídica declarante.";

struct CabecalhoRelacao {
  std::string cnpj;       // "11.222.333/0001-81"
  std::string mesAno;     // "03 / 2024"
  std::string situacao;   // "Normal", or "15/03/2024 - Extinção"
  std::string avisos;     // "2 - Avisos"
  std::string erros;      // "1 - Erros"
};

// Of a DECLARACAO row with Nu_CNPJ, In_mofg, In_Situacao_Especial and
// Da_Evento (AAAAMMDD).
CabecalhoRelacao MontaCabecalho(const Database& db, const Row& declaracao, const ContagemPendencias& contagem);

struct LinhaRelacao {
  std::string nomeFicha;  // "Nome da Ficha": lines separated by "\n"
  std::string definicao;  // "AVISO" / "ERRO"
  std::string descricao;
};

// By the row's format: "03" area, group and revenue code; "04" area, form,
// group, revenue code and PA; "09" as "04" with the establishment,
// incorporated company or CEI after the group; "69" the form alone; any
// other area and form. Blank lines are left out.
std::string NomeDaFicha(const PendenciaGravada& pendencia);
// Kinds "2" and "3" are errors; the rest, unknown kinds included, warnings.
std::string Definicao(std::string_view tipo);
// The message; on a credit's form its description follows on a new line,
// broken again before "Vr.".
std::string Descricao(const PendenciaGravada& pendencia);

LinhaRelacao LinhaDaRelacao(const PendenciaGravada& pendencia);

// The list screen's contents, read once when it opens.
class RelacaoPendencias {
 public:
  // Throws ErroBanco when the database fails; a missing declaration row
  // leaves the header blank but for the counts.
  RelacaoPendencias(const Database& db, std::int64_t idDeclaracao);

  const CabecalhoRelacao& cabecalho() const { return cabecalho_; }
  const std::vector<LinhaRelacao>& linhas() const { return linhas_; }

 private:
  CabecalhoRelacao cabecalho_;
  std::vector<LinhaRelacao> linhas_;
};

}  // namespace korv
