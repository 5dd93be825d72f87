/*
 * Tests the new-declaration screen by driving it as a user would. NovaDeclaracao holds the CNPJ,
 * month, year, special situation, event and event date. It checks a field when focus leaves it and
 * returns the field that should receive focus next. Message boxes land in the environment's
 * ui.caixas, and questions are answered from ui.respostas. ok() checks the period, then looks for
 * a matching or a previous declaration of the same CNPJ, then inserts the row, makes it current
 * and resets the current debit.
 */
#include <gtest/gtest.h>

#include "declarations/declaracao/CriaNovaDeclaracao.h"
#include "declarations/declaracao/NovaDeclaracao.h"
#include "tests/declaracao/AmbienteDeclaracoes.h"

namespace korv {
namespace {

using teste::Ambiente;
using Campo = NovaDeclaracao::Campo;
using Resultado = NovaDeclaracao::Resultado;

// A valid CNPJ; declarations inserted without Nu_CNPJ match it, which the duplicate and copy tests
// rely on.
constexpr const char* kCnpj = "11222333000181";

struct Tela : Ambiente {
  // Built on the environment's database, messages and correntes, so whatever ok() writes is
  // visible to the test.
  NovaDeclaracao nova{db(), mensagens, correntes};

  // Fills the screen the way a user does, field after field.
  void preenche(const std::string& cnpj, const std::string& mes, const std::string& ano) {
    // Typing alone does not set the CNPJ; it is checked and kept only by saiCnpj.
    nova.digitaCnpj(cnpj);
    nova.saiCnpj(Campo::Mes);
    nova.escolheMes(mes);
    nova.escolheAno(ano);
  }
  // Once month and year are chosen, marking the box shows message 000030; the date is then left
  // toward Evento so that it is checked.
  void situacao(const std::string& evento, const std::string& data) {
    nova.marcaSituacaoEspecial(true);
    EXPECT_EQ(ui.caixas.back().texto, mensagens.ObtemMensagem("000030"));
    nova.escolheEvento(evento);
    nova.digitaDataEvento(data);
    nova.saiDataEvento(Campo::Evento);
  }
  // Reads the inserted row by the id the screen reports.
  std::optional<Row> criada() { return db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {nova.idDeclaracao()}); }
};

// saiCnpj returns the destination when the CNPJ is accepted. A rejected one sends focus back to
// Cnpj, shows one box and clears the value. Leaving toward Cancelar or Ajuda skips the check, but
// leaving toward Ok does not.
TEST(NovaDeclaracao, CnpjIsCheckedOnLeavingUnlessTheFocusGoesToCancelOrHelp) {
  struct Caso {
    const char* cnpj;
    Campo destino;
    Campo foco;
    bool mensagem;
  } casos[] = {
      {"11222333000181", Campo::Mes, Campo::Mes, false},
      {"", Campo::Mes, Campo::Mes, false},                     // empty is accepted for now
      {"11222333000180", Campo::Mes, Campo::Cnpj, true},       // wrong check digit
      {"1122233300018", Campo::Mes, Campo::Cnpj, true},        // 13 digits
      {"11222333000000", Campo::Mes, Campo::Cnpj, true},       // branch 0000
      {"11222333000180", Campo::Cancelar, Campo::Cancelar, false},
      {"11222333000180", Campo::Ajuda, Campo::Ajuda, false},
      {"11222333000180", Campo::Ok, Campo::Cnpj, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cnpj) + " → " + std::to_string(static_cast<int>(c.destino)));
    Tela t;
    t.nova.digitaCnpj(c.cnpj);
    EXPECT_EQ(t.nova.saiCnpj(c.destino), c.foco);
    if (c.mensagem) {
      ASSERT_EQ(t.ui.caixas.size(), 1u);
      EXPECT_EQ(t.ui.caixas[0].texto, "O CNPJ informado é inválido.");
      EXPECT_EQ(t.ui.caixas[0].estilo, 16);
      EXPECT_EQ(t.nova.cnpj(), "");
    } else {
      EXPECT_TRUE(t.ui.caixas.empty());
      EXPECT_EQ(t.nova.cnpj(), c.cnpj);
    }
  }
}

// Months carry a two-digit code and a name, and years run from 2014 to 2025. A month may be typed
// as its code or as its name in any case, with surrounding spaces, but accents are required.
// Anything else, like an unlisted year, leaves the field empty.
TEST(NovaDeclaracao, MonthsYearsAndTypedMonthNames) {
  Tela t;
  ASSERT_EQ(t.nova.meses().size(), 12u);
  EXPECT_EQ(t.nova.meses().front().valor, "01");
  EXPECT_EQ(t.nova.meses().front().texto, "Janeiro");
  EXPECT_EQ(NovaDeclaracao::anos().front(), "2014");
  EXPECT_EQ(NovaDeclaracao::anos().back(), "2025");
  EXPECT_EQ(NovaDeclaracao::anos().size(), 12u);

  struct Caso {
    const char* digitado;
    const char* codigo;
  } casos[] = {{"Março", "03"}, {"dezembro", "12"}, {" Janeiro ", "01"}, {"07", "07"},
               {"00", ""},      {"Anual", ""},      {"Marco", ""},       {"", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    t.nova.escolheMes(c.digitado);
    EXPECT_EQ(t.nova.mes(), c.codigo);
  }
  t.nova.escolheAno("2013");
  EXPECT_EQ(t.nova.ano(), "");
  t.nova.escolheAno("2025");
  EXPECT_EQ(t.nova.ano(), "2025");
}

// UltimoDiaDoMes returns 0 for a month outside 01–12. It treats every year divisible by 4 as a
// leap year, 2100 included. An empty, overflowing or non-decimal year counts as not a leap year.
TEST(NovaDeclaracao, LastDayOfTheMonth) {
  struct Caso {
    const char* mes;
    const char* ano;
    int dia;
  } casos[] = {{"01", "2015", 31}, {"03", "2015", 31}, {"04", "2015", 30}, {"06", "2015", 30},
               {"09", "2015", 30}, {"11", "2015", 30}, {"12", "2015", 31}, {"02", "2015", 28},
               {"02", "2016", 29}, {"02", "2100", 29},  // every fourth year, without the century rule
               {"02", "", 28},     {"13", "2015", 0},
               {"02", "99999999999", 28},  // a year beyond any range is no leap year, not a crash
               {"02", "0x10", 28}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
    EXPECT_EQ(UltimoDiaDoMes(c.mes, c.ano), c.dia);
  }
  Tela t;
  // ultimoDia follows the screen's current month and year, so changing the year from 2016 to 2017
  // turns 29 into 28.
  t.preenche(kCnpj, "02", "2016");
  EXPECT_EQ(t.nova.ultimoDia(), 29);
  t.nova.escolheAno("2017");
  EXPECT_EQ(t.nova.ultimoDia(), 28);
}

TEST(NovaDeclaracao, SpecialSituationEnablesTheEventFields) {
  Tela t;
  t.nova.digitaCnpj(kCnpj);
  t.nova.saiCnpj(Campo::Mes);
  // Before both month and year are chosen, the box cannot be checked and no message is shown.
  t.nova.marcaSituacaoEspecial(true);  // no month and year yet
  EXPECT_FALSE(t.nova.situacaoHabilitada());
  EXPECT_FALSE(t.nova.situacaoEspecial());
  EXPECT_TRUE(t.ui.caixas.empty());

  t.nova.escolheMes("03");
  t.nova.escolheAno("2020");
  ASSERT_TRUE(t.nova.situacaoHabilitada());
  t.nova.marcaSituacaoEspecial(true);
  ASSERT_EQ(t.ui.caixas.size(), 1u);
  EXPECT_EQ(t.ui.caixas[0].texto, "Situação especial: informe o evento e a data.");
  EXPECT_EQ(t.ui.caixas[0].estilo, 64);
  EXPECT_TRUE(t.nova.eventoHabilitado());
  // Enabling the situation fills the date with two blanks for the day plus MMYYYY, so only the day
  // is left to type.
  EXPECT_EQ(t.nova.dataEvento(), "  032020");
  // The event list has 6 entries starting at code "1".
  ASSERT_EQ(t.nova.eventos().size(), 6u);  // "Normal" is no event
  EXPECT_EQ(t.nova.eventos().front().valor, "1");
  EXPECT_FALSE(t.nova.okHabilitado());

  t.situacao("2", "15/03/2020");
  EXPECT_TRUE(t.nova.okHabilitado());

  // Unchecking resets the event to "0" but keeps the date template, and OK is enabled again.
  t.nova.marcaSituacaoEspecial(false);
  EXPECT_FALSE(t.nova.eventoHabilitado());
  EXPECT_EQ(t.nova.evento(), "0");
  EXPECT_EQ(t.nova.dataEvento(), "  032020");
  EXPECT_TRUE(t.nova.okHabilitado());
}

TEST(NovaDeclaracao, ChangingMonthOrYearEmptiesTheEventDate) {
  Tela t;
  t.preenche(kCnpj, "03", "2020");
  t.situacao("1", "15032020");
  ASSERT_TRUE(t.nova.okHabilitado());
  // A new month, here April, rewrites the template as "  042020" and drops the typed day, so OK
  // stays off until a new date is accepted; the year does the same.
  t.nova.escolheMes("Abril");
  EXPECT_EQ(t.nova.dataEvento(), "  042020");
  EXPECT_FALSE(t.nova.okHabilitado());
  t.nova.digitaDataEvento("10042020");
  t.nova.saiDataEvento(Campo::Evento);
  ASSERT_TRUE(t.nova.okHabilitado());
  t.nova.escolheAno("2019");
  EXPECT_EQ(t.nova.dataEvento(), "  042019");
  EXPECT_FALSE(t.nova.okHabilitado());
}

// Dates are accepted with slashes or as 8 digits. Impossible days, a blank-padded or untyped day
// and dates outside the declaration's month and year are rejected. A rejection keeps focus on the
// date, restores the template and disables OK.
TEST(NovaDeclaracao, EventDateChecksOnLeaving) {
  struct Caso {
    const char* data;
    Campo destino;
    const char* mensagem;  // empty: accepted
  } casos[] = {
      {"15/03/2020", Campo::Evento, ""},
      {"31032020", Campo::Ok, ""},
      {"32032020", Campo::Evento, "A data do evento é inválida."},
      {" 5032020", Campo::Evento, "A data do evento é inválida."},  // one-digit day
      {"  032020", Campo::Evento, "A data do evento é inválida."},  // nothing typed
      {"30022020", Campo::Evento, "A data do evento é inválida."},
      {"15042020", Campo::Evento, "A data do evento deve estar compreendida no mês e ano da declaração."},
      {"15032021", Campo::Evento, "A data do evento deve estar compreendida no mês e ano da declaração."},
      {"32032020", Campo::Ano, ""},  // the year list, Cancel and Help do not check
      {"32032020", Campo::Cancelar, ""},
      {"32032020", Campo::Ajuda, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.data);
    Tela t;
    t.preenche(kCnpj, "03", "2020");
    t.nova.marcaSituacaoEspecial(true);
    t.nova.escolheEvento("1");
    // Drops the box shown when the situation was marked, so only the date check's box is counted.
    t.ui.caixas.clear();
    t.nova.digitaDataEvento(c.data);
    const auto foco = t.nova.saiDataEvento(c.destino);
    if (*c.mensagem) {
      EXPECT_EQ(foco, Campo::DataEvento);
      ASSERT_EQ(t.ui.caixas.size(), 1u);
      EXPECT_EQ(t.ui.caixas[0].texto, c.mensagem);
      EXPECT_EQ(t.ui.caixas[0].estilo, 16);
      EXPECT_EQ(t.nova.dataEvento(), "  032020");
      EXPECT_FALSE(t.nova.okHabilitado());
    } else {
      EXPECT_EQ(foco, c.destino);
      EXPECT_TRUE(t.ui.caixas.empty());
    }
  }
}

// OK needs a month, a year and a CNPJ accepted since it was last typed. With a special situation
// it also needs a listed event and an accepted date. focoAposEvento follows it, giving Ok when
// enabled and Cancelar otherwise.
TEST(NovaDeclaracao, OkIsEnabledOnlyWhenEveryChoiceIsMade) {
  Tela t;
  EXPECT_FALSE(t.nova.okHabilitado());
  t.nova.escolheMes("05");
  t.nova.escolheAno("2019");
  EXPECT_FALSE(t.nova.okHabilitado());  // CNPJ not checked yet
  t.nova.digitaCnpj(kCnpj);
  EXPECT_FALSE(t.nova.okHabilitado());
  t.nova.saiCnpj(Campo::Ok);
  EXPECT_TRUE(t.nova.okHabilitado());
  t.nova.digitaCnpj("33444555000181");  // typing again asks for a new check
  EXPECT_FALSE(t.nova.okHabilitado());
  t.nova.saiCnpj(Campo::Mes);
  t.nova.marcaSituacaoEspecial(true);
  EXPECT_EQ(t.ui.caixas.back().texto, t.mensagens.ObtemMensagem("000030"));
  EXPECT_FALSE(t.nova.okHabilitado());
  t.nova.escolheEvento("3");
  EXPECT_FALSE(t.nova.okHabilitado());  // no date yet
  t.nova.digitaDataEvento("10052019");
  t.nova.saiDataEvento(Campo::Evento);
  EXPECT_TRUE(t.nova.okHabilitado());
  EXPECT_EQ(t.nova.focoAposEvento(), Campo::Ok);
  t.nova.escolheEvento("9");  // not in the list
  EXPECT_FALSE(t.nova.okHabilitado());
  EXPECT_EQ(t.nova.focoAposEvento(), Campo::Cancelar);
  t.nova.escolheMes("");
  EXPECT_FALSE(t.nova.okHabilitado());
}

// July 2014 and April 2025 are refused either way. Of the 2025 months tried, a normal declaration
// is accepted only for March, while a special one is also accepted for January and February. A
// refusal returns EmAberto with one box and inserts nothing.
TEST(NovaDeclaracao, PeriodLimits) {
  struct Caso {
    const char* mes;
    const char* ano;
    bool especial;
    const char* mensagem;  // empty: created
  } casos[] = {
      {"07", "2014", false, "000015"}, {"08", "2014", false, ""},       {"12", "2024", false, ""},
      {"03", "2025", false, ""},       {"04", "2025", false, "000016"}, {"01", "2025", false, "000016"},
      {"02", "2025", false, "000016"}, {"01", "2025", true, ""},        {"02", "2025", true, ""},
      {"04", "2025", true, "000016"},  {"07", "2014", true, "000015"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.mes) + "/" + c.ano + (c.especial ? " especial" : ""));
    Tela t;
    t.preenche(kCnpj, c.mes, c.ano);
    // Day 10 of the declaration's own month, so the date check always passes.
    if (c.especial) t.situacao("1", std::string("10") + c.mes + c.ano);
    t.ui.caixas.clear();
    const auto r = t.nova.ok();
    if (*c.mensagem) {
      EXPECT_EQ(r, Resultado::EmAberto);
      ASSERT_EQ(t.ui.caixas.size(), 1u);
      EXPECT_EQ(t.ui.caixas[0].texto, t.mensagens.ObtemMensagem(c.mensagem));
      EXPECT_EQ(t.ui.caixas[0].estilo, 0);
      EXPECT_EQ(teste::ContaDeclaracoes(t.db()), 0);
    } else {
      EXPECT_EQ(r, Resultado::Criada);
      EXPECT_TRUE(t.ui.caixas.empty());
      EXPECT_EQ(teste::ContaDeclaracoes(t.db()), 1);
    }
  }
}

// In_mofg is YYYYMM and Da_Periodo_Inicial is "01". Da_Periodo_Final is DDMM: the month's last
// day, or the event day when special, so 15/03/2020 gives "1503". Da_Evento is YYYYMMDD, or
// "00000000" without an event, and the situation is the event code or "0".
TEST(NovaDeclaracao, CreatesTheDeclarationWithItsPeriodAndMakesItCurrent) {
  struct Caso {
    const char* mes;
    const char* ano;
    const char* evento;  // empty: no special situation
    const char* data;
    const char* situacao;
    const char* daEvento;
    const char* periodoFinal;
  } casos[] = {
      {"02", "2016", "", "", "0", "00000000", "2902"},
      {"02", "2015", "", "", "0", "00000000", "2802"},
      {"04", "2019", "", "", "0", "00000000", "3004"},
      {"03", "2020", "1", "15/03/2020", "1", "20200315", "1503"},
      {"02", "2016", "5", "29022016", "5", "20160229", "2902"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
    Tela t;
    t.correntes.debito.id = 9;  // left from the declaration open before
    t.preenche(kCnpj, c.mes, c.ano);
    if (*c.evento) t.situacao(c.evento, c.data);
    ASSERT_EQ(t.nova.ok(), Resultado::Criada);
    const auto row = t.criada();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("Nu_CNPJ"), kCnpj);
    EXPECT_EQ(row->text("In_mofg"), std::string(c.ano) + c.mes);
    EXPECT_EQ(row->text("In_Situacao_Especial"), c.situacao);
    EXPECT_EQ(row->text("Da_Evento"), c.daEvento);
    EXPECT_EQ(row->text("Da_Periodo_Inicial"), "01");
    EXPECT_EQ(row->text("Da_Periodo_Final"), c.periodoFinal);
    EXPECT_TRUE(t.db().first("SELECT 1 FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {t.nova.idDeclaracao()}));
    EXPECT_EQ(t.correntes.declaracao.id, t.nova.idDeclaracao());
    EXPECT_EQ(t.correntes.declaracao.cnpj, kCnpj);
    EXPECT_EQ(t.correntes.declaracao.mofg, std::string(c.ano) + c.mes);
    EXPECT_EQ(t.correntes.declaracao.periodoInicial, std::string("01") + c.mes);
    EXPECT_EQ(t.correntes.debito.id, 0);
  }
}

// A declaration with the same CNPJ and period prompts a question. No keeps the screen open with
// nothing current. Yes returns Existente, makes that row current and inserts nothing.
TEST(NovaDeclaracao, AnExistingDeclarationIsOfferedInsteadOfADuplicate) {
  Tela t;
  const auto existente = teste::InsereDeclaracao(
      t.db(), {{"In_mofg", "202003"}, {"In_Situacao_Especial", "1"}, {"Da_Evento", "20200315"}});
  t.preenche(kCnpj, "03", "2020");
  t.situacao("1", "15032020");
  t.ui.caixas.clear();

  // The queued answer is what the ui returns to the next question.
  t.ui.respostas = {resposta::kNo};
  EXPECT_EQ(t.nova.ok(), Resultado::EmAberto);
  ASSERT_EQ(t.ui.caixas.size(), 1u);
  EXPECT_EQ(t.ui.caixas[0].texto, "Esta declaração já existe. Deseja abri-la?");
  EXPECT_EQ(t.ui.caixas[0].estilo, 36);
  EXPECT_FALSE(t.correntes.declaracao.aberta());

  t.ui.respostas = {resposta::kYes};
  EXPECT_EQ(t.nova.ok(), Resultado::Existente);
  EXPECT_EQ(t.nova.idDeclaracao(), existente);
  EXPECT_EQ(t.correntes.declaracao.id, existente);
  EXPECT_EQ(teste::ContaDeclaracoes(t.db()), 1);
}

TEST(NovaDeclaracao, ADeclarationBeingReplacedDoesNotCountAsExisting) {
  Tela t;
  // A row with these In_Operacao and In_Decla_Excluida values is not offered as existing; it only
  // triggers the previous-declaration question, and No goes on to create.
  teste::InsereDeclaracao(t.db(), {{"In_mofg", "201905"}, {"In_Operacao", "999"}, {"In_Decla_Excluida", "4"}});
  t.preenche(kCnpj, "05", "2019");
  t.ui.respostas = {resposta::kNo};
  EXPECT_EQ(t.nova.ok(), Resultado::Criada);
  ASSERT_EQ(t.ui.caixas.size(), 1u);
  EXPECT_NE(t.ui.caixas[0].texto.find("Existe declaração anterior"), std::string::npos);
}

// The offer uses the latest declaration of the same CNPJ: 201906 wins over 201905, and the other
// CNPJ's row is ignored. Yes copies the company name, No creates with an empty name and Cancel
// creates nothing. The box joins name, masked CNPJ, month, type, situation and event date with
// CRLF.
TEST(NovaDeclaracao, OffersToCopyFromTheCompanysLatestDeclaration) {
  struct Caso {
    int resposta;
    Resultado resultado;
    const char* nome;  // of the new declaration
  } casos[] = {
      {resposta::kYes, Resultado::Criada, "ACME LTDA"},
      {resposta::kNo, Resultado::Criada, ""},
      {resposta::kCancel, Resultado::EmAberto, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    Tela t;
    teste::InsereDeclaracao(t.db(), {{"In_mofg", "201905"}, {"No_Nome_Empresarial", "ANTIGA"}});
    teste::InsereDeclaracao(t.db(), {{"In_mofg", "201906"},
                                     {"No_Nome_Empresarial", "ACME LTDA"},
                                     {"In_Situacao_Especial", "1"},
                                     {"Da_Evento", "20190610"},
                                     {"In_Retificadora", "1"}});
    teste::InsereDeclaracao(t.db(), {{"Nu_CNPJ", "33444555000181"}, {"In_mofg", "202001"}});
    t.preenche(kCnpj, "08", "2019");
    t.ui.respostas = {c.resposta};
    EXPECT_EQ(t.nova.ok(), c.resultado);
    ASSERT_EQ(t.ui.caixas.size(), 1u);
    EXPECT_EQ(t.ui.caixas[0].estilo, 35);
    EXPECT_EQ(t.ui.caixas[0].texto,
              "Existe declaração anterior deste contribuinte:\r\nACME LTDA\r\n11.222.333/0001-81\r\nJUN 2019\r\n"
              "Retificadora\r\nExtinção \r\n10/06/2019\r\nDeseja aproveitar os dados cadastrais?");
    if (!c.nome) {
      EXPECT_EQ(teste::ContaDeclaracoes(t.db()), 3);
      continue;
    }
    EXPECT_EQ(t.criada()->text("No_Nome_Empresarial"), c.nome);
    EXPECT_EQ(t.correntes.declaracao.nomeEmpresarial, c.nome);
  }
}

// Without an event date the date line is omitted, and the text goes from the situation straight to
// the question.
TEST(NovaDeclaracao, TheCopyQuestionWithoutEventDateEndsAtTheSituation) {
  Tela t;
  teste::InsereDeclaracao(t.db(), {{"In_mofg", "201906"}, {"No_Nome_Empresarial", "ACME"}});
  t.preenche(kCnpj, "08", "2019");
  t.ui.respostas = {resposta::kNo};
  t.nova.ok();
  ASSERT_EQ(t.ui.caixas.size(), 1u);
  EXPECT_EQ(t.ui.caixas[0].texto,
            "Existe declaração anterior deste contribuinte:\r\nACME\r\n11.222.333/0001-81\r\nJUN 2019\r\n"
            "Original\r\nNormal \r\nDeseja aproveitar os dados cadastrais?");
}

TEST(NovaDeclaracao, CancelClosesWithoutCreating) {
  Tela t;
  t.preenche(kCnpj, "08", "2019");
  // After cancela, ok() keeps returning Cancelada and never inserts.
  EXPECT_EQ(t.nova.cancela(), Resultado::Cancelada);
  EXPECT_EQ(t.nova.ok(), Resultado::Cancelada);
  EXPECT_EQ(teste::ContaDeclaracoes(t.db()), 0);
}

}  // namespace
}  // namespace korv
