/*
 * Builds backup copies in the old line layouts from the test database's column list, then writes
 * them as files, so that check and restore tests get copies made outside the program's own writer.
 * LinhasCopiaAntiga runs one Montagem through a fixed set of rows. The version number n decides
 * which DECLARACAO columns are left out and how wide the instalment process number is.
 * GravaLinhasCopia then hashes the finished lines and writes them. Lines must be complete before
 * writing, because the header's code covers every line after it.
 */
#include "tests/copias/CopiasAntigas.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "delivery/ValorVerificacao.h"

namespace korv::teste {

namespace fs = std::filesystem;

namespace {

using Valores = std::map<std::string, std::string>;

// These version groups are n up to 2, n equal to 3, and n equal to 4; every other n, 8 included,
// falls in none of them.
bool GrupoA(int n) { return n <= 2; }
bool GrupoB(int n) { return n == 3; }
bool GrupoC(int n) { return n == 4; }

// Formats one value to its fixed width. For example, SMALLINT "3" becomes "03", INTEGER "501"
// becomes "0000000501", CURRENCY "30000000" becomes 18 digits, and CURRENCY "-1234" becomes
// "-00000000000001234": a sign and 17 digits, still 18 characters. An empty value is written as
// "0", as zeros, or as blanks.
std::string Campo(const ColumnInfo& coluna, const std::string& valor, int largura) {
  const auto& tipo = coluna.declaredType;
  if (tipo == "BOOLEAN") return valor.empty() ? "0" : valor;
  if (tipo == "SMALLINT") return fmt::format("{:02d}", valor.empty() ? 0 : std::stoi(valor));
  if (tipo == "INTEGER") return fmt::format("{:010d}", valor.empty() ? 0LL : std::stoll(valor));
  if (tipo == "CURRENCY") {
    const long long unidades = valor.empty() ? 0 : std::stoll(valor);
    return unidades < 0 ? fmt::format("-{:017d}", -unidades) : fmt::format("{:018d}", unidades);
  }
  // A MEMO field is always 300 wide, whatever size the column declares.
  if (tipo == "MEMO") largura = 300;
  if (tipo != "TEXT" && tipo != "MEMO") throw std::logic_error("tipo sem leiaute: " + tipo);
  // A value wider than its field throws instead of being cut, so a layout mistake in the test data
  // cannot produce a copy that only looks valid.
  if (static_cast<int>(valor.size()) > largura) throw std::logic_error("valor largo demais para " + coluna.name);
  return valor + std::string(static_cast<std::size_t>(largura) - valor.size(), ' ');
}

// Gathers the copy's lines in the order they are added. Each line's fields follow the test
// database's column order for that table.
class Montagem {
 public:
  Montagem(const Database& db, int n) : db_(db), n_(n) {}

  // The table number comes first, in two digits: 1 gives "01". A column with no entry in valores
  // is written empty.
  void linha(int tabela, const char* nome, const Valores& valores) {
    std::string texto = fmt::format("{:02d}", tabela);
    for (const auto& coluna : db_.columns(nome)) {
      if (Ausente(nome, coluna.name)) continue;
      const auto v = valores.find(coluna.name);
      texto += Campo(coluna, v == valores.end() ? std::string{} : v->second, Largura(nome, coluna));
    }
    linhas.push_back(texto);
  }

  std::vector<std::string> linhas;

 private:
  // Leaves out DECLARACAO columns that a version's layout lacks. In_Optante_SN and
  // In_PJ_Optante_CPRB are missing for n up to 2, and In_PJ_Inativa for n up to 3. The line is
  // then narrower by those fields.
  bool Ausente(const std::string& tabela, const std::string& coluna) const {
    if (tabela != "DECLARACAO") return false;
    if (coluna == "In_Optante_SN" || coluna == "In_PJ_Optante_CPRB") return GrupoA(n_);
    if (coluna == "In_PJ_Inativa") return GrupoA(n_) || GrupoB(n_);
    return false;
  }
  // The instalment's process number gets the width of that version's number, so
  // ProcessoDaVersao(n) always fills it exactly. Every other column keeps its declared size.
  int Largura(const std::string& tabela, const ColumnInfo& coluna) const {
    if (tabela == "PARCELAMENTO_FORMALIZADO" && coluna.name == "Nu_Processo")
      return static_cast<int>(ProcessoDaVersao(n_).size());
    return coluna.size;
  }

  const Database& db_;
  int n_;
};

}  // namespace

// The number is 17 characters for n up to 2, 21 for n of 3 or 4, and 24 otherwise.
std::string ProcessoDaVersao(int n) {
  if (GrupoA(n)) return "12345678901234567";
  if (GrupoB(n) || GrupoC(n)) return "123456789012345678901";
  return "123456789012345678901234";
}

std::vector<std::string> LinhasCopiaAntiga(const Database& db, int n, const TributoDoUsuario& tributo) {
  Montagem m(db, n);
  // For a one-digit n, both header forms are 38 characters and end in ten zeros, which is the
  // length and slot GravaLinhasCopia treats as a header.
  m.linhas.push_back(n == 8 ? std::string("00KORVM38COPSEG01RUDAD3.83800000000000")
                            : fmt::format("00KORVM3{}COPSEG01KORVM3.{}3{}00000000000", n, n, n));
  m.linha(1, "DECLARACAO",
          {{"Id_Declaracao", "77"}, {"Nu_CNPJ", "11222333000181"}, {"In_mofg", "202003"},
           {"No_Nome_Empresarial", fmt::format("EMPRESA DA VERSAO 3.{}", n)}, {"In_Situacao_Especial", "0"},
           {"Da_Evento", "00000000"}, {"Da_Periodo_Inicial", "01"}, {"Da_Periodo_Final", "3103"},
           {"In_Retificadora", "0"}, {"In_Qualificacao", "01"}, {"In_Optante_SN", "1"}, {"In_PJ_Inativa", "1"},
           {"In_PJ_Optante_CPRB", "1"}, {"No_Municipio", "BRASILIA"}, {"In_Operacao", "0"},
           {"In_Decla_Excluida", "0"}});
  m.linha(2, "REPRESENTANTE_RESPONSAVEL",
          {{"Id_Declaracao", "77"}, {"Nu_CPF_Representante", "11144477735"}, {"No_Representante", "FULANO DE TAL"}});
  // Debit 501 carries the DARF payment, an instalment and one quota. The quota rows with table
  // numbers 10 to 13 follow it.
  m.linha(3, "DEBITO",
          {{"Id_Debito", "501"}, {"Id_Declaracao", "77"}, {"In_Tipo", "1"}, {"In_Grupo_Tributo", "01"},
           {"Co_Receita", "208901"}, {"In_Periodicidade", "T"}, {"In_Trimestre_Apuracao", "1"},
           {"In_Ano_Apuracao", "2020"}, {"No_Pa", "1o TRIMESTRE/2020"}, {"In_Debito_SCP", "0"},
           {"Nu_Qtd_Quotas", "1"}, {"In_saldo_quotas", "1"}, {"Va_Debito", "30000000"},
           {"Va_Pagamentos_DARF", "10000000"}, {"Va_Parcelamento_Formalizado", "5000000"},
           {"Va_Creditos_Vinculados_Quotas", "-1234"}});
  m.linha(4, "PAGAMENTO_COM_DARF",
          {{"Id_Debito", "501"}, {"Da_Periodo_Apuracao", "31032020"}, {"Co_Receita", "2089"},
           {"Va_Principal", "10000000"}, {"Va_Pago_Debito", "10000000"}, {"In_Seq_Reg", "901"}});
  // The instalment's type is left empty, so it is written in the blank form of its column.
  m.linha(8, "PARCELAMENTO_FORMALIZADO",
          {{"Id_Debito", "501"}, {"In_Tipo_processo", ""}, {"Nu_Processo", ProcessoDaVersao(n)},
           {"Va_Parcelado_Debito", "5000000"}});
  m.linha(10, "QUOTA",
          {{"Id_Quota", "601"}, {"Id_Debito", "501"}, {"Nu_Quota", "1"}, {"In_Grupo_Tributo", "01"},
           {"Co_Receita", "208901"}, {"Va_Pagamentos_DARF", "150000"}, {"Va_Credito_Vinculados", "150000"}});
  m.linha(11, "QUOTA_PAGAMENTO_COM_DARF",
          {{"Id_Quota", "601"}, {"Co_Receita", "2089"}, {"Va_Pago_Debito", "150000"}, {"In_Seq_Reg", "902"}});
  m.linha(12, "QUOTA_COMPENSACAO_COM_DARF", {{"Id_Quota", "601"}, {"Nu_Processo", "P12"}, {"In_Seq_Reg", "903"}});
  m.linha(13, "QUOTA_COMPENSACAO_SEM_DARF", {{"Id_Quota", "601"}, {"Nu_Processo", "P13"}, {"In_Seq_Reg", "904"}});
  m.linha(3, "DEBITO",
          {{"Id_Debito", "502"}, {"Id_Declaracao", "77"}, {"In_Tipo", "1"}, {"In_Grupo_Tributo", "10"},
           {"Co_Receita", "409501"}, {"In_Periodicidade", "M"}, {"In_Mes_Apuracao", "03"},
           {"In_Ano_Apuracao", "2020"}, {"Nu_CNPJ_Incorporacao", "123456"}, {"In_Debito_SCP", "0"},
           {"Va_Debito", "2500000"}});
  m.linha(8, "PARCELAMENTO_FORMALIZADO",
          {{"Id_Debito", "502"}, {"In_Tipo_processo", "2"}, {"Nu_Processo", ProcessoDaVersao(n)},
           {"Va_Parcelado_Debito", "2500000"}});
  // This debit and the table 14 row use the caller's revenue code and group. A test can therefore
  // vary the user-added code without touching the rest of the copy.
  m.linha(3, "DEBITO",
          {{"Id_Debito", "503"}, {"Id_Declaracao", "77"}, {"In_Tipo", "1"}, {"In_Grupo_Tributo", tributo.grupo},
           {"Co_Receita", tributo.codigo}, {"In_Periodicidade", "M"}, {"In_Mes_Apuracao", "03"},
           {"In_Ano_Apuracao", "2020"}, {"In_Debito_SCP", "0"}, {"Va_Debito", "70000"}});
  m.linha(14, "TRIBUTO",
          {{"Co_Receita", tributo.codigo}, {"In_Grupo_Tributo", tributo.grupo}, {"Co_Grupo_Tributo", "USUARIO"},
           {"No_Receita", "CODIGO INCLUIDO PELO USUARIO"}, {"In_Periodicidade", "M"}, {"In_Debito_SCP", "0"},
           {"In_QEL", "1"}});
  // The trailer is the last line, with no fields.
  m.linhas.push_back("99COPSEG01");
  return m.linhas;
}

// The name holds the fixed CNPJ and period used in the lines, plus the version digit n.
std::string NomeCopiaAntiga(int n) { return fmt::format("11222333000181-KORVM3{}-202003-ORIGI.DBK", n); }

// Works in two passes. The first feeds each line, with exactly the bytes it will have on disk,
// into one running hash. The second writes the lines, putting the final code into the header.
fs::path GravaLinhasCopia(const std::vector<std::string>& linhas, const fs::path& arquivo) {
  ValorCorrente corrente;
  for (const auto& linha : linhas) {
    // Table lines start with their two-digit table number and never with "00", so only the header
    // matches here. Its code slot is hashed as ten zeros, because the code cannot cover itself.
    if (linha.starts_with("00") && linha.size() == 38)
      CalcHash10(linha.substr(0, 28) + "0000000000\r\n", corrente);
    else
      CalcHash10(linha + (linha.starts_with("99") ? "\x1a" : "\r\n"), corrente);
  }
  std::ofstream saida(arquivo, std::ios::binary);
  for (auto linha : linhas) {
    // The header's last ten characters, positions 28 to 37, receive the code.
    if (linha.starts_with("00") && linha.size() == 38) linha.replace(28, 10, DezDigitos(corrente.valor));
    saida << linha << (linha.starts_with("99") ? "\x1a\r\n" : "\r\n");
  }
  // A failed open or write of the stream throws, so a test never goes on with a missing or partial
  // file.
  if (!saida) throw std::runtime_error("cópia não gravada: " + arquivo.string());
  return arquivo;
}

}  // namespace korv::teste
