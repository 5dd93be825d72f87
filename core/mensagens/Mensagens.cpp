#include "core/mensagens/Mensagens.h"

#include <algorithm>
#include <cctype>

namespace korv {

namespace {

constexpr const char* kPerguntaRecibo = "Deseja imprimir o recibo agora?";

bool IgualSemCaixa(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string PreencheParametros(std::string texto, const std::vector<std::string>& parametros) {
  for (std::size_t n = 1; n <= parametros.size() && n <= 4; ++n) {
    const std::string marca = "#" + std::to_string(n);
    std::size_t from = 0;
    // Replaced one at a time; a parameter that itself holds the marker is
    // not searched again.
    for (auto pos = texto.find(marca, from); pos != std::string::npos; pos = texto.find(marca, from)) {
      texto.replace(pos, marca.size(), parametros[n - 1]);
      from = pos + parametros[n - 1].size();
    }
  }
  for (auto pos = texto.find("##"); pos != std::string::npos; pos = texto.find("##", pos + 2))
    texto.replace(pos, 2, "\r\n");
  return texto;
}

std::string Mensagens::ObtemMensagem(std::string_view codigo) const {
  const auto row = db_.first("SELECT No_Mensagem FROM CB_MENSAGENS WHERE Co_Mensagem = ?", {codigo});
  if (row) return row->text("No_Mensagem");
  return "**** Mensagem não disponível **** \r\n Código: " + std::string(codigo);
}

std::string Mensagens::MontaMensagem(std::string_view codigo, const std::vector<std::string>& parametros) const {
  return PreencheParametros(ObtemMensagem(codigo), parametros);
}

int Mensagens::MostraMensagem(std::string_view codigo, int estilo, const std::string& titulo,
                              const std::vector<std::string>& parametros, std::string_view modo) {
  return MostraTexto(MontaMensagem(codigo, parametros), estilo, titulo, modo);
}

int Mensagens::MostraTexto(const std::string& texto, int estilo, const std::string& titulo, std::string_view modo) {
  const std::string caption = titulo.empty() ? kTituloPrograma : titulo;
  if (modo_ != ModoInteracao::Edicao) return ui_.showMessage(texto, estilo, caption);

  ui_.setNavigationEnabled(false);
  int resposta = 0;
  if (permite_) {
    resposta = ui_.showMessage(texto, estilo, caption);
    if (texto == kPerguntaRecibo && resposta == resposta::kYes) {
      ui_.showMessage("Impressão não disponível", estilo::kOk, kTituloPrograma);
      resposta = resposta::kNo;
    }
  }
  if (modo.empty() || IgualSemCaixa(modo, "GRID")) {
    ui_.setNavigationEnabled(true);
    ui_.refreshNavigationCounts();
  }
  return resposta;
}

}  // namespace korv
