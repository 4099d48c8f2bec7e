// The tender tables printed as a user prints them and painted into PDFs under tests/gui-grabs/
// (bill-variant-0.pdf … bill-variant-6.pdf, bill-22.pdf …), to be looked at; the pages counted
// and their texts read back with pdftotext.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TablePdfFixture.h"
#include "platform/text/PathText.h"

namespace {

namespace col = hyd::worksheet_columns;

class BillTablesPdf : public test::TablePdfFixture {};

// A bill whose chapter 一 has 40 items of 1 × 2 yuan (total 80), numbered with twelve digits
// (500101002001 to 500101002040), chapters 二 to 五 empty, day work 20 and a fixed contingency of
// 1234: its tender price 80 + 20 + 1234 = 1334. Six sheets by chapters (items 1–32, 33–40, then
// one sheet each for 二 to 五), two sheets of 31 grid rows in the windowed variants (46 grid rows).
TEST_F(BillTablesPdf, EachBillVariantPrinted) {
  NewProject(3);
  int below = 20;
  for (int k = 1; k <= 40; ++k) {
    Insert(below, 400 + k, {{col::Level, "2"}, {col::ItemNumber, std::to_string(500101002000LL + k)},
                            {col::Name, "项" + std::to_string(k)}, {col::Unit, "m3"}, {col::RowKind, "DJ"},
                            {col::Quantity, "1"}, {col::UnitPrice, "2"}});
    below = 400 + k;
  }
  Sheet().SetTextMatrix(RowOf(11), col::BuildInstallCost, "20");
  Sheet().SetTextMatrix(RowOf(15), col::RowKind, "1,1234");
  const struct {
    int variant;
    int pages;
    std::vector<std::string> texts;
  } cases[] = {
      {0, 6, {"建筑工程量清单报价表", "机电设备及安装工程量清单报价表", "其他费用报价表", "项40"}},
      {1, 6, {"建筑工程", "其他费用", "小计", "项33"}},
      {2, 2, {"工程总造价", "项31", "其他费用", "1334"}},
      {3, 6, {"投标报价", "单价(元)", "工程总造价", "第2页 共6页", "1334"}},
      {4, 6, {"建筑工程量清单", "机电设备及安装工程量清单", "合计"}},
      {5, 2, {"项40", "投标价", "1334"}},
      {6, 2, {"工程总造价", "项40", "1334"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    hyd::frmdywj& w = Choose("附01  工程量清单");
    w.Combo1.UserSelect(c.variant);
    const std::string text = PrintToPdf(w, "bill-variant-" + std::to_string(c.variant), static_cast<std::size_t>(c.pages));
    if (text.empty()) continue;  // no poppler on this machine
    EXPECT_EQ(PagesOf(text), c.pages);
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
    // The item numbers print whole.
    for (const char* number : {"500101002001", "500101002040"}) EXPECT_NE(text.find(number), std::string::npos) << number;
  }
}

// The tender summary tables of the sample bill (one chapter 一 of 41205 yuan, see the golden
// files of BillTablesTest) and the day-work tables with a labour list of two lines.
TEST_F(BillTablesPdf, SummaryTablesOfTheSampleBill) {
  host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
  hyd::Subdkwj(Main());
  Calculate();
  const int labour = RowOf(12);
  Sheet().SetTextMatrix(labour, col::RowKind, "9");
  Sheet().SetTextMatrix(labour, col::QuotaComposition, "3,普工,工时,10,20,200,技工,工时,5,30,150,合计,,350");
  Sheet().SetTextMatrix(labour, col::BuildInstallCost, "350");
  const struct {
    const char* title;
    const char* file;
    std::vector<std::string> texts;
  } cases[] = {
      {"附02  工程项目总价表", "bill-22", {"工程项目总价表", "建筑工程", "41205", "合计"}},
      {"附09  专项暂定金额汇总表", "bill-29", {"专项暂定金额汇总表", "清单编号", "估计金额"}},
      {"附10  计日工汇总表", "bill-30", {"1.劳务", "350", "结转工程项目总价表"}},
      {"附10-1  计日工劳务单价表", "bill-44", {"101", "普工", "技工", "350", "计日工劳务小计"}},
      {"附10-2  计日工材料单价表", "bill-45", {"估计数量", "计日工材料小计"}},
      {"附10-3  计日工施工机械单价表", "bill-46", {"租价", "计日工施工机械小计"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string text = PrintToPdf(c.title, c.file);
    if (text.empty()) continue;
    EXPECT_EQ(PagesOf(text), 1);
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

}  // namespace
