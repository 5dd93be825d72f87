#include "core/db/AtomicFile.h"

#include <unistd.h>

namespace korv {

namespace fs = std::filesystem;

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {
  temporary_ = target_;
  temporary_ += ".tmp" + std::to_string(::getpid());
  std::error_code ignored;
  fs::remove(temporary_, ignored);
}

AtomicFile::~AtomicFile() {
  if (committed_) return;
  std::error_code ignored;  // best effort: the temporary name is ours alone
  fs::remove(temporary_, ignored);
}

void AtomicFile::commit() {
  fs::rename(temporary_, target_);
  committed_ = true;
}

}  // namespace korv
