#pragma once
// The logic of the screen "Excluir Declaração" and of its confirmation: the
// list with several rows selected, "&Todas", and the confirmation that walks
// the selected declarations one by one ("&Sim", "&Não", "&Todas",
// "&Cancelar").
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/db/Database.h"
#include "declarations/declaracao/Declaracoes.h"
#include "declarations/declaracao/ListaDeclaracoes.h"
#include "core/estado/RegistrosCorrentes.h"

namespace korv {

class ConfirmaExclusao {
 public:
  enum class Botao { Sim, Nao, Todas, Cancelar };

  ConfirmaExclusao(Database& db, RegistrosCorrentes& correntes, std::vector<ItemDeclaracao> selecionadas);

  // The declaration the question is about.
  const ItemDeclaracao& atual() const { return selecionadas_[posicao_]; }
  // "&Sim", "&Não", "&Todas", "&Cancelar" with two or more selected; "&Sim"
  // and "&Cancelar" with one.
  std::vector<Botao> botoes() const;

  // Deletes the one shown and moves on.
  void sim(const AvancoExclusao& avanco = {});
  // Moves on without deleting.
  void nao();
  // Deletes the one shown and every remaining one in one go.
  void todas(const AvancoExclusao& avanco = {});
  void cancela() { fechada_ = true; }

  bool fechada() const { return fechada_; }
  int excluidas() const { return excluidas_; }

 private:
  void exclui(std::vector<std::int64_t> ids, const AvancoExclusao& avanco);
  void avanca();

  Database& db_;
  RegistrosCorrentes& correntes_;
  std::vector<ItemDeclaracao> selecionadas_;
  std::size_t posicao_ = 0;
  bool fechada_ = false;
  int excluidas_ = 0;
};

class ExcluirDeclaracao {
 public:
  ExcluirDeclaracao(Database& db, RegistrosCorrentes& correntes);

  ListaDeclaracoes& lista() { return lista_; }
  const ListaDeclaracoes& lista() const { return lista_; }

  // The selected rows, by position in the list.
  const std::vector<bool>& selecao() const { return selecao_; }
  void seleciona(std::size_t linha, bool selecionada);
  // Selects every row, or clears the selection when all are selected.
  void todas();
  // A click on a heading; the selected declarations stay selected.
  bool clicaTitulo(int coluna);
  void limpaSelecao();
  bool okHabilitado() const;

  // "&Ok": the confirmation over the selected declarations, in list order.
  ConfirmaExclusao confirmacao();
  // Back from the confirmation: the list is reloaded with nothing selected.
  void retornaDe(const ConfirmaExclusao& confirmacao);

  // No declaration remains: the screen closes.
  bool fechada() const { return lista_.vazia(); }
  int excluidas() const { return excluidas_; }

 private:
  Database& db_;
  RegistrosCorrentes& correntes_;
  ListaDeclaracoes lista_;
  std::vector<bool> selecao_;
  int excluidas_ = 0;
};

}  // namespace korv
