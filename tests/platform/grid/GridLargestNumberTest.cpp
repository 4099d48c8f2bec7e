// The largest number a grid keeps for a column: after every kind of change of texts, rows and
// columns it is what reading every row below row 0 gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "RandomRowOrder.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

namespace {

constexpr int kColumn = 2;

// The plain walk: max(floor, Val of the column in rows 1 to the last); nothing when a Val raises
// its overflow.
std::optional<double> Walked(const grid::Grid& g, int c, double floor) {
  double largest = floor;
  try {
    for (int r = 1; r < g.Rows(); ++r) largest = std::max(largest, vb::Val(g.TextMatrix(r, c)));
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), vb::kOverflow);
    return std::nullopt;
  }
  return largest;
}

std::optional<double> Kept(const grid::Grid& g, int c, double floor) {
  try {
    return g.LargestNumber(c, floor);
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), vb::kOverflow);
    return std::nullopt;
  }
}

TEST(GridLargestNumber, AgreesWithTheWalkThroughRandomChanges) {
  // Mostly whole numbers about the floor, often the same; else texts a RowId cell may hold: none,
  // negative, not a number, written as Val reads them but not as digits, and rarely one beyond a
  // double (which makes every look raise until it goes).
  const std::vector<std::string> texts = {"", "", " 150", "1e3", "150.5", "-150", "abc", "00150", "80", "81"};
  std::mt19937 random(74);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto text = [&]() -> std::string {
    const int kind = pick(200);
    if (kind == 0) return "1e999";
    if (kind < 140) return std::to_string(pick(300));
    return texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))];
  };
  grid::Grid g;
  g.SetCols(5);
  g.SetRows(30);
  for (int r = 0; r < g.Rows(); ++r) g.SetTextMatrix(r, kColumn, text());
  for (int step = 0; step < 6000; ++step) {
    const int rows = g.Rows();
    const int r = pick(std::max(rows, 1));
    switch (pick(17)) {
      case 0: case 1: case 2:  // a cell of the column, row 0 too
        if (rows > 0) g.SetTextMatrix(r, kColumn, text());
        break;
      case 3:  // another column
        if (rows > 0) g.SetTextMatrix(r, 1, text());
        break;
      case 4:  // a row set whole, from strings, a line cut already, or views into a line
        if (rows > 0) {
          if (const int how = pick(3); how == 0) {
            g.SetRowTexts(r, std::vector<std::string>{"a", "b", text(), "d"});
          } else if (how == 1) {
            // A line cut already: its cells name texts of the line and of its tail.
            const std::string line = "ab", tail = text();
            const uint32_t cells[] = {grid::Grid::LineCell(0, 1), grid::Grid::LineCell(1, 1),
                                      grid::Grid::LineCell(2, tail.size())};
            g.SetRowLine(r, line, {tail}, cells);
          } else {
            const std::string line = "x\t" + text();
            const std::string_view views[] = {std::string_view(line).substr(0, 1), "y",
                                              std::string_view(line).substr(2)};
            g.SetRowTexts(r, std::span<const std::string_view>(views), line);
          }
        }
        break;
      case 5:  // a row added with its fields, or an empty one
        g.AddItem(pick(3) == 0 ? std::string() : "p\tq\t" + text(), pick(rows + 1));
        break;
      case 6:  // empty rows put in, numbered or not
        if (pick(2) == 0) g.AddItems(pick(rows + 1), 1 + pick(5));
        else if (rows > 1) g.AddItemsNumbered(1 + pick(rows - 1), 1 + pick(5), 0, 1);
        break;
      case 7:  // a row or a block taken out
        if (rows > 0) {
          if (pick(2) == 0) g.RemoveItem(r);
          else g.RemoveItems(r, 1 + pick(std::min(6, rows - r)));
        }
        break;
      case 8:  // the end moved
        g.SetRows(std::max(0, rows + pick(9) - 5));
        break;
      case 9:  // rows moved or sorted
        if (rows > 1) {
          if (pick(2) == 0) g.SetRowPosition(r, pick(rows));
          else g.Sort(grid::kSortGenericDescending, 1, rows - 1, kColumn, kColumn);
        }
        break;
      case 10:  // many rows moved in one step
        if (rows > 3) {
          gridtest::ShuffleRowBlock(g, rows, pick, random);
        }
        break;
      case 11:  // a range written at once
        if (rows > 0) g.SetCell(grid::CellText, r, 1, std::min(rows - 1, r + pick(4)), kColumn, text());
        break;
      case 12:  // a cell typed into
        if (rows > 1 && g.FixedRows() < rows) {
          g.SetEditable(grid::kEditKeyboard);
          g.Select(std::max(r, g.FixedRows()), kColumn);
          g.EditCell();
          g.SetEditText(text());
          g.FinishEditing(true);
        }
        break;
      case 13:  // the column numbered as serials, and the numbers written later
        if (rows > 0 && pick(4) == 0) g.NumberRows(kColumn, pick(rows));
        break;
      case 14:  // emptied
        if (pick(10) == 0) g.Clear();
        break;
      case 15:  // the columns narrowed past the column and widened again
        if (pick(10) == 0) {
          g.SetCols(kColumn);
          g.SetCols(5);
        }
        break;
      default:  // another column or floor asked for, which the next look of this one reads afresh
        if (pick(20) == 0) EXPECT_EQ(Kept(g, 1, 0), Walked(g, 1, 0));
        if (pick(20) == 0) EXPECT_EQ(Kept(g, kColumn, 100), Walked(g, kColumn, 100));
        break;
    }
    ASSERT_EQ(Kept(g, kColumn, 80), Walked(g, kColumn, 80)) << "step " << step;
  }
}

TEST(GridLargestNumber, RowZeroAndTheEdges) {
  grid::Grid g;
  g.SetCols(3);
  g.SetRows(4);
  // Row 0's number never counts, but another row's equal number does.
  g.SetTextMatrix(0, kColumn, "500");
  EXPECT_EQ(g.LargestNumber(kColumn, 80), 80);
  g.SetTextMatrix(2, kColumn, "500");
  EXPECT_EQ(g.LargestNumber(kColumn, 80), 500);
  g.SetTextMatrix(2, kColumn, "");
  EXPECT_EQ(g.LargestNumber(kColumn, 80), 80);
  // Row 0 taken out: the row below it becomes row 0 and leaves the count.
  g.SetTextMatrix(1, kColumn, "300");
  g.RemoveItem(0);
  EXPECT_EQ(g.LargestNumber(kColumn, 80), 80);
  // A number beyond a double raises Val's overflow, in row 0 not.
  g.SetTextMatrix(0, kColumn, "1e999");
  EXPECT_EQ(g.LargestNumber(kColumn, 80), 80);
  g.SetTextMatrix(2, kColumn, "1e999");
  EXPECT_THROW(g.LargestNumber(kColumn, 80), vb::Error);
  // No row below row 0: the floor, whatever the columns; past the columns 381; a floor below 0 380.
  g.SetRows(1);
  EXPECT_EQ(g.LargestNumber(7, 80), 80);
  g.SetRows(3);
  try {
    g.LargestNumber(7, 80);
    ADD_FAILURE() << "no error";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), vb::kInvalidPropertyIndex);
  }
  try {
    g.LargestNumber(kColumn, -1);
    ADD_FAILURE() << "no error";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), vb::kInvalidPropertyValue);
  }
}

}  // namespace
