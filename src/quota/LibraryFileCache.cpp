#include "quota/LibraryFileCache.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace hyd {

std::shared_ptr<const LineTable> LibraryFileCache::Read(const std::filesystem::path& path) {
  const std::string key = path.string();
  // A set of library files being replaced may still be creating this one: the set is finished (or
  // read through its journal) before the file is said to be missing.
  const std::filesystem::path file = text::FileToRead(path);
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    entries_.erase(key);
    if (errno == ENOENT || errno == ENOTDIR) return nullptr;
    vb::Raise(vb::kPathFileAccess);
  }
  if (S_ISDIR(info.st_mode)) {
    entries_.erase(key);
    vb::Raise(vb::kPathFileAccess);
  }
  Stamp stamp;
  stamp.size = static_cast<std::uintmax_t>(info.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  stamp.inode = static_cast<std::uintmax_t>(info.st_ino);
  stamp.device = static_cast<std::uintmax_t>(info.st_dev);

  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.stamp == stamp) return it->second.table;

  // The stamp was taken before the read: a write that lands while we read changes the stamp
  // again, so the next read catches it.
  // Read as it stands: FileToRead above has looked at the folder's pending set already (a
  // temporary its writer renamed meanwhile is read under its name).
  std::string bytes;
  try {
    bytes = text::ReadFileBytes(file);
  } catch (const vb::Error& e) {
    if (file == path || e.Number() != vb::kFileNotFound) throw;
    bytes = text::ReadFileBytes(path);
  }
  const std::string text = text::DecodeGb18030(bytes);
  FileDamage damage = FileDamage::kNone;
  if (text.empty()) damage = FileDamage::kEmpty;
  else if (text.back() != '\r' && text.back() != '\n') damage = FileDamage::kCutInALine;
  auto table = std::make_shared<const LineTable>(text::SplitLines(text));
  entries_[key] = Entry{stamp, table, damage};
  return table;
}

FileDamage LibraryFileCache::DamageOf(const std::filesystem::path& path) const {
  const auto it = entries_.find(path.string());
  return it == entries_.end() ? FileDamage::kNone : it->second.damage;
}

}  // namespace hyd
