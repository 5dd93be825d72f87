#pragma once
// The delivery file as it is written: lines appended through a buffer after
// room kept for the header, the header put into that room last, then the file
// synced and renamed into place. Until then only a temporary name in the same
// folder exists, and it is removed when the run does not finish.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/db/AtomicFile.h"

namespace korv {

class ArquivoEntrega {
 public:
  // Asked on a failure with its error number and the path; true to try that
  // step again.
  using Falha = std::function<bool(int numero, const std::string &caminho)>;

  ArquivoEntrega(const std::filesystem::path &destino, std::size_t reservaInicio, Falha falha);
  ~ArquivoEntrega();
  ArquivoEntrega(const ArquivoEntrega &) = delete;
  ArquivoEntrega &operator=(const ArquivoEntrega &) = delete;

  bool abre();
  // The line followed by CR LF.
  bool acrescenta(std::string_view linha);
  // The line and CR LF at the first byte, filling the room kept.
  bool gravaInicio(std::string_view linha);
  // Synced and renamed over the destination.
  bool conclui();

 private:
  bool descarrega();
  bool gravaEm(std::string_view bytes, long deslocamento);
  bool tenta(const std::function<int()> &passo);
  int Numero(int erro) const;

  std::filesystem::path destino_;
  AtomicFile atomico_;
  std::size_t reserva_;
  Falha falha_;
  int fd_ = -1;
  std::string buffer_;
  long gravados_ = 0;  // bytes in the file before the buffer
};

}  // namespace korv
