// The frame of the workbooks of the reports printed one sheet per item: what every worksheet gets
// besides the report's own layout (the title as edited in A1, A4 set-up, widths, the title row, the
// foot with the project's compiler and reviewer), and the page list that selects each sheet, on a
// stand-in report whose sheet builder writes the item's entry into the grid. The sheet walk itself
// (question, 250 sheets, a failing sheet) is the one 12表 is tested with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/WorkbookFixture.h"
#include "reports/excel/PagedWorkbook.h"
#include "reports/window/ReportWindows.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

class PagedWorkbookTest : public test::WorkbookFixture {
 protected:
  void SetUp() override {
    WorkbookFixture::SetUp();
    if (IsSkipped()) return;
    NewProject(1);
    Pub().ProjectRecords.ProjectProperties.CompiledBy = "张三";
    Pub().ProjectRecords.ProjectProperties.ReviewedBy = "李四";
  }

  // Report 23 paged by Combo3 two entries a sheet (five entries: three sheets), the sheet builder
  // writing the chosen entry into grid cell (1, 1); the export lays it out with `plan`.
  hyd::frmdywj& StandIn(const hyd::excel::PagedWorkbookPlan& plan) {
    hyd::ReportBuilder b;
    b.Build = [](hyd::frmdywj& w) {
      w.Combo3.Clear();
      for (int i = 1; i <= 5; ++i) w.Combo3.AddItem("项" + std::to_string(i));
      w.Text7.SetText("分项工程预算表");
      w.SetSheetLabels(1, 3);
      w.Combo3.SetText(w.Combo3.List(0));
    };
    b.BuildItemSheet = [](hyd::frmdywj& w) {
      w.VSFlexGrid1.Clear();
      w.VSFlexGrid1.SetRows(3);
      w.VSFlexGrid1.SetCols(2);
      w.VSFlexGrid1.SetTextMatrix(1, 1, w.Combo3.Text());
    };
    b.Export = [plan](hyd::frmdywj& w) { hyd::excel::ExportPagedReport(w, plan); };
    Program().Module<hyd::ReportWindows>().Builders.Register(23, b);
    return Choose("附03  分项工程预算表（分项）");
  }

  static hyd::excel::PagedWorkbookPlan Plan() {
    hyd::excel::PagedWorkbookPlan s;
    s.pageList = hyd::ItemBox::kCombo3;
    s.entriesPerSheet = 2;
    s.orientation = 2;
    s.printTitleRows = "$1:$6";
    s.printTitleColumns = "$A:$C";
    s.lastColumn = 4;
    s.widths = {8, 20};
    s.head = [](xlsx::Worksheet& ws, const grid::Grid& g, hyd::frmdywj&) {
      ws.SetValue(xlsx::Range::Cell(3, 2), g.TextMatrix(1, 1));
    };
    return s;
  }
};

// Every sheet: sheet n is entry 2n − 2 of Combo3 (项1, 项3, 项5 — the odd last one through its one
// entry), the edited title in A1 of each, set-up and foot as the frame gives them.
TEST_F(PagedWorkbookTest, EverySheetThroughItsEntryWithTheFrame) {
  hyd::frmdywj& w = StandIn(Plan());
  w.Text7.SetText("我的标题");
  host.AnswerMsgBox(ui::kAnswerNo);
  const std::vector<std::string> dump = ExportedWorkbook(w);
  for (const char* line : {"sheet 1", "sheet 2", "sheet 3", "cell B3 str 项1", "cell B3 str 项3", "cell B3 str 项5",
                           "cell A1 str 我的标题", "merge A1:D1", "page landscape 9", "margins 60 40 0 20",
                           "titles $1:$6 $A:$C", "footer 编制：张三 | 复核：李四 | &D", "footersize 10 10", "centred True",
                           "width A 8 False"})
    EXPECT_THAT(dump, Contains(line));
  EXPECT_THAT(dump, Not(Contains("cell B3 str 项2")));
  EXPECT_EQ(w.Combo3.Text(), "项5");
  EXPECT_THAT(dump, Contains("look A1 黑体 20.0 False False False center center None None None None"));
}

// Without 有页脚 the page heads are emptied and no foot is written; a report without the foot
// set-up keeps the frame's footer margin of 0. The sheet on screen goes out under its number.
TEST_F(PagedWorkbookTest, FootOnlyWhenAskedFor) {
  hyd::excel::PagedWorkbookPlan plan = Plan();
  hyd::frmdywj& w = StandIn(plan);
  w.Check15.SetValue(ui::kUnchecked);
  w.Combo3.SetText("项3");
  w.Report().CurrentSheetNo = 2;
  host.AnswerMsgBox(ui::kAnswerYes);
  std::vector<std::string> dump = ExportedWorkbook(w);
  EXPECT_THAT(dump, Contains("sheet 2"));
  EXPECT_THAT(dump, Contains("cell B3 str 项3"));
  EXPECT_THAT(dump, Contains("footer None | None | None"));
  EXPECT_THAT(dump, Contains("margins 60 40 0 20"));

  plan.footer = false;
  w.Check15.SetValue(ui::kChecked);
  hyd::frmdywj& v = StandIn(plan);
  host.AnswerMsgBox(ui::kAnswerYes);
  dump = ExportedWorkbook(v);
  EXPECT_THAT(dump, Contains("footer None | None | None"));
  EXPECT_THAT(dump, Contains("margins 60 40 0 0"));
}

}  // namespace
