// Printing to a PDF on a full disk, a small file system mounted for the test (Linux).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PrintWithoutPrinterFixture.h"
#include "platform/text/TextFile.h"
#include "platform/xlsx/Workbook.h"
#include "support/SmallDisk.h"

namespace {

using test::PrintWithoutPrinterTest;

// Printed to a PDF file on a full disk: the file that was there stays byte for byte, a new name
// leaves no file at all, and both say so, as the workbook exports do. The file is proposed under
// the report's title.
TEST_F(PrintWithoutPrinterTest, APdfOnAFullDiskKeepsTheOldFileAndSaysSo) {
  test::SmallDisk disk("256k");
  if (!disk.Mounted()) GTEST_SKIP() << "a small file system needs root";
  hyd::HydBudget program(host, ProgramFolder().Path());
  hyd::frmdywj& w = OpenReportWindow(program);
  ASSERT_FALSE(HasFailure());
  hyd::frmzhuct& main = *program.frmzhuct;

  const std::filesystem::path old = disk.Path() / u8"上次.pdf";
  const std::string before = "%PDF-1.4\n" + std::string(20000, 'o') + "\n%%EOF\n";
  text::WriteFileAtomic(old, before);
  disk.FillLeaving(8192);
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed ? "over the old file" : "a new name");
    const std::filesystem::path pdf = existed ? old : disk.Path() / u8"新.pdf";
    messages.clear();
    AnswerDialogs(pdf);
    w.Command2.UserClick();  // 打印
    test::Pump(300);
    EXPECT_EQ(std::filesystem::path(proposed).filename().string(), xlsx::FileTitle(w.Text7.Text()) + ".pdf");
    if (existed) EXPECT_EQ(text::ReadFileBytes(old), before);
    else EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(messages.size(), 1u);
    const std::string kept = existed ? "，原有的文件没有改动" : "";
    EXPECT_EQ(messages[0], "磁盘已满，PDF文件：" + pdf.string() + "  没有保存" + kept + "。请腾出磁盘空间后再试试。");
  }
  // Nothing is left behind on the disk: the old file and the filler.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(disk.Path())) ++files;
  EXPECT_EQ(files, 2);
  w.Unload();
  main.Unload();
}

}  // namespace
