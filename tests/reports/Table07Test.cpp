// Table 07, the budget unit prices, on price tables written by the tests: which codes are listed
// and where (two resources to a row, 60 to a sheet), the remarks of limit prices, differences and
// road tax, the price texts with and without 格式化数据, the last row kept when its left name is
// empty, and a failed build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TableFixture.h"

namespace {

constexpr const char* kTitle = "07表  人工、材料、机械单价汇总表";

class Table07Test : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    NewProject(1);
    // Only what a test prices is listed.
    hyd::ResourceTables& t = Tables();
    for (auto* a : {&t.ResourceBudgetPrice, &t.ResourceLimitPrice, &t.ExtraPriceDifference, &t.OverLimitDifference,
                    &t.MachineRoadTax})
      a->Fill(0);
  }

  hyd::ResourceTables& Tables() { return Pub().ResourceTables; }

  void Price(long code, double price, const std::string& name = "", const std::string& unit = "t") {
    hyd::ResourceTables& t = Tables();
    t.ResourceCodes[code] = static_cast<int16_t>(code);
    t.ResourceName[code] = name.empty() ? "资源" + std::to_string(code) : name;
    t.ResourceUnit[code] = unit;
    t.ResourceBudgetPrice[code] = price;
  }

  // Codes 1 to count priced at 0.5, named 资源<code>.
  void PriceCodes(int count) {
    for (int code = 1; code <= count; ++code) Price(code, 0.5);
  }

  std::string Cell(int r, int c) { return Open().VSFlexGrid1.TextMatrix(r, c); }
  int Rows() { return Open().VSFlexGrid1.Rows(); }
  int16_t SheetCount() { return Pub().ProjectRecords.ReportSettings.SheetCount; }
};

TEST_F(Table07Test, ListsThePricedCodesInCodeOrderUnderTheCaptions) {
  Price(1, 85, "人工", "工日");
  Tables().ResourceName[10] = "未定价";  // no budget price: not listed
  Price(12, -0.5, "退料", "kg");
  Price(2600, 7, "其他", "项");  // between the machines and the composites: listed, no remark
  Price(4001, 120.25, "综合单价", "m3");
  Tables().ResourceCodes[4001] = 0;  // not defined in the code table
  hyd::frmdywj& w = Choose(kTitle);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.Text7.Text(), "人工、材料、机械单价汇总表");
  EXPECT_EQ(w.Label2.Caption(), "人工、材料、机械单价汇总表");

  const grid::Grid& g = w.VSFlexGrid1;
  const std::vector<std::string> captions = {"序 号", "名          称", "单 位", "代 号", "预算金额(元)", "备 注"};
  const double widths[] = {700, 3000, 700, 700, 1200, 700};
  ASSERT_EQ(g.Cols(), 12);
  for (int c = 0; c < 12; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.TextMatrix(0, c), captions[static_cast<std::size_t>(c % 6)]);
    EXPECT_EQ(g.ColWidth(c), widths[c % 6]);
    EXPECT_EQ(g.ColAlignment(c), c % 6 == 1 ? grid::kAlignLeftCenter : grid::kAlignCenterCenter);
  }
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.RowHeight(0), 500);
  EXPECT_EQ(g.RowHeightMin(), 350);
  EXPECT_FALSE(g.WordWrap());
  EXPECT_EQ(g.FontSize(), 9);

  const std::vector<std::vector<std::string>> expected = {
      {"1", "人工", "工日", "1", "85.00", ""},
      {"2", "退料", "kg", "12", "-0.50", ""},
      {"3", "其他", "项", "2600", "7.00", ""},
      {"4", "综合单价", "m3", "0", "120.25", ""},
  };
  ASSERT_EQ(Rows(), 5);
  for (int r = 1; r <= 4; ++r)
    for (int c = 0; c < 12; ++c)
      EXPECT_EQ(Cell(r, c), c < 6 ? expected[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] : "")
          << r << "," << c;
  EXPECT_EQ(SheetCount(), 1);
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 1页");
  EXPECT_EQ(w.Label3.Caption(), "共 1 页");
}

TEST_F(Table07Test, NothingPricedLeavesTheCaptionsAndOneEmptyRow) {
  Choose(kTitle);
  ASSERT_EQ(Rows(), 2);
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Cell(1, c), "") << c;
  EXPECT_EQ(SheetCount(), 1);
  EXPECT_EQ(Open().Label3.Caption(), "共 1 页");
}

// Thirty down the left half, the next thirty down the right half, then the next sheet.
TEST_F(Table07Test, SixtyResourcesASheetThirtyToAHalf) {
  const struct {
    int count, rows, sheets;
  } cases[] = {{30, 31, 1}, {31, 31, 1}, {60, 31, 1}, {61, 32, 2}, {120, 61, 2}, {121, 62, 3}};
  const struct {
    int n, row, col;
  } places[] = {{1, 1, 0}, {30, 30, 0}, {31, 1, 6}, {60, 30, 6}, {61, 31, 0}, {90, 60, 0}, {91, 31, 6},
                {120, 60, 6}, {121, 61, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    PriceCodes(c.count);
    Choose(kTitle);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(SheetCount(), c.sheets);
    for (const auto& p : places) {
      if (p.n > c.count) continue;
      SCOPED_TRACE(p.n);
      EXPECT_EQ(Cell(p.row, p.col), std::to_string(p.n));
      EXPECT_EQ(Cell(p.row, p.col + 1), "资源" + std::to_string(p.n));
      EXPECT_EQ(Cell(p.row, p.col + 3), std::to_string(p.n));
      EXPECT_EQ(Cell(p.row, p.col + 4), "0.50");  // the right half's prices are reworked too
    }
    if (c.count == 31) {
      EXPECT_EQ(Cell(2, 6), "");
    }
  }
}

TEST_F(Table07Test, RemarksOfLimitPricesDifferencesAndRoadTax) {
  hyd::ResourceTables& t = Tables();
  const struct {
    long code;
    double extra, limit, over, tax;
    const char* remark;
  } cases[] = {
      {20, 1.5, 20, 0, 0, "补差:1.50/限价:20.00元"},
      {21, 1.5, 0, 0, 0, "补差:1.50元"},
      {22, 0, 20, 0, 0, "限价:20.00元"},
      {100, 0, 0, 5, 0, ""},  // an over-limit difference counts for mixes and machines only
      {600, 0, 200, 12.345, 0, "补差:12.345元"},
      {601, 0, 200, 0, 0, "限价:200.00元"},
      {999, 0, 2.5, 0, 0, "限价:2.50元"},
      {1001, 0, 0, 12.345, 3.2, "养税:3.20/补差:12.35元"},
      {1002, 0, 0, 0.004, 0, "补差:0.00元"},
      {1003, 0, 0, 0, 3.2, "养税:3.20元"},
      {1004, 1.5, 20, 0, 0, ""},  // the material rules pass machines over
      {2499, 0, 0, 0, 1, "养税:1.00元"},
      {2600, 1.5, 20, 3, 0, ""},
      {4001, 1.5, 0, 0, 0, "补差:1.50元"},
      {5999, 0, 20, 0, 0, "限价:20.00元"},
      {6000, 1.5, 20, 0, 0, ""},
  };
  for (const auto& c : cases) {
    Price(c.code, 10);
    t.ExtraPriceDifference[c.code] = c.extra;
    t.ResourceLimitPrice[c.code] = c.limit;
    t.OverLimitDifference[c.code] = c.over;
    if (c.code >= 1000 && c.code <= 2499) t.MachineRoadTax[hyd::ResourceTables::MachineIndex(c.code)] = c.tax;
  }
  Choose(kTitle);
  ASSERT_EQ(Rows(), 1 + static_cast<int>(std::size(cases)));
  for (int r = 1; r < Rows(); ++r) {
    const auto& c = cases[r - 1];
    EXPECT_EQ(Cell(r, 3), std::to_string(c.code));
    EXPECT_EQ(Cell(r, 5), c.remark) << c.code;
  }
}

TEST_F(Table07Test, PriceTextsWithAndWithoutFormatting) {
  const struct {
    double price;
    const char* plain;
    const char* formatted;
  } cases[] = {
      // Unformatted, every price takes the three decimals that 12.345 and 0.001 need, so that the
      // column reads as one and no figure is cut (a calculated 95.514 among prices to the cent).
      {0.5, "0.500", "0.50"},        {0.25, "0.250", "0.25"},         {1234.5, "1234.500", "1,234.50"},
      {-0.5, "-0.500", "-0.50"},     {12.345, "12.345", "12.35"},     {1000000, "1000000.000", "1,000,000.00"},
      {0.001, "0.001", ""},
      {1e-9, "", ""},  // listed, but a price that shows as 0.00 disappears
  };
  for (long k = 0; k < static_cast<long>(std::size(cases)); ++k) Price(k + 1, cases[k].price);
  for (bool formatted : {false, true}) {
    SCOPED_TRACE(formatted);
    Open().Check19.SetValue(formatted ? ui::kChecked : ui::kUnchecked);
    Choose(kTitle);
    ASSERT_EQ(Rows(), 1 + static_cast<int>(std::size(cases)));
    for (int r = 1; r < Rows(); ++r) {
      EXPECT_EQ(Cell(r, 0), std::to_string(r));
      EXPECT_EQ(Cell(r, 4), formatted ? cases[r - 1].formatted : cases[r - 1].plain) << cases[r - 1].price;
    }
  }
}

// A resource without a name in the left half of the last row keeps its row, and the resource
// beside it on the right.
TEST_F(Table07Test, LastRowStaysWhenItsLeftNameIsEmpty) {
  PriceCodes(60);
  Tables().ResourceName[30] = "";
  Choose(kTitle);
  ASSERT_EQ(Rows(), 31);
  EXPECT_EQ(Cell(30, 0), "30");
  EXPECT_EQ(Cell(30, 1), "");
  EXPECT_EQ(Cell(30, 4), "0.50");
  EXPECT_EQ(Cell(30, 6), "60");
  EXPECT_EQ(Cell(30, 7), "资源60");
}

TEST_F(Table07Test, AFailedBuildKeepsTheRowsWrittenAndTheLastSheetCount) {
  PriceCodes(61);
  Choose(kTitle);
  ASSERT_EQ(SheetCount(), 2);
  Open().Text7.SetText("上一个报表");
  // A name table too short for the codes priced: the build fails at code 200.
  Price(200, 3);
  Tables().ResourceName.ReDimPreserve(100);
  host.AnswerMsgBox("表07发生错误，请点击计算按钮后再预览或打印", ui::kAnswerOk);
  hyd::frmdywj& w = Choose(kTitle);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
  EXPECT_EQ(host.Prompts()[0].icon, ui::kInformation);
  EXPECT_EQ(w.Text7.Text(), "人工、材料、机械单价汇总表");
  EXPECT_EQ(Cell(31, 0), "61");  // the codes before the failure are in the grid
  EXPECT_EQ(SheetCount(), 2);
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 2页");
}

}  // namespace
