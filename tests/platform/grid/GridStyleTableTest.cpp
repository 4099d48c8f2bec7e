// Shared cell styles: cells that look alike share one record, a change to one cell leaves the
// cells it shared with alone, and dropping unused records keeps every live cell's look.
#include <gtest/gtest.h>

#include <string>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace {

using grid::Grid;

TEST(GridStyleTable, ChangingOneCellLeavesTheCellsItSharedAStyleWith) {
  Grid g;
  g.SetRows(3);
  g.SetCols(4);
  g.SetCell(grid::CellForeColor, 1, 0, 2, 3, 0xFF);
  EXPECT_EQ(g.StyleAt(1, 0), g.StyleAt(2, 3));  // one record for the range
  g.SetCell(grid::CellFontBold, 1, 2, true);
  EXPECT_TRUE(g.Cell(grid::CellFontBold, 1, 2));
  EXPECT_FALSE(g.Cell(grid::CellFontBold, 1, 1));
  EXPECT_EQ(g.Cell(grid::CellForeColor, 1, 2), 0xFF);
  // A range over cells of different looks changes each of them by the one property.
  g.SetCell(grid::CellBackColor, 1, 1, 1, 3, 0x10);
  EXPECT_TRUE(g.Cell(grid::CellFontBold, 1, 2));
  EXPECT_FALSE(g.Cell(grid::CellFontBold, 1, 3));
  EXPECT_EQ(g.Cell(grid::CellBackColor, 1, 3), 0x10);
  EXPECT_EQ(g.Cell(grid::CellBackColor, 1, 0), 0);
  g.SetCell(grid::CellForeColor, 2, 0, 2, 3, 0);  // back to no style at all
  EXPECT_EQ(g.StyleAt(2, 1), nullptr);
}

TEST(GridStyleTable, ManyDistinctStylesOverwrittenAgainKeepEveryLiveCell) {
  Grid g;
  g.SetRows(60);
  g.SetCols(40);
  // Far more distinct looks than the table keeps before it drops unused ones, written over and
  // over, with a range set running while the drop happens.
  for (int pass = 0; pass < 4; ++pass) {
    for (int r = 0; r < 60; ++r) {
      for (int c = 0; c < 40; ++c) {
        g.SetCell(grid::CellData, r, c, std::to_string(pass * 10000 + r * 40 + c));
      }
    }
    g.SetCell(grid::CellForeColor, 0, 0, 59, 39, 0x100 + pass);
  }
  g.SetCell(grid::CellBackColor, 0, 0, 59, 39, 0x55);
  for (int r = 0; r < 60; ++r) {
    for (int c = 0; c < 40; ++c) {
      ASSERT_EQ(g.Cell(grid::CellData, r, c), std::to_string(30000 + r * 40 + c)) << r << "," << c;
      ASSERT_EQ(g.Cell(grid::CellForeColor, r, c), 0x103);
      ASSERT_EQ(g.Cell(grid::CellBackColor, r, c), 0x55);
    }
  }
  g.Clear();
  EXPECT_EQ(g.StyleAt(5, 5), nullptr);
  g.SetCell(grid::CellFontItalic, 5, 5, true);
  EXPECT_TRUE(g.Cell(grid::CellFontItalic, 5, 5));
  EXPECT_FALSE(g.Cell(grid::CellFontItalic, 5, 6));
}

// The same setting over row after row finds the style it gave before; once the table has been
// emptied or swept, the ids it remembered stand for other styles and must not be used.
// A row taking another row's styles looks as that row does, keeps its own texts, and is
// changed apart from it afterwards; texts and styles of a row stay together through the
// column count changing under them.
TEST(GridStyleTable, ARowTakingAnotherRowsStylesKeepsItsTextsAndGoesItsOwnWay) {
  Grid g;
  g.SetRows(4);
  g.SetCols(4);
  g.SetTextMatrix(1, 3, "定额名称很长的一段文字");
  g.SetCell(grid::CellBackColor, 1, 0, 0x20);
  g.SetCell(grid::CellForeColor, 2, 1, 2, 3, 0xFF);
  g.SetCell(grid::CellFontBold, 2, 2, true);
  g.CopyRowStyles(2, 1);
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.StyleAt(1, c), g.StyleAt(2, c));
    EXPECT_EQ(g.Cell(grid::CellBackColor, 1, c), 0);  // the row's own style is replaced
  }
  EXPECT_EQ(g.TextMatrix(1, 3), "定额名称很长的一段文字");
  g.SetCell(grid::CellForeColor, 1, 3, 0x11);
  EXPECT_EQ(g.Cell(grid::CellForeColor, 2, 3), 0xFF);
  // More columns: the texts and styles held stay, the new cells are empty and unstyled.
  g.SetCols(6);
  EXPECT_EQ(g.TextMatrix(1, 3), "定额名称很长的一段文字");
  EXPECT_EQ(g.Cell(grid::CellForeColor, 1, 3), 0x11);
  EXPECT_TRUE(g.Cell(grid::CellFontBold, 1, 2));
  EXPECT_EQ(g.StyleAt(1, 5), nullptr);
  EXPECT_EQ(g.TextMatrix(1, 5), "");
  g.SetTextMatrix(1, 5, "末列");
  g.SetCell(grid::CellBackColor, 1, 4, 0x30);
  EXPECT_EQ(g.TextMatrix(1, 3), "定额名称很长的一段文字");
  EXPECT_EQ(g.Cell(grid::CellBackColor, 1, 4), 0x30);
  // Fewer: what lies past the last column goes, the rest stays.
  g.SetCols(4);
  g.SetCols(6);
  EXPECT_EQ(g.TextMatrix(1, 5), "");
  EXPECT_EQ(g.StyleAt(1, 4), nullptr);
  EXPECT_EQ(g.Cell(grid::CellForeColor, 1, 3), 0x11);
  // From a row without styles: none.
  g.CopyRowStyles(3, 1);
  EXPECT_TRUE(g.RowStyleIds(1).empty());
  EXPECT_EQ(g.TextMatrix(1, 3), "定额名称很长的一段文字");
  EXPECT_THROW(g.CopyRowStyles(4, 1), vb::Error);
}

TEST(GridStyleTable, ASettingRepeatedAfterAClearOrASweepGivesItsOwnStyle) {
  Grid g;
  g.SetRows(41);
  g.SetCols(40);
  g.SetCell(grid::CellForeColor, 0, 0, 0, 39, 0xAB);
  g.Clear();
  g.SetCell(grid::CellBackColor, 1, 0, 0x10);  // takes the first id again
  g.SetCell(grid::CellForeColor, 2, 0, 2, 39, 0xAB);
  EXPECT_EQ(g.Cell(grid::CellForeColor, 2, 5), 0xAB);
  EXPECT_EQ(g.Cell(grid::CellBackColor, 2, 5), 0);

  // A style no cell holds any more is dropped by the sweep, and the ids after it move down.
  g.SetCell(grid::CellForeColor, 3, 0, 0xCD);
  g.SetCell(grid::CellForeColor, 3, 0, 0);  // (3, 0) has no style again
  for (int k = 0; k < 1200; ++k) g.SetCell(grid::CellData, 4 + k / 40, k % 40, std::to_string(k));
  g.SetCell(grid::CellForeColor, 40, 39, 0xCD);
  EXPECT_EQ(g.Cell(grid::CellData, 40, 39), std::nullopt);
  EXPECT_EQ(g.Cell(grid::CellForeColor, 40, 39), 0xCD);
  EXPECT_EQ(g.Cell(grid::CellData, 4, 0), "0");
  EXPECT_EQ(g.Cell(grid::CellForeColor, 2, 39), 0xAB);
}

}  // namespace
