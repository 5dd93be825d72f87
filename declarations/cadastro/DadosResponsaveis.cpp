/*
 * Binds the representative and responsible-person fields to the declaration's
 * REPRESENTANTE_RESPONSAVEL row through LinhaCadastro, which may add the row on the first write.
 * Leaving a CPF field or the CRC state first checks the value, and the whole row is written only
 * when that check passes. Closing runs the same checks without messages and writes only when an
 * edit is pending.
 */
#include "declarations/cadastro/DadosResponsaveis.h"

#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

// Listed in the order of the Campo enum, because fields are addressed by that index; only the CRC
// state is forced to capitals.
std::vector<CampoLinha> Campos() {
  return {
      {"Nu_CPF_Representante", 11, "1"},
      {"No_Representante", 60, "2"},
      {"Nu_DDD_Telefone_Representante", 4, "1"},
      {"Nu_Telefone_Representante", 9, "1"},
      {"Nu_Ramal_Representante", 5, "1"},
      {"Nu_DDD_Fax_Representante", 4, "1"},
      {"Nu_Fax_Representante", 9, "1"},
      {"No_Email_Representante", 40, "4"},
      {"Nu_CPF_Responsavel", 11, "1"},
      {"No_Responsavel", 60, "2"},
      {"Nu_CRC_Responsavel", 15, "2"},
      {"Co_UF_CRC_Responsavel", 2, "2", true},
      {"Nu_DDD_Telefone_Responsavel", 4, "1"},
      {"Nu_Telefone_Responsavel", 9, "1"},
      {"Nu_Ramal_Responsavel", 5, "1"},
      {"Nu_DDD_Fax_Responsavel", 4, "1"},
      {"Nu_Fax_Responsavel", 9, "1"},
      {"No_Email_Responsavel", 40, "4"},
  };
}

bool EhCpf(std::size_t campo) {
  return campo == DadosResponsaveis::CpfRepresentante || campo == DadosResponsaveis::CpfResponsavel;
}

}  // namespace

// ufCrcValida_ starts as the loaded CRC state, so a refused state goes back to what was read.
DadosResponsaveis::DadosResponsaveis(Database& db, Mensagens& mensagens, const EstadoPrograma& estado)
    : LinhaCadastro(db, mensagens, "REPRESENTANTE_RESPONSAVEL", Campos(), estado.correntes.declaracao.id, true),
      ufCrcValida_(valor(UfCrcResponsavel)) {}

// An empty CPF passes. A refused one goes back to its stored value, and the message and focus come
// only when comAviso is set.
bool DadosResponsaveis::confereCpf(std::size_t campo, bool comAviso) {
  if (valor(campo).empty() || ValidaCPF(valor(campo))) return true;
  if (comAviso) avisa("001080", estilo::kCritical, kTitulo);
  poe(campo, armazenado(campo));
  if (comAviso) pedeFoco(campo);
  return false;
}

bool DadosResponsaveis::sai(std::size_t campo) {
  if (EhCpf(campo)) {
    if (!confereCpf(campo, true)) return false;
    // Message 001110 only informs about a new valid representative CPF; the write still happens.
    if (campo == CpfRepresentante && !valor(campo).empty() && valor(campo) != armazenado(campo))
      avisa("001110", estilo::kInformation, kTitulo);
  }
  if (campo == UfCrcResponsavel) {
    // A refused state reverts to ufCrcValida_ and nothing is written; an accepted one becomes the
    // new fallback.
    if (!confereUF(campo, ufCrcValida_, kTitulo, true)) return false;
    ufCrcValida_ = valor(campo);
  }
  grava();
  return true;
}

void DadosResponsaveis::fecha() {
  confereCpf(CpfRepresentante, false);
  confereCpf(CpfResponsavel, false);
  confereUF(UfCrcResponsavel, ufCrcValida_, kTitulo, false);
  if (pendente()) grava();
}

}  // namespace korv
