// Sizes, hidden rows and columns, outline collapse, scrolling and cell geometry.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "RandomRowOrder.h"

namespace {

using grid::Grid;

TEST(GridLayout, HiddenColumnsAndRowsTakeNoRoom) {
  Grid g;
  g.SetRows(6);
  g.SetCols(5);
  for (int c = 0; c < 5; ++c) g.SetColWidth(c, 100 * (c + 1));
  g.SetColWidth(2, 0);
  g.SetRowHeight(2, 0);
  g.SetRowHeight(3, 300);
  EXPECT_FALSE(g.IsColShown(2));
  EXPECT_FALSE(g.IsRowShown(2));
  EXPECT_EQ(g.ColPos(3), 100 + 200);  // column 2 is 0 wide
  EXPECT_EQ(g.ColPos(2), g.ColPos(3));
  EXPECT_EQ(g.RowPos(3), 2 * grid::kDefaultRowHeight);
  g.Select(3, 3);
  EXPECT_EQ(g.CellLeft(), 300);
  EXPECT_EQ(g.CellTop(), 480);
  EXPECT_EQ(g.CellWidth(), 400);
  EXPECT_EQ(g.CellHeight(), 300);
  g.SetRowHeightMin(350);  // applies to every shown row, never to a hidden one
  EXPECT_EQ(g.RowHeight(1), 350);
  EXPECT_EQ(g.RowHeight(2), 0);
  g.SetColWidth(2, -1);
  EXPECT_EQ(g.ColWidth(2), grid::kDefaultColWidth);
}

TEST(GridLayout, GeometryFollowsTheScrollButNotFixedOrFrozenCells) {
  Grid g;
  g.SetRows(20);
  g.SetCols(3);
  g.SetFrozenRows(1);  // row 1 stays with the fixed row 0
  g.SetTopRow(5);
  EXPECT_EQ(g.TopRow(), 5);
  EXPECT_EQ(g.RowPos(1), 240);
  EXPECT_EQ(g.RowPos(5), 480);
  EXPECT_EQ(g.RowPos(6), 720);
  EXPECT_EQ(g.RowPos(4), 240);  // scrolled away above, under the frozen rows
}

TEST(GridLayout, TopRowIsClampedAsFarAsTheGridAllows) {
  Grid g;
  g.SetRows(20);
  g.Move(0, 0, 2000, 240 * 6);  // room for the fixed row and five more
  g.SetTopRow(100);
  EXPECT_EQ(g.TopRow(), 15);
  g.SetTopRow(-3);
  EXPECT_EQ(g.TopRow(), 1);
  g.SetRows(10);
  g.SetTopRow(9);
  EXPECT_EQ(g.TopRow(), 5);
  g.SetRows(3);  // everything fits
  g.SetTopRow(2);
  EXPECT_EQ(g.TopRow(), 1);
}

// The last row scrolls wholly into the area the host draws cells in (less than the control's own
// size by its borders and scroll bars), with each row counted at the height the host draws it.
TEST(GridLayout, TheLastRowScrollsWhollyIntoTheShownArea) {
  struct Case {
    const char* what;
    double rowHeight, shownHeight, unit;
    int maxTop;
  };
  // 2500 rows under one fixed row of the same height; the top is the lowest row from which the
  // rows down to row 2499 fit in what is left below the fixed row.
  const Case cases[] = {
      // 3000 twips shown: 2700 below the fixed row hold 9 rows of 300, so rows 2491 to 2499.
      {"twips, whole rows", 300, 3000, 0, 2491},
      // 280-twip rows drawn 19 pixels (285 twips) high at 15 twips a pixel: 750 pixels less the
      // fixed row's 19 leave 731, which hold 38 rows of 19 (722): rows 2462 to 2499.
      {"pixels, rounded up", 280, 750 * 15, 15, 2462},
      // Counted in twips the same rows fit 39 times (10970 / 280 = 39.2), rows 2461 to 2499: as
      // drawn that is 741 pixels, and the last row would start below the 731 there are.
      {"twips, same rows", 280, 750 * 15, 0, 2461},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid g;
    g.SetRows(2500);
    g.Move(0, 0, 5000, 20000);  // the control is larger than what is on show
    for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, c.rowHeight);
    g.SetShownExtent(4800, c.shownHeight, c.unit);
    g.SetTopRow(g.Rows() - 1);
    EXPECT_EQ(g.TopRow(), c.maxTop);
  }
}

// A grid set up without fixed columns (or rows) shows its column 0 (row 0) as a movable one; it
// used to stay scrolled past it, so the first column of such a grid was never seen.
TEST(GridLayout, FewerFixedCellsKeepAnUnscrolledGridAtItsStart) {
  Grid g;
  g.SetRows(5);
  g.SetCols(5);
  g.SetFixedCols(0);
  EXPECT_EQ(g.LeftCol(), 0);
  g.SetFixedRows(0);
  EXPECT_EQ(g.TopRow(), 0);
  g.SetFixedCols(2);  // more fixed columns: the first movable one is the third
  EXPECT_EQ(g.LeftCol(), 2);
  g.Move(0, 0, 1000, 240 * 3);
  g.SetCols(20);
  g.SetFixedCols(1);
  g.SetLeftCol(10);  // scrolled across: fixing fewer columns leaves the scroll alone
  g.SetFixedCols(0);
  EXPECT_EQ(g.LeftCol(), 10);
}

TEST(GridLayout, AKeyMoveScrollsTheNewCellIntoView) {
  Grid g;
  g.SetRows(20);
  g.Move(0, 0, 2000, 240 * 6);
  g.SetRow(5);
  EXPECT_EQ(g.TopRow(), 1);  // code moves do not scroll
  g.UserKeyDown(ui::kKeyDown);
  EXPECT_EQ(g.TopRow(), 2);
  g.UserKeyDown(ui::kKeyEnd, ui::kCtrlMask);
  EXPECT_EQ(g.Row(), 19);
  EXPECT_EQ(g.TopRow(), 15);
}

// The worksheet's tree: level-1 node, level-2 nodes with detail rows, a second level-1 node.
class GridOutline : public ::testing::Test {
 protected:
  GridOutline() {
    g.SetRows(9);
    g.SetOutlineBar(grid::kOutlineBarComplete);
    Node(1, 1);  // rows 2..6 belong to it
    Node(2, 2);
    Node(5, 2);
    Node(7, 1);
  }
  void Node(int r, int level) {
    g.SetIsSubtotal(r, true);
    g.SetRowOutlineLevel(r, level);
  }
  std::string Shown() {
    std::string out;
    for (int r = 0; r < g.Rows(); ++r)
      if (g.IsRowShown(r)) out += std::to_string(r);
    return out;
  }
  Grid g;
};

TEST_F(GridOutline, CollapsingHidesTheFollowingDeeperRowsOnly) {
  EXPECT_EQ(Shown(), "012345678");
  g.SetIsCollapsed(2, grid::kOutlineCollapsed);
  EXPECT_EQ(Shown(), "0125678");
  g.SetIsCollapsed(1, grid::kOutlineCollapsed);
  EXPECT_EQ(Shown(), "0178");
  g.SetIsCollapsed(1, grid::kOutlineSubtotals);  // nodes stay, detail rows go
  EXPECT_EQ(Shown(), "012578");
  g.SetIsCollapsed(1, grid::kOutlineExpanded);
  g.UserToggleNode(2);
  EXPECT_EQ(Shown(), "012345678");
  g.UserToggleNode(5);
  EXPECT_EQ(Shown(), "01234578");
  EXPECT_EQ(g.RowPos(7), 6 * 240);
}

TEST_F(GridOutline, TheCollapsedStateTravelsWithItsRow) {
  g.SetIsCollapsed(5, grid::kOutlineCollapsed);
  g.AddItem("", 1);  // everything moves down by one: the node is row 6 now
  EXPECT_EQ(g.IsCollapsed(6), grid::kOutlineCollapsed);
  EXPECT_EQ(Shown(), "012345689");
  g.RemoveItem(7);  // the detail row under it goes: nothing left to hide
  EXPECT_EQ(Shown(), "012345678");
}

TEST_F(GridOutline, KeysStepOverCollapsedRows) {
  g.SetIsCollapsed(2, grid::kOutlineCollapsed);
  g.SetRow(2);
  g.UserKeyDown(ui::kKeyDown);
  EXPECT_EQ(g.Row(), 5);
}


// Hidden by the outline, worked out from the nodes above the row alone: a node is in the row's
// chain when no node between them (nor the row itself, when it is a node) is of its level or
// less; the row is hidden by a collapsed one, and, a detail row, by one showing subtotals only.
bool HiddenByNodesAbove(const Grid& g, int r) {
  int64_t least = g.IsSubtotal(r) ? g.RowOutlineLevel(r) : INT64_MAX;
  for (int j = r - 1; j >= g.FixedRows(); --j) {
    if (!g.IsSubtotal(j) || g.RowOutlineLevel(j) >= least) continue;
    least = g.RowOutlineLevel(j);
    if (g.IsCollapsed(j) == grid::kOutlineCollapsed) return true;
    if (g.IsCollapsed(j) == grid::kOutlineSubtotals && !g.IsSubtotal(r)) return true;
  }
  return false;
}

// Rows put in and taken out (one, a block, a block put back as it was), nodes made and unmade,
// their levels changed, collapsed, shown as subtotals and expanded, blocks reordered: the rows
// shown after every step are those the nodes above each row give.
TEST(GridOutlineWalk, ShownRowsFollowEveryStep) {
  std::mt19937 random(20261220);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Grid g;
  g.SetRows(40);
  g.SetOutlineBar(grid::kOutlineBarComplete);
  // Now and then a node of the greatest levels, which no level closes but its own.
  const auto randomLevel = [&] { return pick(20) == 0 ? INT_MAX - pick(2) : 1 + pick(4); };
  const auto randomNode = [&](int r) {
    g.SetIsSubtotal(r, true);
    g.SetRowOutlineLevel(r, randomLevel());
  };
  for (int r = 1; r < g.Rows(); ++r)
    if (pick(3) == 0) randomNode(r);
  struct Kept {
    bool node;
    int level, state;
  };
  for (int step = 0; step < 3000; ++step) {
    const int rows = g.Rows(), r = 1 + pick(rows - 1);
    switch (pick(10)) {
      case 0:
      case 1: {
        const int state = pick(3);
        if (pick(2) == 0) g.SetIsCollapsed(r, state);
        else g.UserToggleNode(r);
        break;
      }
      case 2:
        if (rows < 80) {
          if (pick(2) == 0) g.AddItem("", r);
          else g.AddItems(r, 1 + pick(5));
        }
        break;
      case 3:
        if (rows > 10) {
          if (pick(2) == 0) g.RemoveItem(r);
          else g.RemoveItems(r, std::min(rows - r, 1 + pick(5)));
        }
        break;
      case 4: {
        // A block taken out and put back as it was, as undo puts back a deletion.
        const int count = std::min(rows - r, 1 + pick(8));
        std::vector<Kept> kept;
        for (int k = r; k < r + count; ++k) kept.push_back({g.IsSubtotal(k), g.RowOutlineLevel(k), g.IsCollapsed(k)});
        g.RemoveItems(r, count);
        EXPECT_EQ(g.IsRowShown(std::min(r, g.Rows() - 1)), !HiddenByNodesAbove(g, std::min(r, g.Rows() - 1)));
        for (int k = 0; k < count; ++k) {
          g.AddItem("", r + k);
          g.SetIsSubtotal(r + k, kept[static_cast<size_t>(k)].node);
          g.SetRowOutlineLevel(r + k, kept[static_cast<size_t>(k)].level);
          g.SetIsCollapsed(r + k, kept[static_cast<size_t>(k)].state);
        }
        break;
      }
      case 5:
        if (g.IsSubtotal(r)) g.SetIsSubtotal(r, false);
        else randomNode(r);
        break;
      case 6: g.SetRowOutlineLevel(r, randomLevel()); break;
      case 7:
        if (rows > 4) gridtest::ShuffleRowBlock(g, rows, pick, random);
        break;
      case 8: g.SetRows(std::max(10, std::min(80, rows + pick(7) - 3))); break;
      default: {
        // Every node expanded: no node hides rows, then one collapsed again.
        for (int k = 1; k < rows; ++k) g.SetIsCollapsed(k, grid::kOutlineExpanded);
        EXPECT_TRUE(g.IsRowShown(r));
        g.SetIsCollapsed(r, grid::kOutlineCollapsed);
        break;
      }
    }
    std::string shown, expected;
    for (int k = 0; k < g.Rows(); ++k) {
      shown += g.IsRowShown(k) ? '1' : '0';
      expected += HiddenByNodesAbove(g, k) ? '0' : '1';
    }
    ASSERT_EQ(shown, expected) << "step " << step;
  }
}

}  // namespace
