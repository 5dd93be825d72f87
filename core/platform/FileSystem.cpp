#include "core/platform/FileSystem.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <string>

namespace korv {

bool IsNetworkFolder(const std::filesystem::path& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x564C:      // NCP
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x65735546:  // FUSE (sshfs and similar)
      return true;
    default:
      return false;
  }
}

bool IsRemovableFolder(const std::filesystem::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return false;
  const auto base = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
  // A partition's flag sits on its parent disk.
  for (const char* candidate : {"/removable", "/../removable"}) {
    std::ifstream in(base + candidate);
    int flag = 0;
    if (in >> flag) return flag == 1;
  }
  return false;
}

}  // namespace korv
