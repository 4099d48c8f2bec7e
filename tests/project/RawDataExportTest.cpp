// Raw worksheet data: the clipboard text and the data check workbook, read back from the file.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <stdlib.h>

#include <gmock/gmock.h>

#include "WorkspaceFixture.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/sys/UserFolders.h"
#include "project/ProjectCommands.h"
#include "project/workspace/RawDataExport.h"
#include "support/ScopedTempDirectory.h"
#include "support/WorkbookDump.h"
#include "platform/text/PathText.h"

namespace {

namespace col = hyd::worksheet_columns;
using ::testing::HasSubstr;

// Exercises the two raw-data commands, one filling the clipboard and one writing a workbook,
// through the program's command runner with a scripted host in place of the user. Tests write
// known cells into the sheet, queue the answers the host will give, run the command and then
// inspect what the host recorded: clipboard, prompts or opened paths. The workbook is checked both
// as built in memory and as read back from disk. Answers must be queued before the command that
// asks for them.
class RawData : public test::WorkspaceFixture {
 protected:
  // Exports go into a temporary folder of this test only.
  void SetUp() override { tempDirectory_.emplace(ProgramFolder().Path()); }
  void TearDown() override { tempDirectory_.reset(); }
  // Only the row kind varies between callers. The name's two leading spaces are deliberate, as the
  // clipboard text must keep them.
  void QuotaRow(int r, std::string_view kind) {
    SetRow(r, {{col::QuotaNumber, "10001"}, {col::Unit, "m3"}, {col::Quantity, "12"}, {col::FeeClass, "3"},
               {col::RowKind, kind}, {col::LibraryTag, "预算"}, {col::Name, "  挖土"}});
  }
  static std::string Dump(const std::filesystem::path& file) {
    std::string out;
    for (const std::string& line : test::DumpWorkbook(file)) out += line + "\n";
    return out;
  }

 private:
  // Optional because the directory can be made only in SetUp, from the fixture's program folder.
  std::optional<test::ScopedTempDirectory> tempDirectory_;
};

TEST_F(RawData, ClipboardTextHasOneLinePerRowAndQuotaRowsTheirBrackets) {
  StartNew(3);
  QuotaRow(2, "2");
  host.AnswerMsgBox(ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("fzyssj"));
  const std::string text = host.Clipboard();
  // The text opens with a line break, which counts towards the total compared with Rows() below.
  EXPECT_EQ(text.rfind("\r\n", 0), 0u);
  std::size_t lines = 0;
  // Stepping past both characters of the pair is what lets the search move on; otherwise it would
  // find the same one forever.
  for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, static_cast<std::size_t>(Sheet().Rows()));
  EXPECT_THAT(text, HasSubstr("  挖土  [10001]  [m3]  [12]  [3]  [2]  [预算]\r\n"));
  // An item row keeps its three bracket pairs, the first of them empty.
  EXPECT_THAT(text, HasSubstr(Cell(1, col::Name) + "  []  [" + Cell(1, col::Unit) + "]  ["));
  EXPECT_EQ(host.PromptTexts().back(), "已经将原始数据复制到剪切板，可以粘贴到其他软件中。");
}

TEST_F(RawData, AdjustmentMarkersFollowTheRowKinds) {
  StartNew(3);
  grid::Grid& g = Sheet();
  // Kinds 1, 2 and 5 mark a quota row and 3 does not. With kind 9 the row id decides: 9 gets a
  // marker, 100 gets none.
  const struct {
    std::string_view quota, kind, rowId, marker;
  } cases[] = {
      {"10001", "1", "90", "已组合"}, {"10001", "2", "90", "已抽换"}, {"10001", "3", "90", ""},
      {"10001", "5", "90", "已组+抽"}, {"", "8001", "90", "已设置"}, {"", "DJ", "90", "数×单"},
      {"", "9", "9", "已设置"},       {"", "9", "100", ""},
  };
  // Every case rewrites all three cells of row 2, so nothing carries over from the case before.
  for (const auto& c : cases) {
    SetRow(2, {{col::QuotaNumber, c.quota}, {col::RowKind, c.kind}, {col::RowId, c.rowId}});
    EXPECT_EQ(hyd::workspace::AdjustmentMarker(g, 2, 3), c.marker) << c.quota << "/" << c.kind << "/" << c.rowId;
  }
}

TEST_F(RawData, TheDataCheckWorkbookIsWrittenOpenedAndReadsBack) {
  StartNew(3);
  QuotaRow(2, "1");
  SetRow(3, {{col::ItemNumber, "1-2"}, {col::Name, "零件"}});
  SetRow(4, {{col::ItemNumber, "500301001000"}, {col::Name, "坝体混凝土"}});
  Pub().ProjectRecords.ProjectProperties.ProjectName = "示例工程";
  const int n = Sheet().Rows();
  // Built directly first, so its cells can be checked even where no workbook reader is available;
  // the command below is checked through the file it writes.
  const xlsx::Workbook book = hyd::workspace::DataCheckWorkbook(Sheet(), 3, "示例工程", "全部");
  const xlsx::Worksheet& ws = book.Sheet(1);
  EXPECT_EQ(ws.Value(1, 1), "工 程 项 目 数 据 核 对 表");
  EXPECT_EQ(ws.Value(4, 9), "调整说明");
  // Sheet row r lands on workbook row r + 4, below the four title rows, so the quota row 2 is
  // found at row 6.
  EXPECT_EQ(ws.Value(6, 9), "已组合");
  EXPECT_EQ(ws.Value(6, 10), "预算");

  ASSERT_TRUE(Program().Commands.Run("dyyssj"));
  ASSERT_EQ(host.ShellOpened().size(), 1u);
  const std::filesystem::path file = text::PathOf(host.ShellOpened()[0]);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(file.extension(), ".xlsx");
  // The skip comes after the in-memory and file existence checks, which therefore run everywhere.
  if (!test::CanReadWorkbooks())
    GTEST_SKIP() << test::NoWorkbookReader();
  const std::string dump = Dump(file);
  EXPECT_THAT(dump, HasSubstr("cell A1 str 工 程 项 目 数 据 核 对 表"));
  EXPECT_THAT(dump, HasSubstr("cell A2 str 建设项目名称：示例工程"));
  // Quota numbers and item numbers are text cells: no twelve-digit number in scientific notation.
  EXPECT_THAT(dump, HasSubstr("cell E6 str 10001"));
  EXPECT_THAT(dump, HasSubstr("cell C7 str 1-2"));
  EXPECT_THAT(dump, HasSubstr("cell C8 str 500301001000"));
  EXPECT_THAT(dump, HasSubstr("merge A1:J1"));
  EXPECT_THAT(dump, HasSubstr("page portrait 9"));
  EXPECT_THAT(dump, HasSubstr("margins 60 40 0 0"));
  EXPECT_THAT(dump, HasSubstr("titles $1:$4"));
  // The last sheet row is n - 1, which the same shift of four puts at n + 3, so the styling must
  // reach the final row.
  EXPECT_THAT(dump, HasSubstr("look J" + std::to_string(n + 3) + " "));
}

// A workbook goes beside the project file, or into the user's documents folder for a project
// without one; never into a folder that other users share.
TEST_F(RawData, TheWorkbookGoesBesideTheProject) {
  hyd::frmzhuct& main = StartNew(3);
  QuotaRow(2, "1");
  ASSERT_TRUE(Program().Commands.Run("dyyssj"));
  ASSERT_EQ(host.ShellOpened().size(), 1u);
  // Nothing has been saved yet, so the project has no folder of its own and the documents folder
  // is used.
  EXPECT_EQ(text::PathOf(host.ShellOpened()[0]).parent_path(), text::PathOf(sys::DocumentsFolder()));

  const std::filesystem::path folder = ProgramFolder().Folder() / u8"项目文件夹" / u8"渠道工程";
  std::filesystem::create_directories(folder);
  // The new project has no path, so the save asks for one and takes this answer; the folder was
  // created just before to receive it.
  host.AnswerSaveFile(text::Utf8Of(folder / u8"渠道.qpj"));
  ASSERT_EQ(hyd::Bcdhk(main), hyd::SaveOutcome::kSaved);
  ASSERT_TRUE(Program().Commands.Run("dyyssj"));
  // The host keeps the earlier path too, so the second workbook is entry 1.
  ASSERT_EQ(host.ShellOpened().size(), 2u);
  const std::filesystem::path beside = text::PathOf(host.ShellOpened()[1]);
  EXPECT_EQ(beside.parent_path(), folder);
  EXPECT_EQ(beside.extension(), ".xlsx");
  // An xlsx file is a zip archive, and those begin with the letters PK.
  EXPECT_EQ(text::ReadFileBytes(beside).substr(0, 2), "PK");
}

}  // namespace
