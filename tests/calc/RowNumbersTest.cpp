// A row's numbers read from its texts at once (the row cache and the collection's scan) must be
// what reading each of its cells on its own gives, whether the row holds a text for every column
// or only for its first few, and whatever its fee class cell says.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "calc/RowNumbers.h"
#include "calc/UnsetFeeClasses.h"
#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;
using hyd::calc::RowNumbers;

// The numbers as each cell read alone gives them.
RowNumbers ReadCellByCell(const grid::Grid& sheet, int r) {
  const auto text = [&](int c) { return std::string(sheet.TextMatrix(r, c)); };
  RowNumbers n;
  n.fixedBlank = hyd::calc::IsBlankText(text(col::Fixed));
  n.itemNumberBlank = hyd::calc::IsBlankText(text(col::ItemNumber));
  n.nameBlank = hyd::calc::IsBlankText(text(col::Name));
  n.levelBlank = hyd::calc::IsBlankText(text(col::Level));
  n.quotaBlank = hyd::calc::IsBlankText(text(col::QuotaNumber));
  n.dj = hyd::calc::TrimmedView(text(col::RowKind)) == "DJ";
  try {
    n.level = hyd::calc::NumberOf(text(col::Level));
    n.quotaNumber = hyd::calc::NumberOf(text(col::QuotaNumber));
    n.quantity = hyd::calc::NumberOf(text(col::Quantity));
    n.feeClass = hyd::calc::FeeClassInUse(text(col::FeeClass));
    n.rowId = hyd::calc::NumberOf(text(col::RowId));
    n.idValid = n.rowId > -2147483648.5 && n.rowId < 2147483647.5;
    n.id = n.idValid ? hyd::calc::WholeNumber(n.rowId) : 0;
    n.kind = hyd::calc::NumberOf(text(col::RowKind));
    n.amount = hyd::calc::NumberOf(text(col::BuildInstallCost));
  } catch (const vb::Error&) {
    n.unreadable = true;
  }
  return n;
}

void ExpectSame(const RowNumbers& read, const RowNumbers& expected, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(read.unreadable, expected.unreadable);
  EXPECT_EQ(read.fixedBlank, expected.fixedBlank);
  EXPECT_EQ(read.itemNumberBlank, expected.itemNumberBlank);
  EXPECT_EQ(read.nameBlank, expected.nameBlank);
  EXPECT_EQ(read.levelBlank, expected.levelBlank);
  EXPECT_EQ(read.quotaBlank, expected.quotaBlank);
  EXPECT_EQ(read.dj, expected.dj);
  if (expected.unreadable) return;  // its numbers are read from the cells when asked
  EXPECT_EQ(read.level, expected.level);
  EXPECT_EQ(read.quotaNumber, expected.quotaNumber);
  EXPECT_EQ(read.quantity, expected.quantity);
  EXPECT_EQ(read.feeClass, expected.feeClass);
  EXPECT_EQ(read.rowId, expected.rowId);
  EXPECT_EQ(read.idValid, expected.idValid);
  EXPECT_EQ(read.id, expected.id);
  EXPECT_EQ(read.kind, expected.kind);
  EXPECT_EQ(read.amount, expected.amount);
}

TEST(RowNumbersTest, ReadAtOnceAsEachCellReadsAlone) {
  // Fee classes of one and two digits (read in place) on each side of the table's 1 to 35, and
  // every other shape, which the full reading takes.
  const std::vector<std::string> feeClasses = {"",   "0",  "1",   "9",   "10",  "35",  "36",  "99",  "05", "00",
                                               "1.5", " 1", "1 ", "100", "-1",  "a",   "3a",  "+2",  "1:", ":1",
                                               "/",  "350", "3.0", "1e1", "２"};
  // The other cells of a quota row, an item row, a "DJ" row, and numbers of every kind.
  const std::vector<std::vector<std::pair<int, std::string>>> shapes = {
      {{col::Name, "生成的定额"}, {col::QuotaNumber, "10001"}, {col::Quantity, "123.5"}, {col::RowId, "100123"},
       {col::BuildInstallCost, "1234.56"}, {col::LibraryTag, "预算"}, {col::QuotaComposition, "10001,1,2,999,1"}},
      {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "项目"}, {col::RowId, "2147483647.5"}},
      {{col::Fixed, " "}, {col::Name, "设备"}, {col::RowKind, " DJ "}, {col::Quantity, "2"}, {col::RowId, "-7.5"}},
      {{col::Level, "99"}, {col::QuotaNumber, " 10002"}, {col::RowKind, "-1"}, {col::RowId, "2.5"},
       {col::BuildInstallCost, "-0.004"}, {col::Quantity, "1e3"}},
  };
  grid::Grid sheet;
  sheet.SetCols(30);
  sheet.SetRows(1);
  std::vector<std::string> what;
  for (const auto& shape : shapes)
    for (const std::string& feeClass : feeClasses) {
      const int r = sheet.Rows();
      sheet.SetRows(r + 1);
      for (const auto& [c, t] : shape) sheet.SetTextMatrix(r, c, t);
      sheet.SetTextMatrix(r, col::FeeClass, feeClass);
      what.push_back("fee class \"" + feeClass + "\" of shape " + std::to_string(&shape - shapes.data()));
    }
  // Rows that hold texts only up to a column before the last one read, as rows made before the
  // grid had more columns hold them: the rest read as empty.
  grid::Grid narrow;
  narrow.SetRows(1);
  for (const int lastWritten : {col::FeeClass, col::RowId, col::RowKind}) {
    narrow.SetCols(lastWritten + 1);
    const int r = narrow.Rows();
    narrow.SetRows(r + 1);
    for (int c = 0; c <= lastWritten; ++c) narrow.SetTextMatrix(r, c, c == col::Name ? "短行" : "12");
  }
  narrow.SetCols(30);
  for (int r = 1; r < narrow.Rows(); ++r) {
    ASSERT_LE(narrow.RowTexts(r).size(), static_cast<std::size_t>(col::BuildInstallCost));
    RowNumbers n;
    hyd::calc::ReadRowNumbers(narrow.RowTexts(r), n);
    ExpectSame(n, ReadCellByCell(narrow, r), "a row of " + std::to_string(narrow.RowTexts(r).size()) + " texts");
  }
  // A number beyond a double: the row is read column by column and marked.
  for (const int c : {col::Quantity, col::BuildInstallCost}) {
    const int r = sheet.Rows();
    sheet.SetRows(r + 1);
    sheet.SetTextMatrix(r, col::QuotaNumber, "10001");
    sheet.SetTextMatrix(r, col::FeeClass, "1");
    sheet.SetTextMatrix(r, c, "1e400");
    what.push_back("1e400 in column " + std::to_string(c));
  }
  for (int r = 0; r < sheet.Rows(); ++r) {
    RowNumbers n;
    hyd::calc::ReadRowNumbers(sheet.RowTexts(r), n);
    ExpectSame(n, ReadCellByCell(sheet, r), r == 0 ? "row 0" : what[static_cast<std::size_t>(r - 1)]);
  }
}

}  // namespace
