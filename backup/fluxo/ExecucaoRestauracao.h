#pragma once
// The logic of the screen "Restaurar Cópia de Segurança": the copies of the
// origin folder marked in the order the user set them, and the run that
// checks and restores one file after the other. The view calls proxima()
// until it says the run is over, letting the window repaint in between.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "backup/fluxo/EscolhaPasta.h"
#include "backup/fluxo/DadosDeclaracaoCopia.h"
#include "backup/fluxo/ListaCopias.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

inline constexpr const char* kTituloRestauraCopia = "Restaurar Cópia de Segurança";
inline constexpr const char* kCopiaAlterada = "A restauração desta declaração não será\npossível pois foi alterada.";

class SelecaoRestauracao {
 public:
  // Throws ErroListaCopias when the declaration table cannot be read.
  SelecaoRestauracao(const Database& db, std::vector<Volume> volumes, const std::filesystem::path& pasta);

  EscolhaPasta& origem() { return origem_; }
  // The copies of the folder shown, read again; marks go.
  void releCopias();
  const std::vector<ItemCopia>& copias() const { return copias_; }

  bool marcada(std::size_t linha) const;
  void marca(std::size_t linha, bool marcada);
  // Marks every row, or none when all are.
  void todas();
  // "Ok": the marked copies in the order marked (the marks go), or the copy
  // of `linhaCorrente` when none is marked.
  std::vector<ItemCopia> ok(int linhaCorrente);

 private:
  ListaCopias lista_;
  EscolhaPasta origem_;
  std::vector<ItemCopia> copias_;
  std::vector<std::size_t> marcadas_;
};

class ProgressoRestauracao {
 public:
  virtual ~ProgressoRestauracao() = default;
  // The table number (1 to 14) of the line being restored.
  virtual void tabela(int numero) = 0;
  // True once the user asked to cancel the file in hand.
  virtual bool cancelado() = 0;
};

class PainelRestauracao : public ProgressoRestauracao {
 public:
  virtual void declaracao(const DadosDeclaracaoCopia& identidade) = 0;
};

struct ResultadoRestauracao {
  // Encerra: the user stopped the whole run.
  enum class Desfecho { Restaurada, NaoRestaurada, Encerra };
  Desfecho desfecho = Desfecho::NaoRestaurada;
  std::int64_t nova = 0;         // the declaration restored
  std::int64_t substituida = 0;  // the declaration it replaced, 0 when none
};

// Whether a copy's integrity code matches; the restore of one checked copy,
// its own questions and errors answered.
using Conferencia = std::function<bool(const std::filesystem::path& arquivo)>;
using Restauracao =
    std::function<ResultadoRestauracao(const ItemCopia& copia, bool ultima, ProgressoRestauracao& progresso)>;

class ExecucaoRestauracao {
 public:
  ExecucaoRestauracao(Database& db, Mensagens& mensagens, RegistrosCorrentes& correntes,
                      std::vector<ItemCopia> copias, Conferencia confere, Restauracao restaura);

  // Checks and restores the next copy; a copy that was altered is left with
  // a box. When the declaration replaced was the current one, the restored
  // one becomes current. False when the run is over.
  bool proxima(PainelRestauracao& painel);
  bool terminada() const { return terminada_; }
  std::size_t restauradas() const { return restauradas_; }

 private:
  void recarregaCorrente(const ResultadoRestauracao& resultado);

  Database& db_;
  Mensagens& mensagens_;
  RegistrosCorrentes& correntes_;
  std::vector<ItemCopia> copias_;
  Conferencia confere_;
  Restauracao restaura_;
  std::size_t seguinte_ = 0;
  std::size_t restauradas_ = 0;
  bool terminada_ = false;
};

}  // namespace korv
