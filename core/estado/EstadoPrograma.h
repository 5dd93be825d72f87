#pragma once
// The program's shared state after start-up: folder, version, fiscal year,
// the current records, the debit counters and the caches that the screens,
// the writer and the reports read. Owned by the program and passed down.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"

namespace korv {

inline constexpr const char* kChaveVersao = "RUDAD3.8380";
inline constexpr const char* kDataLiberacao = "30/05/2025";
inline constexpr const char* kArquivoBanco = "KORVMensal38.mdb";
inline constexpr const char* kArquivoGrupoTrabalho = "KORVMensal38.mdw";
inline constexpr const char* kArquivoAjuda = "KORVMensal38.html";
inline constexpr const char* kArquivoConfiguracao = "KORVMensal38.ini";
inline constexpr const char* kPastaDeclaracoesGravadas = "Declaracoes Gravadas";
inline constexpr const char* kBrancos = "   ";

// Month names right-aligned to 9 characters, 0 … 13, so that m−1 and m+1
// wrap around the year.
const std::array<std::string, 14>& TabelaMeses();

struct ContadoresDebito {
  std::array<int, 13> mes{};        // month debits per tax group "01" … "13"
  int trimestreAnteriorIrpj = 0;    // previous-quarter debits, group "01"
  int trimestreAnteriorCsll = 0;    // previous-quarter debits, group "05"
};

struct EstadoPrograma {
  std::filesystem::path diretorioPrograma;
  std::string anoExercicio;
  std::string numeroCompilacao;

  RegistrosCorrentes correntes;

  ContadoresDebito contadores;
  int quantidadeDeclaracoes = 0;

  std::vector<std::string> simbolos;      // DIC_SIMBOLO.No_Simbolo by Co_Simbolo
  std::vector<std::string> mascaras;      // DIC_MASCARA.No_Mascara by Co_Mascara
  std::vector<Row> fichas;                // DIC_FICHAS joined with DIC_PASTAS
  std::vector<std::string> codigosGrupo;  // Co_Grupo_Tributo; index 0 unused

  std::filesystem::path pastaDeclaracoesGravadas() const { return diretorioPrograma / kPastaDeclaracoesGravadas; }
  std::filesystem::path arquivoAjuda() const { return diretorioPrograma / kArquivoAjuda; }

};

// Loads the dictionary caches and the tax-group short codes.
void CarregaCaches(EstadoPrograma& estado, const Database& db);

// The count operations.
int ContaDeclaracoes(const Database& db);
void AtualizaContadores(EstadoPrograma& estado, const Database& db);

}  // namespace korv
