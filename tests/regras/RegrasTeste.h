#pragma once
// A rule family over one row of an IRPJ debit of March 2024 of
// 11.222.333/0001-81.
#include <gtest/gtest.h>

#include "core/estado/RegistrosCorrentes.h"
#include "tests/support/Achados.h"
#include "tests/support/BancoTeste.h"

namespace korv::teste {

inline Money Reais(long long r) { return Money::FromUnits(r * Money::kUnidades); }

template <class Linha,
          Achados (*Critica)(const Database&, const Linha&, const DebitoCorrente&, const DeclaracaoCorrente&)>
class RegrasTeste : public ::testing::Test {
 protected:
  RegrasTeste() {
    declaracao.cnpj = "11222333000181";
    declaracao.mofg = "202403";
    debito.grupo = "01";
    debito.receita = "236201";
    debito.periodicidade = "M";
    debito.ano = "2024";
    debito.mes = "03";
  }

  Codigos CodigosDe(const Linha& linha) { return teste::CodigosDe(Critica(Db(), linha, debito, declaracao)); }

  // The rules only read reference rows: one database serves every case.
  static Database& Db() {
    static BancoTeste banco;
    return banco.db();
  }
  DeclaracaoCorrente declaracao;
  DebitoCorrente debito;
};

}  // namespace korv::teste
