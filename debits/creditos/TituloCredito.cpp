#include "debits/creditos/TituloCredito.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"

namespace korv {

std::string TituloTelaCredito(const Database& db, const std::string& nomeTela, const RegistrosCorrentes& correntes,
                              ContextoCredito contexto) {
  const auto& debito = correntes.debito;
  std::string titulo = nomeTela + " - " + GrupoTributo(db, ModoGrupo::Nome, debito.grupo, {}, {});
  if (const auto id = IdentificacaoDebitoCorrente(correntes.declaracao, debito); !id.empty()) titulo += " - " + id;
  titulo += " - " + ApplyMask(Trim(debito.receita), kMaskRevenueCode) + " - " + Trim(debito.noPa);
  if (contexto == ContextoCredito::Quota) titulo += " / " + Trim(correntes.quota.numero) + "ª Quota";
  return titulo;
}

}  // namespace korv
