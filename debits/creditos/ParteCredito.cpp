#include "debits/creditos/ParteCredito.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"

namespace korv {

namespace {

// Twelve integer digits: up to 999.999.999.999,9999.
constexpr Money kForaDoCampo = Money::FromUnits(1'000'000'000'000LL * Money::kUnidades);

}  // namespace

std::string TextoDoCampo(const RegistroCredito& registro, const CampoCredito& campo) {
  switch (campo.tipo) {
    case TipoCampo::Valor: return registro.valor(campo.coluna).format();
    case TipoCampo::Marca: return registro.marca(campo.coluna) ? "1" : "0";
    default: return registro.texto(campo.coluna);
  }
}

std::optional<Money> LeValorDigitado(const std::string& texto) {
  if (Trim(texto).empty()) return Money{};
  const auto valor = Money::Parse(texto);
  if (!valor || *valor >= kForaDoCampo || *valor <= -kForaDoCampo) return std::nullopt;
  return valor;
}

std::string ParteCredito::celula(const RegistroCredito& registro, std::size_t coluna) const {
  const auto& c = colunas().at(coluna);
  switch (c.tipo) {
    case TipoCampo::Valor: return registro.valor(c.coluna).format();
    case TipoCampo::Marca: return registro.marca(c.coluna) ? "Sim" : "Não";
    case TipoCampo::Data: {
      const std::string data = Trim(registro.texto(c.coluna));
      return data.size() == 8 ? ApplyMask(data, kMaskDate8) : data;
    }
    case TipoCampo::Cnpj: {
      const std::string numero = Trim(registro.texto(c.coluna));
      if (numero.size() == 14) return ApplyMask(numero, kMaskCNPJ);
      if (numero.size() == 11) return ApplyMask(numero, kMaskCPF);
      return numero;
    }
    default: return registro.texto(c.coluna);
  }
}

}  // namespace korv
