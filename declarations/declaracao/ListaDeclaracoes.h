#pragma once
// The list of stored declarations that the open and delete screens show:
// the columns every list of declarations has, ordered by CNPJ or by company
// name through a click on that column's heading.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"

namespace korv {

struct ItemDeclaracao {
  std::int64_t id = 0;
  ColunasDeclaracao colunas;
};

class ListaDeclaracoes {
 public:
  enum Coluna { kCnpj, kMesAno, kNome, kSituacao, kDataEvento, kTipo };
  enum class Ordem { Cnpj, Nome };

  static const std::array<std::string, 6>& titulos();
  // The column's texts in heading order.
  static std::array<std::string, 6> textos(const ItemDeclaracao& item);
  static const std::string& texto(const ItemDeclaracao& item, int coluna);

  explicit ListaDeclaracoes(const Database& db);

  const std::vector<ItemDeclaracao>& itens() const { return *itens_; }
  // The rows as read, kept by a grid without a copy: a re-read makes new ones.
  std::shared_ptr<const std::vector<ItemDeclaracao>> partilhaItens() const { return itens_; }
  bool vazia() const { return itens_->empty(); }
  Ordem ordem() const { return ordem_; }

  // A click on a heading: the CNPJ and company-name headings re-order the
  // list; the others do nothing. True when the list was re-ordered.
  bool clicaTitulo(int coluna);
  void recarrega();

 private:
  const Database& db_;
  NomesDeclaracao nomes_;
  Ordem ordem_ = Ordem::Cnpj;
  std::shared_ptr<const std::vector<ItemDeclaracao>> itens_;
};

}  // namespace korv
