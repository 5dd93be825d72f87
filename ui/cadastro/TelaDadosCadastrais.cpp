#include "ui/cadastro/TelaDadosCadastrais.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/base/texto/Mascaras.h"
#include "ui/cadastro/Disposicao.h"
#include "ui/comum/Formulario.h"

namespace korv {

TelaDadosCadastrais::TelaDadosCadastrais(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent)
    : TelaLinhaCadastro(
          [&] {
            auto logica = std::make_unique<DadosCadastrais>(db, mensagens, estado);
            logica->aoAlterarIdentificacao = [this] { emit identificacaoAlterada(); };
            return logica;
          }(),
          mensagens.ui(), parent) {
  setWindowTitle(Texto(DadosCadastrais::kTitulo));
  using C = DadosCadastrais;
  auto* layout = new QVBoxLayout(conteudo());

  auto* nome = NovoFormulario();
  nome->addRow(Texto("Nome Empresarial"), campo(C::Nome, "Nome"));
  layout->addLayout(nome);

  auto* endereco = new QGroupBox(Texto("Endereço"), conteudo());
  auto* form = NovoFormulario(endereco);
  form->addRow(Texto("Logradouro"), campo(C::Logradouro, "Logradouro"));
  auto* numero = campo(C::Numero, "Numero");
  form->addRow(Texto("Número"), LinhaDeCampos(numero, {{Texto("Complemento"), campo(C::Complemento, "Complemento")}}));
  form->addRow(Texto("Bairro/Distrito"), campo(C::Bairro, "Bairro"));
  auto* municipio = campo(C::Municipio, "Municipio");
  form->addRow(Texto("Município"), LinhaDeCampos(municipio, {{Texto("UF"), campo(C::UfLogradouro, "UfLogradouro")}}));
  form->addRow(Texto("CEP"), campo(C::CepLogradouro, "CepLogradouro", kMaskCEP));
  auto* ddd = campo(C::DddTelefone, "DddTelefone");
  form->addRow(Texto("DDD"), LinhaDeCampos(ddd, {{Texto("Telefone"), campo(C::Telefone, "Telefone")}}));
  auto* dddFax = campo(C::DddFax, "DddFax");
  form->addRow(Texto("DDD"), LinhaDeCampos(dddFax, {{Texto("Fax"), campo(C::Fax, "Fax")}}));
  auto* caixa = campo(C::CaixaPostal, "CaixaPostal");
  auto* ufCaixa = campo(C::UfCaixaPostal, "UfCaixaPostal");
  form->addRow(Texto("Caixa Postal"),
               LinhaDeCampos(caixa, {{Texto("UF"), ufCaixa},
                                     {Texto("CEP"), campo(C::CepCaixaPostal, "CepCaixaPostal", kMaskCEP)}}));
  form->addRow(Texto("Correio Eletrônico"), campo(C::Email, "Email"));
  layout->addWidget(endereco);
  layout->addStretch(1);
}

TelaDadosCadastrais::~TelaDadosCadastrais() { fecha(); }

}  // namespace korv
