// Stands in for the workbook writer on Windows while Save.cpp has no Windows side (CMake picks it
// only then): an export is refused with the reason, never reported as saved.
#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WorkbookTesting.h"

namespace xlsx {

namespace testing {
void FailSavesWith(int) {}
}  // namespace testing

void Workbook::Save(const std::filesystem::path&) const {
  throw vb::Error(vb::kPathFileAccess, "本版本的Windows程序还不能保存Excel工作簿。");
}

}  // namespace xlsx
