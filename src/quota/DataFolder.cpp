#include "quota/DataFolder.h"

#include "platform/sys/Paths.h"

namespace hyd {

DataFolder::DataFolder(std::string programFolder, LibraryFileCache& cache)
    : programFolder_(std::move(programFolder)), cache_(cache) {}

const DataFolder::Paths& DataFolder::PathsOf(std::string_view relative) const {
  auto it = paths_.find(relative);
  if (it == paths_.end()) {
    Paths paths;
    paths.native = sys::NativePath(sys::JoinPath(programFolder_, relative));
    paths.text = paths.native.string();
    it = paths_.emplace(std::string(relative), std::move(paths)).first;
  }
  return it->second;
}

std::string DataFolder::PathText(std::string_view relative) const { return PathsOf(relative).text; }

std::filesystem::path DataFolder::PathOf(std::string_view relative) const { return PathsOf(relative).native; }

std::shared_ptr<const LineTable> DataFolder::Read(std::string_view relative) const {
  return cache_.Read(PathsOf(relative).native);
}

}  // namespace hyd
