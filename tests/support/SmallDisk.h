#pragma once
// A file system of its own for a test where a full disk matters: a small tmpfs mounted on a
// fresh folder. Only root may mount (and only on Linux): elsewhere Mounted() is false and the
// test says it skipped.
#include <filesystem>
#include <string>

namespace test {

class SmallDisk {
 public:
  explicit SmallDisk(const std::string& size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::filesystem::path& Path() const { return path_; }

  // Fills the disk with one file until at most `room` bytes are left.
  void FillLeaving(std::size_t room) const;

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

}  // namespace test
