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

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "priceadjust/frmdjchxsh.h"
#include "reports/TableFixture.h"
#include "support/LinesAddUp.h"
#include "platform/text/PathText.h"

namespace {

namespace col = hyd::worksheet_columns;

class BillTablesTest : public test::TableFixture {
 protected:
  void OpenBill() {
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
    hyd::Subdkwj(Main());
    Calculate();
  }
  std::string Cell(hyd::frmdywj& w, int r, int c) { return w.VSFlexGrid1.TextMatrix(r, c); }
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

// A small bill under chapter 一 of a new bill: the ways an item gets its amount, and both
// insurance rows.
class SmallBillTest : public BillTablesTest {
 protected:
  void SetUp() override {
    BillTablesTest::SetUp();
    NewProject(3);
    Insert(20, 300, {{col::Level, "2"}, {col::ItemNumber, "1"}, {col::Name, "甲"}, {col::Unit, "m3"},
                     {col::Quantity, "100"}, {col::UnitPrice, "10000"}, {col::BuildInstallCost, "999999"}});
    Insert(300, 301, {{col::QuotaNumber, "10001"}});
    Insert(301, 302, {{col::Level, "2"}, {col::ItemNumber, "2"}, {col::Name, "乙"}, {col::Quantity, "2.5"},
                      {col::UnitPrice, "3.3"}});
    Insert(302, 303, {{col::QuotaNumber, "10002"}});
    Insert(303, 304, {{col::Level, "2"}, {col::ItemNumber, "3"}, {col::Name, "丙"}, {col::BuildInstallCost, "1500.4"}});
    Insert(304, 305, {{col::QuotaNumber, "10003"}});
    Insert(305, 306, {{col::Level, "2"}, {col::ItemNumber, "4"}, {col::Name, "丁"}, {col::RowKind, "DJ"},
                      {col::Quantity, "2"}, {col::UnitPrice, "0.25"}});
    Insert(306, 307, {{col::Level, "2"}, {col::Name, "戊"}});
    Insert(307, 308, {{col::Level, "2"}, {col::Name, "按合同条款规定提供建筑工程一切险"}, {col::RowKind, "8001"},
                      {col::Quantity, "3"}});
    Insert(308, 309, {{col::Level, "2"}, {col::Name, "按合同条款规定提供第三方责任险"}, {col::RowKind, "8002"},
                      {col::Quantity, "100000×2"}, {col::BuildInstallCost, "200.456"}});
  }
};

// Amounts of each kind of row, worked by hand, with and without 保留2位小数:
//   甲 100 × 10000 = 1000000; 乙 2.5 × 3.3 = 8.25 → 8 (8.25 ticked); 丙 no quantity or price but
//   quota rows below: its stored 1500.4 → 1500 (the text 1500.4 ticked); 丁 "DJ" 2 × 0.25 = 0.5 → 1
//   (0.5 ticked); 戊 nothing and no flag. Priced total T = 1001509 (1001509.15 ticked).
//   一切险 3 ‰ of T: 3004.527 → 3005 (Int(3 × 1001509.15 / 10 + 0.50001) / 100 = 3004.53 ticked);
//   责任险 its stored 200.456 → 200 (200.46 ticked).
//   Chapter 一: 1001509 + 3005 + 200 = 1004714 (1001509.15 + 3004.53 + 200.46 = 1004714.14).
TEST_F(SmallBillTest, AmountsFlagsAndChapterSubtotal) {
  const struct {
    bool cents;
    std::vector<std::string> amounts;  // 一, 甲, 乙, 丙, 丁, 戊, 一切险, 责任险
    std::string label;
  } cases[] = {
      {false, {"1004714", "1000000", "8", "1500", "1", "", "3005", "200"}, "1004714"},
      {true, {"1004714.14", "1000000", "8.25", "1500.4", "0.5", "", "3004.53", "200.46"}, "1004714.14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cents);
    hyd::frmdywj& w = Choose("附01  工程量清单");
    if (c.cents) w.Check12.UserClick();
    ASSERT_EQ(w.Check12.Value(), c.cents ? 1 : 0);
    const char* names[] = {"建筑工程", "甲", "乙", "丙", "丁", "戊", "按合同条款规定提供建筑工程一切险",
                           "按合同条款规定提供第三方责任险"};
    const char* flags[] = {"", "2", "2", "2", "2", "", "8001,3", "8002"};
    for (int k = 0; k < 8; ++k) {
      const int r = ReportRow(w, names[k]);
      EXPECT_EQ(Cell(w, r, 5), c.amounts[k]) << names[k];
      EXPECT_EQ(Cell(w, r, 8), flags[k]) << names[k];
    }
    // The insurance rows show neither quantity nor unit price.
    const int risks = ReportRow(w, "按合同条款规定提供建筑工程一切险");
    EXPECT_EQ(Cell(w, risks, 3) + Cell(w, risks, 4), "");
    EXPECT_EQ(w.Label16.Caption(), c.label);
    if (c.cents) w.Check12.UserClick();
  }
}

// A price edited in the grid: 甲 at 20000 makes 2000000, T = 2001509, 一切险 3 ‰ = 6004.527 →
// 6005, 责任险 200.456 to cents (200.46) whatever the option, chapter 2000000 + 8 + 1500 + 1 + 6005
// + 200.46 = 2007714.46. Emptying 乙's price leaves its 8 standing and counted.
TEST_F(SmallBillTest, PriceEditRecalculatesTheBill) {
  hyd::frmdywj& w = Choose("附01  工程量清单");
  grid::Grid& g = w.VSFlexGrid1;
  g.SetTextMatrix(ReportRow(w, "甲"), 4, "20000");
  w.VSFlexGrid1_AfterEdit();
  g.SetTextMatrix(ReportRow(w, "乙"), 4, "");
  w.VSFlexGrid1_AfterEdit();
  EXPECT_EQ(Cell(w, ReportRow(w, "甲"), 5), "2000000");
  EXPECT_EQ(Cell(w, ReportRow(w, "乙"), 5), "8");
  EXPECT_EQ(Cell(w, ReportRow(w, "按合同条款规定提供建筑工程一切险"), 5), "6005");
  EXPECT_EQ(Cell(w, ReportRow(w, "按合同条款规定提供第三方责任险"), 5), "200.46");
  EXPECT_EQ(Cell(w, ReportRow(w, "建筑工程"), 5), "2007714.46");
  EXPECT_EQ(w.Label16.Caption(), "2007714.46");
  // The empty chapter 二, followed by chapter 三, keeps no subtotal.
  EXPECT_EQ(Cell(w, ReportRow(w, "机电设备及安装工程"), 5), "");
  EXPECT_TRUE(host.Prompts().empty());
}

// The selection's sum follows an edit that changes the figures under it: 甲's price and amount
// 10000 and 100 × 10000, then 20000 and 100 × 20000.
TEST_F(SmallBillTest, SelectionSumFollowsAnEdit) {
  hyd::frmdywj& w = Choose("附01  工程量清单");
  const int r = ReportRow(w, "甲");
  w.VSFlexGrid1.Select(r, 4, r, 5);
  int32_t r1 = 1, c1 = 1, r2 = 1, c2 = 1;
  w.GetSelection2(r1, c1, r2, c2);
  EXPECT_EQ(w.Label11.Caption(), "求和=1010000");  // 10000 + 1000000
  w.VSFlexGrid1.SetTextMatrix(r, 4, "20000");
  w.VSFlexGrid1_AfterEdit();
  EXPECT_EQ(w.Label11.Caption(), "求和=2020000");  // 20000 + 2000000
}

// 到Excel where no program opens workbooks: the message says where the workbook is, as a plain
// statement.
TEST_F(SmallBillTest, WorkbookNobodyOpensIsNamed) {
  hyd::frmdywj& w = Choose("附01  工程量清单");
  host.SetShellOpenResult(false);
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerOk);
  w.Command6.UserClick();
  ASSERT_EQ(host.ShellOpened().size(), 1u);
  const std::string path = host.ShellOpened().back();
  ASSERT_FALSE(host.Prompts().empty());
  EXPECT_EQ(host.Prompts().back().text,
            "报表已保存为 " + path + "。本机没有登记打开工作簿的程序，请用电子表格程序打开该文件。");
  std::filesystem::remove(text::PathOf(path));
}

// 附02 over the same bill adds the amounts 附01 prints, the all-risks row on the priced items of
// the worksheet to the cent: 1000000 + 8.25 + 1500.4 + 0.5 = 1001509.15, 3 ‰ = 3004.53 (whatever
// BillItemsTotal says): 1000000 + 8 + 1500 + 1 + 3005 + 200 = 1004714 by yuan, 附01's chapter;
// ticked 1000000 + 8.25 + 1500.4 + 0.5 + 3004.53 + 200.46 = 1004714.14.
// Layout 3 with provisional sums 4709 (RowId 9), day work 800 (RowId 11) and a contingency of
// 5 % (record "2,5" on RowId 15): rows 6 to 11 read 1004714, 4709, 1004714 − 4709 = 1000005, 800,
// 5 % of 1000005 = 50000.25 → 50000 and 1004714 + 800 + 50000 = 1055514; a fixed contingency "1,20"
// gives 20 and 1005534.
TEST_F(SmallBillTest, TotalPriceTableInItsLayouts) {
  Pub().ProjectCostTotals.BillItemsTotal = 1000000;  // not read: the premium's base is the bill's
  Sheet().SetTextMatrix(RowOf(9), col::BuildInstallCost, "4709");
  Sheet().SetTextMatrix(RowOf(11), col::BuildInstallCost, "800");
  hyd::frmdywj& w = Choose("附02  工程项目总价表");
  EXPECT_EQ(Cell(w, 1, 2), "1004714");
  EXPECT_EQ(Cell(w, 24, 1), "合计");
  EXPECT_EQ(Cell(w, 24, 2), "1004714");
  EXPECT_EQ(w.BillTotalPrice, 1004714);
  w.Check12.UserClick();
  EXPECT_EQ(Cell(w, 24, 2), "1004714.14");
  w.Check12.UserClick();

  // "2   变体工程项目总价表": the row named as the tender price holds it, with no contingency
  // record 1004714 + 800 + 0 = 1005514.
  Sheet().SetTextMatrix(RowOf(15), col::RowKind, "");
  w.Combo1.UserSelect(2);
  EXPECT_EQ(Cell(w, 24, 1), "投标价");
  EXPECT_EQ(Cell(w, 24, 2), "1005514");
  EXPECT_EQ(w.BillTenderPrice, 1005514);

  const struct {
    const char* record;
    const char* contingency;
    const char* tender;
  } cases[] = {{"2,5", "50000", "1055514"}, {"1,20", "20", "1005534"}, {"", "", "1005514"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    Sheet().SetTextMatrix(RowOf(15), col::RowKind, c.record);
    w.Combo1.UserSelect(3);
    ASSERT_EQ(w.VSFlexGrid1.Rows(), 12);
    const char* expected[] = {"1004714", "4709", "1000005", "800", c.contingency, c.tender};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Cell(w, 6 + k, 2), expected[k]) << k;
    EXPECT_EQ(Cell(w, 8, 1), "清单合计减去专项暂定金额（即6－7）＝8");
    EXPECT_EQ(Cell(w, 11, 1), "投标价（6+9+10）= 11");
  }
  // An edit of a part amount in layout 3: the list total and the tender price follow, the
  // contingency is not worked out again: 2000000 − 4709 = 1995291; 2000000 + 800 + 0 = 2000800.
  w.VSFlexGrid1.SetTextMatrix(1, 2, "2000000");
  w.VSFlexGrid1_AfterEdit();
  EXPECT_EQ(Cell(w, 6, 2), "2000000");
  EXPECT_EQ(Cell(w, 8, 2), "1995291");
  EXPECT_EQ(Cell(w, 11, 2), "2000800");
}

// The small bill of the tests below (worked out at OneTenderPriceOnEveryTable: tender 1755 + 200 +
// 83 = 2038). Every table that prints the tender price also prints the day work and the
// contingency it adds to the parts, so that its column adds up to it: 附02 in layout 2, 附01 in the
// windowed layouts 2, 5 and 6.
// Then one price per session: 甲's unit price edited in 附01 to 160 gives, by hand, 甲 10 × 160 =
// 1600, the items 1600 + 250 = 1850, the all-risks row 3 ‰ of 1850 = 5.55 → 6, the parts 1856, the
// contingency 5 % of 1856 − 100 = 87.8 → 88, the tender price 1856 + 200 + 88 = 2144, on 附01 in
// every layout, on 附02 and on the cover; 单价×系数 × 0.5 of chapter 一 on top of it: 甲 80, 乙
// 31.25, items 800 + 125 = 925, the premium 2.775 → 3, parts 928, contingency 5 % of 828 = 41.4 → 41,
// tender 928 + 200 + 41 = 1169. Opening the window afresh drops the edits: 2038 again.
class TenderLinesTest : public BillTablesTest {
 protected:
  void SetUp() override {
    BillTablesTest::SetUp();
    NewProject(3);
    Insert(20, 301, {{col::Level, "2"}, {col::ItemNumber, "500101002001"}, {col::Name, "甲"}, {col::Unit, "m3"},
                     {col::RowKind, "DJ"}, {col::Quantity, "10"}, {col::LibraryTag, "150"}});
    Insert(301, 302, {{col::Level, "2"}, {col::ItemNumber, "500101004001"}, {col::Name, "乙"}, {col::Unit, "m3"},
                      {col::RowKind, "DJ"}, {col::Quantity, "4"}, {col::LibraryTag, "62.5"}});
    Insert(24, 303, {{col::Level, "2"}, {col::ItemNumber, "500801001"}, {col::Name, "按合同条款规定，提供建筑工程一切险"},
                     {col::RowKind, "8001"}, {col::Quantity, "3"}});
    const auto list = [&](int id, const std::string& record) {
      Sheet().SetTextMatrix(RowOf(id), col::RowKind, "9");
      Sheet().SetTextMatrix(RowOf(id), col::QuotaComposition, record);
    };
    list(9, "3,A1,101,暂定项目甲,x,100,合计,,100");
    list(12, "3,普工,工时,10,20,200,合计,,200");
    Sheet().SetTextMatrix(RowOf(15), col::RowKind, "2,5");
    Calculate();
  }
  std::string NameOf(int rowId) { return text::Trim(Sheet().TextMatrix(RowOf(rowId), col::Name)); }

  // 附01's chapter amounts and its tender lines (flags 9011 and 9015) against the tender price.
  void ExpectBillAddsUp(hyd::frmdywj& w, double tender) {
    const grid::Grid& g = w.VSFlexGrid1;
    std::vector<double> figures;
    for (int r = 1; r < g.Rows(); ++r) {
      const double flag = vb::Val(g.TextMatrix(r, 8));
      if (vb::Val(g.TextMatrix(r, 7)) >= 1000 || flag == 9011 || flag == 9015)
        figures.push_back(vb::Val(g.TextMatrix(r, 5)));
    }
    EXPECT_EQ(vb::Val(w.BillTenderText), tender);
    test::ExpectAddsUp(tender, figures, 1, "附01 " + w.Combo1.Text());
  }
};

// A small bill calculated by F5 prints one tender price wherever a table names it, by hand:
//   甲 "DJ" 10 × 150 = 1500 and 乙 "DJ" 4 × 62.5 = 250 under 一; the all-risks row under 五 at
//   3 ‰ of 1750: 5.25 → 5; the parts 1750 + 5 = 1755.
//   The provisional sum 100 (RowId 9) lies inside the list; day work 普工 10 × 20 = 200 (RowId 12,
//   so RowId 11 200); contingency 5 % of 1755 − 100 = 82.75 → 83.
//   Tender price 1755 + 200 + 83 = 2038: on 附02 (layout 3; layout 0 prints the parts total 1755),
//   in 附01 (under 工程总造价 and 投标价), on the cover and in 附01's one-sheet workbook.
TEST_F(TenderLinesTest, OneTenderPriceOnEveryTable) {
  ASSERT_EQ(Sheet().TextMatrix(RowOf(303), col::BuildInstallCost), "5.25");

  hyd::frmdywj& w = Choose("附02  工程项目总价表");
  EXPECT_EQ(Cell(w, 24, 2), "1755");
  EXPECT_EQ(w.BillTenderPrice, 2038);
  w.Combo1.UserSelect(3);
  EXPECT_EQ(Cell(w, 6, 2), "1755");
  EXPECT_EQ(Cell(w, 9, 2), "200");
  EXPECT_EQ(Cell(w, 10, 2), "83");
  EXPECT_EQ(Cell(w, 11, 2), "2038");

  Choose("附01  工程量清单");
  EXPECT_EQ(w.Label16.Caption(), "1755");
  EXPECT_EQ(w.BillTenderText, "2038");

  hyd::frmdywj& cover = Choose("附30  封面");
  EXPECT_EQ(cover.VSFlexGrid1.TextMatrix(6, 1), "        工程造价：2038元");

  Choose("附01  工程量清单");
  w.Check6.SetValue(ui::kChecked);  // one sheet: the closing lines under the table
  if (!test::CanReadWorkbooks()) GTEST_SKIP() << test::NoWorkbookReader();
  const std::vector<std::string> book = ExportedWorkbook(w);
  // The twelve-digit item numbers are text cells, not numbers.
  EXPECT_NE(std::find_if(book.begin(), book.end(),
                         [](const std::string& l) { return l.starts_with("cell A") && l.ends_with(" str 500101002001"); }),
            book.end());
  // The closing line named after RowId 16 carries the tender price in column F.
  std::string row;
  for (const std::string& line : book)
    if (line.starts_with("cell B") && line.ends_with(" str 投标价")) row = line.substr(6, line.find(' ', 6) - 6);
  ASSERT_FALSE(row.empty());
  EXPECT_NE(std::find(book.begin(), book.end(), "cell F" + row + " int 2038"), book.end()) << row;
  // Above it the list total 1755, the day work 200 and the contingency 83, one line each.
  const int r = std::stoi(row);
  for (auto [offset, amount] : {std::pair{3, "1755"}, {2, "200"}, {1, "83"}})
    EXPECT_NE(std::find(book.begin(), book.end(), "cell F" + std::to_string(r - offset) + " int " + amount), book.end())
        << amount;
}

TEST_F(TenderLinesTest, TheTenderPriceHasItsLinesAbove) {
  hyd::frmdywj& w = Choose("附02  工程项目总价表");
  w.Combo1.UserSelect(2);
  const grid::Grid& g = w.VSFlexGrid1;
  const test::LabelledTable table{g, 1, 2, 1, 1};
  const int tender = table.RowOf(NameOf(16));
  ASSERT_GT(tender, 0);
  EXPECT_EQ(g.TextMatrix(tender, 2), "2038");
  EXPECT_EQ(g.TextMatrix(tender - 2, 1), NameOf(11));
  EXPECT_EQ(g.TextMatrix(tender - 2, 2), "200");
  EXPECT_EQ(g.TextMatrix(tender - 1, 1), NameOf(15));
  EXPECT_EQ(g.TextMatrix(tender - 1, 2), "83");
  test::ExpectLinesAddUp(table, {{NameOf(16), {".." + NameOf(16)}}});

  Choose("附01  工程量清单");
  for (int variant : {2, 5, 6}) {
    SCOPED_TRACE(variant);
    w.Combo1.UserSelect(variant);
    ExpectBillAddsUp(w, 2038);
    // The lines close the bill, named as the worksheet names them, on its last sheet.
    const int last = g.Rows() - 1;
    EXPECT_EQ(g.TextMatrix(last - 1, 1), NameOf(11));
    EXPECT_EQ(g.TextMatrix(last, 1), NameOf(15));
    EXPECT_EQ(Report().SheetCount, 1);
  }
  // The 数据 tab names the chapter total as the bill names its list total.
  EXPECT_EQ(w.Frame3.Caption(), NameOf(8));
  // 附10 carries the day work over to 附02 in the same figure: 200 on both, not 200.00 on one.
  hyd::frmdywj& dayWork = Choose("附10  计日工汇总表");
  EXPECT_EQ(dayWork.VSFlexGrid1.TextMatrix(5, 1), "200");
  EXPECT_EQ(dayWork.VSFlexGrid1.TextMatrix(2, 1), "200");
  Choose("附01  工程量清单");
  // The chapter layouts print each chapter's own total, not the tender price: no such lines.
  w.Combo1.UserSelect(0);
  EXPECT_NE(vb::Val(g.TextMatrix(g.Rows() - 1, 7)), 1);
  for (int r = 1; r < g.Rows(); ++r) EXPECT_NE(g.TextMatrix(r, 1), NameOf(11));
}

TEST_F(TenderLinesTest, OneTenderPricePerSession) {
  hyd::frmdywj& w = Choose("附01  工程量清单");
  const int item = ReportRow(w, "甲");
  w.VSFlexGrid1.SetTextMatrix(item, 4, "160");
  w.VSFlexGrid1_AfterEdit();
  EXPECT_EQ(Cell(w, item, 5), "1600");
  EXPECT_EQ(w.BillTenderText, "2144");
  const auto everyTable = [&](double tender) {
    for (int variant = 0; variant < 7; ++variant) {
      SCOPED_TRACE(variant);
      w.Combo1.UserSelect(variant);
      EXPECT_EQ(vb::Val(w.BillTenderText), tender);
      if (variant == 2 || variant == 5 || variant == 6) ExpectBillAddsUp(w, tender);
    }
    Choose("附02  工程项目总价表");
    w.Combo1.UserSelect(3);
    EXPECT_EQ(vb::Val(Cell(w, w.VSFlexGrid1.Rows() - 1, 2)), tender);
    EXPECT_EQ(w.BillTenderPrice, tender);
    w.Combo1.UserSelect(2);
    EXPECT_EQ(vb::Val(Cell(w, w.VSFlexGrid1.Rows() - 1, 2)), tender);
    hyd::frmdywj& cover = Choose("附30  封面");
    EXPECT_EQ(cover.VSFlexGrid1.TextMatrix(6, 1), "        工程造价：" + vb::CStr(tender) + "元");
    Choose("附01  工程量清单");
  };
  everyTable(2144);
  EXPECT_EQ(Cell(w, ReportRow(w, "甲"), 4), "160");

  host.OnModal<hyd::frmdjchxsh>("frmdjchxsh", [](hyd::frmdjchxsh& d) {
    d.VSFlexGrid1.SetTextMatrix(1, 2, "0.5");
    d.Command1.UserClick();
  });
  w.Combo1.UserSelect(0);
  w.Command9_Click();
  EXPECT_EQ(Cell(w, ReportRow(w, "甲"), 4), "80");
  EXPECT_EQ(w.BillTenderText, "1169");
  everyTable(1169);

  // The workbook of 附01 on one sheet closes with the same price.
  w.Check6.SetValue(ui::kChecked);
  if (!test::CanReadWorkbooks()) GTEST_SKIP() << test::NoWorkbookReader();
  const std::vector<std::string> book = ExportedWorkbook(w);
  EXPECT_NE(std::find_if(book.begin(), book.end(), [](const std::string& l) { return l.starts_with("cell F") && l.ends_with(" int 1169"); }),
            book.end());
  w.Check6.SetValue(ui::kUnchecked);

  // Opened afresh, the window prices the bill as the worksheet does.
  w.Unload();
  Choose("附01  工程量清单");
  EXPECT_EQ(Open().BillTenderText, "2038");
  EXPECT_EQ(vb::Val(Cell(Open(), ReportRow(Open(), "甲"), 4)), 150);
}

// A chapter of 70 rows spans three sheets: the chapter row and 32 rows, 32 rows, 6 rows.
TEST_F(BillTablesTest, LongChapterSpansThreeSheets) {
  NewProject(3);
  int below = 21;
  for (int k = 1; k <= 70; ++k) {
    Insert(below, 400 + k, {{col::Level, "2"}, {col::ItemNumber, std::to_string(k)}, {col::Name, "项" + std::to_string(k)},
                            {col::RowKind, "DJ"}, {col::Quantity, "1"}, {col::UnitPrice, "2"}});
    below = 400 + k;
  }
  hyd::frmdywj& w = Choose("附01  工程量清单");
  EXPECT_EQ(Cell(w, ReportRow(w, "建筑工程"), 7), "1000");
  EXPECT_EQ(Cell(w, ReportRow(w, "机电设备及安装工程"), 7), "2000");
  for (auto [k, sheet] : {std::pair{1, "2"}, {32, "2"}, {33, "3"}, {64, "3"}, {65, "4"}, {70, "4"}})
    EXPECT_EQ(Cell(w, ReportRow(w, "项" + std::to_string(k)), 7), sheet) << k;
  EXPECT_EQ(Cell(w, ReportRow(w, "金属结构设备及安装工程"), 7), "5000");
  EXPECT_EQ(Cell(w, ReportRow(w, "机电设备及安装工程"), 5), "140");  // 70 × 1 × 2
  EXPECT_EQ(Report().SheetCount, 7);
  EXPECT_EQ(w.Label3.Caption(), "共 7 页");
  // Cut into 31-row windows instead: 5 chapters and 70 rows, 75 grid rows after the caption row.
  w.Combo1.UserSelect(5);
  EXPECT_EQ(Report().SheetCount, 3);
}

// The lists of the other-fee window: provisional sums on the RowId 9 row, day work on 12 to 14.
TEST_F(BillTablesTest, ProvisionalSumsAndDayWorkFromTheirLists) {
  NewProject(3);
  const auto list = [&](int id, const std::string& record, const std::string& amount) {
    Sheet().SetTextMatrix(RowOf(id), col::RowKind, "9");
    Sheet().SetTextMatrix(RowOf(id), col::QuotaComposition, record);
    Sheet().SetTextMatrix(RowOf(id), col::BuildInstallCost, amount);
  };
  list(9, "3,A1,101,暂定项目甲,x,1000,A2,102,暂定项目乙,x,.5,A3,103,暂定项目丙,x,0,合计,,1000.5", "1000.5");
  list(12, "3,普工,工时,10,20,200,技工,工时,5,30,150,合计,,350", "350");
  list(13, "3,水泥,t,2,300,600,合计,,600", "600");
  Sheet().SetTextMatrix(RowOf(11), col::BuildInstallCost, "950");

  hyd::frmdywj& w = Choose("附09  专项暂定金额汇总表");
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 5);
  EXPECT_EQ(Cell(w, 1, 0) + "|" + Cell(w, 1, 1) + "|" + Cell(w, 1, 2) + "|" + Cell(w, 1, 3), "A1|101|暂定项目甲|1000");
  EXPECT_EQ(Cell(w, 2, 3), "0.5");
  EXPECT_EQ(Cell(w, 3, 3), "");
  EXPECT_EQ(Cell(w, 4, 2) + "|" + Cell(w, 4, 3), "合计|1000.5");

  Choose("附10  计日工汇总表");
  for (auto [r, amount] : {std::pair{1, ""}, {2, "350"}, {3, "600"}, {4, ""}, {5, "950"}})
    EXPECT_EQ(Cell(w, r, 1), amount) << r;

  Choose("附10-1  计日工劳务单价表");
  EXPECT_EQ(Cell(w, 1, 0) + "|" + Cell(w, 1, 1) + "|" + Cell(w, 1, 2) + "|" + Cell(w, 1, 3) + "|" + Cell(w, 1, 4),
            "101|普工|10|20|200");
  EXPECT_EQ(Cell(w, 2, 0), "102");
  EXPECT_EQ(Cell(w, 3, 0), "");
  EXPECT_EQ(Cell(w, 30, 1) + "|" + Cell(w, 30, 4), "计日工劳务小计（结转计日工汇总表）|350");

  Choose("附10-2  计日工材料单价表");  // the unit is shown here only
  EXPECT_EQ(Cell(w, 1, 0) + "|" + Cell(w, 1, 1) + "|" + Cell(w, 1, 2) + "|" + Cell(w, 1, 5), "201|水泥|t|600");
  EXPECT_EQ(Cell(w, 30, 5), "600");

  Choose("附10-3  计日工施工机械单价表");  // no list: captions only, no subtotal text
  EXPECT_EQ(Cell(w, 1, 0) + Cell(w, 30, 1) + Cell(w, 30, 4), "");
  EXPECT_TRUE(host.Prompts().empty());
}

// A list that never reaches "合计" within the fields the record buffer keeps fails the build with
// the table's own message.
TEST_F(BillTablesTest, ListWithoutItsTotalFails) {
  NewProject(3);
  std::string record = "3";
  for (int k = 0; k < 45; ++k) record += ",A,1,项,x,10";
  Sheet().SetTextMatrix(RowOf(9), col::RowKind, "9");
  Sheet().SetTextMatrix(RowOf(9), col::QuotaComposition, record);
  host.AnswerMsgBox("在显示附09 专项暂定金额数据时出错，请点击计算按钮后再试试。", ui::kAnswerOk);
  Choose("附09  专项暂定金额汇总表");
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts().back().title, "问题提示");
}

// Rows ahead of the first chapter row lie on sheet 1, which the layouts print, and a bill without
// chapter rows has one sheet (a sheet 0 would never be printed).
TEST_F(BillTablesTest, RowsAheadOfTheFirstChapterAreOnSheetOne) {
  NewProject(3);
  for (int id = 20; id <= 24; ++id) Sheet().SetTextMatrix(RowOf(id), col::Level, "2");
  Insert(20, 300, {{col::Level, "2"}, {col::Name, "甲"}, {col::RowKind, "DJ"}, {col::Quantity, "1"}, {col::UnitPrice, "5"}});
  hyd::frmdywj& w = Choose("附01  工程量清单");
  EXPECT_EQ(Cell(w, ReportRow(w, "甲"), 7), "1");
  EXPECT_EQ(Report().SheetCount, 1);
  EXPECT_EQ(w.Label16.Caption(), "");  // no chapter amounts: no total, not an old one
}

// 附02 with 30 parts: every part is listed and the total row follows the last one; a remark that
// begins with a number keeps its text.
TEST_F(BillTablesTest, TotalPriceTableOfManyParts) {
  NewProject(3);
  Sheet().SetTextMatrix(RowOf(20), col::Remark, "0.5m");
  for (int k = 0; k < 25; ++k)
    Insert(24 + (k ? 475 + k : 0), 500 + k, {{col::Level, "1"}, {col::ItemNumber, std::to_string(k + 6)},
                                             {col::Name, "部分" + std::to_string(k + 6)}, {col::BuildInstallCost, "10"}});
  hyd::frmdywj& w = Choose("附02  工程项目总价表");
  EXPECT_EQ(Cell(w, 1, 3), "0.5m");
  EXPECT_EQ(Cell(w, 30, 1), "部分30");
  EXPECT_EQ(Cell(w, 31, 1), "合计");
  EXPECT_EQ(Cell(w, 31, 2), "250");  // 25 parts of 10
  w.Combo1.UserSelect(3);
  EXPECT_EQ(Cell(w, 31, 1), "第一至五部分清单合计");
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 37);
  EXPECT_TRUE(host.Prompts().empty());
}

// A day-work list of 31 lines (stored before lists were capped at 29) keeps every line: the grid
// grows and the subtotal follows the last line.
TEST_F(BillTablesTest, LongDayWorkListKeepsEveryLine) {
  NewProject(3);
  std::string record = "3";
  for (int k = 1; k <= 31; ++k) record += ",工" + std::to_string(k) + ",工时,1,10,10";
  record += ",合计,,310";
  Sheet().SetTextMatrix(RowOf(12), col::RowKind, "9");
  Sheet().SetTextMatrix(RowOf(12), col::QuotaComposition, record);
  hyd::frmdywj& w = Choose("附10-1  计日工劳务单价表");
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 33);
  EXPECT_EQ(Cell(w, 31, 0) + "|" + Cell(w, 31, 1), "131|工31");
  EXPECT_EQ(Cell(w, 32, 1) + "|" + Cell(w, 32, 4), "计日工劳务小计（结转计日工汇总表）|310");
}

}  // namespace
