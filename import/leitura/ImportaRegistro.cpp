#include "import/leitura/ImportaRegistro.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/base/Decimal.h"
#include "delivery/dicionario/FormatoCampo.h"

namespace korv {

namespace {

constexpr int kColunaValoresQuota = 10;
constexpr int kPosicaoEncurtada = 71;
constexpr int kUltimaVersaoEncurtada = 340;
constexpr int kLinhasNaoGravadas = 3;

std::size_t LinhaDeOrdem(const FichaLayout& ficha, int ordem) {
  std::size_t i = 0;
  while (i < ficha.linhas.size() && ficha.linhas[i].ordem != ordem) ++i;
  return i;
}

// Layouts up to 340 had the instalment's field at position 71 two characters shorter.
bool Encurtada(const FichaLayout& ficha, const LinhaLayout& linha, std::string_view versao) {
  return (ficha.numero == "15" || ficha.numero == "25") && linha.posInicial == kPosicaoEncurtada &&
         DigitsValue(versao) <= kUltimaVersaoEncurtada;
}

std::string_view Corte(std::string_view registro, int posicao, int largura) {
  const auto inicio = static_cast<std::size_t>(std::max(posicao - 1, 0));
  if (inicio >= registro.size()) return {};
  return registro.substr(inicio, static_cast<std::size_t>(largura));
}

}  // namespace

bool NegativoPermitido(std::string_view ficha, int campo) {
  if (ficha == "10" || ficha == "15" || ficha == "20" || ficha == "25" || ficha == "32") return true;
  return (ficha == "14" || ficha == "24") && campo == 15;
}

std::string TextoSemTratamento(int campo, std::string_view tipoRegistro, std::string_view formato) {
  return fmt::format(" Campo Leiaute: {} Registro: {}  Formato: {}  sem tratamento.", campo, tipoRegistro, formato);
}

RegistroLido Importa_Registro(const FichaLayout& ficha, std::string_view registro, std::string_view versao,
                              const std::vector<ColumnInfo>& colunas) {
  RegistroLido out;
  int cursor = ficha.priCpoTabela;
  std::size_t i = LinhaDeOrdem(ficha, ficha.priCpoLayout);
  if (ficha.numero == "30") {
    i = LinhaDeOrdem(ficha, ficha.ultCpoLayout - 2);
    cursor = kColunaValoresQuota;
  }
  if (ficha.ultCpoTabela >= static_cast<int>(colunas.size()))
    throw std::out_of_range(fmt::format("ficha {}: coluna {} fora da tabela {}", ficha.numero, ficha.ultCpoTabela,
                                        ficha.tabela));
  const std::size_t naoGravadas =
      ficha.linhas.size() >= kLinhasNaoGravadas ? ficha.linhas.size() - kLinhasNaoGravadas : 0;
  const std::string tipoRegistro = "R" + ficha.numero;
  int posicao = i < ficha.linhas.size() ? ficha.linhas[i].posInicial : 0;
  int atual = -1;
  for (; i < ficha.linhas.size(); ++i) {
    const auto& l = ficha.linhas[i];
    const int codigo = CodigoFormato(l.formatos[0]);
    if (codigo == 0) continue;
    if (cursor <= ficha.ultCpoTabela) atual = cursor;
    ++cursor;
    int largura = LarguraLida(codigo, l.tamanho);
    if (Encurtada(ficha, l, versao)) largura = std::max(largura - 2, 0);
    const auto campo = Corte(registro, posicao, largura);
    posicao += largura;
    const auto lido = LeCampo(codigo, campo, NegativoPermitido(ficha.numero, l.ordem));
    if (lido.situacao == SituacaoCampo::Recusado) {
      out.falhas.push_back({l.ordem, "900020", {}});
    } else if (lido.situacao == SituacaoCampo::SemTratamento) {
      out.falhas.push_back({l.ordem, "", {TextoSemTratamento(l.ordem, tipoRegistro, l.formatos[0])}});
    } else if (atual >= 0 && i < naoGravadas && !std::holds_alternative<std::monostate>(lido.valor)) {
      out.valores.push_back({atual, colunas[static_cast<std::size_t>(atual)].name, lido.valor});
    }
  }
  return out;
}

}  // namespace korv
