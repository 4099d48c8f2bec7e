#pragma once
// A zip archive written as it goes, for the parts of a workbook: each entry deflated (at the
// fastest level: a workbook is written once and opened at once, so speed counts more than the
// last percent of size) straight into the file, its sizes and CRC filled into its local header
// when it ends, then the central directory. No encryption, no zip64: an archive or entry that
// would pass 4 GB is refused. Write failures raise ZipWriteError with the errno.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xlsx {

struct ZipWriteError {
  int err;  // errno of the failed write; 0 when the archive would be too large for a zip
};

class ZipWriter {
 public:
  // Writes to `fd`, an empty regular file open for writing (the caller closes it).
  explicit ZipWriter(int fd);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Starts an entry (an ASCII name); Write feeds its bytes, End closes it.
  void Begin(std::string_view name);
  void Write(std::string_view bytes);
  void End();
  // One whole entry.
  void Add(std::string_view name, std::string_view bytes) {
    Begin(name);
    Write(bytes);
    End();
  }
  // The central directory and its end record, and everything still buffered to the file.
  void Finish();

 private:
  struct Entry {
    std::string name;
    uint32_t crc = 0;
    uint64_t compressed = 0, size = 0, offset = 0;
  };
  void Deflate(int flush);
  void Put(const void* data, std::size_t n);
  void Flush();
  // Writes over bytes already put, in the buffer or in the file.
  void Patch(uint64_t at, const unsigned char* data, std::size_t n);

  int fd_;
  z_stream z_{};
  std::vector<Entry> entries_;
  std::vector<unsigned char> out_;  // deflated bytes and headers not yet in the file
  std::size_t used_ = 0;
  uint64_t written_ = 0;  // bytes in the file
};

}  // namespace xlsx
