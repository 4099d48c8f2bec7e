#pragma once
// A folder for a writer that cannot write its file atomically itself (a library that opens its
// output by name and would follow a link there): made beside the target, named as the temporary
// files of atomic writes are, entered by this user only, and held locked while it lives, so that
// the sweep of stale temporaries (StaleTemporaries.h) leaves it alone. Going out of scope removes
// it with everything in it; a writer killed part-way leaves it unlocked for the next sweep.
#include <cstdint>
#include <filesystem>

namespace text {

class PrivateFolder;
namespace testing {
// The folder stays behind as a killed writer leaves it (for tests of the sweep).
void AbandonAsKilled(PrivateFolder& folder);
}  // namespace testing

class PrivateFolder {
 public:
  // Raises as a write of `target` would: 76 when its folder is missing, 61 when the disk is
  // full, else 75.
  explicit PrivateFolder(const std::filesystem::path& target);
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  friend void testing::AbandonAsKilled(PrivateFolder& folder);
  std::filesystem::path path_;
  std::intptr_t lock_ = -1;  // the system's handle of the folder, held while it lives
  bool abandoned_ = false;
};

}  // namespace text
