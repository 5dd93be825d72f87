// korv-dados modelo SCHEMA ROWS DESTINO   makes a database from data/
// korv-dados instala MODELO BANCO          puts it in a program folder
// korv-dados grupo CONFIGURACAO DESTINO    writes the workgroup file
#include <iostream>
#include <string>

#include "core/acesso/Credentials.h"
#include "core/acesso/Workgroup.h"
#include "core/db/DatabaseBuilder.h"

int main(int argc, char** argv) {
  using namespace korv;
  const std::string verb = argc > 1 ? argv[1] : "";
  try {
    if (verb == "modelo" && argc == 5) {
      BuildDatabase(argv[2], argv[3], argv[4]);
      return 0;
    }
    if (verb == "instala" && argc == 4) {
      switch (InstallDatabase(argv[2], argv[3])) {
        case InstallResult::Created: std::cout << "banco criado: " << argv[3] << '\n'; break;
        case InstallResult::Refreshed: std::cout << "tabelas de referência atualizadas: " << argv[3] << '\n'; break;
        case InstallResult::OtherVersion:
          std::cout << "banco de outra versão mantido como está: " << argv[3] << '\n';
          break;
      }
      return 0;
    }
    if (verb == "grupo" && argc == 4) {
      const auto settings = Settings::Load(argv[2]);
      const auto manutencao = MaintenanceCredentials(settings);
      const auto trabalho = WorkingCredentials(settings);
      if (!manutencao || !trabalho) {
        std::cerr << "korv-dados: contas incompletas em " << argv[2] << '\n';
        return 1;
      }
      WriteWorkgroup(argv[3], {*manutencao, *trabalho});
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "korv-dados: " << e.what() << '\n';
    return 1;
  }
  std::cerr << "uso: korv-dados modelo SCHEMA ROWS DESTINO | instala MODELO BANCO | grupo CONFIGURACAO DESTINO\n";
  return 2;
}
