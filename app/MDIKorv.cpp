#include "app/MDIKorv.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Ajuda.h"
#include "app/PainelIdentificacao.h"
#include "app/PainelNavegacao.h"
#include "app/frmSobre.h"
#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"
#include "core/inicio/Inicializacao.h"
#include "declarations/declaracao/Declaracoes.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/QtText.h"
#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"
#include "ui/comum/UserEvent.h"
#include "ui/copias/ComandosCopia.h"
#include "ui/declaracao/DialogosDeclaracao.h"
#include "ui/gravacao/GravaDeclaracoes.h"
#include "ui/importacao/ImportaDeclaracao.h"
#include "ui/impressao/ComandosImpressao.h"
#include "ui/impressao/ConfigurarImpressao.h"
#include "ui/pendencias/ComandoVerificacao.h"
#include "ui/tributos/DialogoTabelaCodigos.h"

namespace korv {

namespace {

// Help topics of the menu "Ajuda".

// The notice that stands in the work area instead of a screen.
class TelaAviso : public TelaDados {
 public:
  TelaAviso(const QString& texto, int contexto, QWidget* parent) : TelaDados(parent), contexto_(contexto) {
    auto* layout = new QVBoxLayout(this);
    auto* rotulo = new QLabel(texto, this);
    rotulo->setWordWrap(true);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setMargin(24);
    layout->addWidget(rotulo);
  }
  bool commitPendingEdit() override { return true; }
  int helpContext() const override { return contexto_; }

 private:
  int contexto_;
};

int ContextoDaPasta(TipoPasta tipo) {
  switch (tipo) {
    case TipoPasta::Cadastro:
      return topico::kPastaCadastro;
    case TipoPasta::DebitosCreditos:
      return topico::kPastaDebitosCreditos;
    case TipoPasta::TrimestreAnterior:
      return topico::kPastaTrimestreAnterior;
    case TipoPasta::Resumo:
      return topico::kPastaResumo;
  }
  return 0;
}

}  // namespace

MDIKorv::MDIKorv(Programa& programa)
    : programa_(programa),
      area_(new QMdiArea(this)),
      identificacao_(new PainelIdentificacao(this)),
      navegacao_(new PainelNavegacao(this)),
      doca_(new QDockWidget(this)),
      barra_(addToolBar(QString::fromUtf8("Ferramentas"))),
      ajuda_(new JanelaAjuda(Q((programa.estado.arquivoAjuda()).string()), this)) {
  setWindowTitle(QString::fromUtf8(kTituloPrograma));
  auto* centro = new QWidget(this);
  auto* layout = new QVBoxLayout(centro);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(identificacao_);
  layout->addWidget(area_, 1);
  setCentralWidget(centro);
  area_->setViewMode(QMdiArea::SubWindowView);

  doca_->setWidget(navegacao_);
  doca_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  doca_->setTitleBarWidget(new QWidget(doca_));
  addDockWidget(Qt::LeftDockWidgetArea, doca_);
  connect(navegacao_, &PainelNavegacao::noEscolhido, this, &MDIKorv::abreNo);

  barra_->setMovable(false);
  criaAcoes();
  statusBar()->showMessage(QString::fromUtf8("Exercício %1").arg(Q(programa_.estado.anoExercicio)));
  resize(1100, 760);
  fechaVista(false);
  qApp->installEventFilter(this);
}

QAction* MDIKorv::acao(const QString& texto, const QKeySequence& atalho, std::function<void()> efeito) {
  auto* a = new QAction(texto, this);
  if (!atalho.isEmpty()) a->setShortcut(atalho);
  connect(a, &QAction::triggered, this, [efeito = std::move(efeito)] { efeito(); });
  acoes_[texto] = a;
  return a;
}

void MDIKorv::indisponivel(const QString& comando) {
  QString nome = comando;
  nome.remove('&');
  nome.remove("...");
  programa_.mensagens.ui().showMessage(
      QString::fromUtf8("\"%1\" ainda não está disponível nesta versão do programa.").arg(nome).toStdString(),
      estilo::kInformation, kTituloPrograma);
}

void MDIKorv::criaAcoes() {
  const auto futuro = [this](const QString& nome) { return [this, nome] { indisponivel(nome); }; };
  const auto gravadas = [this](std::function<void()> dialogo) {
    return [this, dialogo] { executaComando({true, false, false, dialogo}); };
  };

  auto* declaracao = menuBar()->addMenu(QString::fromUtf8("&Declaração"));
  const auto pedeAjuda = [this](int contexto) { ajuda(contexto); };
  declaracao->addAction(acao(QString::fromUtf8("&Nova..."), QKeySequence("Ctrl+N"), gravadas([this, pedeAjuda] {
                               if (ExecutaNovaDeclaracao(programa_, this, pedeAjuda)) lugar_ = Lugar{};
                             })));
  declaracao->addAction(acao(QString::fromUtf8("&Abrir..."), QKeySequence("Ctrl+A"), gravadas([this, pedeAjuda] {
                               if (ExecutaAbrirDeclaracao(programa_, this, pedeAjuda)) lugar_ = Lugar{};
                             })));
  declaracao->addAction(acao(QString::fromUtf8("I&mportar..."), QKeySequence("Ctrl+M"), [this, pedeAjuda] {
    executaComando({true, true, false, [this, pedeAjuda] {
                      if (ImportaDeclaracao(programa_, this, pedeAjuda)) lugar_ = Lugar{};
                    }});
  }));
  declaracao->addAction(acao(QString::fromUtf8("&Fechar"), QKeySequence("Ctrl+F"), [this] { fecha(); }));
  declaracao->addAction(acao(QString::fromUtf8("&Excluir..."), QKeySequence("Ctrl+E"),
                             gravadas([this, pedeAjuda] { ExecutaExcluirDeclaracao(programa_, this, pedeAjuda); })));
  declaracao->addSeparator();
  declaracao->addAction(
      acao(QString::fromUtf8("Verificar &Pendências"), QKeySequence("Ctrl+P"), [this] { verifica(); }));
  declaracao->addAction(
      acao(QString::fromUtf8("&Gravar Declaração Para Entrega à ZAV..."), QKeySequence("Ctrl+G"), [this] {
        executaComando({true, false, true, [this] { GravaDeclaracoes(programa_, this); }});
      }));
  declaracao->addAction(acao(QString::fromUtf8("Transmitir Via &Internet..."), QKeySequence("Ctrl+I"), [this, futuro] {
    executaComando({true, true, false, futuro(QString::fromUtf8("Transmitir"))});
  }));
  auto* imprimir = declaracao->addMenu(QString::fromUtf8("&Imprimir"));
  imprimir->addAction(acao(QString::fromUtf8("Dec&laração..."), QKeySequence("Ctrl+L"), [this] {
    executaComando({true, false, true, [this] { ImprimeDeclaracoes(programa_, this); }});
  }));
  imprimir->addAction(acao(QString::fromUtf8("Reci&bo..."), QKeySequence("Ctrl+B"),
                           gravadas(futuro(QString::fromUtf8("Imprimir Recibo")))));
  imprimir->addAction(acao(QString::fromUtf8("&Tabela de Códigos"), QKeySequence("Ctrl+T"), [this] {
    executaComando({true, false, true, [this] { ImprimeTabelaCodigos(programa_, this); }});
  }));
  declaracao->addAction(acao(QString::fromUtf8("&Configurar Impressão..."), {}, [this] {
    executaComando({false, false, false, [this] { ExecutaConfigurarImpressao(this, programa_); }});
  }));
  declaracao->addSeparator();
  declaracao->addAction(acao(QString::fromUtf8("Sai&r"), QKeySequence("Ctrl+R"), [this] { close(); }));

  auto* ferramentas = menuBar()->addMenu(QString::fromUtf8("&Ferramentas"));
  ferramentas->addAction(acao(QString::fromUtf8("Gravar Cópia de &Segurança..."), {},
                              gravadas([this, pedeAjuda] { GravaCopiasSeguranca(programa_, this, pedeAjuda); })));
  ferramentas->addAction(acao(QString::fromUtf8("&Restaurar Cópia de Segurança..."), {},
                              gravadas([this, pedeAjuda] { RestauraCopiasSeguranca(programa_, this, pedeAjuda); })));
  ferramentas->addAction(acao(QString::fromUtf8("&Manutenção da Tabela de Códigos"), {}, [this] {
    executaComando({true, false, true,
                    [this] { ExecutaTabelaCodigos(programa_, this, [this](int contexto) { ajuda(contexto); }); }});
  }));

  auto* menuAjuda = menuBar()->addMenu(QString::fromUtf8("&Ajuda"));
  menuAjuda->addAction(acao(QString::fromUtf8("&Conteúdo"), {}, [this] { ajuda(contextoAtivo()); }));
  auto* instrucoes = menuAjuda->addMenu(QString::fromUtf8("Instruções de &Preenchimento"));
  instrucoes->addAction(acao(QString::fromUtf8("Pasta Cadastro"), {}, [this] { ajuda(topico::kPastaCadastro); }));
  instrucoes->addAction(
      acao(QString::fromUtf8("Pasta Débitos / Créditos"), {}, [this] { ajuda(topico::kPastaDebitosCreditos); }));
  instrucoes->addAction(
      acao(QString::fromUtf8("Pasta Trimestre Anterior"), {}, [this] { ajuda(topico::kPastaTrimestreAnterior); }));
  instrucoes->addAction(acao(QString::fromUtf8("Pasta Resumo"), {}, [this] { ajuda(topico::kPastaResumo); }));
  menuAjuda->addAction(
      acao(QString::fromUtf8("Instruções de &Importação"), {}, [this] { ajuda(topico::kImportacao); }));
  menuAjuda->addAction(acao(QString::fromUtf8("Instruções de &Navegação"), {}, [this] { ajuda(topico::kNavegacao); }));
  menuAjuda->addAction(acao(QString::fromUtf8("&Acesso à Página da ZAV na Internet"), {}, [this] {
    QDesktopServices::openUrl(QUrl(Q(programa_.settings.value("Internet", "PaginaAgencia", ""))));
  }));
  menuAjuda->addAction(acao(QString::fromUtf8("&Sobre a KORV Mensal 3.8"), {}, [this] {
    frmSobre(Q(programa_.settings.value("Internet", "PaginaAgencia", "")), this).exec();
  }));

  const auto botao = [this](const QString& nomeAcao, QStyle::StandardPixmap icone, const QString& dica) {
    auto* a = new QAction(style()->standardIcon(icone), dica, this);
    a->setToolTip(dica);
    connect(a, &QAction::triggered, acoes_[nomeAcao], &QAction::trigger);
    barra_->addAction(a);
    acoes_["barra:" + nomeAcao] = a;
  };
  barra_->addSeparator();
  botao(QString::fromUtf8("&Nova..."), QStyle::SP_FileIcon, QString::fromUtf8("Nova"));
  botao(QString::fromUtf8("&Abrir..."), QStyle::SP_DirOpenIcon, QString::fromUtf8("Abrir"));
  botao(QString::fromUtf8("&Fechar"), QStyle::SP_DialogCloseButton, QString::fromUtf8("Fechar"));
  botao(QString::fromUtf8("Verificar &Pendências"), QStyle::SP_FileDialogContentsView,
        QString::fromUtf8("Verificar pendências da declaração corrente"));
  botao(QString::fromUtf8("&Gravar Declaração Para Entrega à ZAV..."), QStyle::SP_DialogSaveButton,
        QString::fromUtf8("Gravar declaração corrente para entrega à ZAV"));
  barra_->addSeparator();
  {
    // The toolbar prints the open declaration without the print screen or the preview.
    const auto dica = QString::fromUtf8("Imprimir declaração corrente");
    auto* a = new QAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), dica, this);
    a->setToolTip(dica);
    connect(a, &QAction::triggered, this, [this] {
      executaComando({true, false, true, [this] { ImprimeDeclaracaoCorrente(programa_, this); }});
    });
    barra_->addAction(a);
    acoes_[QString::fromUtf8("barra:Dec&laração...")] = a;
  }
  barra_->addSeparator();
  botao(QString::fromUtf8("Transmitir Via &Internet..."), QStyle::SP_ArrowUp,
        QString::fromUtf8("Transmitir declaração via Internet"));
  barra_->addSeparator();
  botao(QString::fromUtf8("&Conteúdo"), QStyle::SP_MessageBoxQuestion, QString::fromUtf8("Ajuda do programa"));
  barra_->addSeparator();
  botao(QString::fromUtf8("Sai&r"), QStyle::SP_TitleBarCloseButton, QString::fromUtf8("Sair do programa"));
}

void MDIKorv::aplicaDisponibilidade() {
  const auto d =
      DisponibilidadeComandos(programa_.estado.correntes.declaracao.aberta(), programa_.estado.quantidadeDeclaracoes);
  const auto liga = [this](const char* nome, bool ligado) {
    const auto texto = QString::fromUtf8(nome);
    if (acoes_.count(texto)) acoes_[texto]->setEnabled(ligado);
    if (acoes_.count("barra:" + texto)) acoes_["barra:" + texto]->setEnabled(ligado);
  };
  liga("&Abrir...", d.abrir);
  liga("&Excluir...", d.excluir);
  liga("&Gravar Declaração Para Entrega à ZAV...", d.gravar);
  liga("Dec&laração...", d.imprimirDeclaracao);
  liga("Gravar Cópia de &Segurança...", d.copiaSeguranca);
  liga("&Fechar", d.fechar);
  liga("Verificar &Pendências", d.verificar);
  if (acoes_.count(QString::fromUtf8("barra:&Gravar Declaração Para Entrega à ZAV...")))
    acoes_[QString::fromUtf8("barra:&Gravar Declaração Para Entrega à ZAV...")]->setEnabled(d.gravarBarra);
  if (acoes_.count(QString::fromUtf8("barra:Dec&laração...")))
    acoes_[QString::fromUtf8("barra:Dec&laração...")]->setEnabled(d.imprimirCorrente);
}

void MDIKorv::setNavigationEnabled(bool enabled) {
  // A message box closing gives the navigation back; a row being edited keeps it.
  if (const auto* tela = telaAtiva(); tela && tela->editing()) enabled = false;
  menuBar()->setEnabled(enabled);
  for (auto* a : barra_->actions())
    if (a != acoes_[QString::fromUtf8("barra:&Conteúdo")]) a->setEnabled(enabled);
  navegacao_->setEnabled(enabled);
  if (enabled) aplicaDisponibilidade();
}

void MDIKorv::refreshCounts() {
  AtualizaContadores(programa_.estado, programa_.db);
  aplicaDisponibilidade();
}

TelaDados* MDIKorv::telaAtiva() const {
  auto* sub = area_->currentSubWindow();
  return sub ? qobject_cast<TelaDados*>(sub->widget()) : nullptr;
}

bool MDIKorv::confirmaEdicaoPendente() {
  auto* tela = telaAtiva();
  return !tela || tela->commitPendingEdit();
}

int MDIKorv::contextoAtivo() const {
  const auto* tela = telaAtiva();
  return tela ? tela->helpContext() : 0;
}

void MDIKorv::ajuda(int contexto) { ajuda_->mostra(contexto); }

bool MDIKorv::atalhoDoMenu(const QKeyEvent& tecla) const {
  if (!menuBar()->isEnabled()) return false;
  const QKeySequence sequencia(tecla.keyCombination());
  for (const auto& [nome, a] : acoes_)
    if (!a->shortcut().isEmpty() && a->shortcut() == sequencia) return a->isEnabled();
  return false;
}

bool MDIKorv::eventFilter(QObject* watched, QEvent* event) {
  // Left unaccepted, the override lets the shortcut run instead of the field's binding.
  if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this && atalhoDoMenu(*static_cast<QKeyEvent*>(event)))
    return true;
  return QMainWindow::eventFilter(watched, event);
}

void MDIKorv::executaComando(const Comando& comando) {
  auto& mensagens = programa_.mensagens;
  auto& correntes = programa_.estado.correntes;
  mensagens.setModoInteracao(ModoInteracao::Menu);
  confirmaEdicaoPendente();
  if (comando.declaracoesGravadas) {
    fechaVista(true);
    setNavigationEnabled(false);
    if (comando.esvaziaCorrente) correntes.esvazia();
    if (comando.guardaCorrentes) correntes.guarda();
    // A failing dialog must not leave the navigation locked or the records swapped.
    RunReportingFailure(mensagens.ui(), comando.dialogo);
    if (comando.guardaCorrentes) correntes.restaura();
    setNavigationEnabled(true);
    refreshCounts();
  } else {
    RunReportingFailure(mensagens.ui(), comando.dialogo);
  }
  if (correntes.declaracao.aberta() && comando.declaracoesGravadas) abreVista();
  mensagens.setModoInteracao(ModoInteracao::Edicao);
}

void MDIKorv::verifica() {
  if (!telaAtiva() || !programa_.estado.correntes.declaracao.aberta()) return;
  auto& mensagens = programa_.mensagens;
  mensagens.setModoInteracao(ModoInteracao::Menu);
  setNavigationEnabled(false);
  confirmaEdicaoPendente();
  RunReportingFailure(mensagens.ui(), [this] { VerificaDeclaracaoCorrente(programa_, this); });
  setNavigationEnabled(true);
  mensagens.setModoInteracao(ModoInteracao::Edicao);
}

void MDIKorv::fecha() {
  programa_.mensagens.setModoInteracao(ModoInteracao::Menu);
  confirmaEdicaoPendente();
  fechaVista(false);
  FechaDeclaracao(programa_.estado.correntes);
  lugar_ = Lugar{};
  refreshCounts();
  programa_.mensagens.setModoInteracao(ModoInteracao::Edicao);
}

void MDIKorv::fechaVista(bool lembraLugar) {
  if (lembraLugar && navegacao_->count() > 0) {
    lugar_.pasta = navegacao_->pastaAtual();
    lugar_.no = navegacao_->textoSelecionado().toUpper();
    lugar_.grupo = Q(programa_.estado.correntes.debito.grupo);
  }
  area_->closeAllSubWindows();
  navegacao_->limpa();
  doca_->hide();
  identificacao_->hide();
  aplicaDisponibilidade();
}

void MDIKorv::abreVista() {
  auto& estado = programa_.estado;
  const auto& d = estado.correntes.declaracao;
  if (!d.aberta()) return;
  AtualizaContadores(estado, programa_.db);
  navegacao_->mostra(MontaPastas(programa_.db, d, estado.contadores));
  mostraIdentificacao();
  identificacao_->show();
  doca_->show();
  aplicaDisponibilidade();
  if (lugar_.no != QString::fromUtf8("DADOS CADASTRAIS")) {
    const auto* pasta = navegacao_->pasta(lugar_.pasta);
    const auto tipo = pasta ? TipoDebitoDaPasta(pasta->tipo) : std::string();
    if (!lugar_.grupo.isEmpty() && !tipo.empty())
      CarregaPrimeiroDebito(programa_.db, estado.correntes, lugar_.grupo.toStdString(), tipo);
    rotulaCorrentes();
    if (navegacao_->seleciona(lugar_.pasta, lugar_.no, lugar_.grupo)) {
      if (const auto* no = navegacao_->noSelecionado()) abreNo(lugar_.pasta, *no);
      return;
    }
  }
  navegacao_->seleciona(0, QString::fromUtf8("Dados Iniciais"));
  if (const auto* pasta = navegacao_->pasta(0)) abreNo(0, pasta->nos.front());
}

void MDIKorv::mostraIdentificacao() {
  const auto& d = programa_.estado.correntes.declaracao;
  identificacao_->mostra(Q(ApplyMask(d.cnpj, kMaskCNPJ)), Q(FormataMesAno(programa_.db, d.mofg, false)),
                         Q(d.nomeEmpresarial));
}

void MDIKorv::rotulaCorrentes() {
  const auto& correntes = programa_.estado.correntes;
  if (correntes.debito.id != 0)
    navegacao_->rotulaCorrentes(correntes.debito.tipo, correntes.debito.grupo,
                                Q(RotuloDebitoCorrente(correntes.declaracao, correntes.debito)),
                                Q(RotuloQuotaCorrente(correntes.quota)));
}

void MDIKorv::atualizaNavegacao() {
  auto& estado = programa_.estado;
  if (!estado.correntes.declaracao.aberta()) return;
  AtualizaContadores(estado, programa_.db);
  navegacao_->atualiza(MontaPastas(programa_.db, estado.correntes.declaracao, estado.contadores));
  rotulaCorrentes();
  mostraIdentificacao();
  aplicaDisponibilidade();
}

void MDIKorv::abreNo(int indicePasta, const No& no) {
  const auto* pasta = navegacao_->pasta(indicePasta);
  if (!pasta) return;
  const auto escolha = EscolheNo(programa_.db, programa_.estado.correntes, pasta->tipo, no);
  if (escolha.debitoCarregado) rotulaCorrentes();
  if (escolha.debitosExcluidos) refreshCounts();
  if (escolha.aviso) {
    mostraAviso(*escolha.aviso, pasta->tipo, no);
    return;
  }
  if (no.tela == Tela::Nenhuma || escolha.semQuota) return;
  abreTela(no);
}

void MDIKorv::mostraAviso(int aviso, TipoPasta pasta, const No& no) {
  const auto texto = TextoAviso(programa_.db, programa_.mensagens, aviso, programa_.estado.correntes.declaracao);
  QString t = Q(texto);
  t.replace("\r\n", "\n");
  area_->closeAllSubWindows();
  mostraNaArea(new TelaAviso(t, ContextoDaPasta(pasta), this), no);
}

// One screen at a time fills the work area: frameless, so that maximizing
// puts no window buttons in the menu bar.
void MDIKorv::mostraNaArea(TelaDados* tela, const No& no) {
  auto* sub = area_->addSubWindow(tela, Qt::FramelessWindowHint);
  sub->setWindowTitle(Q(no.texto));
  sub->showMaximized();
}

void MDIKorv::abreTela(const No& no) {
  area_->closeAllSubWindows();
  const auto fabrica = fabricas_.find(no.tela);
  TelaDados* tela = fabrica != fabricas_.end()
                        ? fabrica->second(programa_, no, this)
                        : new TelaAviso(QString::fromUtf8("A tela \"%1\" ainda não está disponível nesta versão do "
                                                          "programa.")
                                            .arg(Q(no.texto)),
                                        0, this);
  connect(tela, &TelaDados::navegacaoMudou, this, &MDIKorv::atualizaNavegacao);
  connect(tela, &TelaDados::edicaoMudou, this, [this](bool editando) { setNavigationEnabled(!editando); });
  mostraNaArea(tela, no);
  FocusField(tela);
}

void MDIKorv::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (aberturaMostrada_) return;
  aberturaMostrada_ = true;
  QTimer::singleShot(200, this, [this] {
    auto* abertura = new frmAbertura(this);
    abertura->setAttribute(Qt::WA_DeleteOnClose);
    abertura->open();
  });
}

void MDIKorv::closeEvent(QCloseEvent* event) {
  for (auto* sub : area_->subWindowList()) {
    const auto* tela = qobject_cast<TelaDados*>(sub->widget());
    if (tela && tela->editing()) {
      event->ignore();
      return;
    }
  }
  programa_.mensagens.setModoInteracao(ModoInteracao::Menu);
  confirmaEdicaoPendente();
  fechaVista(false);
  event->accept();
}

}  // namespace korv
