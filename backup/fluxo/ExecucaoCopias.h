#pragma once
// The run of "Gravar Cópia de Segurança": one copy per declaration, in the
// order given, the free space read again after each; a cancel takes effect
// between declarations. The view calls proxima() until it says the run is
// over, letting the window repaint in between.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "backup/fluxo/DadosDeclaracaoCopia.h"
#include "backup/fluxo/SelecaoCopias.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

inline constexpr const char* kUmaCopiaGravada = "Cópia de Segurança da Declaração gravada com sucesso.";
inline constexpr const char* kCopiasGravadas = "Declarações gravadas com sucesso.";

// The parts of the progress window the run drives.
class PainelCopia {
 public:
  virtual ~PainelCopia() = default;
  virtual void declaracao(const DadosDeclaracaoCopia& identidade) = 0;
  virtual void espaco(const std::string& rotulo, const std::string& tamanho) = 0;
  virtual void tamanhoCopia(std::uint64_t bytes) = 0;
};

struct PedidoCopia {
  std::filesystem::path pasta;  // the folder chosen; the copy goes below it
  std::int64_t idDeclaracao = 0;
  std::uint64_t espacoLivre = 0;
  std::size_t indice = 0;  // in the selection
  bool ultima = false;
};

// What the copy of one declaration came to, its own questions and errors
// answered: Encerra when the user stopped the run.
enum class DesfechoCopia { Gravada, NaoGravada, Encerra };
using Copiador = std::function<DesfechoCopia(const PedidoCopia& pedido, PainelCopia& painel)>;

class ExecucaoCopias {
 public:
  ExecucaoCopias(Database& db, Mensagens& mensagens, const SelecaoCopias& selecao, std::vector<std::int64_t> ids,
                 Copiador copiador);

  // Copies the next declaration. False when the run is over: after the
  // last one (the success message shown when any was written), a stop or
  // a cancel.
  bool proxima(PainelCopia& painel);
  void cancela() { cancelada_ = true; }
  bool terminada() const { return terminada_; }
  std::size_t gravadas() const { return gravadas_; }

 private:
  bool termina();

  Database& db_;
  Mensagens& mensagens_;
  const SelecaoCopias& selecao_;
  std::vector<std::int64_t> ids_;
  Copiador copiador_;
  std::size_t seguinte_ = 0;
  std::size_t gravadas_ = 0;
  bool cancelada_ = false;
  bool terminada_ = false;
};

}  // namespace korv
