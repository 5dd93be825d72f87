#pragma once
// What the two compensation screens share: the process type chosen from
// the screen's list, the process number whose length follows the type, and
// the compensated value.
#include <map>
#include <string>
#include <vector>

#include "debits/creditos/ParteCredito.h"

namespace korv {

class ParteCompensacao : public ParteCredito {
 public:
  const std::vector<CampoCredito>& campos() const override { return campos_; }
  const std::vector<ColunaLista>& colunas() const override { return colunas_; }
  std::string celula(const RegistroCredito& registro, std::size_t coluna) const override;
  std::vector<OpcaoLista> opcoes(std::size_t campo, const RegistroCredito& registro) const override;
  bool habilitado(std::size_t campo, const RegistroCredito& registro, bool incluindo) const override;
  void preparaAlteracao(RegistroCredito& registro) override;
  bool saiCampo(std::size_t campo, CampoEmEdicao& valor, const RegistroCredito& registro) override;
  void aposCampo(std::size_t campo, RegistroCredito& registro) override;
  void registroExibido(const RegistroCredito& registro) override;

  std::size_t campoTipo() const { return tipo_; }
  std::size_t campoNumero() const { return tipo_ + 1; }
  std::size_t campoValor() const { return tipo_ + 2; }
  // How many digits the number field takes for the row's type (0: none).
  std::size_t digitosNumero(const RegistroCredito& registro) const;
  // The row's number as shown outside editing.
  std::string numeroExibido(const RegistroCredito& registro) const;
  // The number field's mask ("@" a digit): while editing the type's, else
  // the stored number's; empty for free digits.
  std::string mascaraNumero(const RegistroCredito& registro, bool editando) const;

 protected:
  // `antes` are the fields and columns ahead of the process type.
  ParteCompensacao(const AmbienteCredito& ambiente, int listaTipos, const char* rotuloValor,
                   std::vector<CampoCredito> antes, std::vector<ColunaLista> colunasAntes);

  std::string tipoDe(const RegistroCredito& registro) const;

  AmbienteCredito ambiente_;

 private:
  std::vector<CampoCredito> campos_;
  std::vector<ColunaLista> colunas_;
  std::size_t tipo_;
  std::vector<OpcaoLista> tipos_;
  std::map<std::string, std::string> nomesTipo_;
  // The type of the row on the panel before the last choice.
  std::string tipoExibido_;
};

}  // namespace korv
