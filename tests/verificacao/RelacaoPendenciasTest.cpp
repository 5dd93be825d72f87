// What the pendency list shows of ERRO rows and of the declaration, and what
// the command does once the run is over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/AmbienteTeste.h"
#include "verification/pendencias/DesfechoVerificacao.h"
#include "verification/pendencias/RelacaoPendencias.h"

namespace korv::teste {
namespace {

// A finding on an IRPJ debit's payment.
PendenciaGravada Pagamento() {
  PendenciaGravada p;
  p.area = "02";
  p.pasta = "Débitos/Créditos";
  p.ficha = "11";
  p.nomeFicha = "Pagamento";
  p.codigo = "001234";
  p.tipo = "2";
  p.texto = "Valor pago maior que o débito.";
  p.periodo = "Março / 2024";
  p.grupo = "01";
  p.grupoCurto = "IRPJ";
  p.receita = "236201";
  p.formato = "04";
  return p;
}

struct Caso {
  const char* nome;
  std::function<void(PendenciaGravada&)> muda;
  std::string esperado;
};

// Confere rebuilds the row from Pagamento() for every case, so one case's changes never leak into
// the next. SCOPED_TRACE tags any failure with the case name. The function under test, NomeDaFicha
// or Descricao, is passed in as texto.
void Confere(const std::vector<Caso>& casos, std::string (*texto)(const PendenciaGravada&)) {
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto p = Pagamento();
    caso.muda(p);
    EXPECT_EQ(texto(p), caso.esperado);
  }
}

// Format "04" gives three lines: area, ficha, then group, revenue and PA. Format "03" drops the
// ficha and the PA. Format "69" keeps only the ficha. Any other format, including an empty one,
// gives area and ficha.
TEST(RelacaoPendencias, NomeDaFichaPorFormato) {
  // The IPI cases build on this lambda and then add an identification. Its revenue "523901" shows
  // as "5239-01": a six-character revenue gets a hyphen after the fourth character.
  const auto ipi = [](PendenciaGravada& p) {
    p.formato = "09";
    p.grupo = "03";
    p.grupoCurto = "IPI";
    p.receita = "523901";
  };
  Confere(
      {
          {"área, ficha, grupo, receita e PA", [](PendenciaGravada&) {},
           "Débitos/Créditos\nPagamento\nIRPJ  2362-01  Março / 2024"},
          {"área, grupo e receita", [](PendenciaGravada& p) { p.formato = "03"; }, "Débitos/Créditos\nIRPJ  2362-01"},
          {"só a ficha", [](PendenciaGravada& p) { p.formato = "69"; }, "Pagamento"},
          {"outro formato: área e ficha", [](PendenciaGravada& p) { p.formato = "01"; },
           "Débitos/Créditos\nPagamento"},
          {"formato vazio: área e ficha", [](PendenciaGravada& p) { p.formato = ""; }, "Débitos/Créditos\nPagamento"},
          // A registration finding has no group, code or PA: no blank line.
          {"achado do cadastro",
           [](PendenciaGravada& p) {
             p.pasta = "Cadastro";
             p.nomeFicha = "Dados Iniciais";
             p.grupo = "00";
             // With group "00" and an empty group name, revenue and PA, the expected text ends
             // after the ficha name, with no trailing newline.
             p.grupoCurto = p.receita = p.periodo = "";
           },
           "Cadastro\nDados Iniciais"},
          {"receita que não tem 6 caracteres fica como está", [](PendenciaGravada& p) { p.receita = "2362"; },
           "Débitos/Créditos\nPagamento\nIRPJ  2362  Março / 2024"},
          {"estabelecimento de 6 entre o grupo e a receita",
           [&](PendenciaGravada& p) {
             // Establishment and incorporation hold the same six characters, yet the expected line
             // shows ":0001-81" only once, between the group and the revenue.
             ipi(p);
             p.cnpjEstabelecimento = p.cnpjIncorporacao = "000181";
           },
           "Débitos/Créditos\nPagamento\nIPI  :0001-81  5239-01  Março / 2024"},
          {"incorporada de 14", [&](PendenciaGravada& p) {
             ipi(p);
             // A fourteen-character incorporation number shows fully masked, as
             // ":11.222.333/0001-81".
             p.cnpjIncorporacao = "11222333000181";
           },
           "Débitos/Créditos\nPagamento\nIPI  :11.222.333/0001-81  5239-01  Março / 2024"},
          {"incorporada de 6 sem estabelecimento",
           [&](PendenciaGravada& p) {
             ipi(p);
             // With only the incorporation field set to six characters, it is still shown in the
             // short ":0002-72" form.
             p.cnpjIncorporacao = "000272";
           },
           "Débitos/Créditos\nPagamento\nIPI  :0002-72  5239-01  Março / 2024"},
          {"contribuições previdenciárias: o CEI, não o CNPJ",
           [](PendenciaGravada& p) {
             p.formato = "09";
             p.grupo = "13";
             p.grupoCurto = "CP";
             p.receita = "299101";
             // Group "13" with a CEI shows the CEI masked as "12.345.67890/12", and the
             // incorporation number set on the next line is ignored.
             p.cei = "123456789012";
             p.cnpjIncorporacao = "11222333000181";
           },
           "Débitos/Créditos\nPagamento\nCP  :12.345.67890/12  2991-01  Março / 2024"},
          {"sem identificação", ipi, "Débitos/Créditos\nPagamento\nIPI  5239-01  Março / 2024"},
      },
      NomeDaFicha);
}

// "\r\n" in the message becomes "\n". The credit goes on its own line for ficha "11" (the default)
// and "32", but not for "10" or "27". A credit containing "Vr." is broken before it. A credit of
// only spaces adds nothing.
TEST(RelacaoPendencias, DescricaoComOCredito) {
  Confere(
      {
          {"quebra de linha da mensagem",
           [](PendenciaGravada& p) {
             p.texto = "Primeira\r\nSegunda";
             p.ficha = "10";
           },
           "Primeira\nSegunda"},
          {"pagamento: o crédito na linha seguinte, quebrado antes de Vr.",
           [](PendenciaGravada& p) { p.credito = "DARF  PA 31/03/2024  Código 2362-01 Vr. 1.000,00"; },
           "Valor pago maior que o débito.\nDARF  PA 31/03/2024  Código 2362-01\nVr. 1.000,00"},
          {"crédito sem Vr.", [](PendenciaGravada& p) { p.credito = "Processo 12345"; },
           "Valor pago maior que o débito.\nProcesso 12345"},
          {"crédito em branco", [](PendenciaGravada& p) { p.credito = "  "; }, "Valor pago maior que o débito."},
          {"compensação da quota",
           [](PendenciaGravada& p) {
             p.ficha = "32";
             p.credito = "Compensação";
           },
           "Valor pago maior que o débito.\nCompensação"},
          {"ficha do débito não mostra o crédito",
           [](PendenciaGravada& p) {
             p.ficha = "10";
             p.credito = "DARF Vr. 1,00";
           },
           "Valor pago maior que o débito."},
          {"saldo em quotas não é crédito",
           [](PendenciaGravada& p) {
             p.ficha = "27";
             p.credito = "DARF Vr. 1,00";
           },
           "Valor pago maior que o débito."},
      },
      Descricao);
}

TEST(RelacaoPendencias, DefinicaoPeloTipo) {
  // Only "2" and "3" map to ERRO; every other value, empty included, maps to AVISO. " 3 " also
  // maps to ERRO, so surrounding spaces do not affect the result.
  const std::vector<std::pair<const char*, const char*>> casos{
      {"1", "AVISO"}, {"2", "ERRO"}, {"3", "ERRO"}, {"4", "AVISO"}, {"5", "AVISO"}, {" 3 ", "ERRO"}, {"", "AVISO"}};
  for (const auto& [tipo, definicao] : casos) EXPECT_EQ(Definicao(tipo), definicao) << "[" << tipo << "]";
}

// Writes ERRO rows straight into the database for the declaration in id. A test must set id from
// insereDeclaracao before calling pendencia.
class RelacaoDaDeclaracao : public ::testing::Test {
 protected:
  // Every row shares pasta, ficha, group "00" and format "04", and varies only code, tipo and
  // area. The message "Mensagem " + codigo lets the test read the list's order from the
  // descriptions.
  void pendencia(const char* codigo, const char* tipo, const char* area = "01") {
    Insere(ambiente.db(), "ERRO",
           {{"Id_Declaracao", id},
            {"Nu_Botao", area},
            {"No_Pasta", "Cadastro"},
            {"Nu_Ficha", "02"},
            {"NO_FICHA", "Dados Cadastrais do Estabelecimento Matriz"},
            {"Nu_Mensagem", codigo},
            {"In_Mensagem", tipo},
            {"No_Mensagem", std::string("Mensagem ") + codigo},
            {"In_Grupo_Tributo", "00"},
            {"In_Tipo_Formato_Mensagem", "04"}});
  }

  AmbienteTeste ambiente;
  std::int64_t id = 0;
};

TEST_F(RelacaoDaDeclaracao, CabecalhoELinhas) {
  // "202403" is expected back as "03 / 2024", and kCnpjDeclarante as "11.222.333/0001-81".
  id = ambiente.insereDeclaracao("202403", kCnpjDeclarante);
  pendencia("000900", "1", "01");
  pendencia("000100", "2", "00");
  // Tipos "1" and "4" count as avisos (2) and tipo "2" as an error (1), which gives the header
  // counts below.
  pendencia("000200", "4", "01");
  const RelacaoPendencias relacao(ambiente.db(), id);
  const auto& c = relacao.cabecalho();
  EXPECT_EQ(c.cnpj, "11.222.333/0001-81");
  EXPECT_EQ(c.mesAno, "03 / 2024");
  EXPECT_EQ(c.situacao, "Normal");
  EXPECT_EQ(c.avisos, "2 - Avisos");
  EXPECT_EQ(c.erros, "1 - Erros");
  // In the list's order: area first, then the code.
  std::vector<std::string> descricoes;
  // The area "00" row leads even though it was inserted second. Within area "01", code 000200
  // comes before 000900.
  for (const auto& l : relacao.linhas()) descricoes.push_back(l.definicao + " " + l.descricao);
  EXPECT_EQ(descricoes, (std::vector<std::string>{"ERRO Mensagem 000100", "AVISO Mensagem 000200",
                                                  "AVISO Mensagem 000900"}));
  EXPECT_EQ(relacao.linhas().front().nomeFicha, "Cadastro\nDados Cadastrais do Estabelecimento Matriz");
}

TEST_F(RelacaoDaDeclaracao, SituacaoEspecialComADataDoEvento) {
  // The event date "20240315" is expected reformatted as "15/03/2024", placed before the name of
  // the special situation.
  id = ambiente.insereDeclaracao("202403", kCnpjDeclarante,
                                 {{"In_Situacao_Especial", "5"}, {"Da_Evento", "20240315"}});
  const RelacaoPendencias relacao(ambiente.db(), id);
  EXPECT_EQ(relacao.cabecalho().situacao, "15/03/2024 - Cisão Total");
  EXPECT_EQ(relacao.cabecalho().avisos, "0 - Avisos");
  EXPECT_EQ(relacao.cabecalho().erros, "0 - Erros");
  // With no ERRO rows both counts read zero and the list is empty.
  EXPECT_TRUE(relacao.linhas().empty());
}

TEST(DesfechoVerificacao, ConformeOResultado) {
  using E = ResultadoVerificacao::Estado;
  // ResultadoVerificacao is brace-built as estado, erros, avisos and linhas, matching the fields
  // read in the run tests.
  struct CasoDesfecho {
    const char* nome;
    ResultadoVerificacao resultado;
    DesfechoVerificacao desfecho;
    bool semPendencias;
  };
  // A verified run with no lines returns SemPendencias and shows one information box. Any lines,
  // even avisos alone, return Relacao with no box. Cancelada and SemDeclaracao return Nenhum
  // without a box.
  const std::vector<CasoDesfecho> casos{
      {"sem linhas", {E::Verificada, 0, 0, 0}, DesfechoVerificacao::SemPendencias, true},
      {"só avisos abrem a relação", {E::Verificada, 0, 2, 2}, DesfechoVerificacao::Relacao, false},
      {"erros abrem a relação", {E::Verificada, 1, 0, 1}, DesfechoVerificacao::Relacao, false},
      {"cancelada", {E::Cancelada, 0, 0, 0}, DesfechoVerificacao::Nenhum, false},
      {"sem declaração", {E::SemDeclaracao, 0, 0, 0}, DesfechoVerificacao::Nenhum, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // A fresh environment per case means the box count reflects only this call.
    AmbienteTeste ambiente;
    ambiente.mensagens.setModoInteracao(ModoInteracao::Menu);
    EXPECT_EQ(ConcluiVerificacao(ambiente.mensagens, caso.resultado), caso.desfecho);
    // ASSERT stops the case before caixas[0] is read when no box is expected.
    ASSERT_EQ(ambiente.ui.caixas.size(), caso.semPendencias ? 1u : 0u);
    if (caso.semPendencias) {
      EXPECT_EQ(ambiente.ui.caixas[0].texto, "Não foram encontradas pendências.");
      EXPECT_EQ(ambiente.ui.caixas[0].estilo, estilo::kInformation);
      EXPECT_EQ(ambiente.ui.caixas[0].titulo, "Verificação de Pendências");
    }
  }
}

}  // namespace
}  // namespace korv::teste
