// RTF export of the sheet shown.
#include "PreviewFixture.h"

#include <filesystem>

#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "support/ProgramFolderFixture.h"
#include "support/SmallDisk.h"
#include "platform/text/PathText.h"

namespace {

// Text as the RTF writer writes it: every character beyond ASCII as \uN and its fallback \'3f.
std::string RtfText(const std::string& s) {
  std::string out;
  for (char32_t c : text::ToU32(s)) {
    if (c < 0x80) out += static_cast<char>(c);
    else out += "\\u" + std::to_string(c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c)) + "\\'3f";
  }
  return out;
}

class PreviewExportTest : public test::PreviewFixture {
 protected:
  PreviewExportTest() {
    report.report = 3;
    report.sheets = 2;
    report.grid.SetTextMatrix(1, 1, "土方开挖");
    std::filesystem::create_directories(folder);
  }
  ~PreviewExportTest() override { std::filesystem::remove_all(folder); }
  std::string Read(const std::filesystem::path& path) { return text::ReadFileBytes(path); }

  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("preview-rtf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(PreviewExportTest, WritesTheSheetShownWithItsTitleAndTableTexts) {
  hyd::frmdyyl& p = Preview();
  const std::string chosen = text::Utf8Of(folder / u8"3表 1");
  host.AnswerSaveFile(chosen);
  p.munrtf.UserClick();
  ASSERT_EQ(host.FileDialogs().size(), 1u);
  const ui::FileDialog& dialog = host.FileDialogs()[0].dialog;
  EXPECT_EQ(dialog.fileName.substr(dialog.fileName.size() - std::string("3表 1").size()), "3表 1");
  EXPECT_EQ(dialog.filter, "rtf files(*.rtf)|*.rtf|all files(*.*)|*.*");
  EXPECT_TRUE(dialog.cancelError);
  // The name gets the extension the dialog does not add.
  ASSERT_TRUE(std::filesystem::exists(text::PathOf(chosen + ".rtf")));
  const std::string rtf = Read(chosen + ".rtf");
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find(RtfText("测试报表")), std::string::npos);
  EXPECT_NE(rtf.find(RtfText("土方开挖")), std::string::npos);
  EXPECT_NE(rtf.find(RtfText("工 程 名 称")), std::string::npos);
  EXPECT_NE(rtf.find("32,3"), std::string::npos);
  EXPECT_EQ(rtf.find("33,0"), std::string::npos);  // 32 rows a sheet: sheet 2 is not in it
  EXPECT_TRUE(Doc().exportFile.empty());
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PreviewExportTest, ProposesReportAndSheetAsTheName) {
  report.sheet = 2;
  hyd::frmdyyl& p = Preview();
  host.AnswerSaveFile("");
  p.munrtf_Click();  // cancelled: nothing, not even a message
  EXPECT_EQ(host.FileDialogs()[0].dialog.fileName, "3表 2");
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(PreviewExportTest, AnExistingFileIsReplacedOnlyAfterYes) {
  const std::filesystem::path file = folder / u8"报表.rtf";
  text::WriteFileAtomic(file, "old");
  hyd::frmdyyl& p = Preview();
  host.AnswerSaveFile(text::Utf8Of(file));
  host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerNo);
  p.munrtf_Click();
  EXPECT_EQ(Read(file), "old");
  host.AnswerSaveFile(text::Utf8Of(file));
  host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerYes);
  p.munrtf_Click();
  EXPECT_NE(Read(file).find(RtfText("测试报表")), std::string::npos);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
}

TEST_F(PreviewExportTest, AFileThatCannotBeWrittenSaysSo) {
  hyd::frmdyyl& p = Preview();
  // A folder that is not there is named.
  host.AnswerSaveFile(text::Utf8Of(folder / u8"无此文件夹" / "x.rtf"));
  host.AnswerMsgBox(ui::kAnswerOk);
  p.munrtf_Click();
  EXPECT_EQ(host.PromptTexts(), std::vector<std::string>{"文件夹：" + text::Utf8Of(folder / u8"无此文件夹") +
                                                         "  已不存在（可能已被删除或移走），文件：" +
                                                         text::Utf8Of(folder / u8"无此文件夹" / "x.rtf") +
                                                         "  没有保存。请另存为到其他文件夹。"});

  // A full disk is said as such, with the file that was not written (a new one: no old file kept).
  const std::filesystem::path full = folder / u8"满.rtf";
  host.AnswerSaveFile(text::Utf8Of(full));
  host.AnswerMsgBox(ui::kAnswerOk);
  text::testing::FailWritesAfterBytes(0);
  p.munrtf_Click();
  text::testing::StopFailingWrites();
  EXPECT_EQ(host.PromptTexts().back(),
            "磁盘已满，文件：" + text::Utf8Of(full) + "  没有保存。请腾出磁盘空间后再试试。");
  EXPECT_FALSE(std::filesystem::exists(full));
}

// On a disk that is really full (a small file system of the test's own), the RTF that was there
// stays byte for byte and the message says so.
TEST_F(PreviewExportTest, AFullDiskKeepsTheOldFile) {
  test::SmallDisk disk("64k");
  if (!disk.Mounted()) GTEST_SKIP() << "a small file system needs root";
  const std::filesystem::path old = disk.Path() / u8"03表.rtf";
  const std::string before = "{\\rtf1 " + std::string(20000, 'o') + "}";
  text::WriteFileAtomic(old, before);
  disk.FillLeaving(0);
  hyd::frmdyyl& p = Preview();
  host.AnswerSaveFile(text::Utf8Of(old));
  host.AnswerMsgBox(ui::kAnswerYes);  // 覆盖
  host.AnswerMsgBox(ui::kAnswerOk);
  p.munrtf_Click();
  EXPECT_EQ(host.PromptTexts().back(),
            "磁盘已满，文件：" + text::Utf8Of(old) + "  没有保存，原有的文件没有改动。请腾出磁盘空间后再试试。");
  EXPECT_TRUE(text::ReadFileBytes(old) == before) << "the old file was changed";
}

}  // namespace
