#pragma once
// The project file this program holds: its lock, and the stamp of what was last read from it or
// written to it, which the next save checks so that the work another program saved there is not
// replaced without a question.
#include <filesystem>

#include "platform/sys/FileClaim.h"

namespace hyd {

class HydBudget;

struct ProjectFileClaim {
  explicit ProjectFileClaim(HydBudget&) {}

  // The file at `path` is now the project's file, as read or written: `stamp` is what it holds.
  void Take(const std::filesystem::path& path, const sys::FileStamp& stamp) {
    file = path;
    this->stamp = stamp;
  }
  // The project has no file any more (a new project, a failed open).
  void Drop() {
    lock.Release();
    file.clear();
    stamp = {};
  }
  // True when a save to `path` would write over changes another program made since the read.
  bool ChangedOutside(const std::filesystem::path& path) const {
    return path == file && sys::ChangedSince(path, stamp);
  }

  sys::FileLock lock;
  std::filesystem::path file;
  sys::FileStamp stamp;
};

}  // namespace hyd
