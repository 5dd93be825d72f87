#pragma once
// The single-instance lock of a program folder, shared by KORVMensal38 and
// korv. An advisory lock on a file in the folder: the system releases it when
// the process ends, so a crash never leaves a stale lock behind.
#include <cerrno>
#include <filesystem>

namespace korv {

class InstanceLock {
 public:
  explicit InstanceLock(const std::filesystem::path& programDir);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool acquired() const { return fd_ >= 0; }
  // Another process holds the folder (as opposed to the lock file not being
  // creatable or openable, whose errno is error()).
  bool heldElsewhere() const { return error_ == EWOULDBLOCK; }
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace korv
