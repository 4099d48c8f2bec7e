// The selected block, the list-box selection a person makes, and the editor opened by code.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "GridEventLog.h"
#include "platform/grid/Grid.h"
#include "RandomRowOrder.h"

namespace {

using grid::Grid;
using Lines = std::vector<std::string>;

std::string SelectedRows(const Grid& g) {
  std::string out;
  for (int i = 0; i < g.SelectedRows(); ++i) out += std::to_string(g.SelectedRow(i));
  return out;
}

TEST(GridSelection, ListBoxClicksSelectAloneToggleWithCtrlAndStretchWithShift) {
  Grid g;
  g.SetRows(10);
  g.SetSelectionMode(grid::kSelectionListBox);
  EXPECT_EQ(SelectedRows(g), "1");  // the current row
  g.UserClick(5, 1);
  EXPECT_EQ(SelectedRows(g), "5");
  g.UserClick(6, 1, grid::kLeftButton, ui::kCtrlMask);
  g.UserClick(9, 1, grid::kLeftButton, ui::kCtrlMask);
  EXPECT_EQ(SelectedRows(g), "569");
  g.UserClick(6, 1, grid::kLeftButton, ui::kCtrlMask);
  EXPECT_EQ(SelectedRows(g), "59");
  g.UserClick(3, 1, grid::kLeftButton, ui::kShiftMask);  // from the last row clicked
  EXPECT_EQ(SelectedRows(g), "3456");
  g.UserKeyDown(ui::kKeyDown);
  EXPECT_EQ(SelectedRows(g), "4");
  g.SetRow(8);  // code moves the current row but leaves the selection alone
  EXPECT_EQ(SelectedRows(g), "4");
  g.UserClick(2, 1, grid::kRightButton);
  EXPECT_EQ(SelectedRows(g), "4");
}

TEST(GridSelection, ShiftAndDraggingStretchTheBlockWithoutMovingTheCurrentCell) {
  Grid g;
  gridtest::GridEventLog log{g};
  g.UserClick(2, 2);
  log.Take();
  g.UserClick(4, 3, grid::kLeftButton, ui::kShiftMask);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "MouseUp 1", "Click"}));
  int r1, c1, r2, c2;
  g.GetSelection(r1, c1, r2, c2);
  EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{2, 2, 4, 3}));
  g.UserMouseDown(5, 5);
  g.UserMouseMove(3, 1, grid::kLeftButton);
  g.UserMouseUp(3, 1);
  g.GetSelection(r1, c1, r2, c2);
  EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{3, 1, 5, 5}));
  EXPECT_EQ(g.Row(), 5);
  g.UserKeyDown(ui::kKeyRight, ui::kShiftMask);
  EXPECT_EQ(g.ColSel(), 2);
  EXPECT_EQ(g.Col(), 5);
  g.SetSelectionMode(grid::kSelectionByRow);  // whole rows
  g.GetSelection(r1, c1, r2, c2);
  EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{3, 1, 5, 9}));
}

TEST(GridSelection, EditCellOpensTheEditorWhateverEditableSays) {
  Grid g;
  gridtest::GridEventLog log{g};
  g.SetTextMatrix(1, 1, "旧");
  EXPECT_EQ(g.EditText(), "旧");  // no editor: the current cell's text
  g.EditCell();
  EXPECT_EQ(log.Take(), (Lines{"BeforeEdit 1,1", "StartEdit 1,1"}));
  ASSERT_TRUE(g.IsEditing());
  g.SetEditText("新");  // code sets the editor's text silently
  EXPECT_TRUE(log.Take().empty());
  g.FinishEditing(false);
  EXPECT_EQ(g.TextMatrix(1, 1), "旧");
  EXPECT_TRUE(log.Take().empty());
  g.EditCell();
  g.UserChangeEditText("新");
  g.FinishEditing(true);
  EXPECT_EQ(log.Take(), (Lines{"BeforeEdit 1,1", "StartEdit 1,1", "ChangeEdit 新", "AfterEdit 1,1 新"}));
  g.UserKeyPress(U'x');  // Editable is none: typing opens nothing
  EXPECT_FALSE(g.IsEditing());
}

TEST(GridSelection, CodeThatRemovesTheEditedRowClosesTheEditorSilently) {
  Grid g;
  gridtest::GridEventLog log{g};
  g.SetEditable(grid::kEditKeyboard);
  g.UserTypeText("abc");
  g.RemoveItem(1);
  EXPECT_FALSE(g.IsEditing());
  g.UserKeyDown(ui::kKeyReturn);  // opens a new edit on the row now current, nothing stale
  EXPECT_EQ(g.EditText(), "");
  const Lines lines = log.Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "AfterEdit 1,1 abc"), 0);
}

// The counts the grid keeps over its rows (the rows selected, the outline nodes that hide rows)
// against reading every row, through random clicks, settings and row changes: the list-box
// selection found about any row, and the rows shown as the outline's walk gives them.
TEST(GridSelection, KeptCountsAgreeWithEveryRowThroughRandomChanges) {
  std::mt19937 random(74);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  Grid g;
  g.SetRows(20);
  g.SetSelectionMode(grid::kSelectionListBox);
  for (int step = 0; step < 5000; ++step) {
    const int rows = g.Rows();
    const int r = pick(std::max(rows, 1));
    switch (pick(12)) {
      case 0: if (rows > 0) g.SetIsSelected(r, pick(2) == 0); break;
      case 1:
        if (rows > 1 && r >= g.FixedRows()) {
          const int shift = pick(3) == 0 ? ui::kCtrlMask : pick(2) == 0 ? ui::kShiftMask : 0;
          g.UserClick(r, 1, grid::kLeftButton, shift);
        }
        break;
      case 2:  // the mode left and taken again: the selected block becomes the selection
        if (rows > 1 && pick(5) == 0) {
          g.SetSelectionMode(grid::kSelectionFree);
          if (r >= g.FixedRows()) g.Select(r, 1, std::min(rows - 1, r + pick(4)), 1);
          g.SetSelectionMode(grid::kSelectionListBox);
        }
        break;
      case 3: if (rows > 0) g.RemoveItems(r, 1 + pick(std::min(5, rows - r))); break;
      case 4: if (rows > 0) g.RemoveItem(r); break;
      case 5: g.AddItems(pick(rows + 1), 1 + pick(4)); break;
      case 6: g.SetRows(std::max(0, rows + pick(9) - 4)); break;
      case 7:
        if (rows > 3) {
          gridtest::ShuffleRowBlock(g, rows, pick, random);
        } else if (rows > 1) {
          g.SetRowPosition(r, pick(rows));
        }
        break;
      case 8: if (rows > 0) g.SetIsSubtotal(r, pick(3) != 0); break;
      case 9: if (rows > 0) g.SetIsCollapsed(r, pick(3)); break;
      case 10: if (rows > 0) g.SetRowOutlineLevel(r, pick(3)); break;
      default: if (rows > 0) g.UserToggleNode(r); break;
    }
    std::vector<int> selected;
    for (int k = 0; k < g.Rows(); ++k)
      if (g.IsSelected(k)) selected.push_back(k);
    ASSERT_EQ(g.SelectedRows(), static_cast<int>(selected.size())) << "step " << step;
    ASSERT_EQ(g.ListSelection(pick(std::max(g.Rows(), 1))), selected) << "step " << step;
    // The outline's walk: a row is hidden below a collapsed node of its chain, a detail row also
    // below a node showing subtotals only.
    struct Open {
      int level, state;
    };
    std::vector<Open> chain;
    for (int k = 0; k < g.Rows(); ++k) {
      bool hidden = false;
      if (k >= g.FixedRows()) {
        if (g.IsSubtotal(k))
          while (!chain.empty() && chain.back().level >= g.RowOutlineLevel(k)) chain.pop_back();
        for (const Open& o : chain)
          hidden = hidden || o.state == grid::kOutlineCollapsed || (o.state == grid::kOutlineSubtotals && !g.IsSubtotal(k));
        if (g.IsSubtotal(k)) chain.push_back({g.RowOutlineLevel(k), g.IsCollapsed(k)});
      }
      ASSERT_EQ(g.IsRowShown(k), !hidden) << "step " << step << ", row " << k;
    }
  }
}

}  // namespace
