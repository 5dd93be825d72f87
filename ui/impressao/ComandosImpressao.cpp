/*
 * The main window's print commands, each passing ExecutaImpressao a callback that composes on the
 * given Impressora. Declarations come either from TelaImprimirDeclaracao's selection, with
 * preview, or from the open declaration's id, without it. The code table and the pendency report
 * use their own composers, and a composer that fails or declines cancels the job.
 */
#include "ui/impressao/ComandosImpressao.h"

#include "core/inicio/Inicializacao.h"
#include "printing/declaracao/ImpressaoDeclaracao.h"
#include "printing/pendencias/RelatorioPendencias.h"
#include "printing/tabela/TabelaCodigos.h"
#include "ui/impressao/ExecutaImpressao.h"
#include "ui/impressao/declaracao/TelaImprimirDeclaracao.h"

namespace korv {

namespace {

// A failure other than the printer's own is shown and the document dropped,
// so that a half printout never looks complete.
void CompoeOuDescarta(Impressora& impressora, const Database& db, const SelecaoImpressao& selecao) {
  try {
    // A false return from the composer also cancels the job.
    if (!CompoeDeclaracoes(impressora, db, selecao)) impressora.CancelaImpressao();
  } catch (const ErroImpressao& e) {
    impressora.TrataErroImpressao(e);
    impressora.CancelaImpressao();
  }
}

void Imprime(Programa& programa, QWidget* janela, const SelecaoImpressao& selecao, bool previsualiza) {
  ExecutaImpressao(
      janela, programa, TipoImpressao::Declaracao,
      [&](Impressora& impressora) { CompoeOuDescarta(impressora, programa.db, selecao); }, previsualiza);
}

}  // namespace

void ImprimeDeclaracoes(Programa& programa, QWidget* janela) {
  TelaImprimirDeclaracao tela(programa.db, programa.estado.correntes.declaracao.id, programa.mensagens.ui(), janela);
  // A cancelled screen or an empty selection prints nothing.
  if (tela.exec() != QDialog::Accepted || tela.selecao().declaracoes.empty()) return;
  Imprime(programa, janela, tela.selecao(), true);
}

void ImprimeDeclaracaoCorrente(Programa& programa, QWidget* janela) {
  const auto id = programa.estado.correntes.declaracao.id;
  // An id of 0 returns without printing.
  if (id == 0) return;
  // The selection holds only the open id, and false skips the preview.
  Imprime(programa, janela, SelecaoImpressao{{id}, true, {}}, false);
}

void ImprimeTabelaCodigos(Programa& programa, QWidget* janela) {
  ExecutaImpressao(janela, programa, TipoImpressao::TabelaCodigos, [&](Impressora& impressora) {
    // Any result other than Impressa cancels the job.
    if (korv::ImprimeTabelaCodigos(impressora, programa.db, programa.mensagens) != DesfechoTabela::Impressa)
      impressora.CancelaImpressao();
  });
}

void ImprimePendencias(const Database& db, Mensagens& mensagens, const std::filesystem::path& pastaPrograma,
                       std::int64_t idDeclaracao, QWidget* janela) {
  // This overload takes messages and the program folder instead of Programa; the last argument
  // hands over the ConfereImpressoraPendencias call.
  ExecutaImpressao(
      janela, mensagens, pastaPrograma, TipoImpressao::Pendencias,
      [&](Impressora& impressora) { ImprimeRelatorioPendencias(impressora, db, mensagens, idDeclaracao); }, true,
      [&] { ConfereImpressoraPendencias(mensagens, {}); });
}

}  // namespace korv
