#pragma once
// The logic of the screen "Dados Cadastrais do Estabelecimento Matriz": the
// company name and the head office's address, bound to the current
// declaration's DECLARACAO row.
#include <functional>

#include "declarations/cadastro/LinhaCadastro.h"
#include "core/estado/EstadoPrograma.h"

namespace korv {

class DadosCadastrais : public LinhaCadastro {
 public:
  enum Campo : std::size_t {
    Nome,
    Logradouro,
    Numero,
    Complemento,
    Bairro,
    Municipio,
    UfLogradouro,
    CepLogradouro,
    DddTelefone,
    Telefone,
    DddFax,
    Fax,
    CaixaPostal,
    UfCaixaPostal,
    CepCaixaPostal,
    Email
  };
  static constexpr const char* kTitulo = "Dados Cadastrais do Estabelecimento Matriz";

  DadosCadastrais(Database& db, Mensagens& mensagens, EstadoPrograma& estado);

  // Runs when the company name in the current declaration changed: the main
  // window refreshes its identification panel.
  std::function<void()> aoAlterarIdentificacao;

  bool sai(std::size_t campo) override;
  // Also reloads the current declaration from the stored row.
  void fecha() override;

 private:
  void atualizaCorrente(bool nomeAlterado);

  EstadoPrograma& estado_;
  std::string ufCaixaPostalValida_;
};

}  // namespace korv
