// The project-properties window: what it shows of a new project, the rules of its grids, what
// 确定 takes, the name history file and the class table.
#include <gtest/gtest.h>

#include "PropertiesFixture.h"
#include "properties/frmqflb.h"

namespace test {
namespace {

constexpr std::string_view kHistoryFile = "sjwjb\\dhsjz\\dwmcwj.dpp";

class PropertiesWindow : public PropertiesFixture {
 protected:
  void SetUp() override {
    std::filesystem::remove(ProgramFolder().File(kHistoryFile));
    StartNew(1);
  }
};

TEST_F(PropertiesWindow, ANewEstimateOpensWithItsStageEvenWhenCancelled) {
  Properties([](hyd::frmgczy& w) {
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 0), "项  目  名  称");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(5, 1), "7");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(6, 1), "3.41");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(4, 1), "");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 1), "预算项目");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(4, 1), "1");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(5, 1), "0.85");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(9, 1), "0,不计养路费");
    EXPECT_EQ(w.VSFlexGrid3.TextMatrix(1, 1), "2003");
    EXPECT_FALSE(w.SSTab1.TabEnabled(2));
    EXPECT_FALSE(w.Command3.Visible());
    w.SSTab1.UserSelectTab(1);
    EXPECT_TRUE(w.Command3.Visible());
    w.SSTab1.UserSelectTab(0);
    EXPECT_FALSE(w.Command3.Visible());
    w.Command2.UserClick();
  });
  EXPECT_EQ(Record().ProjectStage, "预算项目");
  EXPECT_EQ(Record().StageCoefficientText, "1");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
  // The history file was made with its five lines.
  EXPECT_EQ(ReadFile(kHistoryFile),
            (std::vector<std::string>{"{工程属性}", "[编制人]", "[审核人]", "[编制单位]", "{999 结束}"}));

  StartNew(3);
  Properties([](hyd::frmgczy& w) {
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 1), "工程量清单");
    w.UserKey(ui::kKeyEscape);
  });
}

// Stage → coefficient (the stage exactly as chosen), class of works → profit (trimmed); 确定 takes
// every row, and the coefficients from their texts.
TEST_F(PropertiesWindow, TheGridsRulesAndWhatConfirmTakes) {
  Properties([](hyd::frmgczy& w) {
    Type(w.VSFlexGrid1, 0, 1, "某水库");
    Type(w.VSFlexGrid1, 4, 1, "1");
    Type(w.VSFlexGrid1, 6, 1, "3.35");
    Type(w.VSFlexGrid2, 1, 1, "概算项目 ");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(4, 1), "1");
    Type(w.VSFlexGrid2, 1, 1, "概算项目");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(4, 1), "1.05");
    Type(w.VSFlexGrid2, 0, 1, " 二类工程 ");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(5, 1), "6");
    Type(w.VSFlexGrid2, 5, 1, ".9");
    w.Text1.SetText("  说明第一行\r\n第二行  ");
    w.Command1.UserClick();
  });
  const hyd::ProjectProperties& p = Record();
  EXPECT_EQ(p.ProjectName, "某水库");
  EXPECT_EQ(p.ProjectStage, "概算项目");
  EXPECT_EQ(p.StageCoefficient, 1.05);
  EXPECT_EQ(p.ProjectCategory, " 二类工程 ");
  EXPECT_EQ(p.BuildingLabourFactorText, ".9");
  EXPECT_EQ(p.BuildingLabourFactor, 0.9);
  EXPECT_EQ(p.ProjectDescription, "说明第一行\r\n第二行");
  EXPECT_EQ(Fees().NewFeeRate, 1);
  EXPECT_EQ(Fees().ProfitRate, 6);
  EXPECT_EQ(Fees().TaxRate, 3.35);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// A coefficient left empty or 0 is read as the project file reads it (from the stage; 0.85 for
// the labour factors), so the amounts are never priced at nothing; an empty profit row is 0 %.
TEST_F(PropertiesWindow, EmptyCoefficientsTakeTheirDefaultsAndAnEmptyRateIsZero) {
  Properties([](hyd::frmgczy& w) {
    Type(w.VSFlexGrid2, 1, 1, "可行性研究估算");
    Type(w.VSFlexGrid2, 4, 1, "");
    Type(w.VSFlexGrid2, 5, 1, "0");
    Type(w.VSFlexGrid2, 6, 1, "");
    Type(w.VSFlexGrid1, 5, 1, "");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Record().StageCoefficient, 1.1);
  EXPECT_EQ(Record().BuildingLabourFactorText, "0.85");
  EXPECT_EQ(Record().BuildingLabourFactor, 0.85);
  EXPECT_EQ(Record().InstallLabourFactorText, "0.85");
  EXPECT_EQ(Fees().ProfitRate, 0);
  Properties([](hyd::frmgczy& w) {
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(5, 1), "");
    w.Command2.UserClick();
  });
}

TEST_F(PropertiesWindow, RatesAndCoefficientsTypedAsTextAreRefused) {
  struct Case {
    int grid, row;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {1, 5, "六", "利润必须是数字，请重新输入。"},
      {1, 6, "120", "综合税金应在0到100之间，请重新输入。"},
      {2, 4, "1.o5", "定额阶段系数必须是数字，请重新输入。"},
      {2, 5, "-0.85", "建筑人工系数不能为负数，请重新输入。"},
  };
  for (const Case& c : cases) {
    Properties([&](hyd::frmgczy& w) {
      Type(w.VSFlexGrid1, 0, 1, "未写入");
      Type(c.grid == 1 ? w.VSFlexGrid1 : w.VSFlexGrid2, c.row, 1, c.typed);
      host.AnswerMsgBox(c.message, ui::kAnswerOk);
      w.Command1.UserClick();
      EXPECT_TRUE(w.IsLoaded()) << c.typed;
      EXPECT_EQ(w.SSTab1.Tab(), c.grid - 1);
      w.Command2.UserClick();
    });
  }
  EXPECT_EQ(Record().ProjectName, "");
  EXPECT_EQ(Fees().ProfitRate, 7);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

// Only a changed road-fee standard (blanks aside) asks for the resources in use to be collected again.
TEST_F(PropertiesWindow, ARoadFeeStandardChangeClearsTheCalculatedMark) {
  for (auto [standard, calculated] : {std::pair{" 0,不计养路费 ", 1}, {"1,浙江省养路费标准", 0}}) {
    Pub().ProjectState.ProjectCalculated = 1;
    Properties([&](hyd::frmgczy& w) {
      Type(w.VSFlexGrid2, 9, 1, standard);
      w.Command1.UserClick();
    });
    EXPECT_EQ(Pub().ProjectState.ProjectCalculated, calculated) << standard;
  }
}

// Names typed as compiler, reviewer and unit head their groups at 确定 and are offered in the
// drop-downs of the next opening, each once; an empty unit adds nothing. The date row is stamped
// only while it is empty.
TEST_F(PropertiesWindow, NamesAreRememberedAndTheDateIsStampedOnce) {
  host.SetNow({2026, 3, 5, 9, 7, 2});
  for (const char* compiler : {"张三", "李四", "张三"}) {
    Properties([&](hyd::frmgczy& w) {
      Type(w.VSFlexGrid1, 7, 1, compiler);
      Type(w.VSFlexGrid1, 8, 1, "王五");
      w.Command1.UserClick();
    });
  }
  EXPECT_EQ(ReadFile(kHistoryFile), (std::vector<std::string>{"{工程属性}", "[编制人]", "张三", "李四", "[审核人]",
                                                               "王五", "[编制单位]", "{999 结束}"}));
  Properties([](hyd::frmgczy& w) {
    grid::Grid& g = w.VSFlexGrid1;
    g.Select(7, 1);
    g.Click();
    EXPECT_EQ(g.ComboList(), "|张三|李四");
    g.Select(10, 1);
    EXPECT_EQ(g.ComboList(), "");
    g.SetTextMatrix(9, 1, "");
    g.Select(9, 1);
    const std::string stamped = g.TextMatrix(9, 1);
    EXPECT_EQ(stamped.rfind("2026年3月5日 ", 0), 0u) << stamped;
    g.SetTextMatrix(9, 1, "2025年12月");
    g.Select(8, 1);
    g.Select(9, 1);
    EXPECT_EQ(g.TextMatrix(9, 1), "2025年12月");
    w.Command2.UserClick();
  });
}

// The compiling unit carries over to the next new project, as the project reset leaves it.
TEST_F(PropertiesWindow, TheCompilingUnitCarriesOver) {
  Properties([](hyd::frmgczy& w) {
    Type(w.VSFlexGrid1, 10, 1, "某设计院");
    w.Command1.UserClick();
  });
  host.AnswerMsgBox("本项目已改变，是否保存文件？", ui::kAnswerNo);
  StartNew(1);
  Properties([](hyd::frmgczy& w) {
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(10, 1), "某设计院");
    w.Command2.UserClick();
  });
}

// The class table writes the class of the column chosen and its profit rate into the window,
// never the record; a choice outside the class columns writes nothing.
TEST_F(PropertiesWindow, TheClassTableFillsTheClassAndItsProfit) {
  Properties([this](hyd::frmgczy& w) {
    w.SSTab1.UserSelectTab(1);
    host.OnModal<hyd::frmqflb>("frmqflb", [](hyd::frmqflb& t) {
      EXPECT_EQ(t.VSFlexGrid1.TextMatrix(1, 5), "≤30");
      EXPECT_EQ(t.VSFlexGrid1.TextMatrix(21, 1), "其他单项建筑物");
      t.VSFlexGrid1.Select(1, 1);
      t.VSFlexGrid1.DblClick();
      EXPECT_TRUE(t.IsLoaded());
      t.VSFlexGrid1.Select(11, 5);
      t.VSFlexGrid1.DblClick();
    });
    w.Command3.UserClick();
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(0, 1), "三类工程");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(5, 1), "5");
    host.OnModal<hyd::frmqflb>("frmqflb", [](hyd::frmqflb& t) { t.Command1.UserClick(); });
    w.Command3.UserClick();
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(0, 1), "三类工程");
    w.Command2.UserClick();
  });
  EXPECT_EQ(Record().ProjectCategory, "");
  EXPECT_EQ(Fees().ProfitRate, 7);
}

// With the main window's 输入法 button down, every edit started in the three grids switches the
// input method; with it up, none does.
TEST_F(PropertiesWindow, EditsSwitchTheInputMethodWhileItsButtonIsDown) {
  ui::ToolbarButton& button = Main().Toolbar1.Buttons()(35);
  for (auto [value, toggles] : {std::pair{ui::kTbrPressed, 3}, {ui::kTbrUnpressed, 0}}) {
    button.SetValue(value);
    const int before = host.InputMethodToggles();
    Properties([](hyd::frmgczy& w) {
      for (grid::Grid* g : {&w.VSFlexGrid1, &w.VSFlexGrid2, &w.VSFlexGrid3}) {
        g->Select(1, 1);
        g->EditCell();
        g->FinishEditing(false);
      }
      w.Command2.UserClick();
    });
    EXPECT_EQ(host.InputMethodToggles() - before, toggles) << value;
  }
}

// 工程 > 工程属性 opens it once registered.
TEST_F(PropertiesWindow, TheMenuOpensIt) {
  EXPECT_TRUE(Main().cdgczy.Enabled());
  host.OnModal<hyd::frmgczy>("frmgczy", [](hyd::frmgczy& w) { w.Command2.UserClick(); });
  Main().cdgczy.Click();
  EXPECT_EQ(host.ModalForms().back(), "frmgczy");
}

}  // namespace
}  // namespace test
