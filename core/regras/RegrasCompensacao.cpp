/*
 * Checks one compensation row and builds its description. CriticaCompensacaoPIM gathers the codes
 * the row fails in a list, then pairs each with the same description, so the order codes are
 * pushed is the order the findings come out. Numbers of types 3 and 4 go through ConfereNevdo,
 * which checks length, check digits, fixed positions, the declarant and the number's date against
 * the debit's period. Type 1 numbers go to CodigoNumeroCompensacao. The reference lookup for the
 * description happens only when there is a finding.
 */
#include "core/regras/RegrasCompensacao.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"
#include "core/criticas/NumerosProcesso.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Digito11.h"
#include "core/validadores/Processos.h"

namespace korv {

namespace {

// Types 3 and 4 share the 24-digit number and its mask.
bool Nevdo(const std::string& tipo) { return tipo == "3" || tipo == "4"; }

std::string NumeroFormatado(const std::string& tipo, const std::string& numero) {
  // Each mask applies only at its expected length; a number of any other length is shown as typed.
  if (Nevdo(tipo) && numero.size() == 24) return ApplyMask(numero, kMaskNevdo);
  if (tipo == "1" && numero.size() == 17) return ApplyMask(numero, "@@@@@.@@@@@@/@@@@-@@");
  if (tipo == "1" && numero.size() == 21) return ApplyMask(numero, "@@@@@@@.@@@@@@@@/@@@@-@@");
  return numero;
}

// The number of a compensation declaration, as far as its own digits tell.
void ConfereNevdo(const std::string& numero, const DebitoCorrente& debito, const DeclaracaoCorrente& declaracao,
                  std::vector<std::string>& codigos) {
  // A number that is not 24 digits, or is all zeros, stops here, because the checks below read
  // fixed positions up to index 17.
  if (numero.size() != 24 || !SoDigitos(numero) || numero == std::string(24, '0')) {
    codigos.push_back("001680");
    return;
  }
  // Either ConfereDigito11 check failing adds the same code as a malformed number.
  if (!ConfereDigito11(numero, 23, 9) || !ConfereDigito11(numero, 24, 9)) codigos.push_back("001680");
  if (numero[16] != '1') codigos.push_back("001740");
  if (numero[17] != '3' && numero[17] != '7') codigos.push_back("001710");
  if (!ConfereNevdoDeclarante(numero, declaracao.cnpj.substr(0, 8))) codigos.push_back("001700");
  const std::string p = Trim(debito.periodicidade);
  // Periodicities B, U and E skip the date comparison.
  if (p == "B" || p == "U" || p == "E") return;
  // Digits 11–16 are the declaration's date, DDMMYY of this century.
  const std::string data = "20" + numero.substr(14, 2) + numero.substr(12, 2) + numero.substr(10, 2);
  // The date is rebuilt year first: digits 050324 at indexes 10 to 15 give 20240305, which is
  // compared as text with the date DataDoPeriodo returns.
  if (data < DataDoPeriodo(p, debito.ano, declaracao.mes(), debito.mes, debito.dia)) codigos.push_back("001820");
}

}  // namespace

LinhaCompensacao LinhaCompensacao::Le(const Row& linha) {
  // Type and number are read trimmed; the compensated value is read as money.
  return {linha.trimmed("In_Tipo_processo"), linha.trimmed("Nu_Processo"), linha.money("Va_Compensado_Debito")};
}

std::string DescricaoCompensacao(const ReferenciasRegras& refs, const LinhaCompensacao& linha) {
  const std::string tipo = Trim(linha.tipoProcesso);
  // An unknown type gives an empty name, leaving "Formalização - " followed directly by the line
  // break.
  const std::string nome = refs.nomeTipoProcesso(tipo);
  return "Formalização - " + nome + "\r\nNúmero - " + NumeroFormatado(tipo, Trim(linha.numero)) +
         " Valor Compensado - " + linha.valor.format();
}

Achados CriticaCompensacaoPIM(const ReferenciasRegras& refs, const LinhaCompensacao& linha, const DebitoCorrente& debito,
                              const DeclaracaoCorrente& declaracao) {
  const std::string tipo = Trim(linha.tipoProcesso);
  const std::string numero = Trim(linha.numero);
  std::vector<std::string> codigos;
  // A row without a type has no process either.
  if (tipo == "0" || tipo.empty()) codigos.push_back("001790");
  // Only types 1, 3 and 4 have their number examined; a blank number adds one code and skips the
  // number checks.
  if (tipo == "1" || Nevdo(tipo)) {
    if (numero.empty()) {
      codigos.push_back("001760");
    } else if (Nevdo(tipo)) {
      ConfereNevdo(numero, debito, declaracao, codigos);
    } else if (const std::string codigo = CodigoNumeroCompensacao(numero, declaracao.cnpj); !codigo.empty()) {
      codigos.push_back(codigo);
    }
  }
  // Type 1 adds this code after any number finding, so even a valid type-1 number yields a
  // finding.
  if (tipo == "1") codigos.push_back("001730");
  if (linha.valor.isZero()) codigos.push_back("002205");

  Achados achados;
  // With no codes, the description and its reference lookup are never built.
  if (codigos.empty()) return achados;
  const std::string descricao = DescricaoCompensacao(refs, linha);
  for (auto& codigo : codigos) achados.push_back({std::move(codigo), {}, descricao});
  return achados;
}

}  // namespace korv
