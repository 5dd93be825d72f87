#pragma once
// The summary screens: "Resumo dos Débitos/Créditos" (the month) and its
// previous-quarter version. Opening one rebuilds the summary; when that
// fails the user sees why in a box and the screen shows what WResumo holds.
// Read-only: a grid of the groups with their amounts and mark, the totals,
// and the footer when a group is marked.
#include <memory>
#include <string>

#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "debits/resumo/MontaResumo.h"
#include "debits/resumo/QuadroResumo.h"
#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"

class QLabel;
class QTableWidget;

namespace korv {

class TelaResumo : public TelaDados {
  Q_OBJECT
 public:
  static constexpr int kAjudaResumo = topico::kPastaResumo;

  // `tipo`: kResumoMes or kResumoTrimestreAnterior.
  TelaResumo(Database& db, Mensagens& mensagens, const EstadoPrograma& estado, const std::string& tipo,
             QWidget* parent = nullptr);
  ~TelaResumo() override;

  bool commitPendingEdit() override { return true; }
  int helpContext() const override { return kAjudaResumo; }

  const QuadroResumo& logica() const { return *logica_; }

 private:
  void espelha();

  std::unique_ptr<QuadroResumo> logica_;
  QTableWidget* grade_ = nullptr;
  QLabel* rodape_ = nullptr;
};

}  // namespace korv
