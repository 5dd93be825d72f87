#include "ui/impressao/ComandosImpressao.h"

#include "core/inicio/Inicializacao.h"
#include "printing/declaracao/ImpressaoDeclaracao.h"
#include "printing/tabela/TabelaCodigos.h"
#include "ui/impressao/ExecutaImpressao.h"
#include "ui/impressao/declaracao/TelaImprimirDeclaracao.h"

namespace korv {

namespace {

// A failure other than the printer's own is shown and the document dropped,
// so that a half printout never looks complete.
void CompoeDeclaracoes(Impressora& impressora, const Database& db, const SelecaoImpressao& selecao) {
  try {
    if (!korv::CompoeDeclaracoes(impressora, db, selecao)) impressora.CancelaImpressao();
  } catch (const ErroImpressao& e) {
    impressora.TrataErroImpressao(e);
    impressora.CancelaImpressao();
  }
}

void Imprime(Programa& programa, QWidget* janela, const SelecaoImpressao& selecao, bool previsualiza) {
  ExecutaImpressao(
      janela, programa, TipoImpressao::Declaracao,
      [&](Impressora& impressora) { CompoeDeclaracoes(impressora, programa.db, selecao); }, previsualiza);
}

}  // namespace

void ImprimeDeclaracoes(Programa& programa, QWidget* janela) {
  TelaImprimirDeclaracao tela(programa.db, programa.estado.correntes.declaracao.id, programa.mensagens.ui(), janela);
  if (tela.exec() != QDialog::Accepted || tela.selecao().declaracoes.empty()) return;
  Imprime(programa, janela, tela.selecao(), true);
}

void ImprimeDeclaracaoCorrente(Programa& programa, QWidget* janela) {
  const auto id = programa.estado.correntes.declaracao.id;
  if (id == 0) return;
  Imprime(programa, janela, SelecaoImpressao{{id}, true, {}}, false);
}

void ImprimeTabelaCodigos(Programa& programa, QWidget* janela) {
  ExecutaImpressao(janela, programa, TipoImpressao::TabelaCodigos, [&](Impressora& impressora) {
    if (korv::ImprimeTabelaCodigos(impressora, programa.db, programa.mensagens) != DesfechoTabela::Impressa)
      impressora.CancelaImpressao();
  });
}

}  // namespace korv
