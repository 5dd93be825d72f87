#pragma once
// The list sources the screens' drop-down fields and grids offer, the sums
// kept on debits and quotas, and the texts that identify a declaration.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"

namespace korv {

// Rows of a reference table in the order its list shows them (CB_UF by code;
// CB_MOTIVO_SUSPENSAO, CB_ORIGEM_CREDITO and CB_QUALIFICACAO by In_Ordem;
// CB_PAMES whole, or without "00" for the new-declaration list when
// `novaDeclaracao`). `filtro` is program text (" WHERE x = ? ORDER BY y")
// whose values are bound from `valores`; it applies to the other tables.
std::vector<Row> CarregaLista(const Database& db, std::string_view tabela, std::string_view filtro = {},
                              const Params& valores = {}, bool novaDeclaracao = false);

// CB_TIPO_PROCESSO rows offered by each list kind (1 … 5; other kinds: all,
// in In_Ordem).
std::vector<Row> ListaTiposProcesso(const Database& db, int tipoLista);
std::vector<Row> ListaReceitasGrupo(const Database& db, std::string_view grupo);
// The declaration's row in DECLARACAO or REPRESENTANTE_RESPONSAVEL.
std::vector<Row> ListaPorDeclaracao(const Database& db, std::string_view tabela, std::int64_t idDeclaracao);

struct OpcaoLista {
  std::string valor;
  std::string texto;
};
// Special situations for a choice list: value In_Situacao, shown as
// No_Situacao; `comZero` prefixes the value with "0".
std::vector<OpcaoLista> ListaSituacoes(const Database& db, bool comZero = false);

// Sum of one or more money columns of a debit's credit rows (columns added
// with " + "), optionally only rows with In_Tipo = tipo.
Money SomaPorDebito(const Database& db, std::string_view tabela, const std::vector<std::string>& colunas,
                    std::int64_t idDebito, std::string_view tipo = {});

// The columns every list of declarations shows.
struct ColunasDeclaracao {
  std::string cnpj;        // masked
  std::string mesAno;      // "AGO 2014"
  std::string nome;
  std::string situacao;    // CB_SITUACAO name, or the stored code
  std::string dataEvento;  // "dd/mm/aaaa", empty when none
  std::string tipo;        // "Original" / "Retificadora"
};
// Of a DECLARACAO row with at least Nu_CNPJ, In_mofg, No_Nome_Empresarial,
// In_Situacao_Especial, Da_Evento and In_Retificadora.
ColunasDeclaracao ColunasDaDeclaracao(const Database& db, const Row& declaracao);

// The month and situation names of those columns, read once for a list of
// many declarations.
class NomesDeclaracao {
 public:
  explicit NomesDeclaracao(const Database& db);
  ColunasDeclaracao colunas(const Row& declaracao);

 private:
  std::map<std::string, std::string, std::less<>> meses_;      // In_Mes → No_NoMes
  std::map<std::string, std::string, std::less<>> situacoes_;  // In_Situacao → No_Situacao
  std::map<std::string, std::string, std::less<>> mesesAno_;   // In_mofg → "MAI 2019", as met
};

// The identification block of a declaration for confirmations.
std::string IdentificaDeclaracao(const Database& db, std::string_view cnpj, std::string_view nome,
                                 std::string_view inMofg, std::string_view situacao, std::string_view dataEvento,
                                 bool retificadora);

}  // namespace korv
