#pragma once
// The printed list of an import's pendencies: ERRO's rows by field number
// under a header that names the file's declaration; the legend and the error
// count on the first page only.
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "import/pendencias/RelacaoPendenciasImportacao.h"
#include "printing/motor/Impressora.h"

namespace korv {

struct CabecalhoImportacaoImpresso {
  std::string cnpj;  // 14 digits
  std::string nomeEmpresarial;
  std::string mesAno;    // "MAR 2024"
  std::string situacao;  // "Normal", "", or "Extinção - 15/03/2024"
  int erros = 0;         // rows of kind "2"
};

// From the identity the reader kept and the name of the declaration in
// hand. Throws ErroBanco.
CabecalhoImportacaoImpresso LeCabecalhoImportacao(const Database& db, const IdentidadeImportacao& identidade,
                                                  const std::string& nomeEmpresarial);

struct PendenciaImportacaoImpressa {
  std::string sequencia;  // Co_Sequencia
  std::string nomeFicha;
  std::string campo;  // NO_CREDITO
  std::string tipo;   // In_Mensagem
  std::string texto;
};

// ERRO's rows in the list's order. Throws ErroBanco.
std::vector<PendenciaImportacaoImpressa> LePendenciasImportacao(const Database& db);

enum class DesfechoImportacaoImpressa {
  Impresso,
  SemPendencias,  // the header page printed, then "000110" shown
  Falhou,         // the printer's error shown, the print job abandoned
};

// Lays out the report; the caller ends the document unless it failed.
DesfechoImportacaoImpressa CompoeRelatorioImportacao(Impressora& impressora, Mensagens& mensagens,
                                                     const CabecalhoImportacaoImpresso& cabecalho,
                                                     const std::vector<PendenciaImportacaoImpressa>& pendencias);

// The import list's "&Imprimir". Throws ErroBanco.
DesfechoImportacaoImpressa ImprimeRelatorioImportacao(Impressora& impressora, const Database& db, Mensagens& mensagens,
                                                      const IdentidadeImportacao& identidade,
                                                      const std::string& nomeEmpresarial);

// The check before the print dialog opens: "990401" when the system has no
// printer.
bool ConfereImpressoraImportacao(Mensagens& mensagens, const std::vector<std::string>& impressoras);

}  // namespace korv
