#pragma once
// A file written under a temporary name in its own folder and renamed into
// place on commit, so a crash never leaves a half file under the real name.
// Without commit the temporary file is removed.
#include <filesystem>

namespace korv {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  const std::filesystem::path& temporaryPath() const { return temporary_; }
  void commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  bool committed_ = false;
};

}  // namespace korv
