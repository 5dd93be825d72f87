#pragma once
// The navigation of the current declaration: which folders it has, the
// nodes of each folder with the screen each opens, the groups with debits,
// the blocking notices, and which commands are available.
#include <optional>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/estado/EstadoPrograma.h"

namespace korv {

enum class Tela {
  Nenhuma,
  DadosIniciais,
  DadosCadastrais,
  DadosResponsaveis,
  ListaDebitos,
  ValorDebito,
  Pagamento,
  Compensacoes,
  Parcelamento,
  Suspensao,
  DeducaoDarf,
  DemonstrativoSaldo,
  ListaTrimestreAnterior,
  ListaQuotas,
  DemonstrativoQuotas,
  DemonstrativoSaldoDebito,
  ResumoMes,
  ResumoTrimestreAnterior,
};

enum class ContextoCredito { Nenhum = 0, DebitoMes = 1, DebitoTrimestreAnterior = 2, Quota = 3 };

struct No {
  std::string texto;
  Tela tela = Tela::Nenhuma;
  std::string grupo;  // tax group of the node's subtree, "" outside the debit folders
  ContextoCredito contexto = ContextoCredito::Nenhum;
  std::vector<No> filhos;
};

enum class TipoPasta { Cadastro, DebitosCreditos, TrimestreAnterior, Resumo };

struct Pasta {
  TipoPasta tipo;
  std::string nome;
  std::vector<No> nos;  // top nodes
};

// The previous quarter applies to special situations and to the last month
// of a quarter.
bool TrimestreAnteriorAplica(const DeclaracaoCorrente& d);

// The folders of a declaration with every node; the subnodes of a tax group
// appear only when the declaration has debits of that group and kind.
std::vector<Pasta> MontaPastas(const Database& db, const DeclaracaoCorrente& d, const ContadoresDebito& contadores);

// The current debit's establishment, incorporation or CEI, as shown.
std::string IdentificacaoDebitoCorrente(const DeclaracaoCorrente& declaracao, const DebitoCorrente& debito);

// The label of the "Débito Corrente" node: "No_Pa / 1234-56" and, for the
// groups that carry one, " / " and the identification.
std::string RotuloDebitoCorrente(const DeclaracaoCorrente& declaracao, const DebitoCorrente& debito);

// The label of the "Quota Corrente" node: "2ª Quota"; empty without one.
std::string RotuloQuotaCorrente(const QuotaCorrente& quota);

// The blocking notice (1 … 5) that replaces a node's screen, if any.
std::optional<int> AvisoBloqueio(const No& no, TipoPasta pasta, const DeclaracaoCorrente& d,
                                 const DebitoCorrente& debito);
// The notice's text ("VP" look-up of its message).
std::string TextoAviso(const Database& db, const class Mensagens& mensagens, int aviso, const DeclaracaoCorrente& d);

// The kind of the debits a folder holds: "1" month, "2" previous quarter,
// "" none.
std::string TipoDebitoDaPasta(TipoPasta pasta);

// Makes a group and kind current: its first debit in list order becomes the
// current debit (none when it has no debits) and that debit's first quota
// the current quota (none when it has no quotas).
void CarregaPrimeiroDebito(const Database& db, RegistrosCorrentes& correntes, const std::string& grupo,
                           const std::string& tipo);

// The current debit's quota of lowest number becomes the current quota;
// none when it has no quotas.
void CarregaPrimeiraQuota(const Database& db, RegistrosCorrentes& correntes);

// What choosing a node does before its screen opens: entering another group
// or kind loads that group's first debit; a blocking notice replaces the
// screen, and notice 2 on a previous-quarter group first deletes the
// declaration's previous-quarter debits (one transaction). A quota's node
// opens nothing while the debit has no quota.
struct EscolhaNo {
  bool debitoCarregado = false;
  bool debitosExcluidos = false;
  bool semQuota = false;
  std::optional<int> aviso;
};
EscolhaNo EscolheNo(Database& db, RegistrosCorrentes& correntes, TipoPasta pasta, const No& no);

// Which commands are available.
struct Disponibilidade {
  bool abrir, excluir, gravar, imprimirDeclaracao, copiaSeguranca;
  bool fechar, verificar, gravarBarra, imprimirCorrente;
};
Disponibilidade DisponibilidadeComandos(bool declaracaoAberta, int declaracoesGravadas);

}  // namespace korv
