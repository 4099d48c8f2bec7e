// The open gives every row before the estimate's closing row an identifier: a row whose
// identifier is empty, 0 or no number takes the next after the largest (at least 81).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectDocument.h"
#include "platform/vb/Numbers.h"
#include "project/StandardRows.h"

namespace {

TEST(RowIdentifiers, RowsWithoutANumberTakeTheNextAfterTheLargest) {
  // Row ids as read, and as repaired: the largest is 90 ("12a" counts as 12, "1.5" as 1.5), so
  // the rows to repair take 91, 92, …; the closing row 2 ends the repair ("x" after it stays).
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"85", "85"}, {"", "91"},   {"007", "007"}, {"abc", "92"}, {"12a", "93"}, {"0", "94"},
      {"1.5", "1.5"}, {"90", "90"}, {"2", "2"},   {"x", "x"}};
  test::ProjectDocument d;
  d.state.ProjectKind = 1;
  d.sheet.SetRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i)
    d.sheet.SetTextMatrix(static_cast<int>(i) + 1, hyd::worksheet_columns::RowId, rows[i].first);
  hyd::RepairRowIdentifiers(d.Data());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(d.sheet.TextMatrix(static_cast<int>(i) + 1, hyd::worksheet_columns::RowId), rows[i].second) << i + 1;
}

// A repair after a reading takes the identifiers as the reading saw them; once a text of the
// worksheet changed since, it reads them again. Either way it gives what a repair that was told
// nothing gives, for an estimate (closing row 2) and a bill (closing row 9) alike.
TEST(RowIdentifiers, ARepairAfterAReadingGivesWhatAPlainRepairGives) {
  const std::vector<std::string> ids = {"85", "", "007", "abc", "12a", "0", "1.5", "90", "9", "x", "2", "y"};
  std::string file = "[1000 文件头]| \r\n设置密码||新版本2.5\r\n[2000 主表格]| \r\n";
  for (const std::string& id : ids) {
    std::string line;
    for (int c = 0; c < hyd::kWorksheetColumnCount; ++c) line += (c ? "|" : "") + (c == hyd::worksheet_columns::RowId ? id : "");
    file += line + "\r\n";
  }
  for (const int kind : {1, 3}) {
    for (const bool touched : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << (touched ? ", a row written after the reading" : ""));
      test::ProjectDocument told, plain;
      for (test::ProjectDocument* d : {&told, &plain}) {
        d->sheet.SetRows(1);  // every row made by the reading
        d->state.ProjectKind = kind;
      }
      const hyd::ProjectFileReadResult read = test::Read(told, file);
      test::Read(plain, file);
      ASSERT_NE(read.Identifiers.version, 0u);
      if (touched)
        for (test::ProjectDocument* d : {&told, &plain}) d->sheet.SetTextMatrix(1, hyd::worksheet_columns::RowId, "");
      hyd::RepairRowIdentifiers(told.Data(), read.Identifiers);
      hyd::RepairRowIdentifiers(plain.Data());
      ASSERT_EQ(told.sheet.Rows(), plain.sheet.Rows());
      for (int r = 1; r < told.sheet.Rows(); ++r)
        EXPECT_EQ(told.sheet.TextMatrix(r, hyd::worksheet_columns::RowId), plain.sheet.TextMatrix(r, hyd::worksheet_columns::RowId))
            << "row " << r;
    }
  }
  // The plain repair itself, for the estimate: the largest is 90, so "", "abc", "12a" and "0"
  // take 91 to 94; 2 closes the repair.
  test::ProjectDocument d;
  d.sheet.SetRows(1);
  d.state.ProjectKind = 1;
  hyd::RepairRowIdentifiers(d.Data(), test::Read(d, file).Identifiers);
  const std::vector<std::string> repaired = {"85", "91", "007", "92", "93", "94", "1.5", "90", "9", "95", "2", "y"};
  for (std::size_t i = 0; i < repaired.size(); ++i)
    EXPECT_EQ(d.sheet.TextMatrix(static_cast<int>(i) + 1, hyd::worksheet_columns::RowId), repaired[i]) << i + 1;
}

}  // namespace

namespace {

// An identifier's value and whether it is a number, as the number reader gives them, for plain
// digits of every length up to nine (eight are read at once), and for texts that are not so.
TEST(RowIdentifiers, AnIdentifierReadsAsTheNumberReaderReadsIt) {
  for (const std::string_view cell :
       {"", "0", "7", "42", "007", "100105", "1234567", "00000001", "12345678", "99999999", "123456789", "1234567890",
        "12a", "a12", " 12", "12 ", "1.5", "-3", "+4", "1e3", "/", ":", "9:", "/0", "１２", "0x1F", "&H10"}) {
    SCOPED_TRACE(cell);
    bool numeric = false;
    const double value = hyd::RowIdentifierOf(cell, numeric);
    EXPECT_EQ(value, vb::Val(cell));
    EXPECT_EQ(numeric, vb::IsNumericText(cell));
  }
}

}  // namespace
