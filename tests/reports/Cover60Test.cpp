// The cover 附30 over new projects: the stage titles, the amounts, the compile date line and the
// breakdown of format 2, each worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "reports/TableFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

class Cover60Test : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
  }
  hyd::ProjectProperties& Properties() { return Pub().ProjectRecords.ProjectProperties; }
  hyd::frmdywj& Cover(int format) {
    hyd::frmdywj& w = Choose("附30  封面");
    if (format > 0) w.Combo1.UserSelect(format);
    EXPECT_TRUE(host.Prompts().empty());
    return w;
  }
  static std::string Line(hyd::frmdywj& w, int r) { return w.VSFlexGrid1.TextMatrix(r, 1); }
  void SetTotal(const char* amount) { Sheet().SetTextMatrix(Sheet().Rows() - 1, col::BuildInstallCost, amount); }
};

// Row 1 by stage: the document's name in format 0, the design stage's in formats 1 and 2 (after
// the project's name); an empty stage is a budget; a stage the cover does not know gives none.
TEST_F(Cover60Test, StageTitles) {
  const struct {
    const char* stage;
    const char* format0;
    const char* format1;
    const char* format2;
  } cases[] = {
      {"", "水利工程预算书", "渠道施工图设计预算", "渠道\r\n施工图设计预算"},
      {"预算项目", "水利工程预算书", "渠道施工图设计预算", "渠道\r\n施工图设计预算"},
      {"概算项目", "水利工程概算书", "渠道初步设计概算", "渠道\r\n初步设计概算"},
      {" 可行性研究估算 ", "水利工程估算书", "渠道可行性研究估算", "渠道\r\n可行性研究估算"},
      {"工程量清单", "", "", ""},
  };
  NewProject(1);
  Properties().ProjectName = " 渠道 ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    Properties().ProjectStage = c.stage;
    EXPECT_EQ(Line(Cover(0), 1), c.format0);
    EXPECT_EQ(Line(Cover(1), 1), c.format1);
    EXPECT_EQ(Line(Cover(2), 1), c.format2);
  }
}

// 12345.49 → 12345元 (12345.49 + 0.50001 cut), 12345.5 → 12346元; 水利基本造价 cuts to whole
// yuan first: 12345 / 10000 = 1.2345万元 both times.
// Format 0 names the project's scale as what it is, and signs with the project's reviewer and
// compiler (the project names no one for 主管).
TEST_F(Cover60Test, FormatZeroScaleAndSignatures) {
  NewProject(3);
  Properties().ProjectScale = "小（1）型";
  Properties().ReviewedBy = "乙";
  Properties().CompiledBy = "甲";
  hyd::frmdywj& w = Cover(0);
  EXPECT_EQ(Line(w, 5), "        工程规模：小（1）型");
  EXPECT_EQ(Line(w, 8), "主管：      审核：乙      编制：甲");
}

TEST_F(Cover60Test, ProjectTotalInYuanAndTenThousands) {
  NewProject(1);
  const struct {
    const char* total;
    const char* yuan;
  } cases[] = {{"12345.49", "        工程造价：12345元"}, {"12345.5", "        工程造价：12346元"}, {"", "        工程造价：0元"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    SetTotal(c.total);
    EXPECT_EQ(Line(Cover(0), 6), c.yuan);
    if (*c.total) EXPECT_EQ(Line(Cover(2), 4), "\r\n\r\n\r\n            水利基本造价：              1.2345万元");
  }
}

// The five breakdown lines sum every row but the last by RowId: 82 to 85 (1000 + 2000 + 3000 +
// 4000 = 1万元), 96 to 98 (500 + 500 → 0.1000), 86 (123.4 → 0.0123, four places of 0.01234),
// 8 (the works part's reserve, 25000 → 2.5000) and 22 (the land part's basic reserve, 7 →
// 0.0007); 99 and 21 are in no group.
TEST_F(Cover60Test, FormatTwoBreakdownOfAnEstimate) {
  NewProject(1);
  const struct {
    int id;
    const char* amount;
  } amounts[] = {{82, "1000"}, {83, "2000"}, {84, "3000"}, {85, "4000"}, {96, "500"}, {98, "500"},
                 {99, "90000"}, {86, "123.4"}, {8, "25000"}, {21, "80000"}, {22, "7"}};
  for (const auto& a : amounts) Sheet().SetTextMatrix(RowOf(a.id), col::BuildInstallCost, a.amount);
  Properties().CompiledBy = "张三";
  Properties().ReviewedBy = "李四";
  Properties().CompilingUnit = "某设计院";
  Properties().CompileScope = "渠首及干渠";
  hyd::frmdywj& w = Cover(2);
  EXPECT_EQ(Line(w, 2), "（渠首及干渠）");
  EXPECT_EQ(Line(w, 6),
            "              建筑安装工程费：          1.0000万元\r\n\r\n"
            "              淹没或场地征用费用：      0.1000万元\r\n\r\n"
            "              工程建设其他费用：        0.0123万元\r\n\r\n"
            "              预留费用：                2.5000万元\r\n\r\n"
            "              建设期贷款利息：          0.0007万元\r\n");
  EXPECT_EQ(w.VSFlexGrid1.RowHeight(6), 1500);
  EXPECT_EQ(Line(w, 7), "编制人：张三");
  EXPECT_EQ(Line(w, 8), "复核人：李四");
  EXPECT_EQ(Line(w, 9), "某设计院");
}

// Format 0's date line: today's date unless 打印编制日期 is chosen; then the compile date up to
// its first blank, a date without a blank whole, no compile date no line.
TEST_F(Cover60Test, CompileDateLine) {
  NewProject(1);
  const struct {
    const char* option;
    const char* compileDate;
    const char* line;
  } cases[] = {
      {"打印当前日期", "2025-3-2 10:20", "        编制日期：2026-5-1"},
      {"不打印日期时间", "", "        编制日期：2026-5-1"},
      {"打印编制日期", " 2025-3-2 10:20 ", "        编制日期：2025-3-2"},
      {"打印编制日期", "2025年3月", "        编制日期：2025年3月"},
      {"打印编制日期", "  ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + c.compileDate);
    Properties().CompileDate = c.compileDate;
    Open().Combo10.SetText(c.option);
    EXPECT_EQ(Line(Cover(0), 7), c.line);
  }
}

// A bill: its own title words and the tender price of the last 附02 built (not its parts total:
// 41205.5 of parts, 43265.5 with day work and contingency, whole yuan 43266); formats 2 and 3 are
// the tender forms, 3 offered to a bill only and empty for an estimate.
TEST_F(Cover60Test, BillAndTenderFormats) {
  NewProject(3);
  Properties().ProjectName = "渠道";
  Properties().ContractSection = "QD-01";
  hyd::frmdywj& w = Cover(0);
  w.BillTotalPrice = 41205.5;
  w.BillTenderPrice = 43265.5;
  w.Combo1.UserSelect(0);
  EXPECT_EQ(Line(w, 1), "水利工程标底书");
  EXPECT_EQ(Line(w, 6), "        工程造价：43266元");
  EXPECT_EQ(w.Combo1.ListCount(), 4);
  EXPECT_EQ(Line(Cover(1), 1), "渠道工程量清单");
  hyd::frmdywj& tender = Cover(2);
  EXPECT_EQ(Line(tender, 3), "合同编号：QD-01");
  EXPECT_EQ(Line(tender, 4), "");
  EXPECT_EQ(Line(tender, 6), "    法 定 代 表 人\r\n    (或委托代理人):___________________");
  EXPECT_EQ(Line(Cover(3), 1), "投  标  总  价");
  EXPECT_EQ(Open().Label3.Caption(), "共 1 页");

  NewProject(1);
  hyd::frmdywj& estimate = Cover(0);
  EXPECT_EQ(estimate.Combo1.ListCount(), 3);
  estimate.Combo1.SetText("3   封面变体格式3");
  estimate.Combo1_Click();
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(Line(estimate, r), "") << r;
  EXPECT_EQ(estimate.VSFlexGrid1.TextMatrix(9, 0), "9");
}

}  // namespace
