#pragma once
// The one way the quota libraries and resource tables are read from disk. A file is read whole,
// decoded and kept with its lookups; the next read of the same path checks the file's size,
// modification time and identity and reads it again when any of them changed, so a library that
// another program rewrote is seen at the next lookup, as if every lookup opened the file anew.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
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

  // What a reader works out from the lines Read just handed out for this path (a parse of them),
  // kept beside them: make(lines) runs once per version of the file, at the first ask after the
  // file was read anew, and each kind T has a slot of its own. Give it the `lines` that Read
  // returned: lines the cache no longer holds for the path are worked on without being kept.
  template <class T>
  std::shared_ptr<const T> Derived(const std::filesystem::path& path, const std::shared_ptr<const LineTable>& lines,
                                   const std::function<std::shared_ptr<const T>(const LineTable&)>& make) {
    return std::static_pointer_cast<const T>(
        DerivedData(path, lines, typeid(T), [&make](const LineTable& l) -> std::shared_ptr<const void> { return make(l); }));
  }

  void Clear() { entries_.clear(); }
  std::size_t CachedFileCount() const { return entries_.size(); }

 private:
  using Make = std::function<std::shared_ptr<const void>(const LineTable&)>;
  std::shared_ptr<const void> DerivedData(const std::filesystem::path& path, const std::shared_ptr<const LineTable>& lines,
                                          std::type_index kind, const Make& make);

  struct Entry {
    text::FileStamp stamp;
    std::shared_ptr<const LineTable> table;
    FileDamage damage = FileDamage::kNone;
    // Made from `table`, by kind: a new read of the file replaces the entry and empties them.
    std::unordered_map<std::type_index, std::shared_ptr<const void>> derived;
  };

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace hyd
