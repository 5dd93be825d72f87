/*
 * Builds the pendency list of an import once, in the constructor, from the ERRO table and the R01
 * identity. The header holds the masked CNPJ, the month and year, the special situation and the
 * counts of errors and warnings. One row is made per ERRO row. fecha then deletes every ERRO row,
 * so the list must be built before it is called.
 */
#include "import/pendencias/RelacaoPendenciasImportacao.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/base/texto/Texto.h"
#include "core/consultas/Consultas.h"
#include "verification/pendencias/RelacaoPendencias.h"

namespace korv {

namespace {

std::string SemRetornoDeCarro(std::string texto) {
  std::erase(texto, '\r');
  return texto;
}

// Counts ERRO rows of one message kind; the header asks for kind "2" as errors and "4" as
// warnings, and a missing result row counts as 0.
std::string Conta(const Database& db, const char* tipo) {
  const auto row = db.first("SELECT COUNT(*) AS n FROM ERRO WHERE In_Mensagem = ?", {tipo});
  return std::to_string(row ? row->integer("n") : 0);
}

// "0" is no special situation, shown as "Normal" like a blank name.
std::string Situacao(const Database& db, const IdentidadeImportacao& identidade) {
  const auto codigo = Trim(identidade.situacao);
  const auto nome = codigo == "0" ? std::string{} : Trim(SituacaoEspecial(db, codigo, EscolhaSituacao::Tela));
  if (nome.empty()) return "Normal";
  const auto& d = identidade.dataEvento;
  // The event date AAAAMMDD is shown day first: "20240315" becomes "15/03/2024".
  return nome + " - " + Trecho(d, 6, 2) + "/" + Trecho(d, 4, 2) + "/" + Trecho(d, 0, 4);
}

}  // namespace

RelacaoPendenciasImportacao::RelacaoPendenciasImportacao(Database& db, const IdentidadeImportacao& identidade)
    : db_(db) {
  cabecalho_.cnpj = ApplyMask(Trim(identidade.cnpj), kMaskCNPJ);
  cabecalho_.mesAno = Trecho(identidade.periodo, 4, 2) + "/" + Trecho(identidade.periodo, 0, 4);
  cabecalho_.situacao = Situacao(db, identidade);
  cabecalho_.erros = "Erros - " + Conta(db, "2");
  cabecalho_.avisos = "Avisos - " + Conta(db, "4");

  // Nu_Ficha is cast so numbers sort by value, with 9 before 10. Ties fall to the record's
  // sequence and then to rowid, which keeps the order the rows were inserted.
  db.each("SELECT Co_Sequencia, No_Pasta, NO_FICHA, In_Mensagem, NO_CREDITO, No_Mensagem FROM ERRO "
          "ORDER BY CAST(Nu_Ficha AS INTEGER), Co_Sequencia, rowid",
          {}, [&](const Row& r) {
            linhas_.push_back({r.text("Co_Sequencia"), r.text("No_Pasta") + "\n" + r.text("NO_FICHA") + "\n",
                               Definicao(r.text("In_Mensagem")), SemRetornoDeCarro(r.text("NO_CREDITO")),
                               SemRetornoDeCarro(r.text("No_Mensagem"))});
          });
}

void RelacaoPendenciasImportacao::fecha() { db_.execute("DELETE FROM ERRO"); }

}  // namespace korv
