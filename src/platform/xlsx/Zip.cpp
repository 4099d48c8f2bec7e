#include "platform/xlsx/Zip.h"

#include <zip.h>

#include <algorithm>
#include <limits>
#include <new>
#include <string>

namespace xlsx {
namespace {

constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();
// Every entry is dated 1980-01-01 00:00, the first date a zip can hold (day 1 of month 1 of year
// 0 in the DOS date): the same workbook makes the same bytes.
constexpr uLong kDosDate = uLong{(1 << 5) | 1} << 16;

// The zip code's file calls on our file. It is C: nothing may be thrown through it, so a failure
// is kept by the writer, which raises it once the zip call returns. A failed write answers as done
// and nothing more is written: the zip code keeps its state whole only on writes that succeed (an
// entry whose header write failed would leave its central header allocated for good).
struct Io {
  ZipWriter* writer;
  text::OutputFile* file;
};

voidpf Open(voidpf opaque, const void*, int) { return static_cast<Io*>(opaque)->file; }

uLong WriteFile(voidpf opaque, voidpf, const void* buf, uLong size) {
  Io& io = *static_cast<Io*>(opaque);
  if (io.writer->Failed()) return size;
  try {
    io.file->Write(buf, size);
  } catch (...) {
    io.writer->Fail(std::current_exception());
  }
  return size;
}

uLong ReadFile(voidpf, voidpf, void*, uLong) { return 0; }  // an archive being made is never read

ZPOS64_T Tell(voidpf opaque, voidpf) { return static_cast<Io*>(opaque)->file->Position(); }

long Seek(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  text::OutputFile& file = *static_cast<Io*>(opaque)->file;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: file.Seek(offset); break;
    case ZLIB_FILEFUNC_SEEK_CUR: file.Seek(file.Position() + offset); break;
    case ZLIB_FILEFUNC_SEEK_END: file.Seek(file.Size() + offset); break;
    default: return -1;
  }
  return 0;
}

int Close(voidpf, voidpf) { return 0; }  // the file is the caller's to close
int Error(voidpf, voidpf) { return 0; }

}  // namespace

ZipWriter::ZipWriter(text::OutputFile& file) : file_(file) {
  auto* io = new Io{this, &file};
  zlib_filefunc64_def calls{Open, ReadFile, WriteFile, Tell, Seek, Close, Error, io};
  zip_ = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &calls);
  if (!zip_) {
    delete io;
    throw std::bad_alloc();
  }
  io_ = io;
}

ZipWriter::~ZipWriter() {
  if (zip_) zipClose(zip_, nullptr);  // an archive given up part-way: its file is thrown away
  delete static_cast<Io*>(io_);
}

void ZipWriter::Check(int rc) {
  if (failure_) std::rethrow_exception(failure_);
  if (rc == ZIP_OK) return;
  if (rc == ZIP_INTERNALERROR || rc == Z_MEM_ERROR) throw std::bad_alloc();
  throw ZipTooLarge{};  // what else the zip code refuses: a part no zip can hold
}

void ZipWriter::CheckSize() const {
  if (file_.Size() > kLargest || entrySize_ > kLargest) throw ZipTooLarge{};
}

void ZipWriter::Begin(std::string_view name) {
  if (++entries_ > 0xFFFF) throw ZipTooLarge{};
  zip_fileinfo info{};
  info.dosDate = kDosDate;
  entrySize_ = 0;
  // Raw deflate at the fastest level. A smaller hash than the default (memory level 7) costs less
  // to slide along the window than it loses in matches: on a sheet's XML 7 % fewer instructions
  // for 0.1 % more bytes.
  Check(zipOpenNewFileInZip3_64(zip_, std::string(name).c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, 1, 0, -MAX_WBITS, 7, Z_DEFAULT_STRATEGY, nullptr, 0, 0));
}

void ZipWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), 1u << 30);
    entrySize_ += n;
    CheckSize();
    Check(zipWriteInFileInZip(zip_, bytes.data(), static_cast<unsigned>(n)));
    bytes.remove_prefix(n);
  }
}

void ZipWriter::End() {
  Check(zipCloseFileInZip(zip_));
  CheckSize();
}

void ZipWriter::Finish() {
  void* zip = zip_;
  zip_ = nullptr;
  Check(zipClose(zip, nullptr));
  CheckSize();
}

}  // namespace xlsx
