#include <gtest/gtest.h>

#include "support/WorkbookDump.h"

namespace test {

// The reader is a Python program of the Linux build; a Windows test program has none to run.
bool CanReadWorkbooks() { return false; }

std::string NoWorkbookReader() {
  return "no workbook reader: it is a Python program (openpyxl) that only the Linux build's tests run";
}

std::vector<std::string> DumpWorkbook(const std::filesystem::path& file) {
  ADD_FAILURE() << "no workbook reader on Windows: " << file.u8string().size();
  return {};
}

}  // namespace test
