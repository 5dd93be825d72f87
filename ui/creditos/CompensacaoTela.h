#pragma once
// The node "Compensações" (also of the previous quarter and of a quota):
// the compensations with DARF and, on the second page, the other
// compensations (without DARF) of the same debit or quota. While one page
// includes or alters a row the other cannot be reached.
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "core/navegacao/Navegacao.h"
#include "ui/comum/TelaDados.h"

class QTabWidget;

namespace korv {

class CompensacaoComDarfTela;
class CompensacaoSemDarfTela;
class TelaMolduraCredito;

class CompensacaoTela : public TelaDados {
  Q_OBJECT
 public:
  CompensacaoTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                  QWidget* parent = nullptr);

  bool commitPendingEdit() override;
  int helpContext() const override;
  bool editing() const override;

  CompensacaoComDarfTela& comDarf() { return *comDarf_; }
  CompensacaoSemDarfTela& semDarf() { return *semDarf_; }
  QTabWidget& paginas() { return *paginas_; }

 private:
  TelaMolduraCredito* atual() const;
  void edicaoDaPagina(bool editando);

  QTabWidget* paginas_;
  CompensacaoComDarfTela* comDarf_;
  CompensacaoSemDarfTela* semDarf_;
};

}  // namespace korv
