/*
 * Mounts a tmpfs on a fresh mkdtemp folder, fills it on request, and on destruction detaches it
 * before deleting the folder.
 */
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/SmallDisk.h"

namespace test {

SmallDisk::SmallDisk(const std::string& size) {
  char folder[] = "/tmp/hyd-small-disk-XXXXXX";
  if (!::mkdtemp(folder)) return;
  path_ = folder;
  mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder, "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH takes the mount off the path at once, even with a file on it still open, so
  // remove_all meets the bare folder.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

void SmallDisk::FillLeaving(std::size_t room) const {
  struct statvfs fs {};
  if (::statvfs(path_.c_str(), &fs) != 0) return;
  // f_bavail counts blocks of f_frsize bytes: 256 blocks of 4096 are 1048576, so a room of 1000
  // asks for 1047576 bytes.
  const std::size_t free = static_cast<std::size_t>(fs.f_bavail) * fs.f_frsize;
  if (free <= room) return;
  std::ofstream filler(path_ / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  for (std::size_t left = free - room; left > 0 && filler;) {
    const std::size_t n = std::min(left, block.size());
    filler.write(block.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

}  // namespace test
