#include "backup/arquivo/TamanhoCopia.h"

namespace korv {

namespace {

__extension__ using Natural128 = unsigned __int128;

std::string Agrupado(std::uint64_t inteiro) {
  std::string digitos = std::to_string(inteiro);
  std::string saida;
  const auto n = digitos.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) saida.push_back('.');
    saida.push_back(digitos[i]);
  }
  return saida;
}

std::string Escalado(std::uint64_t bytes, int deslocamento, int decimais, const char* unidade) {
  Natural128 escala = 1;
  for (int i = 0; i < decimais; ++i) escala *= 10;
  const Natural128 divisor = static_cast<Natural128>(1) << deslocamento;
  const auto valor = static_cast<std::uint64_t>((bytes * escala * 2 + divisor) / (divisor * 2));
  const auto e = static_cast<std::uint64_t>(escala);
  auto fracao = std::to_string(valor % e);
  fracao.insert(0, static_cast<std::size_t>(decimais) - fracao.size(), '0');
  return Agrupado(valor / e) + "," + fracao + " " + unidade;
}

}  // namespace

std::string RotuloTamanho(std::uint64_t bytes) {
  if (bytes <= 1023) return Agrupado(bytes) + " Byte(s)";
  if (bytes <= 1048575) return Escalado(bytes, 10, 1, "KByte(s)");
  if (bytes <= 1073741823) return Escalado(bytes, 20, 2, "MByte(s)");
  return Escalado(bytes, 30, 3, "GByte(s)");
}

}  // namespace korv
