/*
 * Parses korv's command line with CLI11 and runs the one verb given, with the help text and
 * refusals in Portuguese. Each verb's options are bound to local variables before parsing. After a
 * successful parse, the verb found is checked for leftover or mistaken arguments and for its own
 * required values. Only then is its work run through Executa, which turns folder, database and
 * other exceptions into exit codes. Argument problems go to the error stream as "korv VERB:
 * message" plus a line pointing at --help, and their exit codes are the same ones CLI11 uses.
 */
#include "cli/Korv.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "cli/CodigosSaida.h"
#include "cli/Copia.h"
#include "cli/Demonstrativo.h"
#include "cli/Exclui.h"
#include "cli/Grava.h"
#include "cli/Importa.h"
#include "cli/Lista.h"
#include "cli/Nova.h"
#include "cli/Restaura.h"
#include "cli/Resumo.h"
#include "cli/Testa.h"
#include "cli/Valida.h"
#include "cli/Verifica.h"
#include "core/base/Decimal.h"
#include "core/estado/EstadoPrograma.h"
#include "core/inicio/AberturaPasta.h"

namespace korv {

namespace {

// korv's argument exit codes are CLI11's own. A CLI11 refusal passed on through get_exit_code()
// and a check korv makes itself therefore give the same code for the same kind of mistake. These
// asserts fail the build if the two sets drift apart.
static_assert(kSaidaArgumentoInvalido == static_cast<int>(CLI::ExitCodes::ValidationError));
static_assert(kSaidaArgumentoFaltando == static_cast<int>(CLI::ExitCodes::RequiredError));
static_assert(kSaidaArgumentosJuntos == static_cast<int>(CLI::ExitCodes::RequiresError));
static_assert(kSaidaArgumentosExclusivos == static_cast<int>(CLI::ExitCodes::ExcludesError));
static_assert(kSaidaArgumentoSobrando == static_cast<int>(CLI::ExitCodes::ExtrasError));
static_assert(kSaidaValorFaltando == static_cast<int>(CLI::ExitCodes::ArgumentMismatch));

// An argument error: its message (after "korv VERB: ") and exit code.
struct ErroArgumento {
  std::string texto;
  int codigo;
};

// Relabels the help text CLI11 prints, puts options in an "Opções" group and rewords the help
// flag. option_defaults applies only to options added after it, so this has to run before any verb
// is declared.
void TraduzAjuda(CLI::App& app) {
  const auto formato = app.get_formatter();
  for (const auto& [chave, texto] : {std::pair{"Usage", "Uso"},
                                     {"OPTIONS", "OPÇÕES"},
                                     {"SUBCOMMAND", "VERBO"},
                                     {"SUBCOMMANDS", "VERBOS"},
                                     {"REQUIRED", "OBRIGATÓRIO"},
                                     {"Positionals", "Argumentos"},
                                     {"Needs", "Exige"},
                                     {"Excludes", "Exclui"}})
    formato->label(chave, texto);
  app.option_defaults()->group("Opções");
  app.set_help_flag("-h,--help", "mostra esta ajuda");
}

// CLI11's own refusals; the checks korv makes itself give their messages directly.
ErroArgumento TraduzErro(const CLI::ParseError& e) {
  // The option name is everything before the first colon. Example: "--cnpj: …" becomes "a opção
  // --cnpj exige um valor.". With no colon, find gives npos and the whole message is used as the
  // name.
  const std::string texto = e.what();
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    // CLI11 writes these as "NAME: …".
    const auto nome = texto.substr(0, texto.find(':'));
    return {"a opção " + nome + " exige um valor.", e.get_exit_code()};
  }
  // Every other parse error gets one generic message but keeps CLI11's exit code, which the
  // static_asserts tie to korv's codes.
  return {"argumentos inválidos.", e.get_exit_code()};
}

// Called after a successful parse of any verb except valida. Example: "nova --cnpj --mes 202003"
// would leave "--mes" stored as the CNPJ; that is reported as --cnpj lacking a value rather than
// as a bad CNPJ. Leftover tokens are checked only after that, and just the first one is named,
// with the ExtrasError code.
std::optional<ErroArgumento> Sobras(const CLI::App& verbo) {
  // An option followed by another takes that one as its value.
  for (const auto* opcao : verbo.get_options())
    for (const auto& valor : opcao->results())
      if (valor.rfind("-", 0) == 0 && verbo.get_option_no_throw(valor))
        return ErroArgumento{"a opção " + opcao->get_name() + " exige um valor.", kSaidaValorFaltando};
  // Tokens that no option or positional took are left in remaining().
  const auto sobras = verbo.remaining();
  if (sobras.empty()) return std::nullopt;
  return ErroArgumento{"argumento inesperado: " + sobras.front() + ".", kSaidaArgumentoSobrando};
}

// Declares a verb under the "Verbos" heading of the main help and moves its -h/--help into the
// "Opções" group, beside the verb's own options.
CLI::App* Verbo(CLI::App& app, const std::string& nome, const std::string& descricao) {
  auto* verbo = app.add_subcommand(nome, descricao)->group("Verbos");
  verbo->get_help_ptr()->group("Opções");
  return verbo;
}

// Checks run in a fixed order and report only the first problem: --cnpj, then --mes, then
// --situacao and --evento (both or neither), then --copiar against --nao-copiar. Example:
// "--situacao 3" without --evento is refused, and so is "--situacao 0" with --evento, since
// especial() is false for an empty or "0" situation.
std::optional<ErroArgumento> ConfereNova(const OpcoesNova& opcoes, const CLI::Option& cnpj, const CLI::Option& mes,
                                         const CLI::Option& evento, bool naoCopiar) {
  if (!cnpj.count()) return ErroArgumento{"falta a opção --cnpj.", kSaidaArgumentoFaltando};
  if (!mes.count()) return ErroArgumento{"falta a opção --mes.", kSaidaArgumentoFaltando};
  if (opcoes.especial() != (evento.count() > 0))
    return ErroArgumento{"--situacao (de 1 a 6) e --evento são informados juntos.", kSaidaArgumentosJuntos};
  if (opcoes.copiar && naoCopiar)
    return ErroArgumento{"--copiar e --nao-copiar não podem ser usados juntos.", kSaidaArgumentosExclusivos};
  return std::nullopt;
}

// An absent ID counts as missing. A present one must pass ParseDecimal, or its text is quoted back
// in the refusal.
std::variant<std::int64_t, ErroArgumento> LeId(const CLI::Option& opcao, const std::string& texto) {
  if (!opcao.count()) return ErroArgumento{"informe o id da declaração.", kSaidaArgumentoFaltando};
  if (const auto id = ParseDecimal(texto, 1)) return *id;
  return ErroArgumento{"\"" + texto + "\" não é um id de declaração (um número decimal, como os de korv lista).",
                       kSaidaArgumentoInvalido};
}

// Every text must parse, and the first one that does not stops the reading and is quoted in the
// refusal. Ids keep the order given, and repeated ids are kept as they are.
std::variant<std::vector<std::int64_t>, ErroArgumento> LeIds(const std::vector<std::string>& textos) {
  if (textos.empty()) return ErroArgumento{"informe o id de ao menos uma declaração.", kSaidaArgumentoFaltando};
  std::vector<std::int64_t> ids;
  for (const auto& texto : textos) {
    const auto id = ParseDecimal(texto, 1);
    if (!id)
      return ErroArgumento{"\"" + texto + "\" não é um id de declaração (um número decimal, como os de korv lista).",
                           kSaidaArgumentoInvalido};
    ids.push_back(*id);
  }
  return ids;
}

// The verb's work; a folder or database that cannot be used is told apart
// from any other failure, and nothing escapes as a crash.
int Executa(const std::function<int()>& verbo, const std::filesystem::path& pasta, std::ostream& erros) {
  // The verb runs inside this call, so the lambdas in Korv that capture its locals by reference
  // never outlive them. ErroPasta and ErroBanco are caught before std::exception so they keep
  // their own exit codes.
  try {
    return verbo();
  } catch (const ErroPasta& e) {
    erros << "korv: " << e.what() << '\n';
    return kSaidaPastaRecusada;
  } catch (const ErroBanco& e) {
    // A database error is judged against the database file inside the folder. A fault of the
    // database itself is refused like any other failure; anything else counts as an unusable
    // folder.
    const auto falha = ClassificaErroBanco(e, pasta / kArquivoBanco);
    erros << "korv: " << falha.what() << '\n';
    return falha.falha() == FalhaPasta::Banco ? kSaidaRecusada : kSaidaPastaRecusada;
  } catch (const std::exception& e) {
    erros << "korv: erro inesperado: " << e.what() << '\n';
    return kSaidaRecusada;
  }
}

}  // namespace

int Korv(const std::vector<std::string>& argumentos, const std::filesystem::path& pastaPadrao, std::istream& entrada,
         std::ostream& saida, std::ostream& erros, [[maybe_unused]] const AbrePdf& abrePdf) {
  CLI::App app{"korv: KORV Mensal 3.8 sem janela", "korv"};
  TraduzAjuda(app);
  // Zero verbs is accepted by the parser so that Korv can print its own message listing them; a
  // second verb is a parse error.
  app.require_subcommand(0, 1);
  // Unmatched top-level tokens are kept instead of refused, so an unknown verb can be named in the
  // refusal below.
  app.allow_extras();
  // Every --pasta option writes this one string. Whichever verb was given, pasta holds that verb's
  // --pasta, or pastaPadrao when the option is absent.
  std::string pasta = pastaPadrao.string();
  const auto opcaoPasta = [&pasta](CLI::App* verbo) {
    verbo->add_option("--pasta", pasta, "pasta do programa (padrão: a pasta do korv)")->type_name("PASTA");
  };

  auto* valida = Verbo(app, "valida", "valida CNPJ, CPF, CEI, datas, processos e outros números");
  // As a prefix command, valida stops parsing at its own name. Its type, flags and values all
  // reach Valida through remaining(), which is why valida is dispatched before Sobras is
  // consulted.
  valida->prefix_command();
  valida->footer("uso: korv valida TIPO [--cnpj N] [VALOR...]  (sem VALOR, um valor por linha da entrada)");

  auto* lista = Verbo(app, "lista", "lista as declarações: id e colunas separados por tabulação");
  opcaoPasta(lista);

  OpcoesNova opcoes;
  auto* nova = Verbo(app, "nova", "cria uma declaração como a tela \"Nova Declaração\"");
  // CLI11 is not told that --cnpj and --mes are required. Their counts are checked in ConfereNova,
  // so the refusal uses korv's wording and exit codes.
  auto* cnpj = nova->add_option("--cnpj", opcoes.cnpj, "CNPJ, 14 dígitos (obrigatório)")->type_name("N");
  auto* mes = nova->add_option("--mes", opcoes.mes, "mês da declaração (obrigatório)")->type_name("AAAAMM");
  nova->add_option("--situacao", opcoes.situacao, "situação especial (1 a 6), com --evento")->type_name("S");
  auto* evento = nova->add_option("--evento", opcoes.evento, "data do evento da situação especial, com --situacao")
                     ->type_name("DDMMAAAA");
  nova->add_flag("--copiar", opcoes.copiar, "aproveita os dados cadastrais da última declaração");
  bool naoCopiar = false;
  // --nao-copiar matters only to ConfereNova's clash check; leaving both flags off already means
  // not copying.
  nova->add_flag("--nao-copiar", naoCopiar, "não aproveita os dados cadastrais (padrão)");
  opcaoPasta(nova);

  std::vector<std::string> idsTexto;
  auto* exclui = Verbo(app, "exclui", "exclui as declarações pelos ids de korv lista");
  exclui->add_option("ID", idsTexto, "id da declaração")->type_name("ID");
  opcaoPasta(exclui);

  std::string idResumo;
  bool trimestre = false;
  auto* resumo = Verbo(app, "resumo", "mostra o resumo dos débitos/créditos de uma declaração por grupo de tributo");
  auto* opcaoIdResumo = resumo->add_option("ID", idResumo, "id da declaração")->type_name("ID");
  resumo->add_flag("--trimestre", trimestre, "resumo dos débitos do trimestre anterior (IRPJ e CSLL)");
  opcaoPasta(resumo);
  std::string idDemonstrativo;
  auto* demonstrativo = Verbo(app, "demonstrativo", "imprime os demonstrativos de saldo dos débitos de uma declaração");
  auto* opcaoIdDemonstrativo = demonstrativo->add_option("ID", idDemonstrativo, "id da declaração")->type_name("ID");
  opcaoPasta(demonstrativo);

  std::vector<std::string> idsVerifica;
  auto* verifica = Verbo(app, "verifica", "verifica as pendências das declarações: uma linha por pendência");
  verifica->add_option("ID", idsVerifica, "id da declaração")->type_name("ID");
  opcaoPasta(verifica);

  std::vector<std::string> idsGrava;
  OpcoesGrava opcoesGrava;
  std::string destino;
  auto* grava = Verbo(app, "grava", "verifica as declarações e grava o arquivo de entrega das que não têm erro");
  grava->add_option("ID", idsGrava, "id da declaração")->type_name("ID");
  auto* opcaoDestino =
      grava->add_option("--destino", destino, "pasta onde gravar (padrão: Declaracoes Gravadas)")->type_name("PASTA");
  grava->add_flag("--substitui", opcoesGrava.substitui, "substitui o arquivo gravado antes");
  opcaoPasta(grava);

  std::vector<std::string> arquivosImporta;
  OpcoesImporta opcoesImporta;
  bool mantem = false;
  auto* importa = Verbo(app, "importa", "importa declarações de arquivos de texto, na ordem dada");
  importa->add_option("ARQ", arquivosImporta, "arquivo a importar")->type_name("ARQ");
  importa->add_flag("--substitui", opcoesImporta.substitui, "substitui a declaração de mesma identificação");
  importa->add_flag("--mantem", mantem, "mantém a declaração de mesma identificação (padrão)");
  importa->footer("uso: korv importa ARQ... [--substitui | --mantem] [--pasta PASTA]");
  opcaoPasta(importa);

  std::vector<std::string> idsCopia;
  std::string destinoCopia;
  auto* copia = Verbo(app, "copia", "grava a cópia de segurança das declarações, na ordem dada");
  copia->add_option("ID", idsCopia, "id da declaração")->type_name("ID");
  auto* opcaoDestinoCopia =
      copia->add_option("--destino", destinoCopia, "pasta onde gravar (obrigatório)")->type_name("PASTA");
  copia->footer("uso: korv copia ID... --destino PASTA [--pasta PASTA]");
  opcaoPasta(copia);
  std::vector<std::string> arquivosRestaura;
  bool substituiRestaura = false;
  bool mantemRestaura = false;
  auto* restaura = Verbo(app, "restaura", "restaura cópias de segurança (arquivos ou pastas), na ordem dada");
  restaura->add_option("ARQ", arquivosRestaura, "cópia de segurança, ou pasta com cópias")->type_name("ARQ");
  restaura->add_flag("--substitui", substituiRestaura, "substitui as declarações de mesma identificação");
  restaura->add_flag("--mantem", mantemRestaura, "mantém as declarações de mesma identificação");
  restaura->footer(
      "uso: korv restaura ARQ... [--substitui | --mantem] [--pasta PASTA]  (sem um nem outro, a "
      "primeira declaração existente encerra a restauração)");
  opcaoPasta(restaura);

  std::vector<std::string> arquivosTesta;
  auto* testa = Verbo(app, "testa", "testa se arquivos de declaração gravados estão íntegros: 1 íntegro, 0 não");
  testa->add_option("ARQ", arquivosTesta, "arquivo .dec gravado")->type_name("ARQ");

  // Writes "korv VERB: text" ("korv: text" when there is no verb) and a second line pointing at
  // that same verb's --help, then returns the error's exit code.
  const auto recusa = [&erros](const CLI::App* verbo, const ErroArgumento& erro) {
    erros << "korv" << (verbo ? " " + verbo->get_name() : std::string{}) << ": " << erro.texto << "\nkorv"
          << (verbo ? " " + verbo->get_name() : std::string{}) << " --help mostra o uso.\n";
    return erro.codigo;
  };
  // require_subcommand(0, 1) lets at most one verb parse, so the first parsed one is the verb.
  // nullptr means no verb was given, or parsing failed before reaching one.
  const auto verboLido = [&]() -> const CLI::App* {
    for (const auto* v :
         {valida, lista, nova, exclui, resumo, demonstrativo, verifica, grava, importa, copia, restaura, testa})
      if (v->parsed()) return v;
    return nullptr;
  };

  // CLI11's vector overload of parse reads its arguments from the back, so they are reversed to
  // keep the user's order.
  std::vector<std::string> args(argumentos.rbegin(), argumentos.rend());
  try {
    app.parse(args);
  } catch (const CLI::CallForHelp&) {
    saida << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    // A parse failure is attributed to the verb when CLI11 had already entered it, so that verb's
    // name appears in the message.
    return recusa(verboLido(), TraduzErro(e));
  }
  const auto* verbo = verboLido();

  if (!verbo) {
    // With no verb parsed, a leftover top-level token is taken for an unknown verb; otherwise
    // nothing was given at all.
    if (!app.remaining().empty())
      return recusa(nullptr, {"verbo desconhecido: " + app.remaining().front() +
                                  ". Verbos: valida, lista, nova, exclui, resumo, demonstrativo, verifica, grava, "
                                  "importa, copia, restaura, testa.",
                              kSaidaArgumentoSobrando});
    return recusa(nullptr,
                  {"informe o verbo: valida, lista, nova, exclui, resumo, demonstrativo, verifica, grava, importa, "
                   "copia, restaura ou testa.",
                   kSaidaArgumentoFaltando});
  }
  if (verbo == valida) return Executa([&] { return Valida(valida->remaining(), entrada, saida, erros); }, pasta, erros);
  if (const auto sobra = Sobras(*verbo)) return recusa(verbo, *sobra);
  // testa has no --pasta option, so the pasta passed to Executa holds pastaPadrao.
  if (verbo == testa) {
    if (arquivosTesta.empty()) return recusa(testa, {"informe ao menos um arquivo.", kSaidaArgumentoFaltando});
    return Executa([&] { return TestaArquivos(arquivosTesta, saida, erros); }, pasta, erros);
  }
  if (verbo == lista) return Executa([&] { return Lista(pasta, saida); }, pasta, erros);
  if (verbo == nova) {
    if (const auto erro = ConfereNova(opcoes, *cnpj, *mes, *evento, naoCopiar)) return recusa(nova, *erro);
    return Executa([&] { return Nova(pasta, opcoes, saida, erros); }, pasta, erros);
  }
  if (verbo == resumo) {
    const auto id = LeId(*opcaoIdResumo, idResumo);
    if (const auto* erro = std::get_if<ErroArgumento>(&id)) return recusa(resumo, *erro);
    return Executa([&] { return Resumo(pasta, std::get<std::int64_t>(id), trimestre, saida, erros); }, pasta, erros);
  }
  if (verbo == demonstrativo) {
    const auto id = LeId(*opcaoIdDemonstrativo, idDemonstrativo);
    if (const auto* erro = std::get_if<ErroArgumento>(&id)) return recusa(demonstrativo, *erro);
    return Executa([&] { return Demonstrativos(pasta, std::get<std::int64_t>(id), saida, erros); }, pasta, erros);
  }
  if (verbo == verifica) {
    const auto ids = LeIds(idsVerifica);
    if (const auto* erro = std::get_if<ErroArgumento>(&ids)) return recusa(verifica, *erro);
    return Executa([&] { return Verifica(pasta, std::get<std::vector<std::int64_t>>(ids), saida, erros); }, pasta,
                   erros);
  }
  if (verbo == grava) {
    const auto ids = LeIds(idsGrava);
    if (const auto* erro = std::get_if<ErroArgumento>(&ids)) return recusa(grava, *erro);
    // --destino is optional for grava. When given, it must already be a directory, and an error
    // while checking counts as not existing; when absent, opcoesGrava keeps its own default.
    if (opcaoDestino->count()) {
      std::error_code erro;
      if (!std::filesystem::is_directory(destino, erro))
        return recusa(grava, {"a pasta de destino " + destino + " não existe.", kSaidaArgumentoInvalido});
      opcoesGrava.destino = destino;
    }
    return Executa([&] { return Grava(pasta, std::get<std::vector<std::int64_t>>(ids), opcoesGrava, saida, erros); },
                   pasta, erros);
  }
  if (verbo == importa) {
    if (arquivosImporta.empty()) return recusa(importa, {"informe ao menos um arquivo.", kSaidaArgumentoFaltando});
    // The two flags exclude each other. With neither, opcoesImporta.substitui stays false, the
    // same as --mantem.
    if (opcoesImporta.substitui && mantem)
      return recusa(importa, {"--substitui e --mantem não podem ser usados juntos.", kSaidaArgumentosExclusivos});
    const std::vector<std::filesystem::path> arquivos(arquivosImporta.begin(), arquivosImporta.end());
    return Executa([&] { return Importa(pasta, arquivos, opcoesImporta, saida, erros); }, pasta, erros);
  }
  if (verbo == copia) {
    const auto ids = LeIds(idsCopia);
    if (const auto* erro = std::get_if<ErroArgumento>(&ids)) return recusa(copia, *erro);
    // Unlike grava, copia requires --destino. The ids are read first, so a missing id is reported
    // before a missing destination.
    if (!opcaoDestinoCopia->count()) return recusa(copia, {"falta a opção --destino.", kSaidaArgumentoFaltando});
    std::error_code erro;
    if (!std::filesystem::is_directory(destinoCopia, erro))
      return recusa(copia, {"a pasta de destino " + destinoCopia + " não existe.", kSaidaArgumentoInvalido});
    return Executa([&] { return Copia(pasta, std::get<std::vector<std::int64_t>>(ids), destinoCopia, saida, erros); },
                   pasta, erros);
  }
  if (verbo == restaura) {
    if (arquivosRestaura.empty())
      return recusa(restaura, {"informe ao menos uma cópia ou pasta.", kSaidaArgumentoFaltando});
    if (substituiRestaura && mantemRestaura)
      return recusa(restaura, {"--substitui e --mantem não podem ser usados juntos.", kSaidaArgumentosExclusivos});
    const std::vector<std::filesystem::path> arquivos(arquivosRestaura.begin(), arquivosRestaura.end());
    // With neither flag the choice stays Pergunta, which Restaura turns into a Cancel answer to
    // the replace question.
    const auto substituicao = substituiRestaura ? SubstituicaoRestaura::Substitui
                              : mantemRestaura  ? SubstituicaoRestaura::Mantem
                                                : SubstituicaoRestaura::Pergunta;
    return Executa([&] { return Restaura(pasta, arquivos, substituicao, saida, erros); }, pasta, erros);
  }
  // Every other verb returned above, so only exclui reaches this point.
  const auto ids = LeIds(idsTexto);
  if (const auto* erro = std::get_if<ErroArgumento>(&ids)) return recusa(exclui, *erro);
  return Executa([&] { return Exclui(pasta, std::get<std::vector<std::int64_t>>(ids), saida, erros); }, pasta, erros);
}

}  // namespace korv
