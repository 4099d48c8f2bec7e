#pragma once
// The data files of the program folder, named as the libraries name them ("sjwjb\dhsjz\debhmc.dpp")
// and read through the library file cache.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>

#include "quota/LibraryFileCache.h"

namespace hyd {

// The message for a library file that ends inside a line, or that is empty where the program
// needs its records (the shipped libraries and tables: an enterprise library may be empty, and
// the user's own files are empty until something is stored); empty when the file is whole.
std::string DamagedFileText(std::string_view relative, std::string_view pathText, FileDamage damage);

class DataFolder {
 public:
  // programFolder as the program holds it (App.Path); the cache must outlive this object and
  // may be shared with other readers.
  DataFolder(std::string programFolder, LibraryFileCache& cache);

  const std::string& ProgramFolder() const { return programFolder_; }
  LibraryFileCache& Cache() const { return cache_; }

  // The path of a file given relative to the program folder as messages show it: the system's
  // separators between the parts.
  std::string PathText(std::string_view relative) const;
  // The same path for the running system.
  std::filesystem::path PathOf(std::string_view relative) const;

  // The file's lines; nullptr when it does not exist. vb::Error when it cannot be read. A file
  // found damaged (DamagedFileText) is told to OnDamagedFile at its first read of the run.
  std::shared_ptr<const LineTable> Read(std::string_view relative) const;

  // What a reader works out from the file's lines (a parse of them), made once per version of
  // the file and kept with its lines in the cache (LibraryFileCache::Derived); nullptr when the
  // file does not exist. Read's errors and damage messages as Read gives them.
  template <class T>
  std::shared_ptr<const T> Derived(std::string_view relative,
                                   const std::function<std::shared_ptr<const T>(const LineTable&)>& make) const {
    const std::shared_ptr<const LineTable> lines = Read(relative);
    return cache_.Derived<T>(PathsOf(relative).native, lines, make);
  }

  // Where the program says that a library file is damaged; nothing is said while it is unset.
  std::function<void(const std::string& message)> OnDamagedFile;

 private:
  struct Paths {
    std::string text;
    std::filesystem::path native;
  };
  // Paths are joined once per file name: a lookup should cost no more than a look at the file.
  const Paths& PathsOf(std::string_view relative) const;

  std::string programFolder_;
  LibraryFileCache& cache_;
  mutable std::map<std::string, Paths, std::less<>> paths_;
  mutable std::set<std::string, std::less<>> toldDamaged_;
};

}  // namespace hyd
