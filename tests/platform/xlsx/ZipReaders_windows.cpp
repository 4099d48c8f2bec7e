#include <unzip.h>

#include <vector>

#include "ZipReaders.h"

namespace test {

std::string ZipReadersMissing() { return ""; }

bool ZipReadsWhole(const std::filesystem::path& zip) {
  // The tests' archives lie in the temporary folder under plain ASCII names.
  unzFile file = unzOpen64(zip.string().c_str());
  if (!file) return false;
  bool whole = unzGoToFirstFile(file) == UNZ_OK;
  std::vector<char> block(1 << 16);
  while (whole) {
    whole = unzOpenCurrentFile(file) == UNZ_OK;
    int got = 0;
    const unsigned size = static_cast<unsigned>(block.size());
    while (whole && (got = unzReadCurrentFile(file, block.data(), size)) > 0) {
    }
    // Closing after the last byte compares the CRC.
    whole = whole && got == 0 && unzCloseCurrentFile(file) == UNZ_OK;
    const int next = unzGoToNextFile(file);
    if (next == UNZ_END_OF_LIST_OF_FILE) break;
    whole = whole && next == UNZ_OK;
  }
  unzClose(file);
  return whole;
}

}  // namespace test
