#pragma once
// A new estimate whose resource tables hold only what a test defines, and worksheet rows the test
// appends below part one's head: what the resource tables are tried on, the figures worked out by
// hand in each test.
#include <string>
#include <vector>

#include "reports/TableFixture.h"

namespace test {

class ResourceWorksheetFixture : public TableFixture {
 protected:
  using Cells = TableFixture::Cells;

  void SetUp() override {
    TableFixture::SetUp();
    NewProject(1);
    hyd::ResourceTables& t = Res();
    // Only the resources a test defines are listed.
    for (long c = 0; c <= hyd::ResourceTables::kMaxCode; ++c) {
      t.ResourceCodes[c] = 0;
      t.ResourceBudgetPrice[c] = 0;
      t.ResourceLimitPrice[c] = 0;
      t.OverLimitDifference[c] = 0;
    }
  }

  hyd::ResourceTables& Res() { return Pub().ResourceTables; }

  void Define(long code, const std::string& name, const std::string& unit, double budget, double limit = 0) {
    Res().ResourceCodes[code] = static_cast<int16_t>(code);
    Res().ResourceName[code] = name;
    Res().ResourceUnit[code] = unit;
    Res().ResourceBudgetPrice[code] = budget;
    Res().ResourceLimitPrice[code] = limit;
  }

  // Worksheet rows appended below part one's head, in order; RowIds from 300.
  int Add(const Cells& cells) {
    const int r = Insert(lastId_, nextId_, cells);
    lastId_ = nextId_++;
    return r;
  }
  int AddItem(const std::string& level, const std::string& name, const std::string& factors = "") {
    namespace col = hyd::worksheet_columns;
    return Add({{col::Level, level}, {col::Name, name}, {col::QuotaQuantity, factors}});
  }
  // A quota row of quantity q in quota units of Q with its composition (quota number first).
  int AddQuota(const std::string& composition, const std::string& q = "100", const std::string& Q = "100") {
    namespace col = hyd::worksheet_columns;
    const std::string number = composition.substr(0, composition.find(','));
    return Add({{col::QuotaNumber, number}, {col::Quantity, q}, {col::QuotaQuantity, Q}, {col::QuotaComposition, composition}});
  }

  // The report row of a resource code (column 0), -1 when not listed.
  int RowOfCode(long code) {
    const grid::Grid& g = Open().VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0) == std::to_string(code)) return r;
    return -1;
  }
  std::vector<std::string> Line(int r) {
    const grid::Grid& g = Open().VSFlexGrid1;
    std::vector<std::string> cells;
    for (int c = 0; c < g.Cols(); ++c) cells.push_back(g.TextMatrix(r, c));
    return cells;
  }

  int lastId_ = 82, nextId_ = 300;
};

}  // namespace test
