/*
 * Checks the company's registration row and turns each failed test into a finding code with no
 * parameters, appended in the order the tests run. RegrasEmpresa reads the name, address and
 * postal box fields, then hands the telephone, fax and e-mail to VerificaContato, which the
 * representative rules also use. VerificaDadosEmpresa records the result through the registry,
 * which also supplies the database that the UF lookups need.
 */
#include "verification/cadastro/RegrasEmpresa.h"

#include "core/base/Utf8.h"
#include "core/criticas/Consultas.h"
#include "core/validadores/Contato.h"

namespace korv {

namespace {

// Text made only of whitespace counts as empty.
bool Preenchido(std::string_view texto) { return !Trim(texto).empty(); }

void Acha(Achados& achados, std::string codigo) { achados.push_back({std::move(codigo), {}, {}}); }

// An area code and its number: each valid, and neither without the other.
void VerificaNumero(Achados& achados, std::string_view ddd, std::string_view numero, const char* dddInvalido,
                    const char* numeroInvalido, const char* semNumero, const char* semDdd) {
  if (!ValidaDDD(ddd)) Acha(achados, dddInvalido);
  if (!ValidaTelefone(numero)) Acha(achados, numeroInvalido);
  // These two tests catch a half-filled pair: an area code with a blank number, or a number with a
  // blank area code.
  if (Preenchido(ddd) && !Preenchido(numero)) Acha(achados, semNumero);
  if (!Preenchido(ddd) && Preenchido(numero)) Acha(achados, semDdd);
}

}  // namespace

// Each call appends, so findings come telephone first, then fax, then e-mail.
void VerificaContato(const Contato& c, Achados& achados) {
  VerificaNumero(achados, c.dddTelefone, c.telefone, "000750", "000760", "000770", "000740");
  VerificaNumero(achados, c.dddFax, c.fax, "000800", "000810", "000820", "000780");
  if (!ValidaEmail(c.email)) Acha(achados, "000830");
}

Achados RegrasEmpresa(const Database& db, const Row& d) {
  Achados achados;
  // VerificaNome yields an empty code when the name passes, and the code it returns is recorded as
  // it stands.
  if (auto codigo = VerificaNome(d.text("No_Nome_Empresarial")); !codigo.empty()) Acha(achados, std::move(codigo));
  if (!Preenchido(d.text("No_Logradouro"))) Acha(achados, "000640");
  if (!Preenchido(d.text("No_Municipio"))) Acha(achados, "000650");

  const auto uf = d.trimmed("Co_UF_Logradouro");
  const auto ufCaixa = d.trimmed("Co_UF_Caixa_Postal");
  const auto cep = d.trimmed("Nu_CEP_UF_Logradouro");
  const auto cepCaixa = d.trimmed("Nu_CEP_Caixa_Postal");
  const auto caixa = d.trimmed("Nu_Caixa_Postal");
  if (uf.empty()) Acha(achados, "000660");
  if (!ValidaUF(db, uf)) Acha(achados, "001180");
  // The postal box's UF is looked up only when it is given.
  if (!ufCaixa.empty() && !ValidaUF(db, ufCaixa)) Acha(achados, "001180");
  // The else keeps an empty CEP from also being reported as invalid.
  if (cep.empty()) Acha(achados, "000680");
  else if (!ValidaCEP(cep)) Acha(achados, "000670");
  // The postal box's CEP, UF and number go together: each missing one is reported when either of
  // the others is present. A row with only the box number gets 000710 and 000720.
  if ((!cepCaixa.empty() || !ufCaixa.empty()) && caixa.empty()) Acha(achados, "000700");
  if ((!cepCaixa.empty() || !caixa.empty()) && ufCaixa.empty()) Acha(achados, "000710");
  if ((!ufCaixa.empty() || !caixa.empty()) && cepCaixa.empty()) Acha(achados, "000720");
  if (!cepCaixa.empty() && !ValidaCEP(cepCaixa)) Acha(achados, "000730");

  VerificaContato(
      {d.text("Nu_DDD_Logradouro"), d.text("Nu_Telefone"), d.text("Nu_DDD_Fax"), d.text("Nu_Fax"), d.text("No_Email")},
      achados);
  return achados;
}

void VerificaDadosEmpresa(RegistroPendencias& registro, const Row& declaracao) {
  registro.registraCadastro(kAreaCadastro, "02", RegrasEmpresa(registro.db(), declaracao));
}

}  // namespace korv
