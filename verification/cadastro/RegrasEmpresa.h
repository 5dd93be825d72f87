#pragma once
// The company's name, address, telephone, fax and e-mail.
#include "core/db/Database.h"
#include "core/regras/Achado.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

// The telephone, fax and e-mail tests shared with the representative and
// the responsible person: area code and number of each, then the e-mail.
struct Contato {
  std::string dddTelefone;
  std::string telefone;
  std::string dddFax;
  std::string fax;
  std::string email;
};
void VerificaContato(const Contato& contato, Achados& achados);

Achados RegrasEmpresa(const Database& db, const Row& declaracao);

// Records the findings in area "01", form "02".
void VerificaDadosEmpresa(RegistroPendencias& registro, const Row& declaracao);

}  // namespace korv
