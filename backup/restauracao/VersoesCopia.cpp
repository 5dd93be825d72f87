/*
 * Maps a copy's version string to a layout group. It then builds each table's column list from the
 * database's own columns, trimmed and narrowed to what that group's copies carry. The line lengths
 * are computed from the adjusted columns.
 */
#include "backup/restauracao/VersoesCopia.h"

#include <algorithm>
#include <string>

namespace korv {

namespace {

struct VersaoAceita {
  std::string_view versao;
  GrupoVersao grupo;
};

// GrupoDaVersao returns the first entry whose string equals the version.
constexpr VersaoAceita kVersoes[] = {
    {kVersaoCopia, GrupoVersao::Atual},   {"KORVM3.1310", GrupoVersao::A}, {"KORVM3.2320", GrupoVersao::A},
    {"KORVM3.3330", GrupoVersao::B},      {"KORVM3.4340", GrupoVersao::C}, {"KORVM3.5350", GrupoVersao::Atual},
    {"KORVM3.6360", GrupoVersao::Atual},  {"KORVM3.7370", GrupoVersao::Atual},
};

// Table numbers in the file count from 1, so each array index is the number minus 1.
constexpr int kTabelaDeclaracao = 1;
constexpr int kTabelaParcelamento = 8;

void Remove(std::vector<ColunaCopia>& colunas, std::string_view nome) {
  std::erase_if(colunas, [nome](const ColunaCopia& c) { return SameName(c.nome, nome); });
}

void Alarga(std::vector<ColunaCopia>& colunas, std::string_view nome, int largura) {
  for (auto& c : colunas)
    if (SameName(c.nome, nome)) c.largura = largura;
}

}  // namespace

std::string_view VersaoDoCabecalho(std::string_view cabecalho) {
  // Characters 18–28 are offsets 17 to 27, so a header shorter than 28 bytes yields an empty view.
  return cabecalho.size() < 28 ? std::string_view{} : cabecalho.substr(17, 11);
}

std::optional<GrupoVersao> GrupoDaVersao(std::string_view versao) {
  for (const auto& v : kVersoes)
    if (v.versao == versao) return v.grupo;
  return std::nullopt;
}

LayoutsCopia::LayoutsCopia(const Database& db, GrupoVersao grupo) {
  for (std::size_t i = 0; i < kTabelasCopia.size(); ++i) colunas_[i] = ColunasCopia(db.columns(kTabelasCopia[i]));
  auto& declaracao = colunas_[kTabelaDeclaracao - 1];
  auto& parcelamento = colunas_[kTabelaParcelamento - 1];
  if (grupo == GrupoVersao::A) {
    Remove(declaracao, "In_Optante_SN");
    Remove(declaracao, "In_PJ_Optante_CPRB");
  }
  // Group A drops three flags and group B one; groups C and Atual keep them all.
  if (grupo == GrupoVersao::A || grupo == GrupoVersao::B) Remove(declaracao, "In_PJ_Inativa");
  if (grupo == GrupoVersao::A) Alarga(parcelamento, "Nu_Processo", 17);
  if (grupo == GrupoVersao::B || grupo == GrupoVersao::C) Alarga(parcelamento, "Nu_Processo", 21);
  // Lengths are taken after the removals and widenings, so they match the older copy's lines.
  for (std::size_t i = 0; i < kTabelasCopia.size(); ++i) tamanhos_[i] = LarguraLinhaCopia(colunas_[i]);
}

}  // namespace korv
