/*
 * Binds the name and address fields of the DECLARACAO row to the generic LinhaCadastro editing. It
 * adds UF checks and keeps the current declaration in EstadoPrograma in step with what is saved.
 * Each field exit checks, writes and refreshes the current record. Closing repeats the checks
 * silently, writes pending edits and reloads the current declaration from the stored row.
 */
#include "declarations/cadastro/DadosCadastrais.h"

#include "core/base/Utf8.h"
#include "core/consultas/ListasReferencia.h"

namespace korv {

namespace {

// This length is used both for the field and for the name copied into the current declaration.
constexpr std::size_t kComprimentoNome = 115;

std::vector<CampoLinha> Campos() {
  // The order matches the Campo enum, whose values are used as the field indexes.
  return {
      {"No_Nome_Empresarial", kComprimentoNome, "2"},
      {"No_Logradouro", 40, "2"},
      {"Nu_Numero", 6, "2"},
      {"No_Complemento", 21, "2"},
      {"No_Bairro", 20, "2"},
      {"No_Municipio", 50, "2"},
      {"Co_UF_Logradouro", 2, "2", true},
      {"Nu_CEP_UF_Logradouro", 8, "1"},
      {"Nu_DDD_Logradouro", 4, "1"},
      {"Nu_Telefone", 9, "1"},
      {"Nu_DDD_Fax", 4, "1"},
      {"Nu_Fax", 9, "1"},
      {"Nu_Caixa_Postal", 6, "1"},
      {"Co_UF_Caixa_Postal", 2, "2", true},
      {"Nu_CEP_Caixa_Postal", 8, "1"},
      {"No_Email", 40, "4"},
  };
}

}  // namespace

DadosCadastrais::DadosCadastrais(Database& db, Mensagens& mensagens, EstadoPrograma& estado)
    : LinhaCadastro(db, mensagens, "DECLARACAO", Campos(), estado.correntes.declaracao.id, false),
      estado_(estado),
      ufCaixaPostalValida_(valor(UfCaixaPostal)) {}

bool DadosCadastrais::sai(std::size_t campo) {
  if (campo == UfLogradouro && !confereUF(campo, armazenado(campo), kTitulo, true)) return false;
  if (campo == UfCaixaPostal) {
    // The postal-box UF is checked against the last accepted value, which moves forward after each
    // successful check, rather than against the stored one.
    if (!confereUF(campo, ufCaixaPostalValida_, kTitulo, true)) return false;
    ufCaixaPostalValida_ = valor(campo);
  }
  grava();
  // The identification callback runs only when the field left is the name.
  atualizaCorrente(campo == Nome);
  return true;
}

void DadosCadastrais::fecha() {
  confereUF(UfLogradouro, armazenado(UfLogradouro), kTitulo, false);
  confereUF(UfCaixaPostal, ufCaixaPostalValida_, kTitulo, false);
  // Taken before the pending write.
  const bool nomeAlterado = valor(Nome) != armazenado(Nome);
  if (pendente()) grava();
  const auto linhas = ListaPorDeclaracao(db_, "DECLARACAO", estado_.correntes.declaracao.id);
  if (!linhas.empty()) estado_.correntes.declaracao.carrega(linhas.front());
  if (nomeAlterado && aoAlterarIdentificacao) aoAlterarIdentificacao();
}

void DadosCadastrais::atualizaCorrente(bool nomeAlterado) {
  auto& d = estado_.correntes.declaracao;
  d.ufLogradouro = valor(UfLogradouro);
  if (!nomeAlterado) return;
  d.nomeEmpresarial = Trecho(valor(Nome), 0, kComprimentoNome);
  if (aoAlterarIdentificacao) aoAlterarIdentificacao();
}

}  // namespace korv
