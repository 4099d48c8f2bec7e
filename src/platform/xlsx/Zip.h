#pragma once
// A zip archive written as it goes, for the parts of a workbook: each entry deflated (at the
// fastest level: a workbook is written once and opened at once, so speed counts more than the
// last percent of size) straight into the file, then the central directory. No encryption, no
// zip64: an archive or entry that would pass 4 GB is refused with ZipTooLarge. The file's own
// write failures come out as the vb::Error it raised.
#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/text/OutputFile.h"

namespace xlsx {

struct ZipTooLarge {};

class ZipWriter {
 public:
  // Writes into `file`, new and empty (the caller closes it after Finish).
  explicit ZipWriter(text::OutputFile& file);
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
  // The central directory and its end record.
  void Finish();

  // For the file callbacks: a failure of the file, kept to be raised when the zip code returns.
  bool Failed() const { return failure_ != nullptr; }
  void Fail(std::exception_ptr failure) {
    if (!failure_) failure_ = failure;
  }

 private:
  // Raises what went wrong when the zip code says `rc` is not ZIP_OK.
  void Check(int rc);
  void CheckSize() const;

  text::OutputFile& file_;
  void* zip_ = nullptr;
  void* io_ = nullptr;  // what the zip code's file calls reach
  std::exception_ptr failure_;
  uint64_t entrySize_ = 0;
  unsigned entries_ = 0;
};

}  // namespace xlsx
