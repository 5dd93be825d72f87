/*
 * Checks the legal representative and the responsible person from one row, appending finding codes
 * in the order the tests run. The representative's name, CPF and contacts come first, then the
 * responsible person's contacts, name, CPF and CRC with its UF. The contact tests are the same
 * ones the company uses, through VerificaContato.
 */
#include "verification/cadastro/RegrasRepresentantes.h"

#include "core/base/Utf8.h"
#include "core/criticas/Consultas.h"
#include "core/validadores/Contato.h"
#include "core/validadores/Identificadores.h"
#include "verification/cadastro/RegrasEmpresa.h"

namespace korv {

namespace {

void Acha(Achados& achados, std::string codigo) { achados.push_back({std::move(codigo), {}, {}}); }

// An empty CPF does not count as invalid here. Emptiness is tested separately, only where the CPF
// is required.
bool CpfInvalido(const std::string& cpf) { return !cpf.empty() && !ValidaCPF(cpf); }

// The name test's codes, in the responsible person's own codes.
std::string CodigoNomeResponsavel(const std::string& codigo) {
  if (codigo == "000550") return "001120";
  if (codigo == "000560") return "001130";
  if (codigo == "000570") return "001140";
  // Any other code from the name test is dropped, so only these three reach the findings.
  return {};
}

}  // namespace

Achados RegrasRepresentantes(const Database& db, const std::optional<Row>& representante) {
  Achados achados;
  // Without the row, no other test runs.
  if (!representante) {
    Acha(achados, "001120");
    Acha(achados, "001150");
    return achados;
  }
  const Row& r = *representante;
  if (const auto codigo = VerificaNome(r.text("No_Representante")); !codigo.empty())
    Acha(achados, "0010" + codigo.substr(4));
  const auto cpfRepresentante = r.trimmed("Nu_CPF_Representante");
  const auto cpfResponsavel = r.trimmed("Nu_CPF_Responsavel");
  if (cpfRepresentante.empty()) Acha(achados, "001100");
  // There is one finding even when both CPFs fail.
  if (CpfInvalido(cpfRepresentante) || CpfInvalido(cpfResponsavel)) Acha(achados, "001080");

  VerificaContato(
      {r.text("Nu_DDD_Telefone_Representante"), r.text("Nu_Telefone_Representante"), r.text("Nu_DDD_Fax_Representante"),
       r.text("Nu_Fax_Representante"), r.text("No_Email_Representante")},
      achados);
  VerificaContato({r.text("Nu_DDD_Telefone_Responsavel"), r.text("Nu_Telefone_Responsavel"),
                   r.text("Nu_DDD_Fax_Responsavel"), r.text("Nu_Fax_Responsavel"), r.text("No_Email_Responsavel")},
                  achados);

  if (auto codigo = CodigoNomeResponsavel(VerificaNome(r.text("No_Responsavel"))); !codigo.empty())
    Acha(achados, std::move(codigo));
  if (cpfResponsavel.empty()) Acha(achados, "001150");
  const auto crc = r.trimmed("Nu_CRC_Responsavel");
  const auto ufCrc = r.trimmed("Co_UF_CRC_Responsavel");
  // The CRC number and its UF go together, and each missing half has its own code. The UF is
  // looked up only when both are present.
  if (!crc.empty() && ufCrc.empty()) Acha(achados, "001160");
  if (!ufCrc.empty() && crc.empty()) Acha(achados, "001170");
  if (!crc.empty() && !ufCrc.empty() && !ValidaUF(db, ufCrc)) Acha(achados, "001180");
  return achados;
}

void VerificaRepresentantes(RegistroPendencias& registro, const std::optional<Row>& representante) {
  registro.registraCadastro(kAreaCadastro, "03", RegrasRepresentantes(registro.db(), representante));
}

}  // namespace korv
