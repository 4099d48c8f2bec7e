#pragma once
// The one way the quota libraries and resource tables are read from disk. A file is read whole,
// decoded and kept with its lookups; the next read of the same path checks the file's size,
// modification time and identity and reads it again when any of them changed, so a library that
// another program rewrote is seen at the next lookup, as if every lookup opened the file anew.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/text/FileFacts.h"
#include "quota/LineTable.h"

namespace hyd {

// How a file read was found: whole, empty, or ending inside a line (cut off by a full disk or an
// interrupted copy: its last record is missing or partial).
enum class FileDamage { kNone, kEmpty, kCutInALine };

class LibraryFileCache {
 public:
  // The file's lines; nullptr when no file of that name exists. A file that exists but cannot be
  // read raises vb::Error (75 for a folder or a denied file, 53/76 as the file layer reports).
  std::shared_ptr<const LineTable> Read(const std::filesystem::path& path);

  // What the last read of the file found (kNone for a file not read or not there).
  FileDamage DamageOf(const std::filesystem::path& path) const;

  void Clear() { entries_.clear(); }
  std::size_t CachedFileCount() const { return entries_.size(); }

 private:
  struct Entry {
    text::FileStamp stamp;
    std::shared_ptr<const LineTable> table;
    FileDamage damage = FileDamage::kNone;
  };

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace hyd
