// The raw-data check table 附04 over small worksheets written under the first part of a new bill
// and a new estimate: what columns 6, 8 and 9 say about each kind of row, and its sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TableFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

class CheckTable24Test : public test::TableFixture {
 protected:
  struct Case {
    const char* what;
    Cells cells;
    const char* quantity;  // columns 6, 8 and 9 of the row's report line
    const char* how;
    const char* note;
  };

  // Writes each case as a row under the row with RowId `under`, builds the table and compares.
  void ExpectRows(int under, const std::vector<Case>& cases) {
    int below = under;
    for (std::size_t k = 0; k < cases.size(); ++k) {
      Insert(below, 500 + static_cast<int>(k), cases[k].cells);
      below = 500 + static_cast<int>(k);
    }
    hyd::frmdywj& w = Choose("附04  原始数据核对表");
    EXPECT_TRUE(host.Prompts().empty());
    const grid::Grid& g = w.VSFlexGrid1;
    ASSERT_EQ(g.Rows(), Sheet().Rows());  // grid row k shows worksheet row k
    for (std::size_t k = 0; k < cases.size(); ++k) {
      SCOPED_TRACE(cases[k].what);
      const int r = RowOf(500 + static_cast<int>(k));
      EXPECT_EQ(g.TextMatrix(r, 6), cases[k].quantity);
      EXPECT_EQ(g.TextMatrix(r, 8), cases[k].how);
      EXPECT_EQ(g.TextMatrix(r, 9), cases[k].note);
    }
  }
};

TEST_F(CheckTable24Test, RowsOfABill) {
  NewProject(3);
  ExpectRows(20, {
      {"quantity with its formula", {{col::Quantity, "12.5"}, {col::QuantityFormula, " 2.5*5: 2位 "}}, "12.5=2.5*5: 2位", "", ""},
      // The fraction gets its 0 and keeps the formula behind it.
      {"fraction with a formula", {{col::Quantity, ".5"}, {col::QuantityFormula, "2*.25"}}, "0.5=2*.25", "", ""},
      {"fraction alone", {{col::Quantity, ".25"}}, "0.25", "", ""},
      {"zero", {{col::Quantity, "0"}}, "", "", ""},
      // A unit price × quantity item shows its bare quantity and the price in its library cell.
      {"unit price item", {{col::RowKind, "DJ"}, {col::Quantity, "3"}, {col::QuantityFormula, "1+2"}, {col::LibraryTag, " 35.2 "}},
       "3", "单价[35.2]", "数量×单价"},
      // A coefficient entry comes later and shows instead of the price.
      {"unit price item with a coefficient", {{col::RowKind, "DJ"}, {col::Quantity, "3"}, {col::LibraryTag, "35.2"},
                                              {col::QuotaQuantity, "0.95"}},
       "3", "总价调整：[0.95]", "数量×单价"},
      {"one coefficient above 1", {{col::QuotaQuantity, "1.2"}}, "", "总价调整：[1.2]", ""},
      {"three coefficients, zeros as 1", {{col::QuotaQuantity, "3322,0,1.1,0"}}, "", "总价调整：[工=1] [料=1.1] [机=1]", ""},
      {"three coefficients below 1", {{col::QuotaQuantity, " 3322,1.05,0,.95 "}}, "", "总价调整：[工=1.05] [料=1] [机=.95]", ""},
      {"all-risks insurance", {{col::RowKind, "8001"}, {col::Quantity, "3"}}, "3", "保险费", ""},
      {"third-party insurance", {{col::RowKind, "8002"}}, "", "保险费", ""},
      {"provisional sums", {{col::RowKind, "9"}, {col::QuotaComposition, "3,a,b,c,,100,合计,,100"}}, "", "已设置", ""},
      {"adjusted quota", {{col::QuotaNumber, "10001"}, {col::RowKind, "2"}, {col::LibraryTag, "预算"},
                          {col::AdjustmentNote, " 人工×1.1 "}},
       "", "人工×1.1", "预算"},
      {"quota never adjusted", {{col::QuotaNumber, "10002"}, {col::LibraryTag, "预算"}}, "", "", "预算"},
  });
}

// In an estimate the coefficient and insurance texts do not apply; fee rows say how their amount
// was entered.
TEST_F(CheckTable24Test, RowsOfAnEstimate) {
  NewProject(1);
  ExpectRows(82, {
      {"unit price item", {{col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::LibraryTag, "8.5"}}, "2", "单价[8.5]", "数量×单价"},
      {"coefficient entry", {{col::QuotaQuantity, "0.95"}}, "", "", ""},
      {"other fee by rate", {{col::RowKind, "8"}, {col::QuotaComposition, "1,[sumr],5"}}, "", "1,[sumr],5", "已设置"},
      {"other fee by amount", {{col::RowKind, "8"}, {col::QuotaComposition, "2,1500"}, {col::BuildInstallCost, "1500"}},
       "", "1500元", "已设置"},
      {"list of a fraction", {{col::RowKind, "9"}, {col::QuotaComposition, "3,x,,,,.5,合计,,.5"}, {col::BuildInstallCost, "0.5"}},
       "", ".5元", "已设置"},
      {"by expression", {{col::RowKind, "8"}, {col::QuotaComposition, " 6,100*2 "}}, "", "6,100*2", "已设置"},
      {"unknown method", {{col::RowKind, "8"}, {col::QuotaComposition, "4,1"}}, "", "8", "已设置"},
      {"insurance kind", {{col::RowKind, "8001"}}, "", "8001", ""},
  });
}

// 30 body rows a sheet: Int((Rows − 2) / 30) + 1.
TEST_F(CheckTable24Test, SheetsOfThirtyRows) {
  const struct {
    int rows;
    const char* label;
  } cases[] = {{31, "共 1 页"}, {32, "共 2 页"}, {62, "共 3 页"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    NewProject(1);
    Sheet().SetRows(c.rows);
    hyd::frmdywj& w = Choose("附04  原始数据核对表");
    EXPECT_EQ(w.VSFlexGrid1.Rows(), c.rows);
    EXPECT_EQ(w.Label3.Caption(), c.label);
    // Both paper sizes stay on offer.
    EXPECT_TRUE(w.Option14.Enabled());
    EXPECT_TRUE(w.Option15.Enabled());
  }
}

}  // namespace
