#include <gtest/gtest.h>

#include <memory>

#include "corpnorm/CorpNorm.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/frmcorpnorm.h"
#include "corpnorm/frmdexg.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace corp {
namespace {

class QuotaEditor : public test::ProgramFolderFixture {
 protected:
  void SetUp() override {
    program = std::make_unique<CorpNorm>(host, ProgramFolder().Path());
    program->Run();
    w = &*program->MainWindow;
    w->SSTab1.UserSelectTab(kQuotaTab);
    grid::Grid& q = w->VSFlexGrid2;
    q.SetTextMatrix(1, quotacol::kCode, "10001");
    q.SetTextMatrix(1, quotacol::kName, "一类土");
    q.SetTextMatrix(1, quotacol::kQuantity, "100");
    q.SetTextMatrix(1, quotacol::kUnit, "m3");
    q.SetTextMatrix(1, quotacol::kData, "2,2.5,-1");
    q.SetRow(1);
  }
  void Edit(std::function<void(frmdexg&)> script) {
    host.OnModal<frmdexg>("frmdexg", std::move(script));
    w->Toolbar1.UserClickButton(w->Toolbar1.Buttons()("编辑"));
  }
  std::string Cell(int c) { return w->VSFlexGrid2.TextMatrix(1, c); }

  test::ScriptedHost host;
  std::unique_ptr<CorpNorm> program;
  frmcorpnorm* w = nullptr;
};

TEST_F(QuotaEditor, ConsumptionEntriesAreEvaluatedAndRounded) {
  const std::pair<const char*, const char*> cases[] = {
      {"=2*0.35", "0.7"}, {"=1/3", "0.3333"}, {"＝5", "5"}, {"=0", "0"}, {".5", "0.5"}, {"2.50", "2.5"},
  };
  Edit([&](frmdexg& d) {
    for (auto [typed, shown] : cases) {
      d.VSFlexGrid1.SetTextMatrix(1, 4, typed);
      d.ResourceCellEdited(1, 4);
      EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 4), shown) << typed;
    }
    d.Command2.UserClick();
  });
  EXPECT_EQ(Cell(quotacol::kEdited), "");
}

// A consumption that no number is, or a negative one, is refused with its reason and the cell
// keeps what it had (it used to become 0, or a negative consumption, without a word).
TEST_F(QuotaEditor, AConsumptionThatIsNoUsableNumberIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"土", "第1行的消耗量必须是数字，请重新输入。"},
      {"=abc", "第1行的消耗量必须是数字，请重新输入。"},
      {"=1/0", "第1行的消耗量必须是数字，请重新输入。"},
      {"-2", "第1行的消耗量不能为负数，请重新输入。"},
      {"=1-3", "第1行的消耗量不能为负数，请重新输入。"},
      {"1e13", "第1行的消耗量的数值太大（绝对值不能超过1000000000000），请重新输入。"},
  };
  Edit([&](frmdexg& d) {
    d.VSFlexGrid1.SetTextMatrix(1, 4, "2.5");
    for (auto [typed, message] : cases) {
      host.AnswerMsgBox(message, ui::kAnswerOk);
      ASSERT_TRUE(d.VSFlexGrid1.UserClick(1, 4));
      ASSERT_TRUE(d.VSFlexGrid1.UserTypeText(typed));
      ASSERT_TRUE(d.VSFlexGrid1.UserCommit());
      EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 4), "2.5") << typed;
    }
    d.Command2.UserClick();
  });
  EXPECT_EQ(host.Prompts().size(), std::size(cases));
}

// The resource grid has no fixed column: its first column, 代号, is in view and takes a code typed
// into a blank row (the grid used to stay scrolled past it, so no code could be typed).
TEST_F(QuotaEditor, ACodeIsTypedIntoTheFirstColumnOfABlankRow) {
  Edit([](frmdexg& d) {
    EXPECT_EQ(d.VSFlexGrid1.LeftCol(), 0);
    d.Command6.UserClick();  // 增加行
    const int blank = d.VSFlexGrid1.Row() + 1;
    ASSERT_TRUE(d.VSFlexGrid1.UserClick(blank, 0));
    ASSERT_TRUE(d.VSFlexGrid1.UserTypeText("1"));
    ASSERT_TRUE(d.VSFlexGrid1.UserCommit());
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(blank, 0), "1");
    EXPECT_FALSE(d.VSFlexGrid1.TextMatrix(blank, 1).empty());  // the resource's name
    d.Command2.UserClick();
  });
}

// A quota whose composition fills every row opens with a blank row below it, shaded as blank
// rows are, so that the next code can be typed at once.
TEST_F(QuotaEditor, AQuotaOpenedAgainEndsInABlankRow) {
  Edit([](frmdexg& d) {
    ASSERT_EQ(d.VSFlexGrid1.Rows(), 3);  // caption, the one stored pair, the blank row
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 0), "2");
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(2, 0), "");
    EXPECT_EQ(d.VSFlexGrid1.Cell(grid::CellBackColor, 2, 0), 0xC0FFC0);
    ASSERT_TRUE(d.VSFlexGrid1.UserClick(2, 0));
    ASSERT_TRUE(d.VSFlexGrid1.UserTypeText("1"));
    ASSERT_TRUE(d.VSFlexGrid1.UserCommit());
    EXPECT_FALSE(d.VSFlexGrid1.TextMatrix(2, 1).empty());
    EXPECT_EQ(d.VSFlexGrid1.Rows(), 4);  // a blank row again below the new one
    d.Command2.UserClick();
  });
}

TEST_F(QuotaEditor, ConfirmWritesOnlyAChangedComposition) {
  Edit([](frmdexg& d) {
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 3), "2.5");
    d.Command1.UserClick();
  });
  EXPECT_EQ(Cell(quotacol::kEdited), "");
  Edit([this](frmdexg& d) {
    d.VSFlexGrid1.SetTextMatrix(1, 4, "3");
    d.ResourceCellEdited(1, 4);
    // A code typed into the new blank row fills name and unit.
    host.AnswerMsgBox(ui::kAnswerOk);
    d.VSFlexGrid1.SetTextMatrix(2, 0, "2");
    d.ResourceCellEdited(2, 0);
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(2, 0), "");  // already there
    d.Text1.SetText("新说明");
    d.Command1.UserClick();
  });
  EXPECT_EQ(host.PromptTexts(), (std::vector<std::string>{"该工料机代号已经存在，请重新输入！"}));
  EXPECT_EQ(Cell(quotacol::kEdited), "2,3,-1");
  EXPECT_EQ(Cell(quotacol::kNote), "新说明");
  Edit([](frmdexg& d) {
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 3), "2.5");
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 4), "3");
    d.Command7.UserClick();
  });
  EXPECT_EQ(Cell(quotacol::kEdited), "");
}

TEST_F(QuotaEditor, QuotaNumbersOutsideFiveDigitsAreRefused) {
  for (const char* number : {"10000", "100001"}) {
    Edit([&](frmdexg& d) {
      d.Text2.SetText(number);
      host.AnswerMsgBox("请在其他页输入定额代号、名称、数量及单位等", ui::kAnswerOk);
      d.Command1.UserClick();
      d.Command2.UserClick();
    });
  }
  EXPECT_EQ(Cell(quotacol::kCode), "10001");
}

// Each handler that names its failure: the editor's resource grid is cut to two columns (or the
// quota grid it writes to is), so the handler's next cell beyond them raises, as a damaged grid
// would; the message names the handler and the dialog stays open.
TEST_F(QuotaEditor, FailingHandlersNameWhatFailed) {
  struct Case {
    const char* handler;
    std::function<void(frmdexg&)> fail;
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {"增加行", [](frmdexg& d) { d.Command6.UserClick(); }, "在新增一项工料机时出错，请再试试。", "问题提示"},
      {"删除行", [](frmdexg& d) { d.Command5.UserClick(); }, "在删除工料机时出错，请再试试。", "问题提示"},
      {"上移行", [](frmdexg& d) { d.VSFlexGrid1.SetRow(2); d.Command12.UserClick(); }, "在上移一行时出错，请再试试。", "信息提示"},
      {"下移行", [](frmdexg& d) { d.Command13.UserClick(); }, "在下移一行时出错，请再试试。", "信息提示"},
      // The new blank row takes the chosen resource: its unit lies beyond the cut.
      {"Combo3", [](frmdexg& d) { d.Combo3.SetText("2"); d.Combo3.Click(); }, "在新增工料机时出错，请再试试。", "问题提示"},
      // A code typed into column 0 clears the consumption after the cut.
      {"after edit", [](frmdexg& d) { d.VSFlexGrid1.SetTextMatrix(2, 0, "1"); d.VSFlexGrid1.AfterEdit(2, 0); },
       "在编辑表格时出错，请再试试。", "问题提示"},
  };
  for (const Case& c : cases) {
    host.ClearPrompts();
    Edit([&](frmdexg& d) {
      d.VSFlexGrid1.SetRows(3);  // the resource row and a blank one
      d.VSFlexGrid1.SetRow(1);
      d.VSFlexGrid1.SetCols(2);
      host.AnswerMsgBox(c.message, ui::kAnswerOk);
      c.fail(d);
      EXPECT_TRUE(d.IsLoaded()) << c.handler;
      d.Command2.UserClick();
    });
    ASSERT_EQ(host.Prompts().size(), 1u) << c.handler;
    EXPECT_EQ(host.Prompts()[0].title, c.title) << c.handler;
  }
  // 恢复 fails on the quota grid it writes back to, and stays open with it.
  host.ClearPrompts();
  Edit([&](frmdexg& d) {
    w->VSFlexGrid2.SetCols(quotacol::kEdited);
    host.AnswerMsgBox("在恢复定额数量时出错，请再试试。", ui::kAnswerOk);
    d.Command7.UserClick();
    EXPECT_TRUE(d.IsLoaded());
    d.Command2.UserClick();
  });
  EXPECT_EQ(host.Prompts().at(0).title, "问题提示");
}

}  // namespace
}  // namespace corp
