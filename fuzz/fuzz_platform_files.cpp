// deps: hyd_sys hyd_text
// seeds:
// The files the platform layer reads that other programs may have written or left: a lock file
// beside a project (".<name>.lock": process, user, machine), and the journal of a set of files
// whose writer died part-way (".~fileset": temporaries and their targets), which the next reader
// of the folder finishes; and the desktop's user-dirs.dirs, where the documents folder is named.
// Each takes any bytes, in a folder of the target's own.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzInput.h"
#include "platform/sys/FileClaim.h"
#include "platform/sys/UserFolders.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace {

void Clear(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::ScratchFolder scratch("fuzz_platform_files");
  const std::filesystem::path& folder = scratch.Path();
  const std::string bytes(fuzz::Bytes(data, size));
  const std::filesystem::path project = folder / "工程.qpj";

  // A lock file as another program (or a damaged disk) left it.
  Clear(folder);
  fuzz::Reporting([&] {
    text::WriteFileAtomic(project, "x");
    text::WriteFileAtomic(sys::FileLock::LockFileOf(project), bytes);
    sys::FileLock lock;
    lock.Claim(project);
    lock.Release();
  });

  // A journal naming temporaries beside one that exists, and the files of the set.
  Clear(folder);
  fuzz::Reporting([&] {
    text::WriteFileAtomic(folder / "名称.dat", "old");
    text::WriteFileAtomic(folder / ".名称.dat.~1-0", "new");
    text::WriteFileAtomic(folder / ".~fileset", bytes);
    text::CompletePendingFileSet(folder);
    text::ReadFileBytes(folder / "名称.dat");
  });
  sys::detail::DocumentsEntry(bytes, "/home/用户");
  return 0;
}
