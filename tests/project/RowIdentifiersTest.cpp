// The open gives every row before the estimate's closing row an identifier: a row whose
// identifier is empty, 0 or no number takes the next after the largest (at least 81).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectDocument.h"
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

}  // namespace
