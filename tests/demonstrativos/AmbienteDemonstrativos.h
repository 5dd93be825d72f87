#pragma once
// A declaration of March 2014 (end of the first quarter) with debits whose
// totals and credit rows the statements read.
#include <string>
#include <vector>

#include "debits/demonstrativos/Demonstrativo.h"
#include "tests/creditos/AmbienteCreditos.h"

namespace korv::teste {

class AmbienteDemonstrativos : public AmbienteCreditos {
 public:
  AmbienteDemonstrativos() { criaDeclaracao("201403"); }

  // A previous-quarter IRPJ debit of the fourth quarter of 2013, made current.
  std::int64_t criaDebitoTrimestre() {
    DebitoTeste d;
    d.tipo = "2";
    d.mes = "04";
    d.ano = "2013";
    d.noPa = "2013 / 4º Trimestre";
    return criaDebito(d);
  }
  // Columns of the current debit (amount, totals, flags).
  void altera(const Colunas& colunas) { alteraLinha("DEBITO", "Id_Debito", estado.correntes.debito.id, colunas); }
  void alteraQuota(std::int64_t idQuota, const Colunas& colunas) { alteraLinha("QUOTA", "Id_Quota", idQuota, colunas); }
  // A credit row of the debit (or quota) with this amount.
  void credito(const char* tabela, const char* coluna, std::int64_t dono, const char* valor,
               const char* colunaDono = "Id_Debito") {
    Insere(db(), tabela, {{colunaDono, dono}, {coluna, V(valor)}});
  }

  // The statement texts these messages make, in order.
  struct Texto {
    std::string codigo;
    std::vector<std::string> parametros = {};
  };
  std::vector<std::string> textos(const std::vector<Texto>& lista) const {
    std::vector<std::string> feitos;
    for (const auto& t : lista) feitos.push_back(mensagens.MontaMensagem(t.codigo, t.parametros));
    return feitos;
  }

 private:
  void alteraLinha(const char* tabela, const char* chave, std::int64_t id, const Colunas& colunas) {
    for (const auto& [coluna, valor] : colunas)
      db().execute(std::string("UPDATE ") + tabela + " SET " + QuotedIdentifier(coluna) + " = ? WHERE " + chave +
                       " = ?",
                   {valor, id});
  }
};

}  // namespace korv::teste
