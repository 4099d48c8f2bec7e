// The workbooks of the unit-price analysis tables for the sample estimate, read back as a
// spreadsheet program reads them and held against golden descriptions (golden/workbook-a*.txt),
// each naming how its lines follow from the layout and the sample's figures.
#include "reports/WorkbookFixture.h"

namespace {

using ::testing::Contains;

class AnalysisWorkbookTest : public test::SampleWorkbookFixture {};

TEST_F(AnalysisWorkbookTest, SampleSheetsInTheirOwnLayouts) {
  const struct {
    const char* title;
    const char* golden;
    bool asks;  // more than one sheet: the export asks, and Yes takes the sheet on screen
  } cases[] = {
      {"附03  分项工程预算表（分项）", "workbook-a03", true},
      {"附06  单价分析表（03表格式）", "workbook-a06", false},
      {"附07  单价分析表（03表分项）", "workbook-a07", false},
      {"附08  单价分析表（08表合计）", "workbook-a08", false},
      {"附12  工程项目单价构成分析表", "workbook-a12", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    hyd::frmdywj& w = Choose(c.title);
    if (c.asks) host.AnswerMsgBox(ui::kAnswerYes);
    ExpectDescription(ExportedWorkbook(w), c.golden);
  }
}

// 附03 all sheets: sheet n is Combo3's entry 2n − 2, so the sample's three quota rows give two
// worksheets, the second showing the third quota row alone.
TEST_F(AnalysisWorkbookTest, SubitemBudgetEverySheet) {
  hyd::frmdywj& w = Choose("附03  分项工程预算表（分项）");
  host.AnswerMsgBox(ui::kAnswerNo);
  const std::vector<std::string> dump = ExportedWorkbook(w);
  EXPECT_THAT(dump, Contains("sheet 1"));
  EXPECT_THAT(dump, Contains("sheet 2"));
  EXPECT_THAT(dump, Contains("cell E6 str 10002 [预]"));
  EXPECT_EQ(w.Combo3.Text(), w.Combo3.List(2));
}

}  // namespace
