#pragma once
// The logic of the screen "Imprimir Declaração": the stored declarations
// (the current one preselected, several may be chosen, the order of choice
// kept), "Declaração completa", and with it unticked the debits of the one
// declaration chosen, marked in the order of marking.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/db/Database.h"
#include "declarations/declaracao/ListaDeclaracoes.h"
#include "printing/declaracao/DebitosImpressao.h"
#include "printing/declaracao/SelecaoImpressao.h"

namespace korv {

inline constexpr const char* kTituloImprimirDeclaracao = "Imprimir Declaração";
inline constexpr const char* kDeclaracaoCompleta = "Declaração completa";
inline constexpr const char* kDicaDeclaracaoCompleta =
    "Para imprimir partes da declaração selecionada, desmarcar o item  ''Declaração Completa''     e, a seguir, "
    "selecionar os débitos desejados.";

class SelecaoDeclaracoes {
 public:
  // `corrente`: the open declaration's id, 0 when none. Throws ErroBanco.
  SelecaoDeclaracoes(const Database& db, std::int64_t corrente);

  const ListaDeclaracoes& lista() const { return lista_; }
  // The CNPJ and company-name headings re-order; the choice stays.
  bool clicaTitulo(int coluna) { return lista_.clicaTitulo(coluna); }
  bool selecionada(std::size_t linha) const;
  // With "Declaração completa" unticked a declaration chosen replaces the
  // one chosen before: parts are printed of one declaration only.
  void seleciona(std::size_t linha, bool selecionada);
  const std::vector<std::int64_t>& selecionadas() const { return declaracoes_; }

  bool completa() const { return completa_; }
  // Unticking keeps only the declaration chosen last.
  void marcaCompleta(bool completa);
  // The hint is shown while the box is ticked.
  bool dicaVisivel() const { return completa_; }

  // The chosen declaration's debits (empty while the box is ticked).
  const std::vector<DebitoListado>& debitos() const { return debitos_; }
  bool debitoMarcado(std::size_t linha) const;
  void marcaDebito(std::size_t linha, bool marcado);
  // "&Todas": every debit marked, those already marked first.
  void todas();

  bool okHabilitado() const;
  // "&Ok": what to print.
  SelecaoImpressao ok() const;

 private:
  void carregaDebitos();

  const Database& db_;
  ListaDeclaracoes lista_;
  std::vector<std::int64_t> declaracoes_;
  bool completa_ = true;
  std::vector<DebitoListado> debitos_;
  std::vector<std::int64_t> marcados_;
};

}  // namespace korv
