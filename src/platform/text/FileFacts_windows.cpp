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
  if (!ok) return StampResult::kUnreadable;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return StampResult::kFolder;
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
  return ::GetDiskFreeSpaceExW(path.empty() ? L"." : path.c_str(), &free, nullptr, nullptr) && free.QuadPart == 0;
}

std::size_t LongestNameIn(const fs::path& folder) {
  // Windows counts a name in UTF-16 units; UTF-8 never takes fewer bytes, so the limit holds.
  std::error_code ec;
  const fs::path root = fs::absolute(SystemPath(folder), ec).root_path();
  DWORD longest = 0;
  if (ec || !::GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0)) return 255;
  return longest > 0 ? longest : 255;
}

bool IsOwnWritableFolder(const fs::path& folder) {
  const fs::path path = SystemPath(folder);
  const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void MakeOwnFolder(const fs::path& folder) {
  const fs::path dir = SystemPath(folder);
  // Under the user's own temporary folder, which no other user enters.
  if (!::CreateDirectoryW(dir.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    throw vb::Error(vb::kPathFileAccess);
  const DWORD attributes = ::GetFileAttributesW(dir.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    throw vb::Error(vb::kPathFileAccess);
}

std::string UserMark() {
  wchar_t name[257] = {};
  DWORD size = 257;
  if (!::GetUserNameW(name, &size) || size == 0) return "user";
  return FromUtf16(std::wstring_view(name, size - 1));
}

}  // namespace text
