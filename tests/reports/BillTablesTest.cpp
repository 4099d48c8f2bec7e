// The tender tables of a bill of quantities built in the report window: the sample bill
// 示例清单.qpj opened and calculated, compared with golden files; and small bills written into a
// new bill's worksheet for the rules the sample does not reach.
//
// How the golden files were checked, against the sample's worksheet after F5 (one chapter 一
// 建筑工程 with the item 土方开挖, 2010 m3 at 20.50 over three quota rows; the chapters 二 to 五
// empty; no insurance, provisional-sum or day-work lists; the nine closing rows RowId 8 to 16):
// - bill_21: the closing rows are not listed, the quota rows neither: six rows. 土方开挖
//   2010 × 20.50 = 41205 (whole yuan), flag 2; chapter 一 its subtotal 41205 and sheet 1000, the
//   item sheet 1; the empty chapters 二 to 四 each followed by a chapter: subtotal 0, blanked;
//   五 the last row keeps its own (empty) amount; sheets 2000 to 5000, so 共 5页.
// - bill_22 / bill_22_3: part 一 41205 (the item's 2010 × 20.50), parts 二 to 五 empty, the total
//   41205 in row 24; layout 3: rows 6 to 11 after the five parts, named after RowIds 8, 9, 10, 11,
//   15 and 16; 41205, the provisional sums 0 (blank), 41205 − 0, day work 0 (blank), no
//   contingency record (blank), the tender price 41205 + 0 + 0.
// - bill_29: no provisional-sum list: the captions and one empty row, one sheet.
// - bill_30: the five fixed names, the day-work rows carry no amounts.
// - bill_44 to bill_46: no day-work lists: the captions over 30 empty rows.
#include <gtest/gtest.h>

#include "reports/TableFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

class BillTablesTest : public test::TableFixture {
 protected:
  void OpenBill() {
    host.AnswerOpenFile((ProgramFolder().Folder() / "示例文件夹" / "示例清单.qpj").string());
    hyd::Subdkwj(Main());
    Calculate();
  }
  const std::string& Cell(hyd::frmdywj& w, int r, int c) { return w.VSFlexGrid1.TextMatrix(r, c); }
  // The report row whose name (column 1) is `name`; 0 when none.
  int ReportRow(hyd::frmdywj& w, const std::string& name) {
    for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r)
      if (Cell(w, r, 1) == name) return r;
    ADD_FAILURE() << "no report row " << name;
    return 0;
  }
};

TEST_F(BillTablesTest, SampleBillTables) {
  OpenBill();
  const struct {
    const char* title;
    const char* variant;
    const char* golden;
  } cases[] = {
      {"附01  工程量清单", nullptr, "bill_21"},
      {"附02  工程项目总价表", nullptr, "bill_22"},
      {"附02  工程项目总价表", "3   变体工程项目总价表", "bill_22_3"},
      {"附09  专项暂定金额汇总表", nullptr, "bill_29"},
      {"附10  计日工汇总表", nullptr, "bill_30"},
      {"附10-1  计日工劳务单价表", nullptr, "bill_44"},
      {"附10-2  计日工材料单价表", nullptr, "bill_45"},
      {"附10-3  计日工施工机械单价表", nullptr, "bill_46"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose(c.title);
    if (c.variant) {
      w.Combo1.SetText(c.variant);
      w.Combo1_Click();
    }
    EXPECT_TRUE(host.Prompts().empty());
    ExpectGolden(w, c.golden);
  }
}

TEST_F(BillTablesTest, WindowOpensOnTheTotalPriceTable) {
  OpenBill();
  hyd::frmdywj& w = Open();
  EXPECT_EQ(w.Text7.Text(), "工程项目总价表");
  EXPECT_EQ(w.BillTotalPrice, 41205);
  ExpectGolden(w, "bill_22");
}

}  // namespace
