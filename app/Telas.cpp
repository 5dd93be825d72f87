#include "app/Telas.h"

#include "app/MDIKorv.h"
#include "core/inicio/Inicializacao.h"
#include "ui/cadastro/TelaDadosCadastrais.h"
#include "ui/cadastro/TelaDadosIniciais.h"
#include "ui/cadastro/TelaDadosResponsaveis.h"
#include "ui/creditos/CompensacaoTela.h"
#include "ui/creditos/ParcelamentoTela.h"
#include "ui/creditos/SuspensaoTela.h"
#include "ui/creditos/TelaDeducao.h"
#include "ui/creditos/TelaPagamento.h"
#include "ui/debitos/TelaListaDebitos.h"
#include "ui/debitos/TelaValorDebito.h"
#include "ui/quotas/TelaListaQuotas.h"
#include "ui/resumo/TelaResumo.h"
#include "ui/demonstrativos/TelaDemonstrativo.h"
#include "ui/demonstrativos/TelaDemonstrativoQuotas.h"

namespace korv {

void RegistraTelas(MDIKorv& janela) {
  janela.registraTela(Tela::DadosIniciais, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaDadosIniciais(p.db, p.mensagens, p.estado, pai);
  });
  janela.registraTela(Tela::DadosCadastrais, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    auto* tela = new TelaDadosCadastrais(p.db, p.mensagens, p.estado, pai);
    QObject::connect(tela, &TelaDadosCadastrais::identificacaoAlterada, tela, &TelaDados::navegacaoMudou);
    return tela;
  });
  janela.registraTela(Tela::DadosResponsaveis, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaDadosResponsaveis(p.db, p.mensagens, p.estado, pai);
  });
  janela.registraTela(Tela::ListaDebitos, [](Programa& p, const No& no, QWidget* pai) -> TelaDados* {
    return new TelaListaDebitos(p.db, p.mensagens, p.estado, no.grupo, "1", pai);
  });
  janela.registraTela(Tela::ListaTrimestreAnterior, [](Programa& p, const No& no, QWidget* pai) -> TelaDados* {
    return new TelaListaDebitos(p.db, p.mensagens, p.estado, no.grupo, "2", pai);
  });
  janela.registraTela(Tela::ListaQuotas, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaListaQuotas(p.db, p.mensagens, p.estado, pai);
  });
  janela.registraTela(Tela::ValorDebito, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaValorDebito(p.db, p.mensagens, p.estado, ValorDebito::Origem::Debito, pai);
  });
  janela.registraTela(Tela::Pagamento, [](Programa& p, const No& no, QWidget* pai) -> TelaDados* {
    return new TelaPagamento(p.db, p.mensagens, p.estado, no.contexto, pai);
  });
  janela.registraTela(Tela::Compensacoes, [](Programa& p, const No& no, QWidget* pai) -> TelaDados* {
    return new CompensacaoTela(p.db, p.mensagens, p.estado, no.contexto, pai);
  });
  janela.registraTela(Tela::Suspensao, [](Programa& p, const No& no, QWidget* pai) -> TelaDados* {
    return new SuspensaoTela(p.db, p.mensagens, p.estado, no.contexto, pai);
  });
  janela.registraTela(Tela::Parcelamento, [](Programa& p, const No& no, QWidget* pai) -> TelaDados* {
    return new ParcelamentoTela(p.db, p.mensagens, p.estado, no.contexto, pai);
  });
  janela.registraTela(Tela::DeducaoDarf, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaDeducao(p.db, p.mensagens, p.estado, pai);
  });
  janela.registraTela(Tela::ResumoMes, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaResumo(p.db, p.mensagens, p.estado, kResumoMes, pai);
  });
  janela.registraTela(Tela::ResumoTrimestreAnterior, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaResumo(p.db, p.mensagens, p.estado, kResumoTrimestreAnterior, pai);
  });
  janela.registraTela(Tela::DemonstrativoSaldo, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaDemonstrativo(p.db, p.mensagens, p.estado, TipoDemonstrativo::SaldoAPagar, pai);
  });
  janela.registraTela(Tela::DemonstrativoSaldoDebito, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaDemonstrativo(p.db, p.mensagens, p.estado, TipoDemonstrativo::SaldoDebito, pai);
  });
  janela.registraTela(Tela::DemonstrativoQuotas, [](Programa& p, const No&, QWidget* pai) -> TelaDados* {
    return new TelaDemonstrativoQuotas(p.db, p.mensagens, p.estado, pai);
  });
}

}  // namespace korv
