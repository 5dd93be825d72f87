#include "debits/creditos/ParteDeducao.h"

#include "core/base/Utf8.h"
#include "core/regras/RegrasDeducao.h"
#include "core/validadores/Identificadores.h"

namespace korv {

ParteDeducao::ParteDeducao(const AmbienteCredito& ambiente)
    : ParteDarf(ambiente, "Va_Deducao_Debito", "Valor Deduzido do Débito") {}

std::string ParteDeducao::receitaDoDebito() const { return Trim(debito().receita) == "874101" ? "8741" : "9438"; }

void ParteDeducao::padroes(RegistroCredito& registro) {
  const auto& d = debito();
  registro.poeTexto("Co_Receita", receitaDoDebito());
  std::string cnpj = ambiente_.correntes.declaracao.cnpj;
  if (d.grupo == "03" || d.grupo == "09") cnpj = raizDeclarante() + Trim(d.cnpjEstabelecimento);
  if (d.grupo == "09" && Trim(d.receita) == "933101") cnpj.clear();
  registro.poeTexto("Nu_CNPJ_DARF", cnpj);
}

void ParteDeducao::preparaAlteracao(RegistroCredito& registro) { registro.poeTexto("Co_Receita", receitaDoDebito()); }

bool ParteDeducao::habilitado(std::size_t campo, const RegistroCredito&, bool) const { return campo != Receita; }

bool ParteDeducao::saiCnpj(CampoEmEdicao& valor) {
  valor.valor = SemPontuacao(valor.valor);
  if (valor.valor.empty()) return false;
  if (receitaDoDebito() == "8741") {
    if (valor.valor.substr(0, 8) == raizDeclarante()) return false;
    ambiente_.mensagens.MostraMensagem("001285", estilo::kCritical);
    valor.valor.clear();
    valor.pedeFoco = true;
    return true;
  }
  return !ValidaCNPJ(valor.valor) && reclama(valor, "000020");
}

Achados ParteDeducao::achados(const LinhaDarf& linha) const { return CriticaDeducaoDarf(linha, debito()); }

std::optional<std::size_t> ParteDeducao::criticaAdicional(const LinhaDarf& linha) {
  const std::string codigo = Trim(debito().receita);
  const char* exigido = codigo == "933101" ? "9438" : codigo == "874101" ? "8741" : nullptr;
  if (!exigido || linha.receita == exigido) return std::nullopt;
  ambiente_.mensagens.MostraTexto(std::string("Código de Receita deve ser preenchido com ") + exigido + ".",
                                  estilo::kCritical);
  return Receita;
}

}  // namespace korv
