/*
 * Validates the declaration's identification (CNPJ, month, year and event date) and yields one
 * finding code for each failed test. VerificaIdentificacao records those codes or, with no
 * declaration row, shows a message and returns SemDeclaracao so that the caller stops.
 */
#include "verification/cadastro/RegrasIdentificacao.h"

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"
#include "verification/cadastro/LinhasVerificadas.h"

namespace korv {

namespace {

bool MesValido(const std::string& mes) {
  const int m = DigitsValue(mes);
  // Two characters, both digits, from 01 to 12. "1" fails on its size alone.
  return mes.size() == 2 && SoDigitos(mes) && m >= 1 && m <= 12;
}

bool AnoValido(const std::string& ano) {
  const int a = DigitsValue(ano);
  // Four digits within the fixed span 2014 to 2025.
  return ano.size() == 4 && SoDigitos(ano) && a >= 2014 && a <= 2025;
}

// Da_Evento is kept year first; the date test reads day first.
bool EventoValido(const std::string& evento) {
  // The all-zero date is accepted as it stands, without the date test.
  if (evento == "00000000") return true;
  return evento.size() == 8 && VerificaData(InverteData(evento, DateFlip::ToDayFirst)).empty();
}

}  // namespace

Achados RegrasIdentificacao(const Row& declaracao) {
  Achados achados;
  const auto acha = [&](std::string codigo) { achados.push_back({std::move(codigo), {}, {}}); };
  if (auto codigo = VerificaCNPJ(declaracao.text("Nu_CNPJ")); !codigo.empty()) acha(std::move(codigo));
  const auto periodo = LePeriodoDeclaracao(declaracao);
  // An empty month gets 995015 and, because it also fails the size test, 995010.
  if (periodo.mes.empty()) acha("995015");
  if (!MesValido(periodo.mes)) acha("995010");
  if (!AnoValido(periodo.ano)) acha("995005");
  if (!EventoValido(declaracao.trimmed("Da_Evento"))) acha("000050");
  return achados;
}

Identificacao VerificaIdentificacao(RegistroPendencias& registro, const std::optional<Row>& declaracao) {
  if (!declaracao) {
    // In this case nothing is recorded in the registry.
    registro.mensagens().MostraTexto(kSemDeclaracaoRegistrada, estilo::kExclamation);
    return Identificacao::SemDeclaracao;
  }
  registro.registraCadastro(kAreaIdentificacao, "01", RegrasIdentificacao(*declaracao));
  return Identificacao::Verificada;
}

}  // namespace korv
