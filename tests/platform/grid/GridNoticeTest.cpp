// The host-only change notice: what it says, and that a batch says it once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace {

using grid::Grid;

struct Recorder : ui::ControlObserver {
  void ControlChanged(ui::Control& control, int aspect) override {
    const grid::GridNotice& n = static_cast<Grid&>(control).Notice();
    if (aspect > ui::kAspectUser) {
      seen.push_back(std::to_string(aspect - ui::kAspectUser) + ":" + std::to_string(n.row1) + "," +
                     std::to_string(n.col1) + "-" + std::to_string(n.row2) + "," +
                     std::to_string(n.col2));
    }
  }
  std::vector<std::string> seen;
};

// The recorder outlives the grid: a grid tells its observer when it is destroyed.
TEST(GridNotice, ChangesNameTheirCellsAndRows) {
  Recorder rec;
  Grid g;
  g.SetObserver(&rec);
  g.SetTextMatrix(2, 3, "x");
  g.SetCell(grid::CellBackColor, 1, 1, 4, 2, 0xFF);
  g.AddItem("", 5);
  g.RemoveItem(7);
  g.SetRows(52);
  g.SetRowTexts(6, {"a", "b"});
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"1:2,3-2,3", "1:1,1-4,2", "2:5,-1-5,-1",
                                                "3:7,-1-7,-1", "2:50,-1-51,-1", "1:6,0-6,9"}));
}

TEST(GridNotice, FillingFiftyThousandRowsInABatchSendsOneReset) {
  Recorder rec;
  Grid g;
  g.SetCols(31);
  g.SetObserver(&rec);
  g.SetRedraw(false);
  g.SetRows(50001);
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 0; c < 31; ++c) g.SetTextMatrix(r, c, "第" + std::to_string(r) + "行内容" + std::to_string(c));
  g.SetCell(grid::CellForeColor, 1, 0, 50000, 0, 255);
  EXPECT_TRUE(rec.seen.empty());
  g.SetRedraw(true);
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"7:-1,-1--1,-1"}));
  EXPECT_EQ(g.TextMatrix(50000, 30), "第50000行内容30");

  rec.seen.clear();
  g.BeginUpdate();
  g.BeginUpdate();
  g.Sort(grid::kSortGenericDescending, 1, 50000, 0, 0);
  g.EndUpdate();
  EXPECT_TRUE(rec.seen.empty());  // still inside the outer batch
  g.EndUpdate();
  EXPECT_EQ(rec.seen.size(), 1u);
  EXPECT_EQ(g.TextMatrix(1, 0), "第9行内容0");  // by code point "行" comes after every digit
  g.BeginUpdate();
  g.EndUpdate();  // nothing changed: nothing to tell
  EXPECT_EQ(rec.seen.size(), 1u);
}

TEST(GridNotice, ColumnTextsWriteOnlyWhatDiffersAndTellOnce) {
  Recorder rec;
  Grid g;
  g.SetRows(8);
  for (int r = 1; r < 8; ++r) g.SetTextMatrix(r, 2, std::to_string(r < 4 ? r : r + 10));
  g.SetTextMatrix(5, 2, "5 and more");  // longer than what replaces it
  g.SetObserver(&rec);
  std::vector<int> asked;
  std::string text;
  g.SetColumnTexts(2, 1, 7, [&](int r) {
    asked.push_back(r);
    text = std::to_string(r);
    return std::string_view(text);
  });
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  for (int r = 1; r < 8; ++r) EXPECT_EQ(g.TextMatrix(r, 2), std::to_string(r));
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"1:4,2-7,2"}));
  // Nothing to change: nothing to tell. A row's own text may be the one given.
  rec.seen.clear();
  g.SetColumnTexts(2, 1, 7, [&](int r) { return std::string_view(g.TextMatrix(r, 2)); });
  EXPECT_TRUE(rec.seen.empty());
  EXPECT_THROW(g.SetColumnTexts(2, 1, 8, [](int) { return std::string_view(); }), vb::Error);
}

TEST(GridNotice, ARowNumberingIsToldWhenAskedForAndNotWhenWritten) {
  Recorder rec;
  Grid g;
  g.SetRows(8);
  g.SetObserver(&rec);
  g.NumberRows(2, 3);
  g.AddItemsNumbered(5, 1, 2, 1);
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"1:3,2-7,2", "2:5,-1-5,-1", "1:1,2-8,2"}));
  rec.seen.clear();
  EXPECT_EQ(g.TextMatrix(8, 2), "8");
  EXPECT_TRUE(rec.seen.empty());
}

}  // namespace
