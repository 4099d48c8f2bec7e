/*
 * Answers the same questions through Win32 calls, each path going through SystemPath first. The
 * stamp is read from one open handle, so its fields describe the same file even if the name is
 * moved meanwhile.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/text/FileFacts.h"
#include "platform/text/PathText.h"
#include "platform/text/Utf16.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text {

namespace {

std::int64_t Ns(LARGE_INTEGER t) { return t.QuadPart * 100; }

}  // namespace

StampResult StampOf(const fs::path& named, FileStamp& out) {
  const fs::path path = SystemPath(named);
  // Opening a folder needs FILE_FLAG_BACKUP_SEMANTICS; without it folders would come back as
  // kUnreadable. Asking for attributes alone and sharing everything keeps the open from disturbing
  // other users of the file.
  const HANDLE h = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD err = ::GetLastError();
    return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? StampResult::kMissing : StampResult::kUnreadable;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO basic{};
  const bool ok = ::GetFileInformationByHandle(h, &info) &&
                  ::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic);
  ::CloseHandle(h);
  // The handle is already closed here, and out is still untouched.
  if (!ok) return StampResult::kUnreadable;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return StampResult::kFolder;
  // Widened before the shift, since shifting 32 bits by 32 is undefined; high 1 and low 5 give
  // 4294967301.
  out.size = (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  out.modifiedNs = Ns(basic.LastWriteTime);
  out.changedNs = Ns(basic.ChangeTime);
  out.file = (static_cast<std::uintmax_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  out.volume = info.dwVolumeSerialNumber;
  return StampResult::kFile;
}

bool FolderIsFull(const fs::path& folder) {
  ULARGE_INTEGER free{};
  const fs::path path = SystemPath(folder);
  // The first count is what the calling user may still take, quota included.
  return ::GetDiskFreeSpaceExW(path.empty() ? L"." : path.c_str(), &free, nullptr, nullptr) && free.QuadPart == 0;
}

}  // namespace text
