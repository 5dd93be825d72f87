/*
 * Drives NovaDeclaracao field by field, as a user at the screen would: CNPJ, then year and month,
 * then the special situation and its date, then OK. Questions are answered by InterfaceLote from
 * the flags. A field that rejects its value keeps the focus, and that is read here as a refusal.
 * Its reason is left to the screen's messages, so Recusa adds no text of its own.
 */
#include "cli/Nova.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/InterfaceLote.h"
#include "cli/PastaPrograma.h"
#include "declarations/declaracao/NovaDeclaracao.h"
#include "core/inicio/AberturaPasta.h"

namespace korv {

namespace {

using Campo = NovaDeclaracao::Campo;

// An empty text still refuses, but writes no line of its own.
int Recusa(std::ostream& erros, const std::string& texto) {
  if (!texto.empty()) erros << "korv nova: " << texto << '\n';
  return kSaidaRecusada;
}

}  // namespace

int Nova(const std::filesystem::path& pasta, const OpcoesNova& opcoes, std::ostream& saida, std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);

  InterfaceLote ui(erros);
  // An existing declaration is "opened": nothing is created twice.
  ui.respondeSimNao(resposta::kYes);
  // The Sim/Não/Cancelar question is answered by --copiar: Yes when it is set, No otherwise.
  ui.respondeSimNaoCancela(opcoes.copiar ? resposta::kYes : resposta::kNo);
  Mensagens mensagens(aberta.db, ui);
  mensagens.setModoInteracao(ModoInteracao::Menu);
  RegistrosCorrentes correntes;
  NovaDeclaracao nova(aberta.db, mensagens, correntes);

  if (opcoes.cnpj.empty()) return Recusa(erros, "informe o CNPJ.");
  nova.digitaCnpj(opcoes.cnpj);
  if (nova.saiCnpj(Campo::Mes) == Campo::Cnpj) return Recusa(erros, {});

  // The year is the first four characters, and the month is the rest only when the text is exactly
  // six long. Example: "2020031" gives a year but no month, so it is refused with the accepted
  // range of years. A shorter text is passed whole as the year, since substr stops at the end of
  // the string.
  nova.escolheAno(opcoes.mes.substr(0, 4));
  nova.escolheMes(opcoes.mes.size() == 6 ? opcoes.mes.substr(4) : "");
  if (nova.ano().empty() || nova.mes().empty())
    return Recusa(erros, "o mês " + opcoes.mes + " não é um mês de " + NovaDeclaracao::anos().front() + " a " +
                             NovaDeclaracao::anos().back() + " (AAAAMM).");

  if (opcoes.especial()) {
    nova.marcaSituacaoEspecial(true);
    nova.escolheEvento(opcoes.situacao);
    // An unknown situation leaves evento at "0", and is refused here before its date is typed.
    if (nova.evento() == "0") return Recusa(erros, "a situação especial " + opcoes.situacao + " não existe.");
    nova.digitaDataEvento(opcoes.evento);
    if (nova.saiDataEvento(Campo::Ok) == Campo::DataEvento) return Recusa(erros, {});
  }

  // "existente" is still success, with the id of the declaration already stored. Any result other
  // than created or existing is a refusal.
  switch (nova.ok()) {
    case NovaDeclaracao::Resultado::Criada:
      saida << nova.idDeclaracao() << "\tcriada\n";
      return 0;
    case NovaDeclaracao::Resultado::Existente:
      saida << nova.idDeclaracao() << "\texistente\n";
      return 0;
    default:
      return Recusa(erros, {});
  }
}

}  // namespace korv
