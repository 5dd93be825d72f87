#include "core/base/texto/Texto.h"

#include <algorithm>
#include <vector>

#include "core/base/Utf8.h"
#include "core/base/texto/ParametroInvalido.h"

namespace korv {

namespace {

constexpr int kIconeErro = 16;
constexpr int kSemIcone = 0;

// Fields as a left-to-right split on non-overlapping separators.
std::vector<std::string_view> Campos(std::string_view texto, std::string_view separador) {
  std::vector<std::string_view> campos;
  std::size_t inicio = 0;
  for (auto p = texto.find(separador); p != std::string_view::npos; p = texto.find(separador, inicio)) {
    campos.push_back(texto.substr(inicio, p - inicio));
    inicio = p + separador.size();
  }
  campos.push_back(texto.substr(inicio));
  return campos;
}

std::string_view SeparadorEfetivo(std::string_view separador) { return separador.empty() ? " " : separador; }

}  // namespace

std::string DiretorioSemBarra(std::string_view caminho) {
  if (caminho.size() > 1 && caminho.back() == '/') caminho.remove_suffix(1);
  return std::string(caminho);
}

std::string DiretorioComBarra(std::string_view caminho) {
  std::string out(caminho);
  if (out.empty() || out.back() != '/') out.push_back('/');
  return out;
}

std::string RemoveCaracter(std::string_view texto, std::string_view caractere) {
  if (Comprimento(caractere) != 1) return std::string(texto);
  std::string out;
  for (const auto campo : Campos(texto, caractere)) out += campo;
  return out;
}

std::size_t ContaCampos(std::string_view texto, std::string_view separador) {
  if (texto.empty()) return 0;
  return Campos(texto, SeparadorEfetivo(separador)).size();
}

std::string ExtraiCampo(std::string_view texto, std::string_view separador, int n) {
  if (texto.empty() || n == 0) return {};
  separador = SeparadorEfetivo(separador);
  if (n > 0) {
    const auto campos = Campos(texto, separador);
    if (static_cast<std::size_t>(n) > campos.size()) return {};
    return Trim(campos[n - 1]);
  }
  // From the end: the same split on the reversed text, so that a separator
  // whose occurrences overlap is matched from the right.
  const auto invertido = InverteTexto(texto);
  const auto campos = Campos(invertido, InverteTexto(separador));
  const auto indice = -static_cast<long long>(n);
  if (static_cast<std::size_t>(indice) > campos.size()) return {};
  return Trim(InverteTexto(campos[indice - 1]));
}

std::string InverteTexto(std::string_view texto) {
  auto caracteres = ParaCaracteres(texto);
  std::reverse(caracteres.begin(), caracteres.end());
  return ParaUtf8(caracteres);
}

std::size_t PosicaoTexto(std::string_view texto, std::string_view procurado, int direcao) {
  if ((direcao != 1 && direcao != 2) || texto.empty() || procurado.empty() ||
      Comprimento(procurado) > Comprimento(Trim(texto)))
    throw ParametroInvalido(kIconeErro);
  const auto caracteres = ParaCaracteres(texto);
  const auto alvo = ParaCaracteres(procurado);
  const auto p = direcao == 1 ? caracteres.find(alvo) : caracteres.rfind(alvo);
  return p == std::u32string::npos ? 0 : p + 1;
}

std::string TraduzCaracteres(std::string_view texto, std::string_view de, std::string_view para, int primeira,
                             int ultima) {
  if (texto.empty() || de.empty()) throw ParametroInvalido(kSemIcone);
  auto caracteres = ParaCaracteres(texto);
  if (primeira == 0 && ultima == 0) {
    primeira = 1;
    ultima = static_cast<int>(caracteres.size());
  } else if (primeira <= 0 || ultima <= 0 || primeira > ultima ||
             static_cast<std::size_t>(ultima) > Comprimento(Trim(texto))) {
    throw ParametroInvalido(kSemIcone);
  }
  const auto origem = ParaCaracteres(de);
  const auto destino = ParaCaracteres(para);
  std::u32string out;
  out.reserve(caracteres.size());
  for (std::size_t i = 0; i < caracteres.size(); ++i) {
    const char32_t c = caracteres[i];
    const auto posicao = static_cast<int>(i) + 1;
    const auto k = origem.find(c);
    if (posicao < primeira || posicao > ultima || k == std::u32string::npos)
      out.push_back(c);
    else if (k < destino.size())
      out.push_back(destino[k]);
  }
  return ParaUtf8(out);
}

std::string AlinhaTexto(std::string_view texto, int largura, int modo) {
  if (texto.empty() || largura <= 0 || (modo != 0 && modo != 1)) return {};
  const auto aparado = Trim(texto);
  const auto comprimento = Comprimento(aparado);
  const auto campo = static_cast<std::size_t>(largura);
  if (comprimento > campo) return {};
  const auto enchimento = campo - comprimento;
  if (modo == 1) return aparado + std::string(enchimento, ' ');
  if (!aparado.empty() && aparado.front() == '-') return "-" + std::string(enchimento, '0') + aparado.substr(1);
  return std::string(enchimento, '0') + aparado;
}

std::string InverteData(std::string_view data, DateFlip modo) {
  const auto n = Comprimento(data);
  const auto direita = [&](std::size_t k) { return Trecho(data, n > k ? n - k : 0); };
  if (modo == DateFlip::ToYearFirst) return direita(4) + Trecho(data, 2, 2) + Trecho(data, 0, 2);
  return direita(2) + Trecho(data, 4, 2) + Trecho(data, 0, 4);
}

}  // namespace korv
