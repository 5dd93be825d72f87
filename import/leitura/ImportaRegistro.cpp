/*
 * Reads the data fields of one record by walking the ficha with PercorreCampos. The position
 * starts at the first field's posInicial and advances by each field's read width. Each slice goes
 * to LeCampo, and the outcome is either a column value or a failure. A refused field gives message
 * 900020, and an unknown format code gives a ready-made text. Values are kept only for mapped
 * columns in the stored lines, and only when the read produced something.
 */
#include "import/leitura/ImportaRegistro.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/base/Decimal.h"
#include "delivery/dicionario/FormatoCampo.h"
#include "delivery/dicionario/PercursoCampos.h"

namespace korv {

namespace {

constexpr int kPosicaoEncurtada = 71;
constexpr int kUltimaVersaoEncurtada = 340;
constexpr int kLinhasNaoGravadas = 3;

// Layouts up to 340 had the instalment's field at position 71 two characters shorter.
bool Encurtada(const FichaLayout& ficha, const LinhaLayout& linha, std::string_view versao) {
  // For example, in ficha 15 with version 340, a field at 71 of width 14 is read as 12 bytes; from
  // version 350 on it keeps its full width.
  return (ficha.numero == "15" || ficha.numero == "25") && linha.posInicial == kPosicaoEncurtada &&
         DigitsValue(versao) <= kUltimaVersaoEncurtada;
}

std::string_view Corte(std::string_view registro, int posicao, int largura) {
  // A position of 0 or below starts at the first byte. A start past the record gives an empty
  // slice, and substr clips a width that runs past the end, so short records read short fields
  // instead of throwing.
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
  // With 10 layout lines, field indices 0 to 6 are stored and 7 to 9 are only checked. With fewer
  // than three lines, nothing is stored.
  const std::size_t naoGravadas =
      ficha.linhas.size() >= kLinhasNaoGravadas ? ficha.linhas.size() - kLinhasNaoGravadas : 0;
  const std::string tipoRegistro = "R" + ficha.numero;
  int posicao = -1;
  PercorreCampos(ficha, colunas.size(), [&](const CampoPercorrido& c) {
    const auto& l = *c.linha;
    // Only the first field's posInicial is used; every later field starts where the previous one
    // ended, so a layout gap is not skipped.
    if (posicao < 0) posicao = l.posInicial;
    int largura = LarguraLida(c.codigo, l.tamanho);
    if (Encurtada(ficha, l, versao)) largura = std::max(largura - 2, 0);
    const auto campo = Corte(registro, posicao, largura);
    posicao += largura;
    const auto lido = LeCampo(c.codigo, campo, NegativoPermitido(ficha.numero, l.ordem));
    if (lido.situacao == SituacaoCampo::Recusado) {
      out.falhas.push_back({l.ordem, "900020", {}});
    } else if (lido.situacao == SituacaoCampo::SemTratamento) {
      out.falhas.push_back({l.ordem, "", {TextoSemTratamento(l.ordem, tipoRegistro, l.formatos[0])}});
    } else if (c.coluna >= 0 && c.indice < naoGravadas && !std::holds_alternative<std::monostate>(lido.valor)) {
      out.valores.push_back({c.coluna, colunas[static_cast<std::size_t>(c.coluna)].name, lido.valor});
    }
  });
  return out;
}

}  // namespace korv
