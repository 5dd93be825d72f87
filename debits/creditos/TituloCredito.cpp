#include "debits/creditos/TituloCredito.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"

namespace korv {

namespace {

std::string Identificacao(const DeclaracaoCorrente& declaracao, const DebitoCorrente& debito) {
  const std::string raiz = declaracao.cnpj.substr(0, 8);
  const std::string& grupo = debito.grupo;
  if (grupo == "03" || grupo == "09") {
    const std::string estabelecimento = Apara(debito.cnpjEstabelecimento);
    return estabelecimento.empty() ? std::string{} : ApplyMask(raiz + estabelecimento, kMaskCNPJ);
  }
  const std::string& id = debito.cnpjIncorporacaoAparado;
  if (id.empty()) return {};
  if (grupo == "10") return ApplyMask(id.size() == 6 ? raiz + id : id, kMaskCNPJ);
  if (grupo == "13") return ApplyMask(id, kMaskCEI);
  return {};
}

}  // namespace

std::string TituloTelaCredito(const Database& db, const std::string& nomeTela, const RegistrosCorrentes& correntes,
                              ContextoCredito contexto) {
  const auto& debito = correntes.debito;
  std::string titulo = nomeTela + " - " + GrupoTributo(db, ModoGrupo::Nome, debito.grupo, {}, {});
  if (const auto id = Identificacao(correntes.declaracao, debito); !id.empty()) titulo += " - " + id;
  titulo += " - " + ApplyMask(Apara(debito.receita), kMaskRevenueCode) + " - " + Apara(debito.noPa);
  if (contexto == ContextoCredito::Quota) titulo += " / " + Apara(correntes.quota.numero) + "ª Quota";
  return titulo;
}

}  // namespace korv
