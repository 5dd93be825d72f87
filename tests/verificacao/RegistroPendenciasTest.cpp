// The recording of pendencies: the columns of the ERRO row a finding gives,
// the run context, the counts, and what a failing write leaves.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/AmbienteTeste.h"
#include "tests/support/GravacaoRecusada.h"
#include "verification/cadastro/LinhasVerificadas.h"
#include "verification/cadastro/RegrasEmpresa.h"
#include "verification/cadastro/RegrasIdentificacao.h"
#include "verification/cadastro/RegrasRepresentantes.h"
#include "verification/pendencias/PendenciasGravadas.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

// gtest uses this overload to print a PendenciaGravada in failure messages. Each field is
// bracketed so that empty and blank values stay visible, and the fields come in the same order as
// the positional initializer of esperada.
void PrintTo(const PendenciaGravada& g, std::ostream* os) {
  for (const auto* campo : {&g.area, &g.pasta, &g.ficha, &g.nomeFicha, &g.codigo, &g.tipo, &g.texto, &g.periodo,
                            &g.periodoOrdenavel, &g.grupo, &g.grupoCurto, &g.receita, &g.cnpjEstabelecimento,
                            &g.cnpjIncorporacao, &g.cei, &g.credito, &g.formato, &g.quota})
    *os << "[" << *campo << "]";
}

namespace teste {
namespace {

// A message of blank kind with both parameter markers and a line break.
void ComMensagemDeTeste(Database& db) {
  // Traced through the blank-kind case: with parameters 10,00 and IRPJ this text is written as
  // "Valor 10,00 de IRPJ\r\nfim". So #1 and #2 take the parameters, the following ## becomes CRLF,
  // and the blank kind is stored as tipo 1.
  Insere(db, "CB_MENSAGENS", {{"Co_Mensagem", "123456"}, {"In_Mensagem", " "}, {"No_Mensagem", "Valor #1 de #2##fim"}});
}

class RegistroPendenciasTest : public ::testing::Test {
 protected:
  // Members initialize in declaration order (ambiente, then id, then registro), not in this list's
  // order. id needs the database that ambiente holds and registro needs both, so the field order
  // must stay as it is.
  RegistroPendenciasTest()
      : ambiente(ComMensagemDeTeste),
        id(ambiente.insereDeclaracao("202403", kCnpjDeclarante)),
        registro(ambiente.db(), ambiente.mensagens, id) {}

  std::vector<PendenciaGravada> gravadas() { return LePendencias(ambiente.db()); }

  AmbienteTeste ambiente;
  std::int64_t id;
  RegistroPendencias registro;
};

TEST_F(RegistroPendenciasTest, ColunasDaLinhaGravada) {
  const std::string texto000640 =
      "Logradouro não informado. Informe o logradouro do endereço do estabelecimento matriz.";
  // A registration finding; each case changes what it passes and what the
  // row holds.
  const Pendencia cadastro{.area = "01", .ficha = "02", .codigo = "000640", .grupo = "00", .formato = "04"};
  // Area 01 resolves to pasta Cadastro and ficha 02 to its form name. Code 000640 has tipo 2 and
  // its table text, and each field the base finding leaves unset is written as an empty string.
  const PendenciaGravada esperada{"01",     "Cadastro", "02",        "Dados Cadastrais do Estabelecimento Matriz",
                                  "000640", "2",        texto000640, "",
                                  "",       "00",       "",          "",
                                  "",       "",         "",          "",
                                  "04",     ""};
  // Each case edits its own copy of the base finding and of the expected row, so only the
  // differences are spelled out and the cases cannot leak into each other.
  struct Caso {
    const char* nome;
    std::function<void(Pendencia&)> passa;
    std::function<void(PendenciaGravada&)> grava;
  };
  const std::vector<Caso> casos{
      {"achado dos dados cadastrais", [](Pendencia&) {}, [](PendenciaGravada&) {}},
      {"identificação: pasta e ficha de um algarismo",
       [](Pendencia& p) {
         p.area = "0";
         p.ficha = "1";
       },
       [](PendenciaGravada& g) {
         // A one-character area 0 and ficha 1 are written padded to 00 and 01, together with the
         // names that belong to them.
         g.area = "00";
         g.pasta = "Identificação da Declaração";
         g.ficha = "01";
         g.nomeFicha = "Dados Iniciais";
       }},
      {"grupo de IPI passa o formato a 09 e o estabelecimento de 6",
       [](Pendencia& p) {
         p.area = "02";
         p.ficha = "10";
         p.grupo = "03";
         p.receita = "066801";
         p.periodo = "Março / 2024";
         p.identificacao = "000191";
       },
       [](PendenciaGravada& g) {
         // Group 03 turns the format passed as 04 into 09. The six-character identificacao fills
         // both the establishment and incorporation columns, and the sortable period keeps only
         // Março from Março / 2024.
         g.area = "02";
         g.pasta = "Débitos/Créditos";
         g.ficha = "10";
         g.nomeFicha = "Valor do Débito";
         g.grupo = "03";
         g.grupoCurto = "IPI";
         g.receita = "066801";
         g.periodo = "Março / 2024";
         g.periodoOrdenavel = "Março";
         g.cnpjEstabelecimento = "000191";
         g.cnpjIncorporacao = "000191";
         g.formato = "09";
       }},
      {"999 resolvido para IPI mantém o formato de quem grava",
       [](Pendencia& p) {
         p.grupo = "999";
         p.receita = "066801";
       },
       [](PendenciaGravada& g) {
         // Group 999 is resolved from the revenue code, here 066801 to 03 with short name IPI. The
         // format still stays at the 04 passed, unlike the explicit 03 of the previous case.
         g.grupo = "03";
         g.grupoCurto = "IPI";
         g.receita = "066801";
       }},
      {"999 resolvido para IRPJ",
       [](Pendencia& p) {
         p.grupo = "999";
         p.receita = "236201";
       },
       [](PendenciaGravada& g) {
         g.grupo = "01";
         g.grupoCurto = "IRPJ";
         g.receita = "236201";
       }},
      {"999 de receita desconhecida",
       [](Pendencia& p) {
         p.grupo = "999";
         p.receita = "999999";
       },
       [](PendenciaGravada& g) {
         // An unknown revenue code leaves group and short name empty rather than keeping 999.
         g.grupo = "";
         g.receita = "999999";
       }},
      {"CNPJ de 14 só na incorporação; CEI de 12",
       [](Pendencia& p) {
         p.grupo = "13";
         p.identificacao = "11222333000181";
         p.cei = "123456789012";
       },
       [](PendenciaGravada& g) {
         // A 14-character identificacao fills only the incorporation column, a 12-character CEI is
         // kept, and group 13 gets short name CP and format 09. The next case shows an
         // 11-character CEI dropped.
         g.grupo = "13";
         g.grupoCurto = "CP";
         g.cnpjIncorporacao = "11222333000181";
         g.cei = "123456789012";
         g.formato = "09";
       }},
      {"CEI que não tem 12", [](Pendencia& p) { p.cei = "12345678901"; }, [](PendenciaGravada&) {}},
      {"código ausente da tabela", [](Pendencia& p) { p.codigo = "000001"; },
       [](PendenciaGravada& g) {
         // A code absent from CB_MENSAGENS is still written, with tipo 1 and a placeholder text
         // that names the code.
         g.codigo = "000001";
         g.tipo = "1";
         g.texto = "**** Mensagem não disponível **** \r\n Código: 000001";
       }},
      {"tipo em branco, parâmetros e quebra de linha",
       [](Pendencia& p) {
         p.codigo = "123456";
         p.parametro1 = "10,00";
         p.parametro2 = "IRPJ";
       },
       [](PendenciaGravada& g) {
         g.codigo = "123456";
         g.tipo = "1";
         g.texto = "Valor 10,00 de IRPJ\r\nfim";
       }},
      {"quota: o primeiro caractere e o período ordenável",
       [](Pendencia& p) {
         p.quota = "2";
         p.periodo = PeriodoDaQuota("2", "3º Dia / Março / 2024");
       },
       [](PendenciaGravada& g) {
         // The period from PeriodoDaQuota is stored whole. The sortable form is 03 followed by the
         // text before the first " / ", and the next case shows quota 12 written as 1.
         g.quota = "2";
         g.periodo = "2ª Quota - 3º Dia / Março / 2024";
         g.periodoOrdenavel = "032ª Quota - 3º Dia";
       }},
      {"número de quota de dois algarismos", [](Pendencia& p) { p.quota = "12"; },
       [](PendenciaGravada& g) { g.quota = "1"; }},
  };
  // desfeita is undone at the end of each iteration, so the row one case writes is gone before the
  // next case runs and ASSERT_EQ can demand exactly one row.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Transaction desfeita(ambiente.db());
    Pendencia p = cadastro;
    caso.passa(p);
    registro.GravaPendencia(p);
    PendenciaGravada g = esperada;
    caso.grava(g);
    const auto linhas = gravadas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0], g);
    EXPECT_EQ(ambiente.db().first("SELECT Id_Declaracao FROM ERRO")->integer("Id_Declaracao"), id);
  }
}

TEST_F(RegistroPendenciasTest, GravaComOContexto) {
  // The context persists across registra calls: both rows carry the area (kAreaTrimestreAnterior
  // is written as 03), ficha, debit, credit and quota set here. Only nomeGrupo, changed between
  // the calls, alters the second row.
  auto& c = registro.contexto();
  c.area = kAreaTrimestreAnterior;
  c.ficha = "22";
  // carregaDebito trims the revenue code and the period, as the expected 236201 and 1º Trimestre /
  // 2024 show.
  c.carregaDebito("01", " 236201 ", " 1º Trimestre / 2024 ", "", "");
  c.credito = "Formalização - PER/DCOMP";
  c.quota = "3";
  registro.registra("000640", kFormatoFicha);
  c.nomeGrupo = "PIS-Dedução";
  registro.registra("000650", kFormatoFicha);

  const auto linhas = gravadas();
  ASSERT_EQ(linhas.size(), 2u);
  for (const auto& g : linhas) {
    EXPECT_EQ(g.area, "03");
    EXPECT_EQ(g.ficha, "22");
    EXPECT_EQ(g.receita, "236201");
    EXPECT_EQ(g.periodo, "1º Trimestre / 2024");
    EXPECT_EQ(g.credito, "Formalização - PER/DCOMP");
    EXPECT_EQ(g.quota, "3");
    EXPECT_EQ(g.grupoCurto, "IRPJ");
  }
  // nomeGrupo PIS-Dedução turns the group code into 06 but leaves the short name IRPJ that the
  // debit's group 01 gave.
  EXPECT_EQ(linhas[0].grupo, "01");
  EXPECT_EQ(linhas[1].grupo, "06");
}

TEST_F(RegistroPendenciasTest, IdentificacaoDoDebitoNoContexto) {
  struct Caso {
    const char* estabelecimento;
    const char* incorporacao;
    const char* identificacao;
    const char* cei;
  } casos[]{{"000191", "", "000191", ""},
            {" 000191 ", "11222333000181", "000191", ""},
            {"11222333000181", "", "", ""},
            {"", "11222333000181", "11222333000181", ""},
            {"", "000191", "000191", ""},
            {"", "123456789012", "", "123456789012"},
            {"", "  ", "", ""}};
  // A six-character establishment, once trimmed, becomes identificacao even next to a 14-character
  // incorporation, while a 14-character establishment is dropped. Without an establishment, a 14-
  // or 6-character incorporation becomes identificacao, a 12-character one becomes cei, and blanks
  // give neither.
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.estabelecimento) + "|" + caso.incorporacao);
    ContextoVerificacao c;
    c.carregaDebito("03", "066801", "Março / 2024", caso.estabelecimento, caso.incorporacao);
    EXPECT_EQ(c.identificacao, caso.identificacao);
    EXPECT_EQ(c.cei, caso.cei);
  }
}

TEST_F(RegistroPendenciasTest, ContaErrosEAvisos) {
  // Kinds 2, 3, 4 and, for a code the table lacks, 1.
  for (const char* codigo : {"000640", "990502", "001020", "000001", "000650"})
    registro.GravaPendencia({.area = "01", .ficha = "01", .codigo = codigo, .grupo = "00", .formato = "04"});
  // ContaPendencias reads the written rows back, so the three errors and two warnings follow the
  // kind each code received, including tipo 1 for the missing 000001.
  const auto contagem = ContaPendencias(ambiente.db());
  EXPECT_EQ(contagem.erros, 3);
  EXPECT_EQ(contagem.avisos, 2);
}

TEST_F(RegistroPendenciasTest, FamiliaGravaNaSuaPastaEFicha) {
  // A blank CNPJ and street make both identification and the company family write findings, so the
  // placement of all three families can be checked in one run.
  ambiente.db().execute("UPDATE DECLARACAO SET Nu_CNPJ = '', No_Logradouro = '' WHERE Id_Declaracao = ?", {id});
  const auto declaracao = LinhaDeclaracao(ambiente.db(), id);
  // ASSERT_EQ stops the test unless identification reports Verificada, since the next line
  // dereferences declaracao.
  ASSERT_EQ(VerificaIdentificacao(registro, declaracao), Identificacao::Verificada);
  VerificaDadosEmpresa(registro, *declaracao);
  VerificaRepresentantes(registro, LinhaRepresentante(ambiente.db(), id));

  std::vector<std::string> lugares;
  for (const auto& g : gravadas()) {
    lugares.push_back(g.area + "/" + g.ficha + "/" + g.codigo);
    EXPECT_EQ(g.grupo, "00");
    EXPECT_EQ(g.formato, "04");
  }
  // Identification writes to 00/01, the company family to 01/02 and the representatives to 01/03,
  // each with group 00 and format 04.
  EXPECT_EQ(lugares,
            (std::vector<std::string>{"00/01/000250", "01/02/000550", "01/02/000640", "01/02/000650", "01/02/000660",
                                      "01/02/000680", "01/02/001180", "01/03/001120", "01/03/001150"}));
}

TEST_F(RegistroPendenciasTest, SemDeclaracaoAvisaENadaGrava) {
  // id + 1 names no declaration, so identification shows one message box through the test UI and
  // writes nothing.
  EXPECT_EQ(VerificaIdentificacao(registro, LinhaDeclaracao(ambiente.db(), id + 1)), Identificacao::SemDeclaracao);
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto,
            " Não há declaracão registrada. Para iniciar o preenchimento de uma declaração, utilize a função Nova.");
  EXPECT_TRUE(gravadas().empty());
}

TEST_F(RegistroPendenciasTest, GravacaoQueFalhaDesfazAFamilia) {
  auto& db = ambiente.db();
  // This row is written outside the family and before it runs; the checks below show it survives
  // the family's failure.
  registro.GravaPendencia({.area = "00", .ficha = "01", .codigo = "000250", .grupo = "00", .formato = "04"});
  // The third finding of the company data cannot be written.
  db.execute(
      "CREATE TEMP TRIGGER recusa_000660 BEFORE INSERT ON ERRO WHEN NEW.Nu_Mensagem = '000660' "
      "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
  const auto declaracao = *LinhaDeclaracao(db, id);
  // The trigger aborts the insert of 000660 and VerificaDadosEmpresa throws ErroBanco. Since only
  // 000250 remains afterwards, the rows the family wrote before 000660 were undone with it.
  EXPECT_THROW(VerificaDadosEmpresa(registro, declaracao), ErroBanco);
  // A TEMP trigger lives in SQLite's temp schema, hence the temp. prefix on the drop.
  db.execute("DROP TRIGGER temp.recusa_000660");

  const auto linhas = gravadas();
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas[0].codigo, "000250");
  {
    // Within this block the write to ERRO fails. One refused GravaPendencia throws ErroBanco and
    // leaves the earlier row in place, so the count stays at one.
    GravacaoRecusada recusada(db, "ERRO");
    EXPECT_THROW(
        registro.GravaPendencia({.area = "00", .ficha = "01", .codigo = "000020", .grupo = "00", .formato = "04"}),
        ErroBanco);
  }
  EXPECT_EQ(gravadas().size(), 1u);
}

}  // namespace
}  // namespace teste
}  // namespace korv
