#pragma once
// Questions about the folders the program runs from and writes to.
#include <filesystem>

namespace korv {

// True when the folder lives on a network file system (NFS, SMB/CIFS, …).
bool IsNetworkFolder(const std::filesystem::path& folder);

// True when the folder lives on a removable medium (the old diskette drives).
bool IsRemovableFolder(const std::filesystem::path& folder);

}  // namespace korv
