/*
 * Prints declarations into a PDF for the imprime verb and lists the debits its selection offers.
 * Imprime checks the whole request first: the debit option needs exactly one id, every id must
 * exist, and every chosen debit must belong to that id. It then composes the selection through
 * ImprimeArquivoPdf. ListaDebitosImpressao writes one line per debit from DebitosParaImpressao.
 */
#include "cli/Imprime.h"

#include <algorithm>
#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/ImpressaoPdf.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"
#include "printing/declaracao/DebitosImpressao.h"
#include "printing/declaracao/ImpressaoDeclaracao.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

bool Existe(const Database& db, std::int64_t id) {
  return db.first("SELECT Id_Declaracao FROM DECLARACAO WHERE Id_Declaracao = ?", {id}).has_value();
}

}  // namespace

int Imprime(const fs::path& pasta, const std::vector<std::int64_t>& ids, const fs::path& arquivo,
            const std::optional<std::vector<std::int64_t>>& debitos, const AbrePdf& abre, std::ostream& saida,
            std::ostream& erros) {
  // Checked before the folder is opened, since a debit list applies to a single declaration only.
  if (debitos && ids.size() != 1) {
    erros << "korv imprime: --debitos vale para uma declaração só.\n";
    return kSaidaRecusada;
  }
  auto aberta = AbrePastaPrograma(pasta);
  bool recusada = false;
  for (const auto id : ids) {
    if (Existe(aberta.db, id)) continue;
    erros << "korv imprime: não existe a declaração " << id << ".\n";
    recusada = true;
  }
  // Debits are checked only when every id exists, and always against the first and only id.
  if (!recusada && debitos) {
    for (const auto debito : *debitos) {
      if (aberta.db.first("SELECT Id_Debito FROM DEBITO WHERE Id_Debito = ? AND Id_Declaracao = ?",
                          {debito, ids.front()}))
        continue;
      erros << "korv imprime: o débito " << debito << " não é da declaração " << ids.front() << ".\n";
      recusada = true;
    }
  }
  if (recusada) {
    erros << "korv imprime: nada foi impresso.\n";
    return kSaidaRecusada;
  }

  // Without --debitos, the flag asks for whole declarations and the debit list is empty.
  const SelecaoImpressao selecao{ids, !debitos, debitos.value_or(std::vector<std::int64_t>{})};
  InterfaceLote ui(erros);
  Mensagens mensagens(aberta.db, ui);
  const auto paginas = ImprimeArquivoPdf(arquivo, abre, mensagens, [&](Impressora& impressora) {
    CompoeDeclaracoes(impressora, aberta.db, selecao);
    // Composition never reports its own failure, so any print error is reported by
    // ImprimeArquivoPdf.
    return true;
  });
  if (paginas) {
    saida << LinhaPdf(arquivo, *paginas) << '\n';
    return 0;
  }
  erros << "korv imprime: o arquivo " << fs::absolute(arquivo).string() << " não foi gravado.\n";
  return kSaidaRecusada;
}

int ListaDebitosImpressao(const fs::path& pasta, std::int64_t id, std::ostream& saida, std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  if (!Existe(aberta.db, id)) {
    erros << "korv imprime: não existe a declaração " << id << ".\n";
    return kSaidaRecusada;
  }
  for (const auto& d : DebitosParaImpressao(aberta.db, id))
    saida << d.id << '\t' << d.receita << '\t' << d.tipo << '\t' << d.periodo << '\t' << d.valor.format() << '\n';
  return 0;
}

}  // namespace korv
