#pragma once
// What the stamps and locks ask of the operating system; one side for POSIX, one for Windows.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/sys/FileClaim.h"

namespace sys::claim {

struct FileFacts {
  bool regular = false;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  FileId id;
};

// What is at `path` now, without following nothing but the name; none when nothing is there.
std::optional<FileFacts> FactsOf(const std::filesystem::path& path);
// The hash of the file's bytes, read a block at a time; none when it cannot be read whole.
std::optional<std::uint64_t> HashOfFile(const std::filesystem::path& path);

}  // namespace sys::claim
