// The output file on Windows: the UTF-16 path at each call, written through the handle at the
// position asked, moved to its name without replacing anything.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/text/FileError.h"
#include "platform/text/FileFacts.h"
#include "platform/text/OutputFile.h"
#include "platform/text/PathText.h"
#include "platform/text/Utf16.h"
#include "platform/vb/Error.h"

namespace text {
namespace {

constexpr int kFileAlreadyExists = 58;
std::atomic<int> failingWith{0};

HANDLE H(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// A Windows error as the errno the shared reporting knows.
int ErrnoOf(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND: return ENOENT;
    case ERROR_PATH_NOT_FOUND: return ENOTDIR;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    default: return EACCES;
  }
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& path) : path_(SystemPath(path)) {
  // CREATE_NEW refuses any name already there, a link included.
  const HANDLE h = ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) Raise(ErrnoOf(::GetLastError()));
  fd_ = reinterpret_cast<std::intptr_t>(h);
}

OutputFile::~OutputFile() {
  if (fd_ != -1) ::CloseHandle(H(fd_));
}

void OutputFile::Raise(int err) const {
  // A disk that is full may say so by another error; its free space tells.
  if (err != ENOENT && err != ENOTDIR && FolderIsFull(detail::FolderOf(path_))) err = ENOSPC;
  detail::RaiseFileError(err, path_, false);
}

void OutputFile::Write(const void* data, std::size_t n) {
  if (const int err = failingWith.load()) Raise(err);
  const char* p = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < n) {
    OVERLAPPED at{};
    const uint64_t offset = position_ + done;
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(n - done, 1u << 30));
    if (!::WriteFile(H(fd_), p + done, chunk, &written, &at)) Raise(ErrnoOf(::GetLastError()));
    done += written;
  }
  position_ += n;
  if (position_ > size_) size_ = position_;
}

void OutputFile::Seek(uint64_t position) { position_ = position; }

void OutputFile::Close() {
  const HANDLE h = H(fd_);
  fd_ = -1;
  const bool flushed = ::FlushFileBuffers(h);
  const DWORD err = ::GetLastError();
  if (!::CloseHandle(h)) Raise(ErrnoOf(::GetLastError()));
  if (!flushed) Raise(ErrnoOf(err));
}

void MoveWithoutReplacing(const std::filesystem::path& fromPath, const std::filesystem::path& toPath) {
  const std::filesystem::path from = SystemPath(fromPath), to = SystemPath(toPath);
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return;
  const int err = ErrnoOf(::GetLastError());
  if (err == EEXIST) vb::Raise(kFileAlreadyExists, vb::DefaultDescription(kFileAlreadyExists) + ": " + Utf8Of(to));
  detail::RaiseFileError(err, to, false);
}

std::size_t LongestNameIn(const std::filesystem::path& folder) {
  // Windows counts a name in UTF-16 units; UTF-8 never takes fewer bytes, so the limit holds.
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::absolute(SystemPath(folder), ec).root_path();
  DWORD longest = 0;
  if (ec || !::GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0)) return 255;
  return longest > 0 ? longest : 255;
}

bool IsOwnWritableFolder(const std::filesystem::path& folder) {
  // A folder's access is the system's to judge at the write; a link to one is not taken.
  const DWORD attributes = ::GetFileAttributesW(SystemPath(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::filesystem::path OwnTemporaryFolder(std::string_view name) {
  // The temporary folder is the user's own here (%TEMP% under the user's profile).
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / PathOf(std::string(name));
  if (ec) throw vb::Error(vb::kPathNotFound);
  if (!::CreateDirectoryW(dir.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    throw vb::Error(vb::kPathFileAccess);
  if (!IsOwnWritableFolder(dir)) throw vb::Error(vb::kPathFileAccess);
  return dir;
}

namespace testing {
void FailOutputFilesWith(int err) { failingWith = err; }
}  // namespace testing

}  // namespace text
