// The analysis tables of the estimate and the bill on the samples made to charge every step of the
// cost ladder: each table's lines add up to the totals it prints, and each step that enters a total
// has a line of its own, in the ladder's order.
//
// Both samples as TableFixture::OpenChargingEveryStep leaves them: every step of the ladder charged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "reports/TableFixture.h"
#include "reports/window/ReportCatalogue.h"
#include "support/LinesAddUp.h"

namespace {

using test::ColumnsSum;
using test::LabelledTable;
using test::LinesSum;

class AnalysisLadderTest : public test::TableFixture {};

// How one table is checked on the grid of one of its sheets; `first`: the sheet whose first block
// shows quota 10001 (or the item holding it), where the fixture charges every step.
using Check = std::function<void(const grid::Grid&, bool first)>;

// A table of labelled lines: the sums on each value column (one per block), and on the first block
// of the first sheet every labelled term non-zero, so that no step escapes the check by being 0.
Check Ladder(int labelCol, std::vector<int> valueCols, int firstRow, std::vector<LinesSum> sums) {
  return [=](const grid::Grid& g, bool first) {
    for (int c : valueCols) {
      SCOPED_TRACE("column " + std::to_string(c));
      const LabelledTable t{g, labelCol, c, firstRow};
      test::ExpectLinesAddUp(t, sums);
      if (!first || c != valueCols.front()) continue;
      for (const LinesSum& s : sums)
        for (const std::string& term : s.terms)
          if (term.find("..") == std::string::npos) {
            EXPECT_NE(t.ValueAt(t.RowOf(term)), 0) << term;
          }
    }
  };
}

// A table of one line per row, its steps in columns: the sums on every line that shows `shownCol`.
Check Columns(int shownCol, std::vector<ColumnsSum> sums, double unit) {
  return [=](const grid::Grid& g, bool) {
    int lines = 0;
    for (int r = 1; r < g.Rows(); ++r) {
      if (g.TextMatrix(r, shownCol).empty() || vb::Val(g.TextMatrix(r, shownCol)) == 0) continue;
      test::ExpectColumnsAddUp(g, r, sums, unit);
      ++lines;
    }
    EXPECT_GT(lines, 0);
  };
}

const std::vector<std::string> kFees12 = {"措 施 费", "现场经费", "间 接 费", "施工技术装备费", "利    润", "材料补差", "税    金"};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST_F(AnalysisLadderTest, EveryTableOfTheFamilyAddsUp) {
  // 12表 in the default layout: the resource lines, then the ladder down to 合计; the price-difference
  // lines under 材料补差 (shown with Check9) add up to it.
  const Check table12 = Ladder(0, {4}, 2,
                               {{"直接工程费小计", {"..直接工程费小计"}},
                                {"材料补差", {"材料补差..税    金"}},
                                {"合    计", With(With({"直接工程费小计"}, kFees12), {"定额阶段系数"})}});
  // The grouped layouts: each group of lines, 直接费 of its three parts, then the fees.
  const Check table12Grouped =
      Ladder(1, {5}, 2,
             {{"人工费", {"人工费..材料费"}},
              {"材料费", {"材料费..机械使用费"}},
              {"机械使用费", {"机械使用费..措 施 费"}},
              {"直接工程费", {"人工费", "材料费", "机械使用费"}},
              {"直接费", {"直接工程费", "措 施 费", "现场经费"}},
              {"材料补差", {"材料补差..税    金"}},
              {"合    计", {"直接费", "间 接 费", "施工技术装备费", "利    润", "材料补差", "税    金", "定额阶段系数 (1.05)"}}});
  // 附03: both blocks of a sheet, amounts in columns 6 and 9.
  const Check a03Unit = Ladder(1, {6, 9}, 6,
                               {{"直接工程费小计", {"..直接工程费小计"}},
                                {"合计", {"直接工程费小计", "措施费", "现场经费", "间接费", "施工技术装备费", "利润", "材料补差",
                                          "税金", "定额阶段系数"}}});
  const Check a03Whole =
      Ladder(1, {6, 9}, 6,
             {{"直接工程费", {"..直接工程费"}},
              {"建筑安装工程费", {"直接工程费", "措 施 费(%)", "现场经费(%)", "间 接 费(%)", "施工技术装备费(%)", "利    润(%)",
                                  "材料补差", "税    金(%)", "定额阶段系数"}}});
  const Check a08 = Ladder(1, {5}, 2,
                           {{"工料机合计", {"..工料机合计"}},
                            {"建筑安装工程费", With(With({"工料机合计"}, kFees12), {"定额阶段系数"})}});
  // 附14 and 附15 price their resource lines by the layout's own rule (a machine above its limit at
  // its budget price), so their groups are summed, not the lines under them.
  const Check a14 = Ladder(1, {5}, 2,
                           {{"直接工程费", {"人工费", "材料费", "机械使用费"}},
                            {"直接费", {"直接工程费", "措 施 费", "现场经费"}},
                            {"建筑安装工程费", {"直接费", "间 接 费", "施工技术装备费", "利    润", "材料补差", "税    金",
                                                "定额阶段系数"}}});
  const Check a15 = Ladder(1, {5}, 2,
                           {{"直接工程费小计", {"人工", "材料费", "机械使用费"}},
                            {"直接费", {"直接工程费小计", "措施费", "现场经费"}},
                            {"建筑安装工程费", {"直接费", "间接费", "施工技术装备费", "利润", "材料补差", "税金", "定额阶段系数"}}});
  const std::vector<std::string> fees15 = {"间 接 费", "施工技术装备费", "利    润", "材料补差", "税    金", "定额阶段系数"};
  const Check a15Grouped = Ladder(1, {5}, 2,
                                  {{"直接工程费", {"人工", "材料费", "机械使用费"}},
                                   {"直接费", {"直接工程费", "措 施 费", "现场经费"}},
                                   {"合    价", With({"直接费"}, fees15)}});
  // Format 2 lists the resources without their groups.
  const Check a15Lines = Ladder(1, {5}, 2, {{"直接费", {"直接工程费", "措 施 费", "现场经费"}},
                                           {"合    价", With({"直接费"}, fees15)}});
  const Check a16 = Ladder(1, {5}, 2,
                           {{"人工费", {"人工费..材料费"}},
                            {"材料费", {"材料费..机械使用费"}},
                            {"机械使用费", {"机械使用费..直接工程费小计"}},
                            {"直接工程费小计", {"人工费", "材料费", "机械使用费"}},
                            {"直接费", {"直接工程费小计", "措 施 费", "现场经费"}},
                            {"合    计", With({"直接费"}, fees15)}});
  // 03表: labour, material, machine → 直接工程费 (7); with 措施费 and 现场经费 → 直接费 (10); with 间接费,
  // 施工技术装备费, 利润, 材料补差, 税金 and 定额阶段系数 → the total (17).
  const Check table03 = Columns(7, {{7, {4, 5, 6}}, {10, {7, 8, 9}}, {17, {10, 11, 12, 13, 14, 15, 16}}}, 0.01);
  // 附06 and 附07 in whole yuan, every line adding up across to the yuan: the combined fee is the
  // total less the direct works cost. Down 附06's page each item's labour, material, machine and
  // direct works cost are the sums of its quota lines' printed figures, and in an estimate its fee
  // and total too (a bill's item is its quantity times its unit price).
  const Check a06Across = Columns(7, {{7, {4, 5, 6}}, {11, {7, 9, 10}}}, 0);
  const Check a06 = [a06Across](const grid::Grid& g, bool first) {
    a06Across(g, first);
    int items = 0;
    for (int r = 1; r + 1 < g.Rows(); ++r) {
      if (g.TextMatrix(r, 13) == "18" || g.TextMatrix(r + 1, 13) != "18") continue;
      const bool bill = g.TextMatrix(r, 13) == "19";
      for (int c : {4, 5, 6, 7, 9, 11}) {
        if (bill && c >= 9) continue;
        double sum = 0;
        for (int q = r + 1; q < g.Rows() && g.TextMatrix(q, 13) == "18"; ++q) sum += vb::Val(g.TextMatrix(q, c));
        EXPECT_EQ(vb::Val(g.TextMatrix(r, c)), sum) << "item line " << r << " column " << c;
      }
      ++items;
    }
    EXPECT_GT(items, 0);
  };
  // 附07's item line (row 1) over its quota lines: the same four columns down the sheet.
  const Check a07Across = Columns(7, {{7, {4, 5, 6}}, {10, {7, 9}}}, 0);
  const Check a07 = [a07Across](const grid::Grid& g, bool first) {
    a07Across(g, first);
    for (int c = 4; c <= 7; ++c) {
      double sum = 0;
      for (int q = 2; q < g.Rows(); ++q) sum += vb::Val(g.TextMatrix(q, c));
      EXPECT_EQ(vb::Val(g.TextMatrix(1, c)), sum) << "column " << c;
    }
  };
  // 附12: the shares of an item's steps add up to its unit price.
  const Check a12 = [](const grid::Grid& g, bool) {
    for (int r = 3; r < g.Rows(); r += 2)
      if (!g.TextMatrix(r, 1).empty()) test::ExpectColumnsAddUp(g, r, {{1, {2, 3, 4, 5, 6}}}, 0.01);
  };

  enum class Sheets { kOne, kCombo9, kCombo3Pairs };
  const struct {
    const char* title;
    const char* format;  // nullptr: as the table opens
    Sheets sheets;
    Check check;
  } cases[] = {
      {"12表  单位估价表", "0   默认估价表", Sheets::kCombo9, table12},
      {"12表  单位估价表", "1   变体估价表", Sheets::kCombo9, table12Grouped},
      {"12表  单位估价表", "2   变体估价表", Sheets::kCombo9, table12Grouped},
      {"附03  分项工程预算表（分项）", nullptr, Sheets::kCombo3Pairs, a03Unit},  // opens in its unit format
      {"附03  分项工程预算表（分项）", "0   默认格式", Sheets::kCombo3Pairs, a03Whole},
      {"附06  单价分析表（03表格式）", nullptr, Sheets::kOne, a06},
      {"附07  单价分析表（03表分项）", nullptr, Sheets::kOne, a07},
      {"附08  单价分析表（08表合计）", nullptr, Sheets::kCombo9, a08},
      {"附12  工程项目单价构成分析表", nullptr, Sheets::kOne, a12},
      {"附14  单价分析表（01）", nullptr, Sheets::kOne, a14},
      {"附15  单价分析表（02）", "0   默认单价分析表", Sheets::kOne, a15},
      {"附15  单价分析表（02）", "1   变体单价分析表", Sheets::kOne, a15Grouped},
      {"附15  单价分析表（02）", "2   变体单价分析表", Sheets::kOne, a15Lines},
      {"附16  单价分析表（03）", nullptr, Sheets::kOne, a16},
      {"03表  建筑安装工程费计算表", nullptr, Sheets::kOne, table03},
  };
  for (const char* sample : {"示例概算.qpj", "示例清单.qpj"}) {
    SCOPED_TRACE(sample);
    OpenChargingEveryStep(sample);
    const std::vector<std::string> offered = hyd::ReportTitles(Pub().ProjectState.ProjectKind);
    for (const auto& c : cases) {
      // A bill is not offered the estimate's tables (03表).
      if (std::find(offered.begin(), offered.end(), c.title) == offered.end()) continue;
      SCOPED_TRACE(std::string(c.title) + (c.format ? c.format : ""));
      hyd::frmdywj& w = Choose(c.title);
      w.Check9.SetValue(ui::kChecked);
      if (c.format) {
        w.Combo1.SetText(c.format);
        w.Combo1_Click();
      }
      const grid::Grid& g = w.VSFlexGrid1;
      if (c.sheets == Sheets::kOne) {
        c.check(g, true);
        continue;
      }
      ui::ComboBox& box = c.sheets == Sheets::kCombo9 ? w.Combo9 : w.Combo3;
      const int step = c.sheets == Sheets::kCombo3Pairs ? 2 : 1;
      ASSERT_GT(box.ListCount(), 0);
      for (int i = 0; i < box.ListCount(); i += step) {
        SCOPED_TRACE(box.List(i));
        box.SetText(box.List(i));
        if (c.sheets == Sheets::kCombo9) w.Combo9_Change();
        EXPECT_EQ(w.Report().CurrentSheetNo, i / step + 1);
        c.check(g, i == 0);
      }
    }
    EXPECT_TRUE(host.Prompts().empty());
  }
}

// The ladder of 12表's first sheet (quota 10001, 12.5 units of 100 m3) in the default layout, worked
// by hand per 100 m3: labour 18.6 × 0.85 = 15.81 工日 × 90 = 1422.9; 其他材料费 8 × 1 = 8; machine
// 0.5 × 800 (its limit) = 400; direct works 1830.9. 措施费 5 % = 91.545; 现场经费 2 % = 36.618;
// direct cost 1959.063; 间接费 8 % = 156.725; 施工技术装备费 and 利润 on 1959.063 + 156.725 = 2115.788:
// 2 % = 42.316, 7 % = 148.105; 材料补差 8 × 0.2 + 0.5 × (878.2 − 800) = 1.6 + 39.1 = 40.7; 税金 3.41 % of
// 2115.788 + 148.105 + 40.7 = 2304.593: 78.587; before the stage factor 2115.788 + 42.316 + 148.105 +
// 40.7 + 78.587 = 2425.496, the factor adds 0.05 of it, 121.275; 合计 2546.771, 单价 25.47 a m3. With
// 显示补差数据 ticked the two differences stand on lines of their own under 材料补差: the 32 rows of the
// sheet end with 7 + 2 + 4 ladder rows, from row 19.
TEST_F(AnalysisLadderTest, Table12NamesEveryStepInTheLaddersOrder) {
  OpenChargingEveryStep("示例概算.qpj");
  hyd::frmdywj& w = Choose("12表  单位估价表");
  w.Check9.SetValue(ui::kChecked);
  w.Combo1.SetText("0   默认估价表");
  w.Combo1_Click();
  const grid::Grid& g = w.VSFlexGrid1;
  const std::vector<std::vector<std::string>> expected = {
      {"直接工程费小计", "元", "", "", "1830.9"},
      {"措 施 费", "%", "1830.9", "5", "91.55"},
      {"现场经费", "%", "1830.9", "2", "36.62"},
      {"间 接 费", "%", "1959.06", "8", "156.73"},
      {"施工技术装备费", "%", "2115.79", "2", "42.32"},
      {"利    润", "%", "2115.79", "7", "148.11"},
      {"材料补差", "元", "", "", "40.7"},
      {"其他材料费", "元", "8", "0.2", "1.6"},
      {"单斗挖掘机 液压 1m3", "台班", "0.5", "78.2", "39.1"},
      {"税    金", "%", "2304.59", "3.41", "78.59"},
      {"定额阶段系数", "元", "0.05", "2425.5", "121.27"},
      {"合    计", "元", "", "", "2546.77"},
      {"单    价", "元/m3", "", "", "25.47"},
  };
  ASSERT_EQ(g.Rows(), 32);
  for (std::size_t i = 0; i < expected.size(); ++i)
    for (std::size_t c = 0; c < expected[i].size(); ++c)
      EXPECT_EQ(g.TextMatrix(19 + static_cast<int>(i), static_cast<int>(c)), expected[i][c]) << expected[i][0];
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace
