#pragma once
// The single-instance lock of a program folder, shared by KORVMensal38 and
// korv. An advisory lock on a file in the folder: the system releases it when
// the process ends, so a crash never leaves a stale lock behind.
#include <filesystem>

namespace korv {

class InstanceLock {
 public:
  explicit InstanceLock(const std::filesystem::path& programDir);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another process holds the folder.
  bool acquired() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace korv
