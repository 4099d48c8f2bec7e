// Cells, rows and columns: growth, insertion, removal, moves, Clear, styles and bad indexes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace {

using grid::Grid;

// Rows 0..n-1 with column 0 naming the row ("0", "1", ...).
void Fill(Grid& g, int rows, int cols) {
  g.SetRows(rows);
  g.SetCols(cols);
  for (int r = 0; r < rows; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
}

std::string Column0(const Grid& g) {
  std::string out;
  for (int r = 0; r < g.Rows(); ++r) out += (r ? " " : "") + g.TextMatrix(r, 0);
  return out;
}

TEST(GridCells, GrowingAndShrinkingKeepSurvivingCellsAndStyles) {
  Grid g;
  g.SetRows(3);
  g.SetCols(3);
  g.SetTextMatrix(2, 2, "keep");
  g.SetCell(grid::CellBackColor, 2, 2, 0xF8F3E0);
  g.SetCell(grid::CellForeColor, 1, 2, 255);
  g.SetRows(5);
  g.SetCols(5);
  EXPECT_EQ(g.TextMatrix(2, 2), "keep");
  EXPECT_EQ(g.TextMatrix(4, 4), "");
  EXPECT_EQ(g.RowHeight(4), grid::kDefaultRowHeight);
  g.SetCols(2);  // column 2 and its styles go
  g.SetCols(3);
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  EXPECT_EQ(g.Cell(grid::CellBackColor, 2, 2), 0);
  EXPECT_EQ(g.StyleAt(1, 2), nullptr);
  g.SetRows(1);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.Row(), -1);  // no movable row left
  g.SetRows(4);
  EXPECT_EQ(g.Row(), 1);
}

TEST(GridCells, NumbersAreReadWithValAndWrittenAsPlainText) {
  Grid g;
  g.SetTextMatrix(1, 1, " 12.5kg");
  EXPECT_EQ(g.ValueMatrix(1, 1), 12.5);
  g.SetValueMatrix(1, 2, 0.1 + 0.2);
  EXPECT_EQ(g.TextMatrix(1, 2), "0.3");
  g.SetValueMatrix(1, 3, -0.25);
  EXPECT_EQ(g.TextMatrix(1, 3), "-0.25");
}

TEST(GridCells, AddItemSplitsTabsAndInsertsWhereAsked) {
  Grid g;
  Fill(g, 3, 3);
  g.AddItem("a\tb\tc\td");  // more fields than columns: the rest is dropped
  g.AddItem("x", 1);
  EXPECT_EQ(Column0(g), "0 x 1 2 a");
  EXPECT_EQ(g.TextMatrix(4, 2), "c");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_THROW(g.AddItem("", 7), vb::Error);
}

TEST(GridCells, RowsCarryTheirStylesAndListSelectionWhenTheyMove) {
  Grid g;
  Fill(g, 6, 3);
  g.SetSelectionMode(grid::kSelectionListBox);
  g.SetIsSelected(1, false);
  g.SetIsSelected(4, true);
  g.SetCell(grid::CellBackColor, 4, 1, 4, 2, 0xF8F3E0);
  g.SetCell(grid::CellData, 4, 2, std::string("note"));
  g.SetRowHeight(4, 500);

  g.SetRowPosition(4, 1);
  EXPECT_EQ(Column0(g), "0 4 1 2 3 5");
  EXPECT_TRUE(g.IsSelected(1));
  EXPECT_FALSE(g.IsSelected(4));
  EXPECT_EQ(g.Cell(grid::CellBackColor, 1, 2), 0xF8F3E0);
  EXPECT_EQ(g.Cell(grid::CellData, 1, 2), "note");
  EXPECT_EQ(g.RowHeight(1), 500);

  g.AddItem("new", 1);
  EXPECT_TRUE(g.IsSelected(2));
  EXPECT_EQ(g.Cell(grid::CellBackColor, 2, 1), 0xF8F3E0);
  g.RemoveItem(1);
  EXPECT_TRUE(g.IsSelected(1));
  EXPECT_EQ(g.SelectedRows(), 1);
  EXPECT_EQ(g.SelectedRow(0), 1);
  EXPECT_THROW(g.SelectedRow(1), vb::Error);
}

TEST(GridCells, RemovingTheCurrentRowLeavesTheIndexOnTheRowThatMovesUp) {
  Grid g;
  Fill(g, 5, 2);
  g.SetRow(3);
  g.RemoveItem(3);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.TextMatrix(g.Row(), 0), "4");
  g.RemoveItem(3);
  EXPECT_EQ(g.Row(), 2);  // past the end: clamped silently
}

TEST(GridCells, ClearEmptiesCellsAndStylesButKeepsShapeAndSizes) {
  Grid g;
  Fill(g, 4, 3);
  g.SetFixedRows(2);
  g.SetColWidth(1, 1500);
  g.SetRowHeight(3, 400);
  g.SetCell(grid::CellChecked, 0, 1, 3, 1, 1);
  g.SetCell(grid::CellData, 2, 2, std::string());
  g.SetCell(grid::CellPicture, 2, 2, "imgNote");
  g.SetComboList(3, 2, "a|b");
  g.SetColAlignment(1, grid::kAlignCenterCenter);
  g.Clear();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(g.TextMatrix(r, c), "");
      EXPECT_EQ(g.StyleAt(r, c), nullptr);
    }
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.FixedRows(), 2);
  EXPECT_EQ(g.ColWidth(1), 1500);
  EXPECT_EQ(g.RowHeight(3), 400);
  EXPECT_EQ(g.ColAlignment(1), grid::kAlignCenterCenter);
}

TEST(GridCells, CellStylesReadTheirOwnValueOrTheGridsDefault) {
  Grid g;
  g.SetFontName("宋体");
  g.SetFontSize(9);
  EXPECT_FALSE(g.Cell(grid::CellFontBold, 0, 1));
  g.SetCell(grid::CellFontBold, 0, 1, 0, 9, true);
  g.SetCell(grid::CellFontSize, 0, 1, 12.0);
  EXPECT_TRUE(g.Cell(grid::CellFontBold, 0, 9));
  EXPECT_EQ(g.Cell(grid::CellFontSize, 0, 1), 12);
  EXPECT_EQ(g.Cell(grid::CellFontSize, 0, 2), 9);
  EXPECT_EQ(g.Cell(grid::CellFontName, 0, 1), "宋体");

  g.SetColAlignment(2, grid::kAlignRightCenter);
  g.SetFixedAlignment(2, grid::kAlignCenterCenter);
  EXPECT_EQ(g.Cell(grid::CellAlignment, 3, 2), grid::kAlignRightCenter);
  EXPECT_EQ(g.Cell(grid::CellAlignment, 0, 2), grid::kAlignCenterCenter);
  g.SetCell(grid::CellAlignment, 3, 2, grid::kAlignLeftCenter);
  EXPECT_EQ(g.Cell(grid::CellAlignment, 3, 2), grid::kAlignLeftCenter);

  // Checked: true ticks, and a ticked cell reads 1.
  g.SetCell(grid::CellChecked, 2, 2, -1);
  EXPECT_EQ(g.Cell(grid::CellChecked, 2, 2), grid::kChecked);
  // A note is "data holds a string", the empty one too.
  EXPECT_FALSE(g.Cell(grid::CellData, 2, 3).has_value());
  g.SetCell(grid::CellData, 2, 3, std::string());
  EXPECT_TRUE(g.Cell(grid::CellData, 2, 3).has_value());
  g.SetCell(grid::CellData, 2, 3, std::nullopt);
  EXPECT_EQ(g.StyleAt(2, 3), nullptr);  // an emptied style takes no room
  g.SetCell(grid::CellPictureAlignment, 2, 3, grid::kAlignRightTop);
  EXPECT_EQ(g.Cell(grid::CellPictureAlignment, 2, 3), 6);
  EXPECT_THROW(g.SetCell(grid::CellAlignment, 1, 1, 10), vb::Error);
}

TEST(GridCells, CellBorderDrawsRoundTheSelectionAndGridColorResetsIt) {
  Grid g;
  g.Select(1, 1, 2, 3);
  g.CellBorder(0xFF, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(g.StyleAt(1, 1)->border, (grid::CellBorderSpec{0xFF, 1, 2, 5, 6}));
  EXPECT_EQ(g.StyleAt(2, 2)->border, (grid::CellBorderSpec{0xFF, 5, 6, 5, 4}));
  EXPECT_EQ(g.StyleAt(2, 3)->border, (grid::CellBorderSpec{0xFF, 5, 6, 3, 4}));
  g.SetGridColor(0xC0C0C0);
  EXPECT_EQ(g.StyleAt(2, 2), nullptr);
}

// A grid built after another one, even in its place and by the same steps, never shows the
// other's text version: what remembers a version (a report's page index) cannot mistake them.
TEST(GridCells, TextVersionsOfTwoGridsNeverMeet) {
  uint64_t first = 0;
  {
    Grid a;
    a.SetRows(3);
    a.SetTextMatrix(1, 1, "a");
    first = a.TextVersion();
  }
  Grid b;
  b.SetRows(3);
  b.SetTextMatrix(1, 1, "b");
  EXPECT_NE(b.TextVersion(), first);
}

// A row's stamp changes with every way its texts change, and only its own; rows inserted get
// stamps of their own; rows moved, sorted or left in place by a removal keep theirs. What
// remembers a row's stamp (the calculation's kept rows) relies on all three.
TEST(GridCells, ARowStampChangesWithItsTextsAndGoesWithTheRow) {
  struct Case {
    const char* what;
    std::function<void(Grid&)> change;
    std::vector<int> restamped;  // rows (after the change) whose stamps are new
    std::vector<std::pair<int, int>> moved;  // (row now, row before) that keep their stamps
  };
  const std::vector<Case> cases = {
      {"one cell", [](Grid& g) { g.SetTextMatrix(2, 1, "x"); }, {2}, {{1, 1}, {3, 3}}},
      {"the same text again", [](Grid& g) { g.SetTextMatrix(2, 1, "b2"); }, {2}, {{3, 3}}},
      {"a row set whole", [](Grid& g) { g.SetRowTexts(3, std::vector<std::string>{"p", "q"}); }, {3}, {{2, 2}}},
      {"a range of cells", [](Grid& g) { g.SetCell(grid::CellText, 2, 0, 3, 1, "r"); }, {2, 3}, {{1, 1}, {4, 4}}},
      {"a column", [](Grid& g) {
         g.SetColumnTexts(0, 1, 4, [](int r) -> std::string_view {
           static const std::string_view texts[] = {"", "a1", "a2", "new", "a4"};  // row 3 only differs
           return texts[r];
         });
       },
       {3}, {{1, 1}, {2, 2}, {4, 4}}},
      {"a row inserted", [](Grid& g) { g.AddItem("n\tm", 2); }, {2}, {{1, 1}, {3, 2}, {5, 4}}},
      {"rows inserted", [](Grid& g) { g.AddItems(2, 2); }, {2, 3}, {{4, 2}, {6, 4}}},
      {"a row removed", [](Grid& g) { g.RemoveItem(2); }, {}, {{1, 1}, {2, 3}, {3, 4}}},
      {"rows removed", [](Grid& g) { g.RemoveItems(1, 2); }, {}, {{1, 3}, {2, 4}}},
      {"a row moved", [](Grid& g) { g.SetRowPosition(1, 4); }, {}, {{4, 1}, {1, 2}, {3, 4}}},
      {"rows sorted", [](Grid& g) { g.Sort(grid::kSortGenericDescending, 1, 4, 1, 1); }, {}, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
      {"rows added at the end", [](Grid& g) { g.SetRows(7); }, {5, 6}, {{4, 4}}},
      {"columns dropped", [](Grid& g) { g.SetCols(1); }, {1, 2, 3, 4}, {}},
      {"cleared", [](Grid& g) { g.Clear(); }, {0, 1, 2, 3, 4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid g;
    g.SetRows(5);
    g.SetCols(2);
    for (int r = 1; r < 5; ++r)
      for (int k = 0; k < 2; ++k) g.SetTextMatrix(r, k, std::string(1, "ab"[k]) + std::to_string(r));
    const std::vector<uint64_t> before = g.RowStamps();
    c.change(g);
    std::set<uint64_t> seen;
    for (int r = 0; r < g.Rows(); ++r) {
      EXPECT_TRUE(seen.insert(g.RowStamp(r)).second) << "row " << r << " shares its stamp";
      const bool restamped = std::find(c.restamped.begin(), c.restamped.end(), r) != c.restamped.end();
      if (restamped) {
        EXPECT_TRUE(std::find(before.begin(), before.end(), g.RowStamp(r)) == before.end()) << "row " << r;
        EXPECT_LE(g.RowStamp(r), g.TextVersion());
      }
    }
    for (const auto& [now, was] : c.moved) EXPECT_EQ(g.RowStamp(now), before[static_cast<size_t>(was)]) << now;
    EXPECT_EQ(g.RowStamps().size(), static_cast<size_t>(g.Rows()));
  }
}

TEST(GridCells, AWholeRowOfTextsIsSetAndReadAtOnce) {
  Grid g;
  g.SetRows(4);
  g.SetCols(3);
  EXPECT_TRUE(g.RowTexts(1).empty());  // never written
  g.SetTextMatrix(1, 2, "old");
  const uint64_t version = g.TextVersion();
  g.SetRowTexts(1, {"a", "一二三四五六七八九十"});  // fewer than the columns: the rest empty
  EXPECT_NE(g.TextVersion(), version);  // what remembers the texts learns they changed
  EXPECT_EQ(g.TextMatrix(1, 0), "a");
  EXPECT_EQ(g.TextMatrix(1, 1), "一二三四五六七八九十");
  EXPECT_EQ(g.TextMatrix(1, 2), "");
  g.SetRowTexts(2, {"x", "y", "z", "beyond"});  // more: the extra ones dropped
  ASSERT_EQ(g.RowTexts(2).size(), 3u);
  EXPECT_EQ(g.RowTexts(2)[2], "z");
  g.SetCols(5);  // the row now holds fewer texts than the columns
  EXPECT_EQ(g.RowTexts(2).size(), 3u);
  EXPECT_EQ(g.TextMatrix(2, 4), "");
}

// Texts longer than a string's own buffer, so that a copy made from a freed one would show.
const std::string kLongA = "第一个单元格的长文字，超过短串的长度";
const std::string kLongB = "第二个单元格的长文字，也超过短串的长度";

TEST(GridCells, ARowSetFromViewsOfItsOwnTextsTakesThemAsTheyWere) {
  Grid g;
  g.SetRows(3);
  g.SetCols(4);
  g.SetRowTexts(1, {"a", kLongA, kLongB});
  // The texts rotated by one column, each a view of another cell of the same row.
  const grid::RowTextsView held = g.RowTexts(1);
  const std::vector<std::string_view> rotated{held[2], held[0], held[1], "d"};
  g.SetRowTexts(1, std::span<const std::string_view>(rotated));
  EXPECT_EQ(g.TextMatrix(1, 0), kLongB);
  EXPECT_EQ(g.TextMatrix(1, 1), "a");
  EXPECT_EQ(g.TextMatrix(1, 2), kLongA);
  EXPECT_EQ(g.TextMatrix(1, 3), "d");
  // A cell never written takes a view of another cell; a range takes one of its own cells.
  g.SetTextMatrix(2, 3, g.TextMatrix(1, 0));
  EXPECT_EQ(g.TextMatrix(2, 3), kLongB);
  g.SetCell(grid::CellText, 2, 0, 2, 3, g.TextMatrix(2, 3));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.TextMatrix(2, c), kLongB) << c;
}

TEST(GridCells, ATextReadStaysWhileOtherCellsOfItsRowAreWritten) {
  Grid g;
  g.SetRows(2);
  g.SetCols(31);
  g.SetRowTexts(1, {"", kLongA});
  const grid::TextRef kept = g.TextMatrix(1, 1);
  for (int c = 2; c < 31; ++c) g.SetTextMatrix(1, c, kLongB);
  g.SetRows(600);  // the rows move; the texts do not
  for (int r = 2; r < 600; ++r) g.SetTextMatrix(r, 1, kLongB);
  EXPECT_EQ(kept, kLongA);
  EXPECT_EQ(kept.data(), g.TextMatrix(1, 1).data());
}

// An empty text never comes as a null pointer: callers compare and copy cells with memcmp and
// memcpy, which must not be handed one even for no bytes (the sanitizers' build stops on it).
TEST(GridCells, EmptyTextsAreNeverANullPointer) {
  Grid g;
  g.SetRows(3);
  g.SetCols(4);
  g.SetRowTexts(1, {"", "a"});   // a row set whole: its empty cells and those past the texts given
  g.SetTextMatrix(2, 1, "b");
  g.SetTextMatrix(2, 1, "");      // a cell emptied by a write
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      if (!g.TextMatrix(r, c).empty()) continue;
      EXPECT_NE(g.TextMatrix(r, c).data(), nullptr) << r << "," << c;
      const grid::RowTextsView texts = g.RowTexts(r);  // a row never written holds no texts
      if (static_cast<std::size_t>(c) < texts.size())
        EXPECT_NE(texts[static_cast<std::size_t>(c)].data(), nullptr) << r << "," << c;
    }
  EXPECT_NE(grid::TextRef().data(), nullptr);
}

// A row set whole keeps its texts in its own block; each later write of one cell, shorter,
// longer, emptied or refilled, reads back exactly, and the texts of the other cells, read before
// it, stay where they were.
TEST(GridCells, EachCellOfARowSetWholeIsWrittenAloneWithoutMovingTheOthers) {
  const std::string huge(40000, 'x');  // too long for a row's own bytes
  const std::vector<std::pair<const char*, std::string>> writes = {
      {"the same length", "第一个单元格的长文字，超过短串的长度"},
      {"shorter", "短"},
      {"longer", kLongA + kLongB},
      {"emptied", ""},
      {"a view of the cell itself", "self"},
      {"too long for the row", huge},
  };
  for (const auto& [name, text] : writes) {
    Grid g;
    g.SetRows(3);
    g.SetCols(5);
    g.SetRowTexts(1, {"a", kLongA, "", kLongB});
    std::vector<grid::TextRef> before;
    for (int c = 0; c < 5; ++c) before.push_back(g.TextMatrix(1, c));
    if (text == "self") g.SetTextMatrix(1, 1, g.TextMatrix(1, 1).substr(3, 6));
    else g.SetTextMatrix(1, 1, text);
    const std::string wanted = text == "self" ? kLongA.substr(3, 6) : text;
    EXPECT_EQ(g.TextMatrix(1, 1), wanted) << name;
    for (int c : {0, 2, 3, 4}) {
      EXPECT_EQ(g.TextMatrix(1, c).data(), before[c].data()) << name << c;
      EXPECT_EQ(before[c], std::vector<std::string>({"a", "", "", kLongB, ""})[c]) << name << c;
    }
    // The cells around written after it, and the cell again, each read back.
    g.SetTextMatrix(1, 2, "新");
    g.SetTextMatrix(1, 4, kLongB);
    g.SetTextMatrix(1, 1, "b");
    EXPECT_EQ(g.TextMatrix(1, 1), "b") << name;
    EXPECT_EQ(g.TextMatrix(1, 2), "新") << name;
    EXPECT_EQ(g.TextMatrix(1, 3), kLongB) << name;
    EXPECT_EQ(g.TextMatrix(1, 4), kLongB) << name;
    // The row set whole again from views of its own texts; then more columns, which move it.
    const grid::RowTextsView held = g.RowTexts(1);
    const std::vector<std::string_view> again{held[4], held[1], {}, held[0]};
    g.SetRowTexts(1, std::span<const std::string_view>(again));
    g.SetCols(7);
    g.SetTextMatrix(1, 6, "末");
    EXPECT_EQ(g.TextMatrix(1, 0), kLongB) << name;
    EXPECT_EQ(g.TextMatrix(1, 1), "b") << name;
    EXPECT_EQ(g.TextMatrix(1, 2), "") << name;
    EXPECT_EQ(g.TextMatrix(1, 3), "a") << name;
    EXPECT_EQ(g.TextMatrix(1, 6), "末") << name;
  }
}

// Short texts written into the empty cells of a row set whole (the serial numbers every row
// takes after a file is read) go into the room its block keeps, then into the pool once it is
// full; every text read before stays where it was.
TEST(GridCells, ShortTextsWrittenAfterARowWasSetWholeKeepEveryEarlierText) {
  Grid g;
  g.SetRows(3);
  g.SetCols(8);
  g.SetRowTexts(1, {kLongA, "", "x"});
  const std::vector<std::string> written = {"1", "22", "333", "4444", "55555", kLongB};
  std::vector<int> columns{0, 2};
  std::vector<grid::TextRef> seen{g.TextMatrix(1, 0), g.TextMatrix(1, 2)};
  std::vector<std::string> wanted{kLongA, "x"};
  for (std::size_t i = 0; i < written.size(); ++i) {
    const int c = i == 0 ? 1 : static_cast<int>(i) + 2;
    g.SetTextMatrix(1, c, written[i]);
    columns.push_back(c);
    seen.push_back(g.TextMatrix(1, c));
    wanted.push_back(written[i]);
    for (std::size_t k = 0; k < seen.size(); ++k) {
      EXPECT_EQ(seen[k], wanted[k]) << i << " " << k;
      EXPECT_EQ(seen[k].data(), g.TextMatrix(1, columns[k]).data()) << i << " " << k;
    }
  }
  // A cell of the room written again, shorter and then longer than it was.
  g.SetTextMatrix(1, 3, "2");
  g.SetTextMatrix(1, 4, "三三三三");
  EXPECT_EQ(g.TextMatrix(1, 3), "2");
  EXPECT_EQ(g.TextMatrix(1, 4), "三三三三");
  EXPECT_EQ(g.TextMatrix(1, 0), kLongA);
  EXPECT_EQ(g.TextMatrix(1, 1), "1");
  EXPECT_EQ(g.TextMatrix(1, 7), kLongB);
}

// A row whose texts pass what its own bytes can place (64 KB) keeps the rest in the pool; all
// read back, in a row set whole and after it moves, is copied and sorted.
TEST(GridCells, ARowOfManyLongTextsReadsBackWhole) {
  Grid g;
  g.SetRows(4);
  g.SetCols(12);
  std::vector<std::string> texts;
  for (int c = 0; c < 12; ++c) texts.push_back(std::string(9000 + c, static_cast<char>('a' + c)));
  texts[5] = std::string(32767, 'f');  // the longest a row places itself
  texts[6] = std::string(32768, 'g');  // one longer
  g.SetRowTexts(2, texts);
  g.SetRowTexts(1, {"z"});
  g.Sort(grid::kSortGenericAscending, 1, 2, 0, 0);  // row 2's texts now row 1's
  g.AddItem("", 1);
  for (int c = 0; c < 12; ++c) EXPECT_EQ(g.TextMatrix(2, c), texts[c]) << c;
  EXPECT_EQ(g.TextMatrix(3, 0), "z");
}

// A row set from views of one line, as a file is read: the texts that lie in it read back from
// the row's copy of it, those that do not (a name joined to its prefix, a view of the row's own
// texts) and those too long for the row's bytes read back too, and so does every cell written
// after it, without moving the others.
TEST(GridCells, ARowSetFromViewsOfOneLineReadsBackEveryText) {
  const std::string longField(33000, 'L');  // too long for a text of the row's own bytes
  const std::string line = "a|一二三|||" + kLongA + "|x|" + longField + "|末";
  const std::string joined = "  " + kLongB;
  struct LineCase {
    const char* name;
    bool given;        // the line given as the one the texts lie in
    std::size_t tail;  // blanks after it
  };
  const LineCase cases[] = {
      {"the line", true, 0},
      {"no line", false, 0},
      {"a line too long for the row's bytes", true, 70000},
  };
  for (const LineCase& lc : cases) {
    const std::string whole = line + std::string(lc.tail, ' ');
    const std::string_view from(whole);
    const std::string_view within = lc.given ? from : std::string_view();
    Grid g;
    g.SetRows(3);
    g.SetCols(9);
    g.SetRowTexts(1, {"old", kLongA});
    const grid::RowTextsView held = g.RowTexts(1);
    // "a|一二三|||" is 14 bytes; each field after it follows one "|".
    const std::size_t n = kLongA.size(), f = longField.size();
    const std::string_view a = from.substr(0, 1), han = from.substr(2, 9), longA = from.substr(14, n);
    const std::string_view x = from.substr(15 + n, 1), huge = from.substr(17 + n, f), last = from.substr(18 + n + f, 3);
    const std::vector<std::string_view> texts{a, han, {}, joined, longA, x, huge, held[0], last};
    g.SetRowTexts(1, std::span<const std::string_view>(texts), within);
    const std::vector<std::string> wanted{"a", "一二三", "", joined, kLongA, "x", longField, "old", "末"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(g.TextMatrix(1, c), wanted[c]) << lc.name << " " << c;
    // Every cell written after it, shorter, longer and emptied, each read back; the others stay.
    std::vector<grid::TextRef> before;
    for (int c = 0; c < 9; ++c) before.push_back(g.TextMatrix(1, c));
    g.SetTextMatrix(1, 1, "二");
    g.SetTextMatrix(1, 2, "12345");
    g.SetTextMatrix(1, 5, kLongB);
    g.SetTextMatrix(1, 8, "");
    const std::vector<std::string> after{"a", "二", "12345", joined, kLongA, kLongB, longField, "old", ""};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(g.TextMatrix(1, c), after[c]) << lc.name << " " << c;
    for (int c : {0, 3, 4, 6, 7}) EXPECT_EQ(before[c].data(), g.TextMatrix(1, c).data()) << lc.name << " " << c;
  }
}

// A row dropped lets its texts go: no later row, column or cleared grid shows them again, and
// the rows that stay keep theirs.
TEST(GridCells, TextsOfDroppedRowsAndColumnsNeverComeBack) {
  const std::vector<std::pair<const char*, std::function<void(Grid&)>>> drops = {
      {"SetRows", [](Grid& g) { g.SetRows(2); g.SetRows(6); }},
      {"RemoveItem", [](Grid& g) { for (int i = 0; i < 4; ++i) g.RemoveItem(2); g.AddItems(2, 4); }},
      {"RemoveItems", [](Grid& g) { g.RemoveItems(2, 4); g.AddItems(2, 4); }},
      {"SetRowTexts", [](Grid& g) { for (int r = 2; r < 6; ++r) g.SetRowTexts(r, std::vector<std::string>{}); }},
      {"Clear", [](Grid& g) { g.Clear(); g.SetTextMatrix(0, 0, "0"); g.SetTextMatrix(1, 0, "1"); }},
  };
  for (const auto& [name, drop] : drops) {
    Grid g;
    Fill(g, 6, 3);
    for (int r = 2; r < 6; ++r) g.SetRowTexts(r, {std::to_string(r), kLongA, kLongB});
    drop(g);
    // New texts take the slots given back.
    for (int r = 2; r < 6; ++r) g.SetTextMatrix(r, 2, "new");
    g.AddItem("x\t\ty");
    EXPECT_EQ(Column0(g), "0 1     x") << name;
    for (int r = 2; r < 6; ++r) {
      EXPECT_EQ(g.TextMatrix(r, 1), "") << name << r;
      EXPECT_EQ(g.TextMatrix(r, 2), "new") << name << r;
    }
    EXPECT_EQ(g.TextMatrix(6, 2), "y") << name;
  }
  Grid g;
  Fill(g, 2, 3);
  g.SetRowTexts(1, {"1", kLongA, kLongB});
  g.SetCols(1);
  g.SetCols(3);
  g.SetTextMatrix(0, 2, "new");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(g.TextMatrix(1, 2), "");
  EXPECT_EQ(g.TextMatrix(0, 2), "new");
}

TEST(GridCells, EveryIndexOutsideTheGridRaises381) {
  const std::vector<std::pair<const char*, std::function<void(Grid&)>>> cases = {
      {"TextMatrix row", [](Grid& g) { g.TextMatrix(5, 0); }},
      {"TextMatrix col", [](Grid& g) { g.TextMatrix(0, 3); }},
      {"TextMatrix negative", [](Grid& g) { g.TextMatrix(-1, 0); }},
      {"SetTextMatrix", [](Grid& g) { g.SetTextMatrix(0, -1, "x"); }},
      {"Cell", [](Grid& g) { g.Cell(grid::CellBackColor, 5, 0); }},
      {"SetCell range", [](Grid& g) { g.SetCell(grid::CellBackColor, 1, 1, 5, 2, 1); }},
      {"ColWidth", [](Grid& g) { g.ColWidth(3); }},
      {"RowHeight", [](Grid& g) { g.SetRowHeight(5, 100); }},
      {"Row", [](Grid& g) { g.SetRow(5); }},
      {"Col", [](Grid& g) { g.SetCol(-1); }},
      {"Select", [](Grid& g) { g.Select(1, 1, 1, 3); }},
      {"RemoveItem", [](Grid& g) { g.RemoveItem(5); }},
      {"RowPosition", [](Grid& g) { g.SetRowPosition(1, 5); }},
      {"IsSubtotal", [](Grid& g) { g.SetIsSubtotal(5, true); }},
      {"IsSelected", [](Grid& g) { g.IsSelected(5); }},
      {"ColPos", [](Grid& g) { g.ColPos(3); }},
      {"RowPos", [](Grid& g) { g.RowPos(-1); }},
      {"Sort", [](Grid& g) { g.Sort(grid::kSortGenericAscending, 1, 5, 0, 0); }},
      {"MergeRow", [](Grid& g) { g.MergeRow(5); }},
      {"ComboList", [](Grid& g) { g.ComboList(0, 3); }},
      {"UserClick", [](Grid& g) { g.UserClick(5, 1); }},
      {"SetRowTexts", [](Grid& g) { g.SetRowTexts(5, {"x"}); }},
      {"RowTexts", [](Grid& g) { g.RowTexts(-1); }},
      {"RowStyleIds", [](Grid& g) { g.RowStyleIds(5); }},
  };
  for (const auto& [name, call] : cases) {
    SCOPED_TRACE(name);
    Grid g;
    g.SetRows(5);
    g.SetCols(3);
    try {
      call(g);
      ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), 381);
    }
  }
}

TEST(GridCells, BadSettingsRaise380) {
  Grid g;
  EXPECT_THROW(g.SetRows(-1), vb::Error);
  EXPECT_THROW(g.SetFixedRows(51), vb::Error);
  EXPECT_THROW(g.SetEditable(3), vb::Error);
  EXPECT_THROW(g.SetSelectionMode(2), vb::Error);
  try {
    g.Sort(7, 1, 2, 1, 1);
    ADD_FAILURE();
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 380);
  }
}

}  // namespace

namespace {

// Rows set from lines share slabs of memory: each row keeps its texts whatever happens to the
// rows cut from the same slab, and to the grid. Lines of every size (one past what a slab cuts,
// which takes a block of its own), rows taken out, moved, set anew, widened, emptied, and rows
// that live on in a second grid's place after the first is gone; each checked against the texts
// it was given.
TEST(GridCells, RowsSetFromLinesKeepTheirTextsWhateverBecomesOfTheRowsBesideThem) {
  constexpr int kCols = 4;
  std::vector<std::vector<std::string>> want;  // by row
  auto check = [&want](const grid::Grid& g) {
    ASSERT_EQ(g.Rows(), static_cast<int>(want.size()));
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) {
        const std::string expected = c < static_cast<int>(want[r].size()) ? want[r][c] : "";
        ASSERT_EQ(std::string_view(g.TextMatrix(r, c)), expected) << "row " << r << " column " << c;
      }
  };
  auto setLine = [&want](grid::Grid& g, int r, int seed) {
    // Cell 0 and 1 from the line, cell 2 from the tail's two pieces, cell 3 empty.
    const std::string line = "r" + std::to_string(seed) + "|" + std::string(static_cast<std::size_t>(seed % 97) * 50, 'x');
    const std::string first = "t" + std::to_string(seed), second = "!";
    const std::size_t bar = line.find('|');
    const uint32_t cells[] = {grid::Grid::LineCell(0, bar), grid::Grid::LineCell(bar + 1, line.size() - bar - 1),
                              grid::Grid::LineCell(line.size(), first.size() + second.size())};
    g.SetRowLine(r, line, {first, second}, cells);
    want[static_cast<std::size_t>(r)] = {line.substr(0, bar), line.substr(bar + 1), first + second, ""};
  };
  const auto kept = std::make_unique<grid::Grid>();
  {
    grid::Grid g;
    g.SetCols(kCols);
    g.SetRows(3000);
    want.assign(3000, {});
    for (int r = 0; r < g.Rows(); ++r) setLine(g, r, r);
    check(g);
    // Every other block of ten rows taken out, the rows left reversed, some set again.
    for (int r = g.Rows() / 10 * 10 - 10; r >= 0; r -= 20) {
      g.RemoveItems(r, 10);
      want.erase(want.begin() + r, want.begin() + r + 10);
    }
    std::vector<int> order(static_cast<std::size_t>(g.Rows()));
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(order.size() - 1 - i);
    g.SetRowOrder(0, order);
    std::reverse(want.begin(), want.end());
    for (int r = 0; r < g.Rows(); r += 7) {
      g.SetRowTexts(r, std::vector<std::string>{"a" + std::to_string(r), "b"});
      want[static_cast<std::size_t>(r)] = {"a" + std::to_string(r), "b"};
    }
    for (int r = 3; r < g.Rows(); r += 11) setLine(g, r, r + 5000);
    check(g);
    g.SetCols(kCols + 3);  // every row's block made wider
    for (int r = 5; r < g.Rows(); r += 13) {
      g.SetTextMatrix(r, kCols + 1, "wide");
      want[static_cast<std::size_t>(r)].resize(kCols + 2);
      want[static_cast<std::size_t>(r)][kCols + 1] = "wide";
    }
    check(g);
    // A second grid fills from the first one's rows, then outlives it.
    kept->SetCols(g.Cols());
    kept->SetRows(g.Rows());
    for (int r = 0; r < g.Rows(); ++r) {
      std::vector<std::string> texts;
      for (int c = 0; c < g.Cols(); ++c) texts.emplace_back(g.TextMatrix(r, c));
      kept->SetRowTexts(r, std::move(texts));
    }
    const std::vector<std::vector<std::string>> copied = want;
    g.Clear();
    for (int r = 0; r < 40; ++r) setLine(g, r, r + 9000);
    want = copied;
  }
  check(*kept);
}

}  // namespace
