#pragma once
// The debit list of one tax group, the same for all thirteen and for the
// previous quarter: browsing the declaration's debits of the group and type
// (the selected one becomes the current debit), including a debit with its
// revenue code, period and identification, and deleting one. A
// previous-quarter debit takes its code only: its period is the quarter
// before the declaration's. Existing debits are never altered here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "debits/debitos/DebitosGravados.h"
#include "debits/debitos/GruposDebito.h"
#include "debits/debitos/PeriodoApuracao.h"
#include "debits/debitos/TabelasPeriodo.h"
#include "debits/debitos/TrimestreAnterior.h"
#include "debits/debitos/ValoresDebito.h"

namespace korv {

class ListaDebitos {
 public:
  enum class Campo { Lista, Incluir, Excluir, Ok, Cancelar, Identificacao, Receita, Ano, Mes, Dia };

  struct Linha {
    std::int64_t id = 0;
    std::string identificacao;  // masked; empty in groups without one
    std::string receita;        // "2362-01"
    std::string periodo;        // No_Pa
    ValoresDebito valores;
  };

  // A drop-down field: chosen from `opcoes`, or, with no options, showing
  // the fixed `texto` (also the current row's value while browsing).
  struct Parte {
    std::vector<OpcaoLista> opcoes;
    std::string valor;
    std::string texto;
  };

  // Opens the list of `grupo` ("01" … "13") and `tipo` ("1" month, "2"
  // previous quarter) over the current declaration: rebuilds wtrib and
  // selects the current debit when it is one of the list's, else the first
  // row.
  ListaDebitos(Database& db, Mensagens& mensagens, EstadoPrograma& estado, std::string grupo,
               std::string tipo = "1");
  ListaDebitos(const ListaDebitos&) = delete;
  ListaDebitos& operator=(const ListaDebitos&) = delete;

  const GrupoDebito& grupo() const { return grupo_; }
  bool trimestreAnterior() const { return tipo_ == "2"; }
  // The list has the identification column and field.
  bool comIdentificacao() const;
  // Column captions, the identification's first when the group has one.
  std::vector<std::string> cabecalhos() const;
  const std::vector<Linha>& linhas() const { return linhas_; }
  std::optional<std::size_t> linhaAtual() const { return atual_; }

  bool incluindo() const { return incluindo_; }
  bool habilitado(Campo campo) const;

  // The fields: while including, what is being entered; while browsing, the
  // current row.
  Parte receita() const;
  // The periodicity's name; empty without a code.
  std::string periodicidade() const;
  Parte ano() const;
  // The ordinal or quarter chosen, or the month text.
  Parte mes() const;
  Parte dia() const;
  // Digits of the identification.
  std::string identificacao() const;
  // Shown before the establishment's six digits: the declarant's root
  // "11.222.333/"; empty for the other identifications.
  std::string prefixoIdentificacao() const;

  void seleciona(std::size_t linha);
  void inclui();
  void escolheReceita(const std::string& codigo);
  void escolheAno(const std::string& ano);
  void escolheMes(const std::string& ordinal);
  void escolheDia(const std::string& dia);
  // Typing: checked when the field is left.
  void editaIdentificacao(const std::string& digitos);
  // False when the check refused the value (the last accepted one is back).
  bool saiIdentificacao();
  // Validates and writes the new debit; false leaves it open for correction.
  bool confirma();
  void cancela();
  void exclui();

  // The field that must get the focus, once.
  std::optional<Campo> tomaFocoPedido();
  // The current debit or the group's debits changed since the last call.
  bool tomaNavegacaoMudou();

 private:
  const Row* linhaCorrente() const;
  const ReceitaDebito* receitaEscolhida() const;
  bool identificacaoAplica() const;
  DadosDebito novoDebito() const;
  bool confirmaTrimestreAnterior();
  // The new debit is stored: back to browsing, on it.
  void incluiGravado(std::int64_t id);
  void carregaLinhas();
  void esvaziaCorrente();
  void limpaEntrada();
  bool recusa(const char* codigo, Campo campo, const std::vector<std::string>& parametros = {});
  int mostra(const char* codigo, int estilo, const std::vector<std::string>& parametros = {});

  Database& db_;
  Mensagens& mensagens_;
  EstadoPrograma& estado_;
  const GrupoDebito& grupo_;
  std::string tipo_;
  TrimestreAnterior trimestreAnterior_;
  TabelasPeriodo tabelas_;
  PeriodoApuracao periodo_;
  std::vector<ReceitaDebito> receitas_;
  std::vector<Row> rows_;
  std::vector<Linha> linhas_;
  std::optional<std::size_t> atual_;
  bool incluindo_ = false;
  std::string receita_;
  std::string identificacao_;
  std::string identificacaoAceita_;
  std::optional<Campo> foco_;
  bool navegacao_ = false;
};

}  // namespace korv
