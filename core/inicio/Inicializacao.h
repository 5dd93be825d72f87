#pragma once
// The program's start: checks the machine, maintains the database file,
// opens the session, checks the version, finishes interrupted work and sets
// up the shared state. Each failed check shows its message and the program
// ends.
#include <filesystem>
#include <memory>
#include <string>

#include "core/db/Database.h"
#include "core/estado/EstadoPrograma.h"
#include "core/inicio/ConfiguracaoRegional.h"
#include "core/mensagens/Mensagens.h"
#include "core/platform/InstanceLock.h"
#include "core/platform/Settings.h"

namespace korv {

// What only the windowing layer can answer about the machine.
class MachineProbe {
 public:
  virtual ~MachineProbe() = default;
  virtual ConfiguracaoRegional regionalSettings() = 0;
  virtual bool hasFont(const std::string& family) = 0;
  virtual int screenWidth() = 0;
};

// The running program's core: the folder lock, the one database session, the
// message service and the shared state.
struct Programa {
  Programa(const std::filesystem::path& dir, std::unique_ptr<InstanceLock> l, Database&& d, UserInterface& ui,
           Settings s)
      : lock(std::move(l)), db(std::move(d)), mensagens(db, ui), settings(std::move(s)) {
    estado.diretorioPrograma = dir;
  }
  std::unique_ptr<InstanceLock> lock;
  Database db;
  Mensagens mensagens;
  Settings settings;
  EstadoPrograma estado;
};

// Runs every start-up step; nullptr when the program must end (the reason has
// been shown to the user, in one box for a folder or database that cannot be
// used). Never throws.
std::unique_ptr<Programa> IniciaPrograma(const std::filesystem::path& diretorioPrograma, UserInterface& ui,
                                         MachineProbe& maquina);

}  // namespace korv
