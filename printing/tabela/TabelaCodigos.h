#pragma once
// The revenue-code table printed group by group: each tax group opens a new
// page, and a group longer than a page goes on under the same title.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "printing/motor/Impressora.h"

namespace korv {

inline constexpr const char* kNenhumRegistro = "Nenhum registro encontrado";
inline constexpr const char* kFalhaImpressoraTabela = "Não foi posssível imprimir, verifique a impressora.";

struct CodigoTabela {
  std::string grupo;       // In_Grupo_Tributo
  std::string grupoCurto;  // Co_Grupo_Tributo of the group
  std::string nomeGrupo;
  std::string receita;
  std::string periodicidade;
  std::string nome;
};

// Every code joined to its group, by group and code; the groups printed end
// before the first row of group "97" or "98".
std::vector<CodigoTabela> LeTabelaCodigos(const Database& db);

// False when no code comes before the groups left out.
bool TemCodigoImprimivel(const std::vector<CodigoTabela>& codigos);

using Relogio = std::function<std::chrono::year_month_day()>;
std::chrono::year_month_day Hoje();

// Lays out the pages; the date is "dd/MM/yyyy". Throws ErroImpressao.
void CompoeTabelaCodigos(Impressora& impressora, const std::vector<CodigoTabela>& codigos, const std::string& data);

enum class DesfechoTabela {
  Impressa,
  Vazia,   // "Nenhum registro encontrado" shown, nothing printed
  Falhou,  // the failure's box shown, the print job abandoned
};

// The menu command's check before it opens a printer: "990401" when the
// system has none.
bool ConfereImpressoraTabela(Mensagens& mensagens, const std::vector<std::string>& impressoras);

// The menu command's run over a printer the caller opened; the caller ends
// the document when the table was printed.
DesfechoTabela ImprimeTabelaCodigos(Impressora& impressora, const Database& db, Mensagens& mensagens,
                                    const Relogio& relogio = Hoje);
// The same over codes already read.
DesfechoTabela ImprimeTabelaCodigos(Impressora& impressora, const std::vector<CodigoTabela>& codigos,
                                    Mensagens& mensagens, const Relogio& relogio = Hoje);

}  // namespace korv
