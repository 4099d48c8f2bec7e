#include "platform/xlsx/Zip.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

namespace xlsx {
namespace {

constexpr uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
constexpr uint16_t kVersion = 20;  // deflate
constexpr uint16_t kDeflated = 8;
// Every entry is dated 1980-01-01 00:00, the first date a zip can hold: the same workbook makes
// the same bytes.
constexpr uint16_t kTime = 0, kDate = (0 << 9) | (1 << 5) | 1;
constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();

void Le16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void Le32(unsigned char* p, uint32_t v) {
  Le16(p, static_cast<uint16_t>(v));
  Le16(p + 2, static_cast<uint16_t>(v >> 16));
}

// All `n` bytes of `data`, at `at` or, where it is negative, where the file stands; a failure
// throws its errno.
void WriteFully(int fd, const unsigned char* data, std::size_t n, off_t at) {
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = at < 0 ? ::write(fd, data + done, n - done)
                             : ::pwrite(fd, data + done, n - done, at + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      throw ZipWriteError{errno};
    }
    done += static_cast<std::size_t>(w);
  }
}

}  // namespace

ZipWriter::ZipWriter(int fd) : fd_(fd), out_(1 << 18) {
  // Raw deflate (no zlib wrapper) at the fastest level. A smaller hash than the default (memory
  // level 7) costs less to slide along the window than it loses in matches: on a sheet's XML 7 %
  // fewer instructions for 0.1 % more bytes.
  if (deflateInit2(&z_, 1, Z_DEFLATED, -15, 7, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
}

ZipWriter::~ZipWriter() { deflateEnd(&z_); }

void ZipWriter::Flush() {
  WriteFully(fd_, out_.data(), used_, -1);
  written_ += used_;
  used_ = 0;
}

void ZipWriter::Put(const void* data, std::size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  while (n > 0) {
    if (used_ == out_.size()) Flush();
    const std::size_t take = std::min(n, out_.size() - used_);
    std::memcpy(out_.data() + used_, p, take);
    used_ += take, p += take, n -= take;
  }
}

void ZipWriter::Patch(uint64_t at, const unsigned char* data, std::size_t n) {
  if (at >= written_) {
    std::memcpy(out_.data() + (at - written_), data, n);
    return;
  }
  // The header already went to the file (a large entry): rewritten in place.
  WriteFully(fd_, data, n, static_cast<off_t>(at));
}

void ZipWriter::Begin(std::string_view name) {
  Entry e;
  e.name = std::string(name);
  e.offset = written_ + used_;
  if (e.offset > kLargest) throw ZipWriteError{0};
  unsigned char h[30] = {};
  Le32(h, kLocalHeader);
  Le16(h + 4, kVersion);
  Le16(h + 8, kDeflated);
  Le16(h + 10, kTime);
  Le16(h + 12, kDate);
  // CRC and sizes (14-25) are filled in by End.
  Le16(h + 26, static_cast<uint16_t>(name.size()));
  Put(h, sizeof h);
  Put(name.data(), name.size());
  entries_.push_back(std::move(e));
  deflateReset(&z_);
}

void ZipWriter::Deflate(int flush) {
  for (;;) {
    if (used_ == out_.size()) Flush();
    z_.next_out = out_.data() + used_;
    z_.avail_out = static_cast<uInt>(out_.size() - used_);
    const uInt before = z_.avail_out;
    const int rc = deflate(&z_, flush);
    used_ += before - z_.avail_out;
    entries_.back().compressed += before - z_.avail_out;
    if (rc == Z_STREAM_END) return;
    if (rc != Z_OK && rc != Z_BUF_ERROR) throw std::bad_alloc();
    // Everything is taken in once there is room left over.
    if (flush == Z_NO_FLUSH && z_.avail_in == 0 && z_.avail_out > 0) return;
  }
}

void ZipWriter::Write(std::string_view bytes) {
  Entry& e = entries_.back();
  while (!bytes.empty()) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), 1u << 30);
    e.crc = static_cast<uint32_t>(crc32(e.crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n)));
    e.size += n;
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z_.avail_in = static_cast<uInt>(n);
    Deflate(Z_NO_FLUSH);
    bytes.remove_prefix(n);
  }
  if (e.size > kLargest) throw ZipWriteError{0};
}

void ZipWriter::End() {
  z_.next_in = nullptr;
  z_.avail_in = 0;
  Deflate(Z_FINISH);
  const Entry& e = entries_.back();
  if (e.compressed > kLargest || e.size > kLargest) throw ZipWriteError{0};
  unsigned char sizes[12];
  Le32(sizes, e.crc);
  Le32(sizes + 4, static_cast<uint32_t>(e.compressed));
  Le32(sizes + 8, static_cast<uint32_t>(e.size));
  Patch(e.offset + 14, sizes, sizeof sizes);
}

void ZipWriter::Finish() {
  const uint64_t start = written_ + used_;
  for (const Entry& e : entries_) {
    unsigned char h[46] = {};
    Le32(h, kCentralHeader);
    Le16(h + 4, kVersion);  // made by: MS-DOS attributes, none set
    Le16(h + 6, kVersion);
    Le16(h + 10, kDeflated);
    Le16(h + 12, kTime);
    Le16(h + 14, kDate);
    Le32(h + 16, e.crc);
    Le32(h + 20, static_cast<uint32_t>(e.compressed));
    Le32(h + 24, static_cast<uint32_t>(e.size));
    Le16(h + 28, static_cast<uint16_t>(e.name.size()));
    Le32(h + 42, static_cast<uint32_t>(e.offset));
    Put(h, sizeof h);
    Put(e.name.data(), e.name.size());
  }
  const uint64_t size = written_ + used_ - start;
  if (start > kLargest || entries_.size() > 0xFFFF) throw ZipWriteError{0};
  unsigned char end[22] = {};
  Le32(end, kEndOfDirectory);
  Le16(end + 8, static_cast<uint16_t>(entries_.size()));
  Le16(end + 10, static_cast<uint16_t>(entries_.size()));
  Le32(end + 12, static_cast<uint32_t>(size));
  Le32(end + 16, static_cast<uint32_t>(start));
  Put(end, sizeof end);
  Flush();
}

}  // namespace xlsx
