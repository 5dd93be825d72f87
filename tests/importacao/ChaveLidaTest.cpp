/*
 * Checks how the import handles record keys, using the example delivery file. ChaveLida::Le splits
 * a record line into its key fields. ConfereIdentidade and ConfereChaveCredito compare a key with
 * the declaration's identity or with its debit's key, giving the code of the failing rule or
 * nothing. ChavesImportadas stores keys per declaration so that repeated records are caught. Test
 * records are lines of the example picked by index, with single fields overwritten through Com so
 * that each case breaks one part of the key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "import/registros/ChaveLida.h"
#include "import/registros/ChavesImportadas.h"
#include "tests/support/AmbienteTeste.h"

namespace korv {
namespace {

std::vector<std::string> LinhasDoExemplo() {
  std::ifstream entrada(std::string(KORV_SOURCE_DIR) + "/tests/entrega/exemplo-202403.dec", std::ios::binary);
  std::vector<std::string> linhas;
  // The file is read in binary, so getline keeps the carriage return; each line's last character
  // is then dropped.
  for (std::string l; std::getline(entrada, l);) linhas.push_back(l.substr(0, l.size() - 1));
  return linhas;
}

std::string Com(std::string linha, std::size_t posicao, std::string_view texto) {
  // posicao is 1-based and the replacement is as long as texto, so the line keeps its length. For
  // example, Com(l, 33, "02") overwrites characters 33 and 34.
  return linha.replace(posicao - 1, texto.size(), texto);
}

// The keys our writer wrote come back as the debit's columns, "none" as empty.
TEST(ChaveLida, TheWritersKeysReadBack) {
  const auto linhas = LinhasDoExemplo();
  const auto daily = ChaveLida::Le(linhas[4]);  // group 01, daily, a negative debit
  EXPECT_EQ(daily.tipo, "R10");
  EXPECT_EQ(daily.cnpj, "11222333000181");
  EXPECT_EQ(daily.mofg, "202403");
  EXPECT_EQ(daily.evento, "00000000");
  EXPECT_EQ(daily.grupo, "01");
  EXPECT_EQ(daily.receita, "236201");
  EXPECT_EQ(daily.periodicidade, "D");
  EXPECT_EQ(daily.ano, "2024");
  EXPECT_EQ(daily.mes, "03");
  EXPECT_EQ(daily.dia, "15");
  // Fields the writer leaves as none read back as empty strings.
  EXPECT_EQ(daily.estabelecimento, "");
  EXPECT_EQ(daily.incorporacao, "");
  EXPECT_EQ(daily.quotas, "");

  const auto monthly = ChaveLida::Le(linhas[5]);  // group 10, incorporation of 6 characters
  EXPECT_EQ(monthly.dia, "");
  // The six written characters come back after the declarant's root, giving a full 14-character
  // CNPJ.
  EXPECT_EQ(monthly.incorporacao, "11222333123456");
  EXPECT_EQ(ChaveLida::Le(linhas[13]).quotas, "2");
  EXPECT_EQ(ChaveLida::Le(linhas[15]).quotas, "1");  // a quota's credit: its number
  // A line too short to hold the key gives empty fields instead of failing.
  EXPECT_EQ(ChaveLida::Le("R1").cnpj, "");
}

// Each case changes one field of a written payment. Identity faults come from ConfereIdentidade,
// and faults in the debit's part of the key come from ConfereChaveCredito; nullopt means the check
// passed. When both the group and the code are changed, the group's code is reported. A deduction
// may carry a code of its own.
TEST(ChaveLida, IdentityAndCreditKeysInTheirOrder) {
  const auto linhas = LinhasDoExemplo();
  const IdentidadeDeclaracao r01{"11222333000181", "202403", "0", "00000000"};
  const auto& debito = linhas[5];
  const auto& pagamento = linhas[6];
  const auto& deducao = linhas[12];
  const struct {
    const char* caso;
    std::string registro;
    std::optional<std::string> identidade;
    std::optional<std::string> credito;
  } casos[] = {
      {"as written", pagamento, std::nullopt, std::nullopt},
      {"CNPJ", Com(pagamento, 4, "11444777000161"), "900230", std::nullopt},
      {"month of the declaration", Com(pagamento, 18, "202402"), "900240", std::nullopt},
      {"situation", Com(pagamento, 24, "1"), "900260", std::nullopt},
      {"event", Com(pagamento, 25, "20240301"), "900270", std::nullopt},
      {"group", Com(pagamento, 33, "02"), std::nullopt, "900540"},
      {"group before code", Com(Com(pagamento, 33, "02"), 35, "123456"), std::nullopt, "900540"},
      {"revenue code", Com(pagamento, 35, "123456"), std::nullopt, "900550"},
      {"deduction's own code", Com(deducao, 35, "874101"), std::nullopt, std::nullopt},
      {"periodicity", Com(pagamento, 41, "T"), std::nullopt, "900560"},
      {"year", Com(pagamento, 42, "2023"), std::nullopt, "900590"},
      {"month", Com(pagamento, 46, "02"), std::nullopt, "900580"},
      {"day", Com(pagamento, 48, "10"), std::nullopt, "900570"},
      {"establishment outside groups 03 and 09", Com(pagamento, 50, "000272"), std::nullopt, std::nullopt},
  };
  const auto chaveDebito = ChaveLida::Le(debito);
  for (const auto& c : casos) {
    const auto chave = ChaveLida::Le(c.registro);
    EXPECT_EQ(ConfereIdentidade(chave, r01), c.identidade) << c.caso;
    EXPECT_EQ(ConfereChaveCredito(chave, chaveDebito), c.credito) << c.caso;
  }

  // The establishment is compared only in groups 03 and 09: the change that passed against a
  // group-01 debit fails once both sides are in group 03.
  auto grupo03 = chaveDebito;
  grupo03.grupo = "03";
  auto credito03 = ChaveLida::Le(Com(Com(pagamento, 33, "03"), 50, "000272"));
  EXPECT_EQ(ConfereChaveCredito(credito03, grupo03), "900600");

  // linhas[13] is a quarterly debit, linhas[14] a quota of it and linhas[15] a quota's credit. A
  // credit whose month or revenue code differs from that debit gets its own code.
  const auto trimestre = ChaveLida::Le(linhas[13]);
  const auto quota = ChaveLida::Le(linhas[14]);
  EXPECT_EQ(ConfereChaveCredito(quota, trimestre), std::nullopt);
  EXPECT_EQ(ConfereChaveCredito(ChaveLida::Le(Com(linhas[15], 46, "09")), trimestre), "900980");
  EXPECT_EQ(ConfereChaveCredito(ChaveLida::Le(Com(linhas[15], 35, "236202")), trimestre), "900930");
}

// A record repeats one already taken when its key does; the company records
// by their first 31 characters, a quota by its key and number.
TEST(ChavesImportadas, RepeatedKeys) {
  teste::BancoTeste banco;
  const auto id = teste::Insere(banco.db(), "DECLARACAO", {{"Nu_CNPJ", teste::kCnpjDeclarante}});
  const auto linhas = LinhasDoExemplo();
  banco.db().execute("INSERT INTO Chaves_TXT (Id_Declaracao, Co_Chave) VALUES (?, 'de outra importação')", {id});
  ChavesImportadas chaves(banco.db());
  // Constructing ChavesImportadas clears Chaves_TXT, including the row inserted just before from
  // another import.
  EXPECT_FALSE(banco.db().first("SELECT 1 FROM Chaves_TXT"));

  chaves.grava(id, linhas[2]);
  EXPECT_TRUE(chaves.repetida(id, Com(linhas[2], 40, "OUTRO NOME")));
  EXPECT_FALSE(chaves.repetida(id, linhas[3]));
  // A company record's key is its first 31 characters padded with 39 zeros, 70 in all, so a
  // different name at position 40 still counts as a repeat.
  EXPECT_EQ(ChavesImportadas::Chave(linhas[2]), linhas[2].substr(0, 31) + std::string(39, '0'));

  chaves.grava(id, linhas[5]);
  // For a debit, a change at position 121 lies outside the key and still repeats, while a changed
  // day does not. Keys are also kept per declaration.
  EXPECT_TRUE(chaves.repetida(id, Com(linhas[5], 121, "9")));
  EXPECT_FALSE(chaves.repetida(id, Com(linhas[5], 48, "01")));
  EXPECT_FALSE(chaves.repetida(id + 1, linhas[5]));

  // A quota's key also holds its number, so the same line under quota 2 counts as new.
  chaves.grava(id, linhas[14], 1);
  EXPECT_TRUE(chaves.repetida(id, linhas[14], 1));
  EXPECT_FALSE(chaves.repetida(id, linhas[14], 2));
}

}  // namespace
}  // namespace korv
