#include "app/Telas.h"

#include "app/MDIKorv.h"
#include "core/inicio/Inicializacao.h"
#include "ui/cadastro/TelaDadosCadastrais.h"
#include "ui/cadastro/TelaDadosIniciais.h"
#include "ui/cadastro/TelaDadosResponsaveis.h"

namespace korv {

void RegistraTelas(MDIKorv& janela) {
  janela.registraTela(Tela::DadosIniciais, [](Programa& p, QWidget* pai) -> TelaDados* {
    return new TelaDadosIniciais(p.db, p.mensagens, p.estado, pai);
  });
  janela.registraTela(Tela::DadosCadastrais, [](Programa& p, QWidget* pai) -> TelaDados* {
    auto* tela = new TelaDadosCadastrais(p.db, p.mensagens, p.estado, pai);
    QObject::connect(tela, &TelaDadosCadastrais::identificacaoAlterada, tela, &TelaDados::navegacaoMudou);
    return tela;
  });
  janela.registraTela(Tela::DadosResponsaveis, [](Programa& p, QWidget* pai) -> TelaDados* {
    return new TelaDadosResponsaveis(p.db, p.mensagens, p.estado, pai);
  });
}

}  // namespace korv
