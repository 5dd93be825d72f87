#pragma once
// The logic of the screen "Dados dos Responsáveis pela Pessoa Jurídica": the
// legal representative (block 0) and the person responsible for filling in
// (block 1), bound to the declaration's REPRESENTANTE_RESPONSAVEL row.
#include "declarations/cadastro/LinhaCadastro.h"
#include "core/estado/EstadoPrograma.h"

namespace korv {

class DadosResponsaveis : public LinhaCadastro {
 public:
  // In column order.
  enum Campo : std::size_t {
    CpfRepresentante,
    NomeRepresentante,
    DddTelefoneRepresentante,
    TelefoneRepresentante,
    RamalRepresentante,
    DddFaxRepresentante,
    FaxRepresentante,
    EmailRepresentante,
    CpfResponsavel,
    NomeResponsavel,
    CrcResponsavel,
    UfCrcResponsavel,
    DddTelefoneResponsavel,
    TelefoneResponsavel,
    RamalResponsavel,
    DddFaxResponsavel,
    FaxResponsavel,
    EmailResponsavel
  };
  static constexpr const char* kTitulo = "Dados dos Responsáveis pela Pessoa Jurídica";

  DadosResponsaveis(Database& db, Mensagens& mensagens, const EstadoPrograma& estado);

  bool sai(std::size_t campo) override;
  void fecha() override;

 private:
  bool confereCpf(std::size_t campo, bool comAviso);

  std::string ufCrcValida_;
};

}  // namespace korv
