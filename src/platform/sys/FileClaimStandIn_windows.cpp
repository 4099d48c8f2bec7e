// Stands in for the project lock on Windows while FileClaim.cpp has no Windows side (CMake picks
// it only then): the stamps are taken as on Linux, but no lock is held, so a second program on
// the same project is not told. The Windows build says so in its README.
#include <functional>

#include "platform/sys/FileClaim.h"
#include "platform/text/FileFacts.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace sys {

FileStamp StampOfRead(const std::filesystem::path& path, std::string_view bytes) {
  FileStamp s;
  s.exists = true;
  s.size = bytes.size();
  s.hash = std::hash<std::string_view>{}(bytes);
  text::FileStamp now;
  if (text::StampOf(path, now) == text::StampResult::kFile) s.modifiedNs = now.modifiedNs;
  return s;
}

FileStamp StampOf(const std::filesystem::path& path) {
  try {
    return StampOfRead(path, text::ReadFileBytes(path));
  } catch (const vb::Error&) {
    return {};
  }
}

bool ChangedSince(const std::filesystem::path& path, const FileStamp& stamp) {
  text::FileStamp info;
  const bool there = text::StampOf(path, info) == text::StampResult::kFile;
  if (!stamp.exists) return there;
  if (!there) return false;
  const FileStamp now = StampOf(path);
  return !now.exists || !(now == stamp);
}

std::filesystem::path FileLock::LockFileOf(const std::filesystem::path& file) {
  return file.parent_path() / text::PathOf("." + text::NameOf(file) + ".lock");
}

std::optional<LockHolder> FileLock::Claim(const std::filesystem::path&) {
  Release();
  return std::nullopt;
}

void FileLock::Release() {
  lockFile_.clear();
  token_.clear();
}

}  // namespace sys
