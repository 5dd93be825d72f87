#pragma once
// The write run of one declaration (the confirmation screen's "Gravar" and
// korv grava): builds the file's name and folder, probes the destination,
// asks what only the user can decide, then has the file written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "delivery/gravacao/GravaDeclaracao.h"

namespace korv {

// Where the file goes. The program's volume: "Declaracoes Gravadas/<name
// without extension>[-Da_Evento]/" inside the program folder, both created
// when missing. Any other volume, or a folder the user chose: its root.
struct UnidadeGravacao {
  std::filesystem::path raiz;
  bool doPrograma = false;
};

// The parts of the confirmation screen the run drives.
class PainelGravacao : public ProgressoGravacao {
 public:
  virtual void titulo(const std::string& texto) = 0;   // the frame's caption
  virtual void destino(const std::string& texto) = 0;  // the lower message area ("002450")
};

struct ResultadoGravacao {
  enum class Desfecho {
    Gravada,     // the file is in place and "000140" was shown
    NaoGravada,  // refused, declined or failed (its message shown): on to the next declaration
    Cancelada,   // Cancel at a drive error: the screen stays on this declaration
  };
  Desfecho desfecho = Desfecho::NaoGravada;
  std::filesystem::path arquivo;  // the file written, when Gravada
};

// The writer the run calls: GravaArquivoDeclaracao in the program, a fake in tests.
using EscritorDeclaracao =
    std::function<bool(std::int64_t idDeclaracao, const std::filesystem::path& arquivo, ProgressoGravacao& progresso)>;

ResultadoGravacao GravarDisqueteZAV(Database& db, Mensagens& mensagens, std::int64_t idDeclaracao,
                                    const std::filesystem::path& pastaPrograma, const UnidadeGravacao& unidade,
                                    PainelGravacao& painel, const EscritorDeclaracao& escritor);

}  // namespace korv
