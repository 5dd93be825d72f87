#pragma once
// The storage volumes of the machine a delivery file can be written to: the
// mounted file systems that hold files, without the kernel's pseudo ones.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korv {

struct Volume {
  std::filesystem::path pontoMontagem;
  std::string tipo;
  bool somenteLeitura = false;
};

// The volumes of a mount table in the /proc/mounts format, in its order:
// pseudo file systems left out, a mount point seen again (mounted over)
// counted once, escaped characters ("\040") restored.
std::vector<Volume> LeMontagens(std::string_view tabela);

// The volume that holds `pasta`: the one with the longest mount point above
// it; the root when none matches.
Volume VolumeDaPasta(const std::vector<Volume>& volumes, const std::filesystem::path& pasta);

// The machine's volumes from /proc/mounts; empty when it cannot be read.
std::vector<Volume> VolumesDaMaquina();

// Of the machine's volumes, those the user can write to.
std::vector<Volume> VolumesMontados();

}  // namespace korv
