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
  setWindowTitle(Q(DadosCadastrais::kTitulo));
  using C = DadosCadastrais;
  auto* layout = new QVBoxLayout(conteudo());

  auto* nome = NovoFormulario();
  nome->addRow(Q("Nome Empresarial"), campo(C::Nome, "Nome"));
  layout->addLayout(nome);

  auto* endereco = new QGroupBox(Q("Endereço"), conteudo());
  auto* form = NovoFormulario(endereco);
  form->addRow(Q("Logradouro"), campo(C::Logradouro, "Logradouro"));
  auto* numero = campo(C::Numero, "Numero");
  form->addRow(Q("Número"), LinhaDeCampos(numero, {{Q("Complemento"), campo(C::Complemento, "Complemento")}}));
  form->addRow(Q("Bairro/Distrito"), campo(C::Bairro, "Bairro"));
  auto* municipio = campo(C::Municipio, "Municipio");
  form->addRow(Q("Município"), LinhaDeCampos(municipio, {{Q("UF"), campo(C::UfLogradouro, "UfLogradouro")}}));
  form->addRow(Q("CEP"), campo(C::CepLogradouro, "CepLogradouro", kMaskCEP));
  auto* ddd = campo(C::DddTelefone, "DddTelefone");
  form->addRow(Q("DDD"), LinhaDeCampos(ddd, {{Q("Telefone"), campo(C::Telefone, "Telefone")}}));
  auto* dddFax = campo(C::DddFax, "DddFax");
  form->addRow(Q("DDD"), LinhaDeCampos(dddFax, {{Q("Fax"), campo(C::Fax, "Fax")}}));
  auto* caixa = campo(C::CaixaPostal, "CaixaPostal");
  auto* ufCaixa = campo(C::UfCaixaPostal, "UfCaixaPostal");
  form->addRow(Q("Caixa Postal"),
               LinhaDeCampos(caixa, {{Q("UF"), ufCaixa},
                                     {Q("CEP"), campo(C::CepCaixaPostal, "CepCaixaPostal", kMaskCEP)}}));
  form->addRow(Q("Correio Eletrônico"), campo(C::Email, "Email"));
  layout->addWidget(endereco);
  layout->addStretch(1);
}

TelaDadosCadastrais::~TelaDadosCadastrais() { fecha(); }

}  // namespace korv
