#pragma once
// The logic of the confirmation screen of the write flow: one marked
// declaration after the other is made current, verified and shown with the
// verification's outcome; the user writes it ("Gravar"), leaves it
// ("Cancelar") or stops ("Encerrar"). The screen closes after the last.
//
// The view runs a declaration as: proxima() (false: close), show the
// identity, verifica() with its progress bar, show the outcome. "Gravar" and
// "Cancelar" answer whether to run the next one.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"
#include "core/platform/Volumes.h"
#include "delivery/fluxo/GravarDisqueteZAV.h"
#include "verification/VerificaPendencias.h"

namespace korv {

inline constexpr const char* kMolduraConfirmacao = "Verificando Pendências da Declaração";
inline constexpr const char* kEscolherPasta = "Escolher uma pasta...";

// The outcome messages: nothing found, warnings only, errors.
inline constexpr const char* kSemPendencias = "002360";
inline constexpr const char* kSoAvisos = "002370";
inline constexpr const char* kComErros = "002380";

// The write run of one declaration to the chosen destination.
using Gravacao =
    std::function<ResultadoGravacao(std::int64_t idDeclaracao, const UnidadeGravacao& unidade, PainelGravacao& painel)>;

// What the write flow works with.
struct AmbienteGravacao {
  Database& db;
  Mensagens& mensagens;
  RegistrosCorrentes& correntes;
  std::filesystem::path pastaPrograma;
  std::vector<Volume> volumes;  // those the user can write to
  Gravacao gravacao;
};

struct OpcaoUnidade {
  std::string texto;
  UnidadeGravacao unidade;
};

// The program's volume first (its files go under the program folder), then
// every other volume by its mount point.
std::vector<OpcaoUnidade> UnidadesGravacao(const std::vector<Volume>& volumes,
                                           const std::filesystem::path& pastaPrograma);

struct IdentidadeDeclaracao {
  std::string nome;
  std::string cnpj;        // "11.222.333/0001-81"
  std::string periodo;     // "MARÇO 2024"
  std::string tipo;        // "Original" / "Retificadora"
  std::string situacao;    // No_Situacao
  std::string dataEvento;  // "dd/mm/aaaa", empty when none
};

class ConfirmacaoGravacao {
 public:
  enum class Estado { Aguardando, Verificando, Verificada, Gravando, Fechada };

  ConfirmacaoGravacao(AmbienteGravacao ambiente, std::vector<std::int64_t> marcadas);
  ConfirmacaoGravacao(const ConfirmacaoGravacao&) = delete;
  ConfirmacaoGravacao& operator=(const ConfirmacaoGravacao&) = delete;

  // Moves to the next marked declaration and makes it current; false, with
  // the screen closed, after the last.
  bool proxima();
  // Verifies the declaration in hand and sets the screen by the outcome.
  // A database failure throws after leaving only "Cancelar" and "Encerrar".
  void verifica(ProgressoVerificacao& progresso);

  Estado estado() const { return estado_; }
  bool fechada() const { return estado_ == Estado::Fechada; }
  // The declaration in hand, 0 before the first and after the last.
  std::int64_t atual() const;
  std::size_t total() const { return marcadas_.size(); }
  const IdentidadeDeclaracao& identidade() const { return identidade_; }
  // The outcome's text, shown in the screen.
  const std::string& mensagem() const { return mensagem_; }

  bool gravarHabilitado() const;
  bool unidadeHabilitada() const { return gravarHabilitado(); }
  bool pendenciasHabilitado() const;
  bool cancelarHabilitado() const;
  bool encerrarHabilitado() const;
  // Hidden while the run writes.
  bool botoesVisiveis() const { return estado_ != Estado::Gravando; }

  const std::vector<OpcaoUnidade>& unidades() const { return unidades_; }
  std::size_t unidadeEscolhida() const { return escolhida_; }
  void escolheUnidade(std::size_t indice);
  // A folder the user picked: added to the list (once) and chosen.
  void escolhePasta(const std::filesystem::path& pasta);

  // "Gravar": runs the write; true when the screen goes on to the next
  // declaration, false when it stays (the user cancelled at a drive
  // question). A failure of the run throws with the buttons back.
  bool grava(PainelGravacao& painel);
  // "Cancelar": this one is left unwritten; true (always on to the next).
  bool cancela();
  // "Encerrar".
  void encerra();

 private:
  AmbienteGravacao ambiente_;
  std::vector<std::int64_t> marcadas_;
  std::size_t seguinte_ = 0;  // of marcadas_
  Estado estado_ = Estado::Aguardando;
  IdentidadeDeclaracao identidade_;
  ResultadoVerificacao resultado_;
  std::string mensagem_;
  std::vector<OpcaoUnidade> unidades_;
  std::size_t escolhida_ = 0;
};

}  // namespace korv
