#pragma once
// The printed list of a verification's pendencies: ERRO's rows in the
// pendency list's order, page by page under a header that names the
// declaration and counts the errors and warnings.
#include <cstdint>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "printing/motor/Impressora.h"
#include "verification/pendencias/PendenciasGravadas.h"

namespace korv {

inline constexpr const char* kSemImpressora = "Não há impressora instalada.";
inline constexpr const char* kSemPendencia = "Não existe Pendência.";

struct CabecalhoPendenciasImpresso {
  std::string cnpj;  // 14 digits
  std::string nomeEmpresarial;
  std::string mesAno;    // "MARÇO 2024"
  std::string situacao;  // "Normal", or "Extinção   - Data do Evento: 15/03/2024"
  std::string tipo;      // "Original" / "Retificadora"
  ContagemPendencias contagem;
};

// The declaration's header and ERRO's counts; a missing declaration leaves
// all but the counts blank. Throws ErroBanco.
CabecalhoPendenciasImpresso LeCabecalhoPendencias(const Database& db, std::int64_t idDeclaracao);

// The lines of a row's place, by its location format; blank lines left out.
std::vector<std::string> LocalizacaoPendencia(const PendenciaGravada& pendencia);

enum class DesfechoPendencias {
  Impresso,
  SemPendencias,  // the header page printed, then "Não existe Pendência." shown
  Cancelado,      // the cancel flag stopped it where it was
  Falhou,         // the printer's error shown, the print job abandoned
};

// Lays out the report; the caller ends the document unless it failed.
DesfechoPendencias CompoeRelatorioPendencias(Impressora& impressora, Mensagens& mensagens,
                                             const CabecalhoPendenciasImpresso& cabecalho,
                                             const std::vector<PendenciaGravada>& pendencias);

// The pendency list's "&Imprimir": the report of ERRO's rows for the
// declaration they belong to. Throws ErroBanco.
DesfechoPendencias ImprimeRelatorioPendencias(Impressora& impressora, const Database& db, Mensagens& mensagens,
                                              std::int64_t idDeclaracao);

// The check before the print dialog opens: "Não há impressora instalada."
// when the system has none.
bool ConfereImpressoraPendencias(Mensagens& mensagens, const std::vector<std::string>& impressoras);

}  // namespace korv
