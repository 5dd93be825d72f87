#include "ui/cadastro/TelaDadosResponsaveis.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/base/texto/Mascaras.h"
#include "ui/cadastro/Disposicao.h"
#include "ui/comum/Formulario.h"

namespace korv {

TelaDadosResponsaveis::TelaDadosResponsaveis(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                             QWidget* parent)
    : TelaLinhaCadastro(std::make_unique<DadosResponsaveis>(db, mensagens, estado), mensagens.ui(), parent) {
  setWindowTitle(Q(DadosResponsaveis::kTitulo));
  using C = DadosResponsaveis;
  auto* layout = new QVBoxLayout(conteudo());

  // The two blocks have the same fields; the responsible's adds the CRC.
  struct Bloco {
    const char* titulo;
    const char* sufixo;
    C::Campo cpf, nome, ddd, telefone, ramal, dddFax, fax, email;
  };
  const Bloco blocos[] = {
      {"Dados do Representante da Pessoa Jurídica", "Representante", C::CpfRepresentante, C::NomeRepresentante,
       C::DddTelefoneRepresentante, C::TelefoneRepresentante, C::RamalRepresentante, C::DddFaxRepresentante,
       C::FaxRepresentante, C::EmailRepresentante},
      {"Dados do Responsável pelo Preenchimento", "Responsavel", C::CpfResponsavel, C::NomeResponsavel,
       C::DddTelefoneResponsavel, C::TelefoneResponsavel, C::RamalResponsavel, C::DddFaxResponsavel, C::FaxResponsavel,
       C::EmailResponsavel},
  };
  for (const auto& b : blocos) {
    const std::string s = b.sufixo;
    const auto nome = [&](const char* base) { return base + s; };
    auto* grupo = new QGroupBox(Q(b.titulo), conteudo());
    auto* form = NovoFormulario(grupo);
    form->addRow(Q("CPF"), campo(b.cpf, nome("Cpf").c_str(), kMaskCPF));
    form->addRow(Q("Nome"), campo(b.nome, nome("Nome").c_str()));
    auto* ddd = campo(b.ddd, nome("DddTelefone").c_str());
    auto* telefone = campo(b.telefone, nome("Telefone").c_str());
    form->addRow(Q("DDD"), LinhaDeCampos(ddd, {{Q("Telefone"), telefone},
                                                   {Q("Ramal"), campo(b.ramal, nome("Ramal").c_str())}}));
    auto* dddFax = campo(b.dddFax, nome("DddFax").c_str());
    form->addRow(Q("DDD"), LinhaDeCampos(dddFax, {{Q("Fax"), campo(b.fax, nome("Fax").c_str())}}));
    form->addRow(Q("Correio Eletrônico"), campo(b.email, nome("Email").c_str()));
    if (b.cpf == C::CpfResponsavel) {
      auto* crc = campo(C::CrcResponsavel, "CrcResponsavel");
      form->addRow(Q("CRC"), LinhaDeCampos(crc, {{Q("UF"), campo(C::UfCrcResponsavel, "UfCrcResponsavel")}}));
    }
    layout->addWidget(grupo);
  }
  layout->addStretch(1);
}

TelaDadosResponsaveis::~TelaDadosResponsaveis() { fecha(); }

}  // namespace korv
