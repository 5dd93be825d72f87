#include "core/acesso/Credentials.h"

#include <sstream>
#include <vector>

#include "core/base/Utf8.h"

namespace korv {

namespace {

constexpr const char* kSection = "Acesso";

std::optional<std::string> Assemble(const std::string& alphabet, const std::string& positions, std::size_t length) {
  std::istringstream in(positions);
  std::string out;
  int pos = 0;
  char comma = 0;
  while (in >> pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > alphabet.size()) return std::nullopt;
    out.push_back(alphabet[pos - 1]);
    in >> comma;
  }
  if (out.size() != length) return std::nullopt;
  return Maiusculas(out);
}

}  // namespace

std::optional<Credentials> MaintenanceCredentials(const Settings& settings) {
  auto user = settings.value(kSection, "UsuarioManutencao");
  auto password = settings.value(kSection, "SenhaManutencao");
  if (!user || !password || user->empty()) return std::nullopt;
  return Credentials{*user, *password};
}

std::optional<Credentials> WorkingCredentials(const Settings& settings) {
  const auto alphabet = settings.value(kSection, "Alfabeto");
  const auto userPositions = settings.value(kSection, "PosicoesUsuario");
  const auto passwordPositions = settings.value(kSection, "PosicoesSenha");
  if (!alphabet || alphabet->size() != 31 || !userPositions || !passwordPositions) return std::nullopt;
  auto user = Assemble(*alphabet, *userPositions, 8);
  auto password = Assemble(*alphabet, *passwordPositions, 9);
  if (!user || !password) return std::nullopt;
  return Credentials{*user, *password};
}

}  // namespace korv
