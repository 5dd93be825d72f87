#pragma once
// The backup copy file: one fixed-width record line per table row, each
// column encoded by its declared type, and the integrity code over the lines.
// Encoding refuses a value that would not read back the same, so a copy
// either restores what was copied or is never written.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "delivery/ValorVerificacao.h"

namespace korv {

enum class TipoCampoCopia { SimNao, Inteiro16, Inteiro32, Duplo, Texto, TextoLongo };

struct ColunaCopia {
  std::string nome;
  TipoCampoCopia tipo;
  int largura;
};

struct ErroCopia : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The columns of a table as the copy lays them out, from Database::columns
// (BOOLEAN, SMALLINT, INTEGER, CURRENCY, TEXT(n), MEMO); another type throws.
std::vector<ColunaCopia> ColunasCopia(const std::vector<ColumnInfo>& colunas);

// Tables by their number in the file: kTabelasCopia[0] is table 1.
inline constexpr std::array<std::string_view, 14> kTabelasCopia{"DECLARACAO",
                                                                "REPRESENTANTE_RESPONSAVEL",
                                                                "DEBITO",
                                                                "PAGAMENTO_COM_DARF",
                                                                "COMPENSACAO_COM_DARF",
                                                                "COMPENSACAO_SEM_DARF",
                                                                "SUSPENSAO",
                                                                "PARCELAMENTO_FORMALIZADO",
                                                                "DEDUCAO_COM_DARF",
                                                                "QUOTA",
                                                                "QUOTA_PAGAMENTO_COM_DARF",
                                                                "QUOTA_COMPENSACAO_COM_DARF",
                                                                "QUOTA_COMPENSACAO_SEM_DARF",
                                                                "TRIBUTO"};

inline constexpr int kLarguraTextoLongo = 300;

// One field as stored (a CURRENCY in ten-thousandths) to its fixed-width
// Windows-1252 text, and back. A text comes back without its padding blanks,
// a CURRENCY as ten-thousandths.
std::string CodificaCampo(const ColunaCopia& coluna, const Value& valor);
Value DecodificaCampo(const ColunaCopia& coluna, std::string_view campo);

// The width of a record line of these columns, table number included.
std::size_t LarguraLinhaCopia(const std::vector<ColunaCopia>& colunas);

// A record line without CR LF: the two-digit table number and every column
// of the row, in order.
std::string LinhaCopia(int tabela, const std::vector<ColunaCopia>& colunas, const Row& linha);
// As LinhaCopia, appended to `saida`.
void AcrescentaLinhaCopia(std::string& saida, int tabela, const std::vector<ColunaCopia>& colunas, const Row& linha);
// The values of a record line (its table number skipped); a line of another
// length throws.
std::vector<Value> LeLinhaCopia(const std::vector<ColunaCopia>& colunas, std::string_view linha);

// The running integrity code, from 0, fed with each line as written: the
// header with "0000000000" in its place and its CR LF (40 bytes), each record
// line with its CR LF, the trailer with character 26 and without CR LF.
class IntegridadeCopia {
 public:
  void alimenta(std::string_view linhaComoEscrita);
  std::string codigo() const;

 private:
  ValorCorrente corrente_;
};

inline constexpr std::string_view kCabecalhoCopia = "00KORVM38COPSEG01";
inline constexpr std::string_view kVersaoCopia = "RUDAD3.8380";
inline constexpr std::string_view kTrailerCopia = "99COPSEG01";
inline constexpr char kFimArquivoCopia = '\x1A';
// The header line without CR LF, with `codigo` in positions 29–38.
std::string CabecalhoCopia(std::string_view codigo = "0000000000");
// Positions 29–38 of the header, counted from 0.
inline constexpr std::size_t kInicioCodigoCopia = 28;
inline constexpr std::size_t kLarguraCodigoCopia = 10;

}  // namespace korv
