// A column numbered by row index (NumberRows): every reader sees the numbers at once, the texts
// written since keep theirs, and rows that move take the numbers they had.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace {

using grid::Grid;

// 12 rows of 3 columns; column 1 holds "s<row>", column 2 "n<row>".
void Fill(Grid& g) {
  g.SetRows(12);
  g.SetCols(3);
  for (int r = 0; r < g.Rows(); ++r) {
    g.SetTextMatrix(r, 1, "s" + std::to_string(r));
    g.SetTextMatrix(r, 2, "n" + std::to_string(r));
  }
}

std::vector<std::string> Texts(const Grid& g) {
  std::vector<std::string> texts;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) texts.push_back(g.TextMatrix(r, c));
  return texts;
}

TEST(GridNumbering, EveryReaderSeesTheNumbersAtOnce) {
  struct Reader {
    const char* name;
    std::function<std::string(Grid&)> read;  // what it reads of row 7, column 1
  } readers[] = {
      {"TextMatrix", [](Grid& g) { return std::string(g.TextMatrix(7, 1)); }},
      {"Cell", [](Grid& g) { return std::string(g.Cell(grid::CellText, 7, 1)); }},
      {"RowTexts", [](Grid& g) { return std::string(g.RowTexts(7)[1]); }},
      {"EditText", [](Grid& g) {
         g.Select(7, 1);
         return g.EditText();
       }},
      {"Sort", [](Grid& g) {  // by column 1, descending: 11, 10, 9, 8, 7, ... "s1" (0) last
         g.Sort(grid::kSortNumericDescending, 1, 11, 1, 1);
         return std::string(g.TextMatrix(5, 1));
       }},
  };
  for (const Reader& reader : readers) {
    Grid g;
    Fill(g);
    g.NumberRows(1, 2);
    EXPECT_EQ(reader.read(g), "7") << reader.name;
  }
  Grid g;
  Fill(g);
  g.NumberRows(1, 2);
  EXPECT_EQ(g.TextMatrix(1, 1), "s1");  // above the numbered rows
  EXPECT_EQ(g.TextMatrix(7, 2), "n7");  // another column
}

TEST(GridNumbering, TextsWrittenAfterTheNumbersKeepThemUntilTheyAreNumberedAgain) {
  Grid g;
  Fill(g);
  g.NumberRows(1, 1);
  g.SetTextMatrix(4, 1, "own");
  g.SetRowTexts(6, {"a", "b"});
  g.SetCell(grid::CellText, 8, 1, 9, 2, "z");
  g.SetRowTexts(10, {"only"});  // a row set whole without the column holds none there
  EXPECT_EQ(g.TextMatrix(4, 1), "own");
  EXPECT_EQ(g.TextMatrix(5, 1), "5");
  EXPECT_EQ(g.TextMatrix(6, 1), "b");
  EXPECT_EQ(g.TextMatrix(8, 1), "z");
  EXPECT_EQ(g.TextMatrix(9, 1), "z");
  EXPECT_EQ(g.TextMatrix(10, 1), "");
  EXPECT_EQ(g.TextMatrix(11, 1), "11");

  Grid h;
  Fill(h);
  h.NumberRows(1, 1);
  h.SetTextMatrix(4, 1, "own");
  h.SetTextMatrix(9, 1, "own");
  h.NumberRows(1, 6);  // nothing read between: row 4 keeps its text, row 9 is numbered again
  EXPECT_EQ(h.TextMatrix(4, 1), "own");
  EXPECT_EQ(h.TextMatrix(9, 1), "9");
  EXPECT_EQ(h.TextMatrix(5, 1), "5");
}

// Each script runs twice: once with every text read after each step (so each number is written
// as it is asked for), once read only at the end. Both must end with the same texts.
TEST(GridNumbering, NumbersReadLateAreThoseReadAtOnce) {
  using Step = std::function<void(Grid&)>;
  struct Script {
    const char* name;
    std::vector<Step> steps;
  };
  const Step number = [](Grid& g) { g.NumberRows(1, 1); };
  const Script scripts[] = {
      {"add", {number, [](Grid& g) { g.AddItems(3, 2); }}},
      {"add at the end", {number, [](Grid& g) { g.AddItems(12, 2); }}},
      {"add one", {number, [](Grid& g) { g.AddItem("a\tb", 5); }}},
      {"remove", {number, [](Grid& g) { g.RemoveItems(3, 2); }}},
      {"remove one", {number, [](Grid& g) { g.RemoveItem(9); }}},
      {"move", {number, [](Grid& g) { g.SetRowPosition(2, 8); }}},
      {"sort", {number, [](Grid& g) { g.Sort(grid::kSortGenericDescending, 1, 11, 2, 2); }}},
      {"fewer rows", {number, [](Grid& g) { g.SetRows(6); }}},
      {"more rows", {number, [](Grid& g) { g.SetRows(15); }}},
      {"fewer columns", {number, [](Grid& g) { g.SetCols(1); }}},
      {"clear", {number, [](Grid& g) { g.Clear(); }}},
      {"column written", {number, [](Grid& g) {
                            g.SetColumnTexts(1, 2, 4, [](int r) { return r == 3 ? "t" : "u"; });
                          }}},
      {"another column", {number, [](Grid& g) { g.NumberRows(2, 5); }}},
      {"inserted and numbered",
       {number, [](Grid& g) { g.SetTextMatrix(2, 1, "p"); }, [](Grid& g) { g.SetTextMatrix(8, 1, "q"); },
        [](Grid& g) { g.AddItemsNumbered(5, 2, 1, 3); }, [](Grid& g) { g.SetTextMatrix(6, 1, "r"); },
        [](Grid& g) { g.AddItemsNumbered(9, 1, 1, 1); }, [](Grid& g) { g.SetTextMatrix(3, 1, "s"); },
        [](Grid& g) { g.AddItemsNumbered(2, 1, 1, 4); }}},  // numbered below the rows added
      {"inserted without numbers before",
       {[](Grid& g) { g.AddItemsNumbered(4, 3, 1, 2); }, [](Grid& g) { g.RemoveItems(1, 2); }}},
      {"numbered from the caption row", {[](Grid& g) { g.NumberRows(1, 0); }, [](Grid& g) { g.AddItem("", 0); }}},
  };
  for (const Script& script : scripts) {
    Grid atOnce, late;
    Fill(atOnce);
    Fill(late);
    for (const Step& step : script.steps) {
      step(atOnce);
      Texts(atOnce);
      step(late);
    }
    EXPECT_EQ(Texts(late), Texts(atOnce)) << script.name;
  }
}

TEST(GridNumbering, TheNumbersCountAsOneChangeWhenAskedForAndNoneWhenWritten) {
  Grid g;
  Fill(g);
  const uint64_t before = g.TextVersion();
  g.NumberRows(1, 1);
  const uint64_t numbered = g.TextVersion();
  EXPECT_NE(numbered, before);
  EXPECT_EQ(g.TextMatrix(11, 1), "11");
  EXPECT_EQ(g.TextVersion(), numbered);
  g.NumberRows(1, 12);  // no row from there: nothing changes
  EXPECT_EQ(g.TextVersion(), numbered);
  EXPECT_THROW(g.NumberRows(3, 1), vb::Error);
  EXPECT_THROW(g.AddItemsNumbered(13, 1, 1, 1), vb::Error);
  EXPECT_THROW(g.AddItemsNumbered(1, 1, 3, 1), vb::Error);
}

}  // namespace
