#ifdef _WIN32
// The stamps and the locks on Windows: the size, write time, volume and file index of
// GetFileInformationByHandle; LockFileEx on the lock file, which the system lets go of when the
// holding process ends however it ends. Paths go to the wide calls as UTF-16.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <utility>

#include "platform/sys/FileClaim.h"
#include "platform/sys/FileClaimOs.h"

namespace sys {

namespace claim {

namespace {

struct Handle {
  explicit Handle(HANDLE h) : h(h) {}
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE Release() { return std::exchange(h, INVALID_HANDLE_VALUE); }
  HANDLE h;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string Utf8(const wchar_t* text, int length) {
  if (length <= 0) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::optional<FileFacts> FactsOfHandle(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h, &info)) return std::nullopt;
  FileFacts f;
  f.regular = (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
              ::GetFileType(h) == FILE_TYPE_DISK;
  f.size = (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  // 100 ns ticks of the write time, as nanoseconds.
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
  f.modifiedNs = static_cast<std::int64_t>(ticks) * 100;
  f.id = {info.dwVolumeSerialNumber, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
  return f;
}

}  // namespace

std::optional<FileFacts> FactsOf(const std::filesystem::path& path) {
  // Backup semantics open a folder too, which is there but no file.
  Handle h(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (h.h == INVALID_HANDLE_VALUE) {
    // A file held open by a program that shares nothing is there all the same.
    if (::GetLastError() == ERROR_SHARING_VIOLATION) return FileFacts{};
    return std::nullopt;
  }
  return FactsOfHandle(h.h);
}

std::optional<std::uint64_t> HashOfFile(const std::filesystem::path& path) {
  Handle h(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                         nullptr));
  if (h.h == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileFacts> facts = FactsOfHandle(h.h);
  if (!facts || !facts->regular) return std::nullopt;
  char block[kStampBlock];
  StampHash hash;
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(h.h, block, static_cast<DWORD>(kStampBlock), &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    hash.Add({block, got});
  }
  return hash.Value();
}

}  // namespace claim

LockHolder ThisHolder() {
  LockHolder holder;
  holder.pid = static_cast<long>(::GetCurrentProcessId());
  wchar_t name[257] = {};
  DWORD size = 257;
  if (::GetUserNameW(name, &size) && size > 0) holder.user = claim::Utf8(name, static_cast<int>(size - 1));
  wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
  size = MAX_COMPUTERNAME_LENGTH + 1;
  if (::GetComputerNameW(computer, &size)) holder.host = claim::Utf8(computer, static_cast<int>(size));
  return holder;
}

namespace {

// The byte locked lies far past the names, so that a reader of the names is never refused by
// the lock (a Windows lock keeps others from the bytes it covers).
OVERLAPPED LockedByte() {
  OVERLAPPED at{};
  at.Offset = 0xfffffffe;
  at.OffsetHigh = 0x7fffffff;
  return at;
}

LockHolder ReadHolder(HANDLE h) {
  char text[1024];
  DWORD got = 0;
  OVERLAPPED at{};
  if (!::ReadFile(h, text, sizeof text, &got, &at)) got = 0;
  return ParseLockText(std::string_view(text, got));
}

}  // namespace

std::optional<LockHolder> FileLock::Claim(const std::filesystem::path& file) {
  Release();
  const std::filesystem::path lockFile = LockFileOf(file);
  // Opened without sharing its deletion: a holder's release removes the file only when no one
  // else has it open, so no one locks a file that is about to go.
  constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
  for (int attempt = 0; attempt < 4; ++attempt) {
    claim::Handle h(::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_HIDDEN, nullptr));
    bool writable = h.h != INVALID_HANDLE_VALUE;
    if (!writable) {
      // Being removed by the holder before: the next try makes a new one.
      if (::GetLastError() == ERROR_SHARING_VIOLATION || ::GetLastError() == ERROR_ACCESS_DENIED) {
        h.h = ::CreateFileW(lockFile.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h.h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION) {
          ::Sleep(10);
          continue;
        }
      }
      if (h.h == INVALID_HANDLE_VALUE) return std::nullopt;
    }
    OVERLAPPED at = LockedByte();
    if (!::LockFileEx(h.h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
      if (::GetLastError() == ERROR_LOCK_VIOLATION || ::GetLastError() == ERROR_IO_PENDING) return ReadHolder(h.h);
      return std::nullopt;  // no locks on this file system: the lock only warns
    }
    if (writable) {
      const std::string text = LockText(ThisHolder());
      DWORD written = 0;
      OVERLAPPED start{};
      writable = ::WriteFile(h.h, text.data(), static_cast<DWORD>(text.size()), &written, &start) &&
                 written == text.size();
      LARGE_INTEGER end{};
      end.QuadPart = writable ? static_cast<LONGLONG>(text.size()) : 0;
      if (::SetFilePointerEx(h.h, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(h.h);
    }
    lockFile_ = lockFile;
    handle_ = reinterpret_cast<std::intptr_t>(h.Release());
    return std::nullopt;
  }
  return std::nullopt;
}

void FileLock::Release() {
  if (lockFile_.empty()) return;
  HANDLE h = reinterpret_cast<HANDLE>(handle_);
  OVERLAPPED at = LockedByte();
  ::UnlockFileEx(h, 0, 1, 0, &at);
  ::CloseHandle(h);
  // Fails, harmlessly, while another program has the file open to claim it.
  ::DeleteFileW(lockFile_.c_str());
  handle_ = -1;
  lockFile_.clear();
}

}  // namespace sys

#endif
