#include "debits/debitos/GruposDebito.h"

#include <array>
#include <stdexcept>
#include <string>

namespace korv {

namespace {

constexpr const char* kTituloGeral = "Informações do Débito";

constexpr std::array<GrupoDebito, 13> kGrupos = {{
    {"01", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"02", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"03", IdentificacaoDebito::Estabelecimento, kTituloGeral},
    {"04", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"05", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"06", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"07", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"08", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"09", IdentificacaoDebito::Estabelecimento, kTituloGeral},
    {"10", IdentificacaoDebito::Incorporacao,
     "Informações do Débito - Regime Especial de Tributação/Pagamento Unificado de Tributos"},
    {"11", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"12", IdentificacaoDebito::Nenhuma, kTituloGeral},
    {"13", IdentificacaoDebito::Cei, kTituloGeral},
}};

}  // namespace

const GrupoDebito& DescricaoGrupo(std::string_view grupo) {
  for (const auto& g : kGrupos)
    if (grupo == g.grupo) return g;
  throw std::invalid_argument("grupo de tributo desconhecido: " + std::string(grupo));
}

const char* RotuloIdentificacao(IdentificacaoDebito identificacao) {
  switch (identificacao) {
    case IdentificacaoDebito::Estabelecimento: return "CNPJ do Estabelecimento";
    case IdentificacaoDebito::Incorporacao: return "CNPJ da Incorporação";
    case IdentificacaoDebito::Cei: return "CEI da Obra";
    case IdentificacaoDebito::Nenhuma: break;
  }
  return "";
}

bool IdentificacaoAplica(const GrupoDebito& grupo, std::string_view receita, std::string_view debitoScp) {
  switch (grupo.identificacao) {
    case IdentificacaoDebito::Estabelecimento: return true;
    case IdentificacaoDebito::Incorporacao: return debitoScp == "1" || debitoScp == "2";
    case IdentificacaoDebito::Cei: return receita == kCodigoCei;
    case IdentificacaoDebito::Nenhuma: break;
  }
  return false;
}

}  // namespace korv
