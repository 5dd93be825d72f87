// The import's pendencies: the ERRO row each failed check gives, and the
// list that shows them and empties ERRO when it closes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "import/pendencias/GravaPendenciaImportacao.h"
#include "import/pendencias/RelacaoPendenciasImportacao.h"
#include "tests/support/AmbienteTeste.h"

namespace korv {
namespace teste {
namespace {

// A message of blank kind with both parameter markers and a line break, and
// a form whose dictionary name is blank.
void Prepara(Database& db) {
  // The kind is a blank, the text uses #1, #2 and ##. The cases below expect #1 and #2 to be
  // replaced by the two parameters and ## to become "\r\n".
  Insere(db, "CB_MENSAGENS", {{"Co_Mensagem", "123456"}, {"In_Mensagem", " "}, {"No_Mensagem", "Valor #1 de #2##fim"}});
  // Blanks the name of dictionary form 16, for the case that expects a form with no name.
  db.execute("UPDATE DIC_FICHAS SET No_Descricao = '' WHERE Nu_Ficha = 16");
}

// One ERRO row read as text, with fields in the same order LeErro fills them. The defaulted ==
// compares all fifteen.
struct LinhaErro {
  std::string sequencia{}, pasta{}, nomeFicha{}, ficha{}, credito{}, codigo{}, tipo{}, texto{}, periodo{}, receita{},
      estabelecimento{}, quota{}, grupo{}, grupoCurto{}, formato{};
  bool operator==(const LinhaErro&) const = default;
};

// gtest calls this to print a LinhaErro on failure. Brackets make blank values and trailing spaces
// visible.
void PrintTo(const LinhaErro& l, std::ostream* os) {
  for (const auto* c : {&l.sequencia, &l.pasta, &l.nomeFicha, &l.ficha, &l.credito, &l.codigo, &l.tipo, &l.texto,
                        &l.periodo, &l.receita, &l.estabelecimento, &l.quota, &l.grupo, &l.grupoCurto, &l.formato})
    *os << "[" << *c << "]";
}

// Ordering by rowid returns rows in the order they were inserted, which the ordering and pertenceA
// tests rely on.
std::vector<LinhaErro> LeErro(const Database& db) {
  std::vector<LinhaErro> linhas;
  db.each("SELECT * FROM ERRO ORDER BY rowid", {}, [&](const Row& r) {
    linhas.push_back({r.text("Co_Sequencia"), r.text("No_Pasta"), r.text("NO_FICHA"), r.text("Nu_Ficha"),
                      r.text("NO_CREDITO"), r.text("Nu_Mensagem"), r.text("In_Mensagem"), r.text("No_Mensagem"),
                      r.text("No_Pa"), r.text("Co_Receita"), r.text("Nu_CNPJ_Estabelecimento"), r.text("Nu_Quota"),
                      r.text("In_Grupo_Tributo"), r.text("Co_Grupo_Tributo"), r.text("In_Tipo_Formato_Mensagem")});
  });
  return linhas;
}

// Stored text of message 900020 in the test environment's message table, which the base case
// expects copied into No_Mensagem.
const std::string kTexto900020 =
    "O registro ou o campo indicado contém caractere não permitido ou valor diferente dos aceitos. Verifique o "
    "conteúdo informado.";

class GravaPendenciaImportacaoTest : public ::testing::Test {
 protected:
  // ambiente is declared before grava, so it is constructed first and its database exists when the
  // writer is built.
  GravaPendenciaImportacaoTest() : ambiente(Prepara), grava(ambiente.db(), ambiente.mensagens) {}

  AmbienteTeste ambiente;
  GravaPendenciaImportacao grava;
};

TEST_F(GravaPendenciaImportacaoTest, ColunasDaLinhaDeCadaVerificacao) {
  // A field of a debit record; each case changes what the reader passes and
  // what the row holds.
  const PendenciaImportacao campoDoDebito{.sequencia = 12,
                                          .tipoRegistro = "R10",
                                          .campo = 7,
                                          .codigo = "900020",
                                          .grupo = "01",
                                          .receita = "236201",
                                          .periodo = "Março / 2024",
                                          .formato = "04"};
  // What the base pendency writes. Sequence 12 is padded to "000012", field 7 becomes "Campo 07
  // \r\n" plus the field's description, and the kind "2" and text come from the message table.
  const LinhaErro esperada{.sequencia = "000012",
                           .pasta = "R10",
                           .nomeFicha = "Débito",
                           .ficha = "7",
                           .credito = "Campo 07 \r\nCódigo de receita",
                           .codigo = "900020",
                           .tipo = "2",
                           .texto = kTexto900020,
                           .periodo = "Março / 2024",
                           .receita = "236201",
                           .grupo = "01",
                           .grupoCurto = "IRPJ",
                           .formato = "04"};
  // passa edits a copy of the base pendency, and grava edits a copy of the expected row. Each case
  // only states what differs.
  struct Caso {
    const char* nome;
    std::function<void(PendenciaImportacao&)> passa;
    std::function<void(LinhaErro&)> grava;
  };
  const std::vector<Caso> casos{
      {"campo de um débito", [](PendenciaImportacao&) {}, [](LinhaErro&) {}},
      {"campo do header: sem descrição no dicionário",
       [](PendenciaImportacao& p) {
         p.sequencia = 1;
         // The header type "KOR" is written as folder "KORVM". Field 4 has no dictionary
         // description, so only "Campo 04 \r\n" remains.
         p.tipoRegistro = "KOR";
         p.campo = 4;
       },
       [](LinhaErro& l) {
         l.sequencia = "000001";
         l.pasta = "KORVM";
         l.nomeFicha = "Header da Declaração";
         l.ficha = "4";
         l.credito = "Campo 04 \r\n";
       }},
      {"trailler, o registro todo",
       [](PendenciaImportacao& p) {
         // The trailing space of "T9 " is dropped in the folder. Field 0 means the whole record,
         // which leaves the credit column empty.
         p.tipoRegistro = "T9 ";
         p.campo = 0;
       },
       [](LinhaErro& l) {
         l.pasta = "T9";
         l.nomeFicha = "Trailler da Declaração";
         l.ficha = "0";
         l.credito = "";
       }},
      {"tipo desconhecido",
       [](PendenciaImportacao& p) {
         p.tipoRegistro = "R99";
         p.campo = 3;
       },
       [](LinhaErro& l) {
         l.pasta = "R99";
         l.nomeFicha = "Não se aplica";
         l.ficha = "3";
         l.credito = "Campo 03 \r\n";
       }},
      {"ficha de compensação sem DARF",
       [](PendenciaImportacao& p) {
         p.tipoRegistro = "R13";
         p.campo = 1;
       },
       [](LinhaErro& l) {
         l.pasta = "R13";
         l.nomeFicha = "Compensações sem DARF";
         l.ficha = "1";
         l.credito = "Campo 01 \r\nTipo do registro";
       }},
      {"ficha de nome em branco: só o número do campo",
       [](PendenciaImportacao& p) {
         p.tipoRegistro = "R16";
         p.campo = 2;
       },
       [](LinhaErro& l) {
         l.pasta = "R16";
         l.nomeFicha = "";
         l.ficha = "2";
         l.credito = "Campo 02";
       }},
      {"999 passa ao grupo da receita, e IPI força o formato 09",
       [](PendenciaImportacao& p) {
         // Group "999" is replaced by the group of revenue 066801, here "03" IPI. IPI and CIDE
         // write format "09" whatever was passed, while RET keeps the caller's "04".
         p.grupo = "999";
         p.receita = "066801";
       },
       [](LinhaErro& l) {
         l.receita = "066801";
         l.grupo = "03";
         l.grupoCurto = "IPI";
         l.formato = "09";
       }},
      {"CIDE força o formato 09",
       [](PendenciaImportacao& p) { p.grupo = "09"; },
       [](LinhaErro& l) {
         l.grupo = "09";
         l.grupoCurto = "CIDE";
         l.formato = "09";
       }},
      {"RET mantém o formato de quem grava",
       [](PendenciaImportacao& p) { p.grupo = "10"; },
       [](LinhaErro& l) {
         l.grupo = "10";
         l.grupoCurto = "RET";
       }},
      {"código ausente da tabela: tipo 1",
       [](PendenciaImportacao& p) { p.codigo = "000001"; },
       [](LinhaErro& l) {
         // A code missing from the message table gets kind "1" and a placeholder text that repeats
         // the code.
         l.codigo = "000001";
         l.tipo = "1";
         l.texto = "**** Mensagem não disponível **** \r\n Código: 000001";
       }},
      {"tipo em branco, parâmetros e quebra de linha",
       [](PendenciaImportacao& p) {
         p.codigo = "123456";
         p.parametro1 = "10,00";
         p.parametro2 = "IRPJ";
       },
       [](LinhaErro& l) {
         l.codigo = "123456";
         l.tipo = "1";
         l.texto = "Valor 10,00 de IRPJ\r\nfim";
       }},
      {"estabelecimento e quota como passados",
       [](PendenciaImportacao& p) {
         p.cnpjEstabelecimento = "000191";
         p.quota = "2";
       },
       [](LinhaErro& l) {
         l.estabelecimento = "000191";
         l.quota = "2";
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The transaction is never committed, so leaving each iteration undoes the row. That is what
    // lets every case assert exactly one row.
    Transaction desfeita(ambiente.db());
    PendenciaImportacao p = campoDoDebito;
    caso.passa(p);
    grava.grava(p);
    LinhaErro l = esperada;
    caso.grava(l);
    const auto linhas = LeErro(ambiente.db());
    // ASSERT ends the test here, so a wrong row count is not followed by an out-of-range read of
    // linhas[0].
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0], l);
  }
}

TEST_F(GravaPendenciaImportacaoTest, LinhasDoHeaderSemDeclaracaoAsSeguintesDaDeclaracaoCorrente) {
  const auto id = ambiente.insereDeclaracao("202403", kCnpjDeclarante);
  // Written before pertenceA, so this header row keeps a null Id_Declaracao. Rows written after it
  // carry the declaration id.
  grava.grava({.sequencia = 1, .tipoRegistro = "KOR", .campo = 7, .codigo = "900020"});
  grava.pertenceA(id);
  grava.grava({.sequencia = 4, .tipoRegistro = "R10", .codigo = "900230"});
  std::vector<bool> semDeclaracao;
  std::vector<std::int64_t> ids;
  ambiente.db().each("SELECT Id_Declaracao FROM ERRO ORDER BY rowid", {}, [&](const Row& r) {
    semDeclaracao.push_back(r.isNull("Id_Declaracao"));
    // integer() is read even on the null row; only the second id is compared.
    ids.push_back(r.integer("Id_Declaracao"));
  });
  EXPECT_EQ(semDeclaracao, (std::vector<bool>{true, false}));
  EXPECT_EQ(ids[1], id);
}

class RelacaoPendenciasImportacaoTest : public GravaPendenciaImportacaoTest {
 protected:
  // Every row from this helper is an R10 row of group "01". Only sequence, field and code vary.
  void pendencia(std::int64_t sequencia, int campo, const char* codigo) {
    grava.grava({.sequencia = sequencia, .tipoRegistro = "R10", .campo = campo, .codigo = codigo, .grupo = "01"});
  }
  int linhasEmErro() { return static_cast<int>(ambiente.db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n")); }

  // CNPJ, period "202403", situation "0" and an all-zero event date.
  const IdentidadeImportacao identidade{kCnpjDeclarante, "202403", "0", "00000000"};
};

TEST_F(RelacaoPendenciasImportacaoTest, CabecalhoDaIdentidadeDoArquivo) {
  struct Caso {
    const char* situacao;
    const char* evento;
    const char* esperada;
  };
  // Situations "0", "9" and the empty string all read "Normal". "1" and "4" name the event and
  // reformat its yyyymmdd date, so "20240315" becomes "15/03/2024".
  for (const auto& caso : {Caso{"0", "00000000", "Normal"}, Caso{"1", "20240315", "Extinção - 15/03/2024"},
                           Caso{"4", "20240301", "Incorporação/Incorporadora - 01/03/2024"},
                           Caso{"9", "00000000", "Normal"}, Caso{"", "", "Normal"}}) {
    SCOPED_TRACE(caso.situacao);
    const RelacaoPendenciasImportacao relacao(ambiente.db(),
                                              {kCnpjDeclarante, "202403", caso.situacao, caso.evento});
    // The raw CNPJ is shown with its punctuation, and "202403" is shown as "03/2024".
    EXPECT_EQ(relacao.cabecalho().cnpj, "11.222.333/0001-81");
    EXPECT_EQ(relacao.cabecalho().mesAno, "03/2024");
    EXPECT_EQ(relacao.cabecalho().situacao, caso.esperada);
  }
}

TEST_F(RelacaoPendenciasImportacaoTest, ContaSoOTipo2ComoErroESoO4ComoAviso) {
  // 900020 is kind 2, 000926 kind 4, 123456 blank (kind 1), 000001 absent (kind 1).
  for (const auto* codigo : {"000926", "000926", "123456", "000001"}) pendencia(1, 0, codigo);
  const RelacaoPendenciasImportacao soAvisos(ambiente.db(), identidade);
  EXPECT_EQ(soAvisos.cabecalho().erros, "Erros - 0");
  EXPECT_EQ(soAvisos.cabecalho().avisos, "Avisos - 2");
  EXPECT_EQ(soAvisos.linhas().size(), 4u);

  pendencia(2, 3, "900020");
  // Changing the kind directly in ERRO shows the list reads the kind stored in the row, not the
  // message table.
  ambiente.db().execute("UPDATE ERRO SET In_Mensagem = '3' WHERE Nu_Mensagem = '123456'");
  const RelacaoPendenciasImportacao comErro(ambiente.db(), identidade);
  EXPECT_EQ(comErro.cabecalho().erros, "Erros - 1");
  EXPECT_EQ(comErro.cabecalho().avisos, "Avisos - 2");
  std::vector<std::string> definicoes;
  for (const auto& l : comErro.linhas()) definicoes.push_back(l.definicao);
  // The kind-3 row is an error in the list although the count leaves it out.
  EXPECT_EQ(definicoes, (std::vector<std::string>{"AVISO", "AVISO", "ERRO", "AVISO", "ERRO"}));
}

// Field 0 rows come first (records 3, 3, 8, 9), then fields 2, 7 and 10 by number. The record
// number only breaks ties.
TEST_F(RelacaoPendenciasImportacaoTest, OrdemPeloNumeroDoCampoEEmEmpateADoRegistro) {
  pendencia(5, 7, "900020");
  pendencia(9, 0, "900060");
  pendencia(2, 10, "900020");
  pendencia(3, 0, "900055");
  pendencia(3, 0, "900230");
  pendencia(1, 2, "900020");
  pendencia(8, 0, "900002");
  const RelacaoPendenciasImportacao relacao(ambiente.db(), identidade);
  std::vector<std::pair<std::string, std::string>> ordem;
  // The first eight characters keep "Campo NN" without the description. A whole-record row has an
  // empty field column.
  for (const auto& l : relacao.linhas()) ordem.emplace_back(l.registro, l.campo.substr(0, 8));
  EXPECT_EQ(ordem, (std::vector<std::pair<std::string, std::string>>{{"000003", ""},
                                                                      {"000003", ""},
                                                                      {"000008", ""},
                                                                      {"000009", ""},
                                                                      {"000001", "Campo 02"},
                                                                      {"000005", "Campo 07"},
                                                                      {"000002", "Campo 10"}}));
  // Same record and field: in the order recorded.
  EXPECT_TRUE(relacao.linhas()[0].descricao.starts_with("O registro  deve ser precedido"));
  // The two record-3 rows keep insertion order: 900055 was written before 900230.
  EXPECT_TRUE(relacao.linhas()[1].descricao.starts_with("O CNPJ informado na chave"));
}

TEST_F(RelacaoPendenciasImportacaoTest, ColunasDeUmaLinha) {
  grava.grava({.sequencia = 12, .tipoRegistro = "R10", .campo = 7, .codigo = "123456", .parametro1 = "10,00",
               .parametro2 = "IRPJ"});
  const RelacaoPendenciasImportacao relacao(ambiente.db(), identidade);
  ASSERT_EQ(relacao.linhas().size(), 1u);
  const auto& l = relacao.linhas()[0];
  EXPECT_EQ(l.registro, "000012");
  // In the list, "\r\n" becomes "\n". The record column joins type and form name and ends with a
  // line break.
  EXPECT_EQ(l.tipoRegistro, "R10\nDébito\n");
  // The blank-kind message is written as kind 1, which the list shows as AVISO.
  EXPECT_EQ(l.definicao, "AVISO");
  EXPECT_EQ(l.campo, "Campo 07 \nCódigo de receita");
  EXPECT_EQ(l.descricao, "Valor 10,00 de IRPJ\nfim");
}

TEST_F(RelacaoPendenciasImportacaoTest, FecharEsvaziaOErro) {
  pendencia(1, 0, "900060");
  pendencia(2, 4, "900020");
  RelacaoPendenciasImportacao relacao(ambiente.db(), identidade);
  relacao.fecha();
  EXPECT_EQ(linhasEmErro(), 0);
  // fecha empties the table but not the rows already loaded into the list.
  EXPECT_EQ(relacao.linhas().size(), 2u);
}

}  // namespace
}  // namespace teste
}  // namespace korv
