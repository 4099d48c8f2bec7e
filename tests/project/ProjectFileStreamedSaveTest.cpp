// The save writes the file in blocks as it composes it: the bytes are those of the whole file
// composed and encoded at once, the stamp it returns is that of the file written, and a failure
// at any step, in the middle of the file included, leaves the old file and no temporary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProjectDocument.h"
#include "platform/sys/FileClaim.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "support/ProgramFolderFixture.h"

namespace {

using test::ProjectDocument;

class ProjectFileStreamedSaveTest : public test::ProgramFolderFixture {
 protected:
  std::filesystem::path Target() { return ProgramFolder().Folder() / u8"工程.qpj"; }

  // The old file, then a failed save of `d`: the old bytes stay and nothing else is in the folder.
  void ExpectFailedSaveKeepsOldFile(ProjectDocument& d, int stage, int fileError = 0) {
    ProjectDocument old;
    old.sheet.SetTextMatrix(1, 3, "旧");
    hyd::SaveProjectFile(Target(), old.Data(), test::kStamp);
    const std::string before = text::ReadFileBytes(Target());
    try {
      hyd::SaveProjectFile(Target(), d.Data(), test::kStamp);
      ADD_FAILURE() << "the save did not fail";
    } catch (const hyd::ProjectFileWriteError& e) {
      EXPECT_EQ(e.Stage, stage);
      EXPECT_EQ(e.FileError, fileError);
    }
    text::testing::StopFailingWrites();
    EXPECT_EQ(text::ReadFileBytes(Target()), before);
    EXPECT_EQ(test::RegularFilesIn(ProgramFolder().Folder()), 1);
  }
};

// Many blocks' worth of rows, each cut of a block landing somewhere else in the lines: Chinese
// names, a cell holding a "|" and one a line break (the rows written again cell by cell), notes
// and styled cells (the notes section streamed, the style lines after the cell settings line).
void FillLargeProject(ProjectDocument& d, int rows) {
  d.sheet.SetRows(rows + 1);
  for (int r = 1; r <= rows; ++r) {
    d.sheet.SetTextMatrix(r, 3, std::string(r % 7 + 1, ' ') + "人工挖一般土方 Ⅲ类土€");
    d.sheet.SetTextMatrix(r, 4, std::to_string(10001 + r % 100));
    d.sheet.SetTextMatrix(r, 9, std::to_string(r + 100));
    d.sheet.SetTextMatrix(r, 20, std::to_string(r % 997) + ".5*3+4");
    if (r % 1000 == 1) d.sheet.SetTextMatrix(r, 5, "a|b");
    if (r % 1000 == 2) d.sheet.SetTextMatrix(r, 6, "一\r\n二");
    if (r % 50 == 0) d.sheet.SetCell(grid::CellData, r, 3, std::optional<std::string>("备注：第" + std::to_string(r) + "行"));
    if (r % 20 == 0) d.sheet.SetCell(grid::CellFontBold, r, 3, r, 8, true);
  }
  d.records.ProjectProperties.ProjectName = "大型水库";
  d.records.ProjectProperties.ProjectDescription = "第一行\r\n\r\n第三行";
  d.resources.ResourceInUse[1] = 1;
  d.resources.ResourceBudgetPrice[1] = 85.5;
  d.resources.ResourceName[1] = "人工";
}

TEST_F(ProjectFileStreamedSaveTest, BytesAndStampAreThoseOfTheWholeComposition) {
  ProjectDocument large;
  // About 9 MB of text: some thirty blocks.
  FillLargeProject(large, 60000);
  ProjectDocument small;
  small.sheet.SetTextMatrix(1, 3, "建筑工程");
  std::vector<std::pair<std::string, ProjectDocument*>> cases = {{"large", &large}, {"small", &small}};
  // The sample projects the program comes with.
  ProjectDocument samples[2];
  const char8_t* const names[2] = {u8"示例概算.qpj", u8"示例清单.qpj"};
  for (int i = 0; i < 2; ++i) {
    const std::filesystem::path sample = ProgramFolder().Folder() / u8"示例文件夹" / names[i];
    ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
    ASSERT_EQ(hyd::ReadProjectBytes(text::ReadFileBytes(sample), samples[i].Data(), {}).Reason,
              hyd::ProjectFileReason::kRead);
    cases.emplace_back(text::NameOf(sample), &samples[i]);
  }
  for (auto& [name, d] : cases) {
    SCOPED_TRACE(name);
    const std::string whole = text::EncodeGb18030(hyd::ComposeProjectFile(d->Data(), test::kStamp));
    const sys::FileStamp written = hyd::SaveProjectFile(Target(), d->Data(), test::kStamp);
    const std::string bytes = text::ReadFileBytes(Target());
    EXPECT_EQ(bytes.size(), whole.size());
    EXPECT_TRUE(bytes == whole);  // not EXPECT_EQ: a difference would print megabytes
    EXPECT_EQ(written, sys::StampOf(Target()));
    EXPECT_FALSE(sys::ChangedSince(Target(), written));
  }
}

// Cells of every length up to forty bytes (the short ones are copied a word or two at a time),
// each made of ASCII, of a character whose code is longer than its UTF-8 ("ä": two bytes, four in
// the file), of one whose code's second byte is a "|" ("亅": 0x81 0x7C, which sends its line the
// long way), of the euro (one byte) or of a Chinese character; a row of over 4 KB with a "|" at
// its far end (the bars are summed in runs of 4 KB); a cell that is only a "|", one only a line end.
TEST_F(ProjectFileStreamedSaveTest, CellsOfEveryKindAreWrittenAsComposedAndReadBack) {
  ProjectDocument d;
  const std::string pieces[] = {"7", "ä", "亅", "€", "生"};
  d.sheet.SetRows(1 + 41 * 5 + 3);
  int r = 1;
  for (const std::string& piece : pieces) {
    for (std::size_t length = 0; length <= 40; ++length, ++r) {
      std::string cell;
      while (cell.size() + piece.size() <= length) cell += piece;
      for (int c = 0; c < hyd::kWorksheetColumnCount; ++c)
        d.sheet.SetTextMatrix(r, c, c % 2 ? cell : std::string(length % 5, 'x') + cell);
    }
  }
  const int wideRow = r++;
  for (int c = 0; c < hyd::kWorksheetColumnCount; ++c) d.sheet.SetTextMatrix(wideRow, c, std::string(200, 'w'));
  d.sheet.SetTextMatrix(wideRow, 30, std::string(200, 'w') + "|");
  d.sheet.SetTextMatrix(r++, 7, "|");
  d.sheet.SetTextMatrix(r++, 30, "\n");

  const std::string whole = text::EncodeGb18030(hyd::ComposeProjectFile(d.Data(), test::kStamp));
  hyd::SaveProjectFile(Target(), d.Data(), test::kStamp);
  const std::string bytes = text::ReadFileBytes(Target());
  EXPECT_TRUE(bytes == whole);
  EXPECT_NE(bytes.find("\x81\x7C\x81\x7C"), std::string::npos);  // "亅亅" as GB18030 writes it

  // Each row's line read back is its cells as they stand, a "|" in a cell written as the
  // full-width bar and a line end as a space.
  const std::string back = text::DecodeGb18030(bytes);
  for (int row = 1; row < d.sheet.Rows(); ++row) {
    std::string line = "\r\n";
    for (int c = 0; c < hyd::kWorksheetColumnCount; ++c) {
      std::string cell = d.sheet.TextMatrix(row, c);
      if (cell == "\n") cell = " ";
      if (!cell.empty() && cell.back() == '|') cell = cell.substr(0, cell.size() - 1) + "｜";
      line += (c > 0 ? "|" : "") + cell;
    }
    EXPECT_NE(back.find(line + "\r\n"), std::string::npos) << row;
  }
}

// A full disk after a few blocks: the write's failure, stage 20 and said as a full disk.
TEST_F(ProjectFileStreamedSaveTest, DiskFullPartWayKeepsTheOldFile) {
  ProjectDocument d;
  FillLargeProject(d, 20000);
  text::testing::FailWritesAfterBytes(1 << 20);
  ExpectFailedSaveKeepsOldFile(d, 20, vb::kDiskFull);
}

// A composition that fails after blocks were written (the transport rows' list too short for
// the 998 the file holds) is the save's failure at that stage; the temporary goes.
TEST_F(ProjectFileStreamedSaveTest, CompositionFailingAfterTheRowsKeepsTheOldFile) {
  ProjectDocument d;
  FillLargeProject(d, 20000);
  d.resources.TransportCostRows.ReDim(1, 10);
  ExpectFailedSaveKeepsOldFile(d, 6);
}

}  // namespace
