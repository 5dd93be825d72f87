#include "tests/support/PastaPrograma.h"

#include <fstream>

#include "core/acesso/Workgroup.h"
#include "tests/support/BancoTeste.h"

namespace korv::teste {

namespace {
const char* kConfiguracao =
    "[Acesso]\nUsuarioManutencao=MANUT001\nSenhaManutencao=SENHA0001\n"
    "Alfabeto=abcdefghijklmnopqrstuvwxyz12345\nPosicoesUsuario=1,2,3,4,5,6,7,8\n"
    "PosicoesSenha=27,28,29,30,31,1,2,3,4\n";
}  // namespace

void CriaPastaPrograma(const std::filesystem::path& dir) {
  CopiaBanco(dir / kArquivoBanco);
  std::ofstream(dir / kArquivoAjuda) << "<html></html>";
  CriaContas(dir);
}

void CriaContas(const std::filesystem::path& dir) {
  std::ofstream(dir / kArquivoConfiguracao) << kConfiguracao;
  const auto settings = Settings::Parse(kConfiguracao);
  WriteWorkgroup(dir / kArquivoGrupoTrabalho, {*MaintenanceCredentials(settings), *WorkingCredentials(settings)});
}

}  // namespace korv::teste
