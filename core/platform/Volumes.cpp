#include "core/platform/Volumes.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace korv {

namespace {

// Kernel views, memory-backed and image file systems: nowhere to keep a file.
constexpr std::string_view kPseudo[] = {
    "proc",       "sysfs",     "tmpfs",    "devtmpfs",        "devpts",      "cgroup", "cgroup2",
    "securityfs", "debugfs",   "tracefs",  "pstore",          "bpf",         "mqueue", "hugetlbfs",
    "configfs",   "fusectl",   "autofs",   "binfmt_misc",     "efivarfs",    "nsfs",   "ramfs",
    "rpc_pipefs", "selinuxfs", "squashfs", "fuse.gvfsd-fuse", "fuse.portal", "nfsd"};

bool Pseudo(std::string_view tipo) {
  return std::find(std::begin(kPseudo), std::end(kPseudo), tipo) != std::end(kPseudo);
}

// Spaces, tabs, line breaks and backslashes come as three octal digits.
std::string Restaura(std::string_view campo) {
  std::string texto;
  for (std::size_t i = 0; i < campo.size(); ++i) {
    const bool octal = campo[i] == '\\' && i + 3 < campo.size() &&
                       std::all_of(campo.begin() + static_cast<long>(i) + 1, campo.begin() + static_cast<long>(i) + 4,
                                   [](char c) { return c >= '0' && c <= '7'; });
    if (octal) {
      texto += static_cast<char>((campo[i + 1] - '0') * 64 + (campo[i + 2] - '0') * 8 + (campo[i + 3] - '0'));
      i += 3;
    } else {
      texto += campo[i];
    }
  }
  return texto;
}

bool SomenteLeitura(const std::string& opcoes) {
  std::istringstream lista(opcoes);
  std::string opcao;
  while (std::getline(lista, opcao, ','))
    if (opcao == "ro") return true;
  return false;
}

}  // namespace

std::vector<Volume> LeMontagens(std::string_view tabela) {
  std::vector<Volume> volumes;
  std::istringstream linhas{std::string(tabela)};
  std::string linha;
  while (std::getline(linhas, linha)) {
    std::istringstream campos(linha);
    std::string origem, ponto, tipo, opcoes;
    if (!(campos >> origem >> ponto >> tipo >> opcoes) || Pseudo(tipo)) continue;
    Volume volume{Restaura(ponto), tipo, SomenteLeitura(opcoes)};
    // A later mount over the same point hides the earlier one.
    const auto mesmo = std::find_if(volumes.begin(), volumes.end(),
                                    [&](const Volume& v) { return v.pontoMontagem == volume.pontoMontagem; });
    if (mesmo != volumes.end())
      *mesmo = std::move(volume);
    else
      volumes.push_back(std::move(volume));
  }
  return volumes;
}

Volume VolumeDaPasta(const std::vector<Volume>& volumes, const std::filesystem::path& pasta) {
  const auto alvo = pasta.lexically_normal();
  const Volume* melhor = nullptr;
  std::size_t partes = 0;
  for (const auto& volume : volumes) {
    const auto ponto = volume.pontoMontagem.lexically_normal();
    const auto [fimPonto, fimAlvo] = std::mismatch(ponto.begin(), ponto.end(), alvo.begin(), alvo.end());
    // A mount point written with a trailing "/" ends in an empty part.
    const bool acima = std::all_of(fimPonto, ponto.end(), [](const auto& p) { return p.empty(); });
    if (!acima) continue;
    const auto n = static_cast<std::size_t>(std::distance(ponto.begin(), fimPonto));
    if (!melhor || n > partes) {
      melhor = &volume;
      partes = n;
    }
  }
  return melhor ? *melhor : Volume{"/", {}, false};
}

std::vector<Volume> VolumesDaMaquina() {
  std::ifstream arquivo("/proc/mounts");
  if (!arquivo) return {};
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  return LeMontagens(texto.str());
}

std::vector<Volume> VolumesMontados() {
  auto volumes = VolumesDaMaquina();
  std::erase_if(volumes,
                [](const Volume& v) { return v.somenteLeitura || ::access(v.pontoMontagem.c_str(), W_OK) != 0; });
  return volumes;
}

}  // namespace korv
