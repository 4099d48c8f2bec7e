/*
 * Checks how the report window reacts when a report title is chosen: which builder runs, and how
 * paper, margins, font, head and foot texts, header shading and the item navigator follow.
 * Builders are registered first, then the window is opened. It starts on table 03, which is why
 * table 03 is registered even where another table is tested. Results are read back from the
 * window's controls and from the report settings it shares with the project. ItemReport adds a
 * report that has one sheet per item.
 */
#include <gtest/gtest.h>

#include "ReportWindowFixture.h"

namespace {

class ReportWindowChoice : public test::ReportWindowFixture {
 protected:
  // Sets the combo text and then calls the click handler directly. Each call leads to one build,
  // as the first test counts: two choices of table 1 make Builds(1) equal 2.
  void Choose(hyd::frmdywj& w, const std::string& title) {
    w.Combo11.SetText(title);
    w.Combo11_Click();
  }
};

TEST_F(ReportWindowChoice, BothTable01TitlesRunTheOneBuilder) {
  RegisterTable(1, "总概算表", {"a"});
  RegisterTable(3, "t", {"a"});
  hyd::frmdywj& w = Open();
  Choose(w, "01-1表  汇总概（估）算表");
  EXPECT_EQ(Report().CurrentReportNo, 1);
  Choose(w, "01表  总概（预）算表");
  EXPECT_EQ(Report().CurrentReportNo, 1);
  EXPECT_EQ(Builds(1), 2);
}

TEST_F(ReportWindowChoice, AnInexactTitleChoosesNothing) {
  RegisterTable(3, "t", {"a"});
  hyd::frmdywj& w = Open();
  // One space after 05表 where the list entry has two. The title is compared exactly, so the report
  // number becomes 1000 and no table is chosen, although the caption still takes the text as
  // given.
  Choose(w, "05表 建筑工程概算表");
  EXPECT_EQ(Report().CurrentReportNo, 1000);
  EXPECT_EQ(w.Caption(), "打印报表      05表 建筑工程概算表");
}

TEST_F(ReportWindowChoice, PaperFollowsTheReport) {
  RegisterTable(3, "t", {"a"});
  hyd::frmdywj& w = Open();
  w.Option15.UserClick();  // A3 on table 03
  EXPECT_EQ(w.Combo6.Text(), "10");
  // Neither this table nor 05表 has a builder here; the paper and margin rules apply on the choice
  // alone.
  Choose(w, "13表  材料预算单价计算表");  // keeps the paper as it was
  EXPECT_TRUE(w.Option15.Value());
  EXPECT_TRUE(w.Option15.Enabled());
  Choose(w, "05表  建筑工程概算表");  // A4 fixed
  EXPECT_TRUE(w.Option14.Value());
  // Both paper options are disabled, so the user can't leave A4 while this table is chosen.
  EXPECT_FALSE(w.Option14.Enabled());
  EXPECT_FALSE(w.Option15.Enabled());
  EXPECT_EQ(w.Text3.Text(), "1100");
  EXPECT_EQ(w.Text4.Text(), "100");
  EXPECT_EQ(w.Text5.Text(), "1000");
  EXPECT_EQ(w.Text6.Text(), "740");
}

TEST_F(ReportWindowChoice, MarginsKeepTheirLimits) {
  RegisterTable(3, "t", {"a"});
  hyd::frmdywj& w = Open();
  // On table 03 two opposite margins share a fixed sum: Text3 and Text4 make 1400 on A4 and 1900
  // on A3, Text5 and Text6 make 1640 and 2370. The typed value is held between 200 and the sum
  // less 200, and the partner takes the rest. So 1300 in Text3 becomes 1200 and 200 on A4, but
  // stays 1300 and leaves 600 on A3. Text that is no number ends at the lower limit.
  const struct {
    bool a3;
    ui::TextBox* typed;
    const char* text;
    const char* typedAfter;
    ui::TextBox* derived;
    const char* derivedAfter;
  } cases[] = {
      {false, &w.Text3, "50", "200", &w.Text4, "1200"},   {false, &w.Text3, "1300", "1200", &w.Text4, "200"},
      {true, &w.Text3, "1300", "1300", &w.Text4, "600"},  {false, &w.Text5, "1500", "1440", &w.Text6, "200"},
      {false, &w.Text5, "abc", "200", &w.Text6, "1440"},  {true, &w.Text5, "2300", "2170", &w.Text6, "200"},
  };
  for (const auto& c : cases) {
    (c.a3 ? w.Option15 : w.Option14).UserClick();
    c.typed->SetText(c.text);
    EXPECT_EQ(c.typed->Text(), c.typedAfter) << c.text;
    EXPECT_EQ(c.derived->Text(), c.derivedAfter) << c.text;
  }
  // The last case left A3 selected, so this click changes the paper, and the margins return to the
  // A4 defaults instead of keeping what was typed. The spin limits equal the A4 sums, 900 + 500
  // and 790 + 850.
  w.Option14.UserClick();
  EXPECT_EQ(w.Text3.Text(), "900");
  EXPECT_EQ(w.Text4.Text(), "500");
  EXPECT_EQ(w.Text5.Text(), "790");
  EXPECT_EQ(w.Text6.Text(), "850");
  EXPECT_EQ(w.UpDown1.Max(), 1400);
  EXPECT_EQ(w.UpDown2.Max(), 1640);
}

TEST_F(ReportWindowChoice, LargeBodyFontRefusedForTable03OnA4) {
  RegisterTable(3, "t", {"a"});
  RegisterTable(9, "t", {"a"});
  hyd::frmdywj& w = Open();
  // The answer must be queued before the selection that raises the message. Only one is queued,
  // because table 09 accepts the same size without asking.
  host.AnswerMsgBox("字体过大表格无法显示", ui::kAnswerOk);
  w.Combo6.UserSelect(6);  // "12"
  EXPECT_EQ(w.Combo6.Text(), "7");
  Choose(w, "09表  独立费用概算表");
  w.Combo6.UserSelect(6);
  EXPECT_EQ(w.Combo6.Text(), "12");
}

TEST_F(ReportWindowChoice, HeadAndFootTexts) {
  // Filled in before Open(), since the texts are already expected when the window has loaded on
  // table 03.
  hyd::ProjectProperties& p = Pub().ProjectRecords.ProjectProperties;
  p.ProjectName = "某水库";
  p.CompileScope = "枢纽";
  p.ContractSection = "C1";
  p.CompiledBy = "张三";
  p.ReviewedBy = "李四";
  RegisterTable(3, "t", {"h", "1", "2"});
  RegisterTable(11, "t", {"h"});
  hyd::frmdywj& w = Open();
  auto head = [&w] {
    std::vector<std::string> t;
    for (int i = 0; i < 6; ++i) t.push_back(w.Text12(i).Text());
    return t;
  };
  // The three registered rows fit one sheet, hence 共1页. The last box carries the number of the
  // chosen table.
  EXPECT_EQ(head(), (std::vector<std::string>{"建设项目名称：", "某水库", "编 制  范 围：", "枢纽", "第1页  共1页  ", "03表    "}));
  EXPECT_EQ(w.Text9.Text(), "编制：张三");
  EXPECT_EQ(w.Text10.Text(), "复核：李四");
  Choose(w, "11表  机械台班单价计算表");
  EXPECT_EQ(w.Text12(5).Text(), "11表    ");
  Choose(w, "附24  电、水、风价计算表");  // a tender table, no builder needed for its texts
  // This project is an estimate: signed by its compiler and reviewer, 格式二 ticked or not.
  EXPECT_EQ(w.Text9.Text(), "编制：张三");
  EXPECT_EQ(w.Text10.Text(), "复核：李四");
  // For this table the project name moves from boxes 0 and 1 to boxes 2 and 3, and the scope, page
  // and table number boxes are emptied.
  EXPECT_EQ(head(), (std::vector<std::string>{"", "", "建设项目名称：", "某水库", "", ""}));
  Choose(w, "附30  封面");
  EXPECT_EQ(head(), (std::vector<std::string>{"", "", "建设项目名称：", "某水库", "", ""}));
  EXPECT_EQ(w.Check15.Value(), 1);
  // In a bill of quantities the bidder signs it.
  Pub().ProjectState.ProjectKind = 3;
  // Chosen again after the change of project kind, so that the foot texts are worked out anew.
  Choose(w, "附24  电、水、风价计算表");
  EXPECT_EQ(w.Text9.Text(), "投标人：________________");
  EXPECT_EQ(w.Text10.Text(), "法定代表人(或委托代理人)：________________");
}

TEST_F(ReportWindowChoice, ShadeColourAskedOnceAndCancelUnticks) {
  RegisterTable(3, "t", {"a"});
  hyd::frmdywj& w = Open();
  // An empty answer stands for a cancelled colour dialog: the tick is taken back and the stored
  // colour stays "0".
  host.AnswerColor(std::nullopt);
  w.Check3.UserClick();
  EXPECT_EQ(w.Check3.Value(), 0);
  EXPECT_EQ(Report().HeaderShadeColor, "0");
  host.AnswerColor(0x00C0C0C0);
  w.Check3.UserClick();
  EXPECT_EQ(w.Check3.Value(), 1);
  // The colour is stored as decimal text: 0xC0C0C0 is 192 × 65536 + 192 × 256 + 192 = 12632256.
  EXPECT_EQ(Report().HeaderShadeColor, "12632256");
  w.Command1.UserClick();
  EXPECT_EQ(Report().ShadeReportHeader, 1);
  EXPECT_EQ(Open().Check3.Value(), 1);  // ticked again without asking
  EXPECT_EQ(Report().HeaderShadeColor, "12632256");
}

// The item reports: the navigator lists the items; choosing one builds its sheet at once.
class ItemReport : public ReportWindowChoice {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it starts the program whose builder table and project
    // state are used below.
    ReportWindowChoice::SetUp();
    RegisterTable(3, "t", {"a"});
    hyd::ReportBuilder b;
    b.Build = [](hyd::frmdywj& w) {
      w.Combo9.Clear();
      for (const char* e : {"1    甲    /101", "2    乙    /102", "3    丙    /103"}) w.Combo9.AddItem(e);
      w.Combo9.SetText(w.Combo9.List(0));
      // One sheet per navigator item, so three items give the sheet count 3 that the tests expect.
      w.SetSheetLabels(1, static_cast<int16_t>(w.Combo9.ListCount()));
    };
    // Writes the navigator text and the state of Check11 into row 1, so a test can tell from the
    // grid which item and which option the sheet was last built with.
    b.BuildItemSheet = [this](hyd::frmdywj& w) {
      ++itemSheets;
      w.VSFlexGrid1.SetRows(2);
      w.VSFlexGrid1.SetCols(2);
      w.VSFlexGrid1.SetTextMatrix(1, 0, w.Combo9.Text());
      w.VSFlexGrid1.SetTextMatrix(1, 1, w.Check11.Value() ? "费率" : "");
    };
    Builders().Register(41, std::move(b));
    Pub().ProjectState.ProjectKind = 3;
    RegisterTable(22, "t", {"a"});
  }
  int itemSheets = 0;
};

TEST_F(ItemReport, NavigatorTextSetByCodeRebuildsBeforeTheNextStatement) {
  hyd::frmdywj& w = Open();
  Choose(w, "附14  单价分析表（01）");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "1    甲    /101");
  EXPECT_EQ(Report().SheetCount, 3);
  EXPECT_TRUE(w.SSTab1.TabVisible(8));
  // Set by code, not by a user action. The grid is read in the next statement, so the rebuild must
  // happen within SetText and not be put off to a later event.
  w.Combo9.SetText("3    丙    /103");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "3    丙    /103");
  w.Check11.UserClick();
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "费率");
}

TEST_F(ItemReport, GridTabPutsTheNavigatorBackOnItsFirstItem) {
  hyd::frmdywj& w = Open();
  Choose(w, "附14  单价分析表（01）");
  // Moves off the first item so that the return to it, caused by the tab change, can be seen in
  // the grid.
  w.Combo9.SetText("2    乙    /102");
  w.SSTab1.UserSelectTab(1);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "1    甲    /101");
  EXPECT_TRUE(w.Frame10.Visible());
  EXPECT_FALSE(w.Frame12.Visible());
  EXPECT_EQ(w.VSFlexGrid1.Top(), 1460);
  EXPECT_EQ(Report().CurrentSheetNo, 1);
}

TEST_F(ItemReport, AnalysisSelectionKeepsTheTickedItems) {
  hyd::frmdywj& w = Open();
  Choose(w, "附14  单价分析表（01）");
  // Cleared first so that the list holds exactly these three entries, with the same texts as the
  // navigator's.
  w.List1.Clear();
  for (const char* e : {"1    甲    /101", "2    乙    /102", "3    丙    /103"}) w.List1.AddItem(e);
  w.List1.SetSelected(1, true);
  w.List1.SetSelected(2, true);
  // Reduces the navigator to the ticked entries 1 and 2. The sheet of the first one left, 乙, is
  // built at once, and the sheet count and page labels drop from 3 to 2.
  w.Command10.UserClick();
  EXPECT_EQ(w.Combo9.ListCount(), 2);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "2    乙    /102");
  EXPECT_EQ(Report().SheetCount, 2);
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 2页");
  EXPECT_EQ(w.Label3.Caption(), "共 2 页");
  EXPECT_EQ(w.Label35.Caption(), "完成");
  // Nothing ticked: the report keeps its items.
  w.List1.SetSelected(1, false);
  w.List1.SetSelected(2, false);
  // An empty selection is ignored; otherwise the report would be left with no item and no sheet.
  w.Command10.UserClick();
  EXPECT_EQ(w.Combo9.ListCount(), 2);
  EXPECT_EQ(Report().SheetCount, 2);
}

}  // namespace
