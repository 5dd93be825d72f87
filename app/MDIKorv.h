#pragma once
// The main window: menus, toolbar, the identification panel, the navigation
// folders and the work area where the data screens open. Commands run
// inside one command frame.
#include <QMainWindow>
#include <functional>
#include <map>

#include "core/navegacao/Navegacao.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QToolBar;

namespace korv {

struct Programa;
class JanelaAjuda;
class PainelIdentificacao;
class PainelNavegacao;
class TelaDados;

using FabricaTela = std::function<TelaDados*(Programa&, const No& no, QWidget* parent)>;

class MDIKorv : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIKorv(Programa& programa);

  // Screens of the navigation nodes, by the screen they open.
  void registraTela(Tela tela, FabricaTela fabrica) { fabricas_[tela] = std::move(fabrica); }

  void setNavigationEnabled(bool enabled);
  void refreshCounts();

  // How a command behaves around its dialog.
  struct Comando {
    bool declaracoesGravadas = false;  // works on stored declarations: closes the view first
    bool esvaziaCorrente = false;      // import, transmission
    bool guardaCorrentes = false;      // write, print, code-table maintenance
    std::function<void()> dialogo;
  };
  void executaComando(const Comando& comando);

  // Opens the view of the current declaration at the remembered place.
  void abreVista();
  void fechaVista(bool lembraLugar);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A main-menu shortcut pressed in a field of this window is the menu's,
  // not the field's own binding (Ctrl+A select all, Ctrl+E end of line).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Lugar {
    int pasta = 0;
    QString no = QString::fromUtf8("DADOS CADASTRAIS");
    QString grupo;
  };

  void criaAcoes();
  QAction* acao(const QString& texto, const QKeySequence& atalho, std::function<void()> efeito);
  void aplicaDisponibilidade();
  void abreNo(int pasta, const No& no);
  void mostraAviso(int aviso, TipoPasta pasta, const No& no);
  void abreTela(const No& no);
  void mostraNaArea(TelaDados* tela, const No& no);
  // After a screen changed the current debit, a group's debits or the
  // declaration's identification: the panel and the tree follow, in place.
  void atualizaNavegacao();
  void mostraIdentificacao();
  void rotulaCorrentes();
  bool atalhoDoMenu(const QKeyEvent& tecla) const;
  TelaDados* telaAtiva() const;
  bool confirmaEdicaoPendente();
  void indisponivel(const QString& comando);
  void verifica();
  void fecha();
  void ajuda(int contexto);
  int contextoAtivo() const;

  Programa& programa_;
  QMdiArea* area_;
  PainelIdentificacao* identificacao_;
  PainelNavegacao* navegacao_;
  QDockWidget* doca_;
  QToolBar* barra_;
  JanelaAjuda* ajuda_;
  std::map<Tela, FabricaTela> fabricas_;
  std::map<QString, QAction*> acoes_;
  Lugar lugar_;
  bool aberturaMostrada_ = false;
};

}  // namespace korv
