#include "core/mensagens/TrataErro.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/platform/FileSystem.h"

namespace korv {

std::string CodigoMensagemErro(int numero) { return fmt::format("{:06d}", 990000 + numero); }

int TrataErro(Mensagens& mensagens, int numero, std::string_view descricao) {
  std::error_code ignored;
  return TrataErro(mensagens, numero, descricao, IsRemovableFolder(std::filesystem::current_path(ignored)));
}

int TrataErro(Mensagens& m, int numero, std::string_view descricao, bool pastaRemovivel) {
  const auto codigo = CodigoMensagemErro(numero);
  switch (numero) {
    case 48: {
      const auto colon = descricao.find(':');
      const std::string biblioteca = colon == std::string_view::npos ? "DLL" : std::string(descricao.substr(colon));
      m.MostraMensagem(codigo, 16, {}, {biblioteca});
      return resposta::kNo;
    }
    case 52:
    case 68:
    case 71:
      return m.MostraMensagem(codigo, 37);
    case 53:
    case 55:
    case 482:
    case 3163:
      m.MostraMensagem(codigo, 16);
      return resposta::kNo;
    case 57:
    case 61:
    case 64:
    case 1000:
      return m.MostraMensagem(codigo, 21);
    case 70: {
      std::string proprio = codigo;
      if (!pastaRemovivel) proprio[2] = '1';
      return m.MostraMensagem(proprio, 21);
    }
    case 62:
      return m.MostraMensagem("999993", 16);
    case 75:
      return m.MostraMensagem("990075", 37);
    case 76:  // the description names what was not found
      return m.MostraMensagem("000120", 16, {}, {std::string(descricao)});
    case 419:
      return m.MostraMensagem("990075", 16);
    default:
      if (numero != 0) m.MostraTexto(std::string(descricao) + " - " + std::to_string(numero), 16);
      return 2002;
  }
}

}  // namespace korv
