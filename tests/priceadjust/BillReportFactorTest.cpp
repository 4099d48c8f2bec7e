// 单价×系数 of the report window on the bill report "附01  工程量清单": the unit prices of each
// chapter scaled in the report grid only. The bill report is stood in for by a small table of
// its layout (columns 项目号, 项 目 名 称, 单位, 数量, 单价, 合价, 备注, 页号, 判断) whose
// recalculation puts quantity × unit price into 合价 and the sum into the total label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "priceadjust/frmdjchxsh.h"
#include "reports/ReportWindowFixture.h"
#include "reports/TableFixture.h"
#include "platform/text/PathText.h"

namespace {

using Texts = std::vector<std::string>;

class BillReportFactorTest : public test::ReportWindowFixture {
 protected:
  void SetUp() override {
    ReportWindowFixture::SetUp();
    Pub().ProjectState.ProjectKind = 3;
  }
  // Two chapters (markers 1000 and 1001) with two and one priced rows, and a chapter without rows.
  hyd::frmdywj& OpenBill(std::vector<std::string> rows = {
                             "项目号|项 目 名 称|单位|数量|单价|合价|备注|页号|判断",
                             "100|建筑工程||||||1000|",
                             "101|土方开挖|m3|200|16.6|3320||1|",
                             "102|石方开挖|m3|10|33.335|333.35||2|",
                             "200|机电设备||||||1001|",
                             "201|水泵|台|2|500|1000||3|",
                             "300|金属结构||||||1002|",
                         }) {
    RegisterTable(21, "附01  工程量清单", std::move(rows));
    hyd::ReportBuilder b = *Builders().Find(21);
    b.Recalculate = [](hyd::frmdywj& w) {
      ++w.Program().Module<Counts>().builds[-21];
      grid::Grid& g = w.VSFlexGrid1;
      double total = 0;
      for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, 3).empty()) continue;
        const double amount = vb::RoundUp(vb::Val(g.TextMatrix(r, 3)) * vb::Val(g.TextMatrix(r, 4)), 2, 0.5);
        g.SetTextMatrix(r, 5, vb::CStr(amount));
        total += amount;
      }
      w.Label16.SetCaption(vb::CStr(total));
    };
    Builders().Register(21, b);
    hyd::frmdywj& w = Open();
    w.Combo11.SetText("附01  工程量清单");
    w.Combo11_Click();
    w.Label16.SetCaption("4653.35");
    return w;
  }
  Texts Column(hyd::frmdywj& w, int c) {
    Texts texts;
    for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r) texts.push_back(w.VSFlexGrid1.TextMatrix(r, c));
    return texts;
  }
  void Scale(hyd::frmdywj& w, std::function<void(hyd::frmdjchxsh&)> script) {
    host.OnModal<hyd::frmdjchxsh>("frmdjchxsh", std::move(script));
    w.Command9_Click();
  }
};

// Chapter 一 × 1.1: 16.6 × 1.1 = 18.26, 33.335 × 1.1 = 36.6685 → 36.67; chapter 二 × 0 empties its
// price. The recalculation: 200 × 18.26 = 3652, 10 × 36.67 = 366.7, 2 × 0 = 0; total 4018.7.
TEST_F(BillReportFactorTest, EachChapterByItsOwnCoefficient) {
  hyd::frmdywj& w = OpenBill();
  EXPECT_TRUE(w.Command9.Enabled());
  const std::vector<std::string> sheetBefore = [this] {
    std::vector<std::string> texts;
    const grid::Grid& s = Main().VSFlexGrid1;
    for (int r = 0; r < s.Rows(); ++r)
      for (int c = 0; c < s.Cols(); ++c) texts.push_back(s.TextMatrix(r, c));
    return texts;
  }();
  Scale(w, [](hyd::frmdjchxsh& d) {
    EXPECT_EQ(d.Caption(), "单价乘系数  （不保存）");
    const grid::Grid& g = d.VSFlexGrid1;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "100");
    EXPECT_EQ(g.TextMatrix(2, 1), "机电设备");
    EXPECT_EQ(g.TextMatrix(3, 3), "1002");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.TextMatrix(r, 2), "1");
    EXPECT_EQ(d.Text2.Text(), "4653.35");
    EXPECT_EQ(d.Text1.Text(), "");
    d.VSFlexGrid1.SetTextMatrix(1, 2, "1.1");
    d.VSFlexGrid1.SetTextMatrix(2, 2, "0");
    d.Command1.UserClick();
  });
  EXPECT_EQ(Column(w, 4), (Texts{"", "18.26", "36.67", "", "", ""}));
  EXPECT_EQ(Column(w, 5), (Texts{"", "3652", "366.7", "", "0", ""}));
  EXPECT_EQ(w.Label16.Caption(), "4018.7");
  EXPECT_EQ(Builds(-21), 1);
  std::vector<std::string> sheetAfter;
  const grid::Grid& s = Main().VSFlexGrid1;
  for (int r = 0; r < s.Rows(); ++r)
    for (int c = 0; c < s.Cols(); ++c) sheetAfter.push_back(s.TextMatrix(r, c));
  EXPECT_EQ(sheetAfter, sheetBefore);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
  // Choosing the bill report again brings the unscaled prices back.
  w.Combo11_Click();
  EXPECT_EQ(Column(w, 4), (Texts{"", "16.6", "33.335", "", "500", ""}));
}

struct TargetCase {
  const char* typed;
  const char* coefficient;
};

TEST_F(BillReportFactorTest, ATargetTotalGivesEveryChapterTheSameCoefficient) {
  const TargetCase cases[] = {
      {"4653.35", "1"},         // the current total
      {"2326.675", "0.5"},      // half of it
      {"5000", "1.07449"},      // 5000 / 4653.35 = 1.074494… to five places
      {"", "1"},                // cleared
      {"abc", "1"},             // no number
  };
  hyd::frmdywj& w = OpenBill();
  Scale(w, [&cases](hyd::frmdjchxsh& d) {
    for (const TargetCase& c : cases) {
      SCOPED_TRACE(c.typed);
      d.VSFlexGrid1.SetTextMatrix(2, 2, "3");  // typed by hand, then overwritten
      d.Text1.SetText(c.typed);
      for (int r = 1; r < d.VSFlexGrid1.Rows(); ++r) EXPECT_EQ(d.VSFlexGrid1.TextMatrix(r, 2), c.coefficient);
    }
    d.Command2.UserClick();
  });
  // 取消 changes nothing.
  EXPECT_EQ(Column(w, 4), (Texts{"", "16.6", "33.335", "", "500", ""}));
  EXPECT_EQ(Builds(-21), 0);
}

TEST_F(BillReportFactorTest, AReportWithoutChaptersChangesNoPrice) {
  hyd::frmdywj& w = OpenBill({"项目号|项 目 名 称|单位|数量|单价|合价|备注|页号|判断", "101|土方开挖|m3|200|16.6|3320||1|"});
  Scale(w, [](hyd::frmdjchxsh& d) {
    EXPECT_EQ(d.VSFlexGrid1.Rows(), 1);
    d.Command1.UserClick();
  });
  EXPECT_EQ(Column(w, 4), (Texts{"16.6"}));
}

// The same on the bill report itself, built from the sample bill 示例清单.qpj after F5: chapter 一
// holds 土方开挖, 2010 m3 at 20.50 (41205); chapters 二 to 五 are empty. Chapter 一 × 1.1:
// 20.50 × 1.1 = 22.55; 2010 × 22.55 = 45325.5, whole yuan as the bill shows them: 45326, which is
// also the chapter's subtotal and the total label. The worksheet keeps its own price.
class SampleBillFactorTest : public test::TableFixture {
 protected:
  static constexpr int kName = hyd::worksheet_columns::Name;
  static constexpr int kPrice = hyd::worksheet_columns::UnitPrice;
};

TEST_F(SampleBillFactorTest, TheSampleBillsFirstChapterScaled) {
  host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
  hyd::Subdkwj(Main());
  Calculate();
  hyd::frmdywj& w = Choose("附01  工程量清单");
  w.SSTab1.SetTab(1);
  EXPECT_TRUE(w.Command9.Visible());
  const grid::Grid& g = w.VSFlexGrid1;
  int item = 0;
  for (int r = 1; r < g.Rows(); ++r)
    if (g.TextMatrix(r, 1) == "土方开挖") item = r;
  ASSERT_GT(item, 1);
  ASSERT_EQ(g.TextMatrix(item, 4), "20.50");
  const std::string sheetPrice = [this] {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, kName) == "土方开挖") return Sheet().TextMatrix(r, kPrice).str();
    return std::string();
  }();
  ASSERT_FALSE(sheetPrice.empty());
  host.OnModal<hyd::frmdjchxsh>("frmdjchxsh", [](hyd::frmdjchxsh& d) {
    ASSERT_EQ(d.VSFlexGrid1.Rows(), 6);  // the five chapters
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 1), "建筑工程");
    EXPECT_EQ(d.Text2.Text(), "41205");
    d.VSFlexGrid1.SetTextMatrix(1, 2, "1.1");
    d.Command1.UserClick();
  });
  w.Command9_Click();
  EXPECT_EQ(g.TextMatrix(item, 4), "22.55");
  EXPECT_EQ(g.TextMatrix(item, 5), "45326");
  EXPECT_EQ(g.TextMatrix(item - 1, 5), "45326");
  EXPECT_EQ(w.Label16.Caption(), "45326");
  for (int r = 1; r < Sheet().Rows(); ++r) {
    if (Sheet().TextMatrix(r, kName) == "土方开挖") {
      EXPECT_EQ(Sheet().TextMatrix(r, kPrice), sheetPrice);
    }
  }
}

}  // namespace
