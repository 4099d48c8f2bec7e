#include "quota/LibraryFileCache.h"

#include "platform/text/FileFacts.h"
#include "platform/text/Gb18030.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace hyd {

std::shared_ptr<const LineTable> LibraryFileCache::Read(const std::filesystem::path& path) {
  const std::string key = text::Utf8Of(path);
  // A set of library files being replaced may still be creating this one: the set is finished (or
  // read through its journal) before the file is said to be missing.
  const std::filesystem::path file = text::FileToRead(path);
  text::FileStamp stamp;
  switch (text::StampOf(file, stamp)) {
    case text::StampResult::kFile: break;
    case text::StampResult::kMissing: entries_.erase(key); return nullptr;
    default: entries_.erase(key); vb::Raise(vb::kPathFileAccess);
  }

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

std::shared_ptr<const void> LibraryFileCache::DerivedData(const std::filesystem::path& path,
                                                          const std::shared_ptr<const LineTable>& lines,
                                                          std::type_index kind, const Make& make) {
  if (!lines) return nullptr;
  const auto it = entries_.find(text::Utf8Of(path));
  if (it == entries_.end() || it->second.table != lines) return make(*lines);
  std::shared_ptr<const void>& slot = it->second.derived[kind];
  if (!slot) slot = make(*lines);
  return slot;
}

FileDamage LibraryFileCache::DamageOf(const std::filesystem::path& path) const {
  const auto it = entries_.find(text::Utf8Of(path));
  return it == entries_.end() ? FileDamage::kNone : it->second.damage;
}

}  // namespace hyd
