#pragma once
// What the list of an import's pendencies shows: the identity of the file
// being imported, the counts, the legend and per ERRO row its record, its
// type and form, its kind, its field and its text. Closing the list empties
// ERRO.
#include <string>
#include <vector>

#include "core/db/Database.h"

namespace korv {

inline constexpr const char* kTituloRelacaoImportacao = "Relação de Pendências da Importação";
inline constexpr const char* kLegendaImportacao[] = {
    "ERRO  >>>  IMPEDE a importação da declaração.",
    "AVISO  >>>  NÃO IMPEDE a importação da declaração. Além disso, não contempla  todas as possibilidades de "
    "verificação e pode,",
    "inclusive, não se aplicar  à situação da pessoa jurídica declarante.",
};
inline constexpr const char* kImpressaoImportacaoIndisponivel =
    "\"Imprimir\" ainda não está disponível nesta versão do programa.";

// The identity the reader keeps from R01.
struct IdentidadeImportacao {
  std::string cnpj;        // 14 digits
  std::string periodo;     // AAAAMM
  std::string situacao;    // special-situation code, one character
  std::string dataEvento;  // AAAAMMDD
};

struct CabecalhoImportacao {
  std::string cnpj;      // "11.222.333/0001-81"
  std::string mesAno;    // "03/2024"
  std::string situacao;  // "Normal", or "Extinção - 15/03/2024"
  std::string erros;     // "Erros - 1"
  std::string avisos;    // "Avisos - 2"
};

struct LinhaRelacaoImportacao {
  std::string registro;      // Co_Sequencia
  std::string tipoRegistro;  // record type and form name, each ended by "\n"
  std::string definicao;     // "ERRO" / "AVISO"
  std::string campo;         // "Campo 05 \n" and the field's description
  std::string descricao;
};

class RelacaoPendenciasImportacao {
 public:
  // Reads the header and the rows once; throws ErroBanco.
  RelacaoPendenciasImportacao(Database& db, const IdentidadeImportacao& identidade);

  const CabecalhoImportacao& cabecalho() const { return cabecalho_; }
  // By the field's layout number, so record-level rows come first; rows of
  // one number in the order they were recorded.
  const std::vector<LinhaRelacaoImportacao>& linhas() const { return linhas_; }

  // The list is closed: its rows are gone.
  void fecha();

 private:
  Database& db_;
  CabecalhoImportacao cabecalho_;
  std::vector<LinhaRelacaoImportacao> linhas_;
};

}  // namespace korv
