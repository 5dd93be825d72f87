#include "backup/arquivo/FormatoCopia.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/base/Cp1252.h"
#include "core/base/Utf8.h"

namespace korv {

namespace {

[[noreturn]] void Recusa(const ColunaCopia& coluna, const std::string& motivo) {
  throw ErroCopia("Coluna " + coluna.nome + ": " + motivo);
}

void AcrescentaDigitos(std::string& saida, std::uint64_t numero, int largura) {
  char digitos[20];
  int n = 0;
  do {
    digitos[n++] = static_cast<char>('0' + numero % 10);
    numero /= 10;
  } while (numero != 0);
  saida.append(static_cast<std::size_t>(largura - n), '0');
  while (n > 0) saida.push_back(digitos[--n]);
}

std::uint64_t Potencia10(int expoente) {
  std::uint64_t p = 1;
  for (int i = 0; i < expoente; ++i) p *= 10;
  return p;
}

std::int64_t Inteiro(const ColunaCopia& coluna, const Value& valor) {
  if (const auto* i = std::get_if<std::int64_t>(&valor)) return *i;
  if (const auto* d = std::get_if<double>(&valor)) {
    if (std::nearbyint(*d) == *d && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
    Recusa(coluna, "valor não inteiro.");
  }
  const auto& texto = std::get<std::string>(valor);
  if (!SoDigitos(texto) || texto.empty() || texto.size() > 18) Recusa(coluna, "valor não numérico \"" + texto + "\".");
  return std::stoll(texto);
}

void AcrescentaSemSinal(std::string& saida, const ColunaCopia& coluna, const Value& valor, std::int64_t maximo) {
  if (std::holds_alternative<std::monostate>(valor)) {
    saida.append(static_cast<std::size_t>(coluna.largura), '0');
    return;
  }
  const auto numero = Inteiro(coluna, valor);
  if (numero < 0 || numero > maximo)
    Recusa(coluna, std::to_string(numero) + " fora da faixa de 0 a " + std::to_string(maximo) + ".");
  AcrescentaDigitos(saida, static_cast<std::uint64_t>(numero), coluna.largura);
}

void AcrescentaDuplo(std::string& saida, const ColunaCopia& coluna, const Value& valor) {
  if (std::holds_alternative<std::monostate>(valor)) {
    saida.append(18, '0');
    return;
  }
  std::int64_t unidades = 0;
  if (const auto* d = std::get_if<double>(&valor)) {
    const double escalado = std::round(*d * 10000.0);
    if (!(std::fabs(escalado) < 1e18)) Recusa(coluna, "valor fora da faixa.");
    unidades = static_cast<std::int64_t>(escalado);
  } else {
    unidades = Inteiro(coluna, valor);
  }
  if (unidades < 0) {
    const auto magnitude = static_cast<std::uint64_t>(-(unidades + 1)) + 1;
    if (magnitude >= Potencia10(17)) Recusa(coluna, "valor negativo fora da faixa.");
    saida.push_back('-');
    AcrescentaDigitos(saida, magnitude, 17);
    return;
  }
  if (static_cast<std::uint64_t>(unidades) >= Potencia10(18)) Recusa(coluna, "valor fora da faixa.");
  AcrescentaDigitos(saida, static_cast<std::uint64_t>(unidades), 18);
}

void AcrescentaTexto(std::string& saida, const ColunaCopia& coluna, const Value& valor) {
  const auto largura = static_cast<std::size_t>(coluna.largura);
  if (std::holds_alternative<std::monostate>(valor)) {
    saida.append(largura, ' ');
    return;
  }
  const std::string texto = Row::ToText(valor);
  const auto inicio = saida.size();
  for (const char32_t c : ParaCaracteres(texto)) {
    if (c == U'\r' || c == U'\n' || c == U'\x1A') {
      saida.resize(inicio);
      Recusa(coluna, "quebra de linha ou caractere de controle no texto.");
    }
    const auto codigo = CodigoCp1252(c);
    if (!codigo) {
      saida.resize(inicio);
      Recusa(coluna,
             "caractere sem código na página Windows-1252 (U+" + std::to_string(static_cast<unsigned>(c)) + ").");
    }
    saida.push_back(static_cast<char>(*codigo));
  }
  const auto escrito = saida.size() - inicio;
  if (escrito > largura) {
    saida.resize(inicio);
    Recusa(coluna, "texto de " + std::to_string(escrito) + " caracteres, maior que " + std::to_string(largura) + ".");
  }
  saida.append(largura - escrito, ' ');
}

void AcrescentaCampo(std::string& saida, const ColunaCopia& coluna, const Value& valor) {
  switch (coluna.tipo) {
    case TipoCampoCopia::SimNao:
      if (std::holds_alternative<std::monostate>(valor)) {
        saida.push_back('0');
      } else {
        saida.push_back(Inteiro(coluna, valor) != 0 ? '1' : '0');
      }
      return;
    case TipoCampoCopia::Inteiro16:
      return AcrescentaSemSinal(saida, coluna, valor, 99);
    case TipoCampoCopia::Inteiro32:
      return AcrescentaSemSinal(saida, coluna, valor, 9'999'999'999);
    case TipoCampoCopia::Duplo:
      return AcrescentaDuplo(saida, coluna, valor);
    case TipoCampoCopia::Texto:
    case TipoCampoCopia::TextoLongo:
      return AcrescentaTexto(saida, coluna, valor);
  }
}

std::int64_t LeDigitos(const ColunaCopia& coluna, std::string_view campo) {
  if (campo.empty() || !SoDigitos(campo)) throw ErroCopia("Coluna " + coluna.nome + ": número inválido na cópia.");
  std::int64_t numero = 0;
  for (const char c : campo) numero = numero * 10 + (c - '0');
  return numero;
}

}  // namespace

std::vector<ColunaCopia> ColunasCopia(const std::vector<ColumnInfo>& colunas) {
  std::vector<ColunaCopia> saida;
  saida.reserve(colunas.size());
  for (const auto& c : colunas) {
    const auto& tipo = c.declaredType;
    if (tipo == "BOOLEAN") {
      saida.push_back({c.name, TipoCampoCopia::SimNao, 1});
    } else if (tipo == "SMALLINT") {
      saida.push_back({c.name, TipoCampoCopia::Inteiro16, 2});
    } else if (tipo == "INTEGER") {
      saida.push_back({c.name, TipoCampoCopia::Inteiro32, 10});
    } else if (tipo == "CURRENCY") {
      saida.push_back({c.name, TipoCampoCopia::Duplo, 18});
    } else if (tipo == "TEXT" && c.size > 0) {
      saida.push_back({c.name, TipoCampoCopia::Texto, c.size});
    } else if (tipo == "MEMO") {
      saida.push_back({c.name, TipoCampoCopia::TextoLongo, kLarguraTextoLongo});
    } else {
      throw ErroCopia("Coluna " + c.name + ": tipo " + (tipo.empty() ? std::string("sem nome") : tipo) +
                      " não tem formato na cópia de segurança.");
    }
  }
  return saida;
}

std::string CodificaCampo(const ColunaCopia& coluna, const Value& valor) {
  std::string saida;
  AcrescentaCampo(saida, coluna, valor);
  return saida;
}

Value DecodificaCampo(const ColunaCopia& coluna, std::string_view campo) {
  if (campo.size() != static_cast<std::size_t>(coluna.largura))
    throw ErroCopia("Coluna " + coluna.nome + ": campo de largura errada na cópia.");
  switch (coluna.tipo) {
    case TipoCampoCopia::SimNao:
      if (campo != "0" && campo != "1") throw ErroCopia("Coluna " + coluna.nome + ": valor sim/não inválido na cópia.");
      return std::int64_t{campo == "1"};
    case TipoCampoCopia::Inteiro16:
    case TipoCampoCopia::Inteiro32:
      return LeDigitos(coluna, campo);
    case TipoCampoCopia::Duplo:
      if (campo.front() == '-') return -LeDigitos(coluna, campo.substr(1));
      return LeDigitos(coluna, campo);
    case TipoCampoCopia::Texto:
    case TipoCampoCopia::TextoLongo: {
      const auto fim = campo.find_last_not_of(' ');
      return Cp1252ParaUtf8(campo.substr(0, fim == std::string_view::npos ? 0 : fim + 1));
    }
  }
  return {};
}

std::size_t LarguraLinhaCopia(const std::vector<ColunaCopia>& colunas) {
  std::size_t largura = 2;
  for (const auto& c : colunas) largura += static_cast<std::size_t>(c.largura);
  return largura;
}

void AcrescentaLinhaCopia(std::string& saida, int tabela, const std::vector<ColunaCopia>& colunas, const Row& linha) {
  if (tabela < 1 || tabela > static_cast<int>(kTabelasCopia.size()))
    throw ErroCopia("Tabela " + std::to_string(tabela) + " não existe na cópia de segurança.");
  const auto nomeTabela = std::string(kTabelasCopia[static_cast<std::size_t>(tabela - 1)]);
  if (linha.size() != colunas.size())
    throw ErroCopia("Tabela " + nomeTabela + ": a linha lida não tem as colunas da tabela.");
  const auto inicio = saida.size();
  AcrescentaDigitos(saida, static_cast<std::uint64_t>(tabela), 2);
  try {
    for (std::size_t i = 0; i < colunas.size(); ++i) AcrescentaCampo(saida, colunas[i], linha.at(i));
  } catch (const ErroCopia& e) {
    saida.resize(inicio);
    throw ErroCopia("Tabela " + nomeTabela + ", " + e.what());
  }
}

std::string LinhaCopia(int tabela, const std::vector<ColunaCopia>& colunas, const Row& linha) {
  std::string saida;
  saida.reserve(LarguraLinhaCopia(colunas));
  AcrescentaLinhaCopia(saida, tabela, colunas, linha);
  return saida;
}

std::vector<Value> LeLinhaCopia(const std::vector<ColunaCopia>& colunas, std::string_view linha) {
  if (linha.size() != LarguraLinhaCopia(colunas)) throw ErroCopia("Linha da cópia com tamanho errado.");
  std::vector<Value> valores;
  valores.reserve(colunas.size());
  std::size_t posicao = 2;
  for (const auto& c : colunas) {
    const auto largura = static_cast<std::size_t>(c.largura);
    valores.push_back(DecodificaCampo(c, linha.substr(posicao, largura)));
    posicao += largura;
  }
  return valores;
}

std::string CabecalhoCopia(std::string_view codigo) {
  std::string linha(kCabecalhoCopia);
  linha += kVersaoCopia;
  linha += codigo;
  return linha;
}

void IntegridadeCopia::alimenta(std::string_view linhaComoEscrita) { CalcHash10(linhaComoEscrita, corrente_); }

std::string IntegridadeCopia::codigo() const { return DezDigitos(corrente_.valor); }

}  // namespace korv
