// Whole-file reading, line splitting and the text writers built on WriteFileAtomic.
#include "platform/text/TextFile.h"

#include "platform/text/FileCalls.h"
#include "platform/text/FileError.h"
#include "platform/text/Gb18030.h"
#include "platform/text/PathText.h"
#include "platform/vb/Error.h"

namespace text {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + kLineEnd.size();
  std::string out;
  out.reserve(size);
  for (const auto& line : lines) {
    out += line;
    out += kLineEnd;
  }
  return out;
}

}  // namespace

// Opened without waiting: a fifo (or a device) chosen in a dialog or put in place of a data file
// would otherwise hold the program at the open until someone wrote to it. Only a regular file is
// read; the test is made on the file that was opened, not on its name.
std::string ReadFileBytes(const std::filesystem::path& named, std::uintmax_t largest) {
  const std::filesystem::path path = SystemPath(named);
  detail::HeldHandle file;
  if (const detail::Fault fault = detail::OpenForReading(path, file); fault != detail::Fault::kNone)
    detail::RaiseFault(fault, path, true);
  const long long size = detail::SizeOf(file);
  if (size < 0) detail::RaiseFileError(vb::kPathFileAccess, path);
  if (static_cast<std::uintmax_t>(size) > largest) detail::RaiseFileError(vb::kOutOfMemory, path);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  for (;;) {
    const long long n = detail::ReadSome(file, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) detail::RaiseFileError(vb::kPathFileAccess, path);
    // A file that grows while it is read is still held to the limit.
    if (bytes.size() + static_cast<std::size_t>(n) > largest) detail::RaiseFileError(vb::kOutOfMemory, path);
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::string ReadTextFile(const std::filesystem::path& path) {
  // A library set that a killed writer left half renamed is finished first: the old set or the new.
  const std::filesystem::path file = FileToRead(path);
  try {
    return DecodeGb18030(ReadFileBytes(file));
  } catch (const vb::Error& e) {
    if (file == path || e.Number() != vb::kFileNotFound) throw;
  }
  return DecodeGb18030(ReadFileBytes(path));  // its writer renamed it meanwhile
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) { return SplitLines(ReadTextFile(path)); }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\r', from)) != std::string_view::npos;) {
    lines.emplace_back(text.substr(from, at - from));
    from = at + 1;
    if (from < text.size() && text[from] == '\n') ++from;
  }
  if (from < text.size()) lines.emplace_back(text.substr(from));
  return lines;
}

void WriteTextFile(const std::filesystem::path& path, std::string_view utf8) {
  WriteFileAtomic(path, EncodeGb18030(utf8));
}

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  WriteFileAtomic(path, EncodeGb18030(JoinLines(lines)));
}

// The old bytes are kept as they are (not decoded and re-encoded), so appending never alters
// what the file already held; like an append, a last line without its end is continued.
void AppendLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const vb::Error& e) {
    if (e.Number() != vb::kFileNotFound) throw;
  }
  bytes += EncodeGb18030(JoinLines(lines));
  WriteFileAtomic(path, bytes);
}

}  // namespace text
