#pragma once
// The data files of the program folder, named as the libraries name them ("sjwjb\dhsjz\debhmc.dpp")
// and read through the library file cache.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "quota/LibraryFileCache.h"

namespace hyd {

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

  // The file's lines; nullptr when it does not exist. vb::Error when it cannot be read.
  std::shared_ptr<const LineTable> Read(std::string_view relative) const;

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
};

}  // namespace hyd
