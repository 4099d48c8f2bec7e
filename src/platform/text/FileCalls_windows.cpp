// The file calls on Windows. A path's UTF-16 form (std::filesystem::path's native one) goes to
// every call. The writer's hold is the share mode: a writer opens its temporary letting others
// only delete or rename it, so the sweep's open for reading fails while the writer works.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>
#include <thread>

#include "platform/text/FileCalls.h"
#include "platform/text/FileError.h"
#include "platform/text/Utf16.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text::detail {

namespace {

HANDLE H(const HeldHandle& h) { return reinterpret_cast<HANDLE>(h.Native()); }
HeldHandle Held(HANDLE h) {
  return h == INVALID_HANDLE_VALUE ? HeldHandle() : HeldHandle(reinterpret_cast<std::intptr_t>(h));
}

// No room left where the file goes: what a denied create on a full disk also means.
bool FolderIsFull(const fs::path& folder) {
  ULARGE_INTEGER free{};
  return ::GetDiskFreeSpaceExW(folder.empty() ? L"." : folder.c_str(), &free, nullptr, nullptr) &&
         free.QuadPart == 0;
}

Fault FaultOf(DWORD err, const fs::path& path) {
  switch (err) {
    case ERROR_SUCCESS: return Fault::kNone;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return Fault::kExists;
    case ERROR_FILE_NOT_FOUND: return Fault::kNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY: return Fault::kNoFolder;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return Fault::kHeldOpen;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return FolderIsFull(FolderOf(path)) ? Fault::kDiskFull : Fault::kAccess;
    default: return Fault::kAccess;
  }
}

Fault LastFault(const fs::path& path) { return FaultOf(::GetLastError(), path); }

// Opens an existing name without following a link (a reparse point is opened as itself).
HANDLE OpenExisting(const fs::path& path, DWORD access, DWORD share, bool folder) {
  return ::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | (folder ? FILE_FLAG_BACKUP_SEMANTICS : 0), nullptr);
}

// Whether another program has the file open in a way that keeps it from being replaced.
bool HeldByAnother(const fs::path& path) {
  const HANDLE h = OpenExisting(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false);
  if (h == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
  ::CloseHandle(h);
  return false;
}

}  // namespace

bool HeldHandle::Close() {
  if (native_ == kNone) return true;
  const bool ok = ::CloseHandle(H(*this)) != 0;
  native_ = kNone;
  return ok;
}

EntryInfo Inspect(const fs::path& path) {
  EntryInfo info;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return info;
  info.exists = true;
  info.link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  info.folder = !info.link && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  info.regular = !info.link && !info.folder;
  info.mine = true;  // a folder's files are its users' to manage; the name's mark says whose
  // The time as the attributes hold it (the library's call cannot read every folder's).
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  const auto since1970 = std::chrono::nanoseconds((static_cast<std::int64_t>(ticks) - 116444736000000000ll) * 100);
  info.written = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since1970));
  return info;
}

Fault CreateNewFile(const fs::path& path, HeldHandle& out) {
  const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastFault(path);
  out = Held(h);
  return Fault::kNone;
}

long long WriteSome(HeldHandle& file, const char* data, std::size_t size, Fault& fault) {
  DWORD written = 0;
  const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!::WriteFile(H(file), data, chunk, &written, nullptr)) {
    const DWORD err = ::GetLastError();
    fault = err == ERROR_DISK_FULL || err == ERROR_HANDLE_DISK_FULL ? Fault::kDiskFull : FaultOf(err, {});
    return -1;
  }
  return written;
}

Fault FlushToDisk(HeldHandle& file) {
  if (::FlushFileBuffers(H(file))) return Fault::kNone;
  const DWORD err = ::GetLastError();
  return err == ERROR_DISK_FULL || err == ERROR_HANDLE_DISK_FULL ? Fault::kDiskFull : Fault::kAccess;
}

void SetAccessLike(HeldHandle&, const fs::path&, bool) {
  // A new file takes the folder's inherited access; a rename keeps it. Nothing to copy.
}

Fault ReplaceWith(const fs::path& from, const fs::path& to) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return Fault::kNone;
  const DWORD err = ::GetLastError();
  // Windows refuses to replace a file another program has open; it may say so as "access denied".
  if (err == ERROR_SHARING_VIOLATION || (err == ERROR_ACCESS_DENIED && HeldByAnother(to))) return Fault::kHeldOpen;
  return FaultOf(err, to);
}

Fault LinkAs(const fs::path& existing, const fs::path& name) {
  return ::CreateHardLinkW(name.c_str(), existing.c_str(), nullptr) ? Fault::kNone : LastFault(name);
}

bool RemoveFile(const fs::path& path) {
  return ::DeleteFileW(path.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

void SyncFolder(const fs::path&) {
  // MOVEFILE_WRITE_THROUGH has made the rename durable.
}

Fault WritableTarget(const fs::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Fault::kNone;
  // A read-only file is refused rather than replaced behind the user's back.
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)) return Fault::kAccess;
  return HeldByAnother(path) ? Fault::kHeldOpen : Fault::kNone;
}

fs::path FollowUsersLinks(const fs::path& path) {
  fs::path p = path;
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    fs::path next = fs::read_symlink(p, ec);
    if (ec || next.empty()) RaiseFileError(vb::kPathFileAccess, path);
    p = next.is_absolute() ? next : FolderOf(p) / next;
  }
  RaiseFileError(vb::kPathFileAccess, path);  // a loop of links
}

Fault OpenForReading(const fs::path& path, HeldHandle& out) {
  const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD err = ::GetLastError();
    // A folder opened as a file is refused as Windows refuses it, not taken for a full disk.
    return err == ERROR_ACCESS_DENIED ? Fault::kAccess : FaultOf(err, path);
  }
  HeldHandle file = Held(h);
  if (::GetFileType(h) != FILE_TYPE_DISK) return Fault::kAccess;
  out = std::move(file);
  return Fault::kNone;
}

long long ReadSome(HeldHandle& file, char* data, std::size_t size) {
  DWORD n = 0;
  const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!::ReadFile(H(file), data, chunk, &n, nullptr)) return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
  return n;
}

HeldHandle OpenToRead(const fs::path& path) {
  return Held(OpenExisting(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false));
}

Fault HoldToRead(const fs::path& path, HeldHandle& out, int milliseconds) {
  for (int waited = 0;; waited += 10) {
    // Others may only delete or rename it meanwhile, as a writer lets them.
    const HANDLE h = OpenExisting(path, GENERIC_READ | DELETE, FILE_SHARE_DELETE, false);
    if (h != INVALID_HANDLE_VALUE) {
      HeldHandle held = Held(h);
      if (::GetFileType(h) != FILE_TYPE_DISK) return Fault::kAccess;
      BY_HANDLE_FILE_INFORMATION info{};
      if (!::GetFileInformationByHandle(h, &info) ||
          (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return Fault::kAccess;
      out = std::move(held);
      return Fault::kNone;
    }
    const DWORD err = ::GetLastError();
    if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return Fault::kNotFound;
    if (err != ERROR_SHARING_VIOLATION) return Fault::kAccess;
    if (waited >= milliseconds) return Fault::kHeldOpen;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

HeldHandle TryHold(const fs::path& path, bool folder) {
  // Reading is what a writer's share mode refuses. The holder shares everything itself, so that
  // it can still list the folder and remove what it holds.
  HeldHandle h = Held(OpenExisting(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, folder));
  if (!h.IsOpen()) return h;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(H(h), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
      ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder)
    return HeldHandle();
  return h;
}

HeldHandle HoldReplaced(const fs::path&) { return HeldHandle(); }

bool SetWrittenTime(const fs::path& path, fs::file_time_type time) {
  // A folder's time is set through a handle opened as a folder, which the library's call does not.
  const HANDLE h = OpenExisting(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                fs::is_directory(path));
  if (h == INVALID_HANDLE_VALUE) return false;
  const auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::file_clock::to_sys(time).time_since_epoch());
  const std::uint64_t ticks = static_cast<std::uint64_t>(since1970.count() / 100) + 116444736000000000ull;
  FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  const bool ok = ::SetFileTime(h, nullptr, nullptr, &written);
  ::CloseHandle(h);
  return ok;
}

long long SizeOf(HeldHandle& file) {
  LARGE_INTEGER size{};
  if (::GetFileType(H(file)) != FILE_TYPE_DISK || !::GetFileSizeEx(H(file), &size)) return -1;
  return size.QuadPart;
}

bool ReadExactly(HeldHandle& file, std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
    if (!::ReadFile(H(file), text.data() + done, chunk, &n, nullptr) || n == 0) return false;
    done += n;
  }
  return true;
}

bool StillNames(HeldHandle& file, const fs::path& path) {
  BY_HANDLE_FILE_INFORMATION held{}, named{};
  if (!::GetFileInformationByHandle(H(file), &held)) return false;
  const HANDLE h = OpenExisting(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool ok = ::GetFileInformationByHandle(h, &named);
  ::CloseHandle(h);
  return ok && held.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
         held.nFileIndexHigh == named.nFileIndexHigh && held.nFileIndexLow == named.nFileIndexLow;
}

Fault CreatePrivateFolder(const fs::path& path, HeldHandle& out) {
  if (!::CreateDirectoryW(path.c_str(), nullptr)) return LastFault(path);
  // Held as a writer holds its file: others may write into it and remove it, not list it.
  out = Held(OpenExisting(path, FILE_LIST_DIRECTORY, FILE_SHARE_WRITE | FILE_SHARE_DELETE, true));
  return Fault::kNone;
}

bool RemoveEmptyFolder(const fs::path& path) { return ::RemoveDirectoryW(path.c_str()) != 0; }

unsigned long ProcessNumber() { return ::GetCurrentProcessId(); }

const std::string& HostMark() {
  static const std::string mark = [] {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!::GetComputerNameW(name, &size)) size = 0;
    return HostMarkOf(FromUtf16(std::wstring_view(name, size)));
  }();
  return mark;
}

}  // namespace text::detail
