// The fee-rate window on a new estimate: what it shows, how its class grid is edited and totalled,
// and what 确定 writes into the rate set and the worksheet.
#include <gtest/gtest.h>

#include "PropertiesFixture.h"
#include "mainwindow/frmsuom.h"
#include "platform/vb/Numbers.h"
#include "platform/text/Str.h"

namespace test {
namespace {

class FeeRateWindow : public PropertiesFixture {
 protected:
  void SetUp() override { StartNew(1); }
  // A worksheet row below the standard rows with the fee class text in column 7.
  int ClassedRow(const char* feeClass) {
    Sheet().AddItem("", 2);
    Sheet().SetTextMatrix(2, col::FeeClass, feeClass);
    return 2;
  }
};

TEST_F(FeeRateWindow, ANewEstimateShowsTheFourteenStandardClassesWithoutRates) {
  FeeRates([](hyd::frmfljs& w) {
    ASSERT_EQ(w.ClassRows(), 14);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "一类土石方工程");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(14, 0), "14");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(14, 1), "三类安装工程");  // each class named with its grade
    for (int c = 2; c <= 13; ++c) EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, c), "") << c;
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 9), "Σ措施费");
    EXPECT_EQ(w.Text2.Text(), "");
    EXPECT_EQ(w.Text3.Text(), "7");
    EXPECT_EQ(w.Text4.Text(), "3.41");
    EXPECT_FALSE(w.Text7.Visible());  // other works are not shown for an estimate
    EXPECT_TRUE(w.Text2.Locked());
    w.Label2.Click();
    EXPECT_FALSE(w.Text2.Locked());
    EXPECT_EQ(w.Check1.Value(), ui::kChecked);
    EXPECT_EQ(w.Combo2.ListCount(), 2);  // the shipped schemes
    w.Command2.UserClick();
  });
}

// Class 1 typed as 1 + 2.50 measures and 1 + 5 indirect; 14 typed 0. The totals are the sums of
// the components (3.5 and 6); 确定 stores the twelve rates as short text and Σ measures / Σ
// indirect as the class's measures and indirect rates, the site rate always 0, and writes them
// into each worksheet row of the class. Rows without a class, of class 0 or of a class beyond the
// table keep what they had.
TEST_F(FeeRateWindow, ConfirmWritesTheRatesIntoTheRecordAndTheClassedRows) {
  // Inserted at row 2 one after another, so they end in the reverse order.
  for (const char* feeClass : {"", "0  不计综合费率", "40 另类", "14 三类安装工程", "1  一类土石方工程"}) ClassedRow(feeClass);
  const int rowOne = 2, rowInstall = 3, rowBeyond = 4, rowZero = 5, rowUnclassed = 6;
  for (int r : {rowBeyond, rowZero, rowUnclassed}) Sheet().SetTextMatrix(r, col::MeasuresRate, "9");
  Sheet().SetTextMatrix(rowInstall, col::SiteFundsRate, "1");
  FeeRates([](hyd::frmfljs& w) {
    grid::Grid& g = w.VSFlexGrid1;
    Type(g, 1, 2, "1");
    Type(g, 1, 6, "2.50");
    Type(g, 1, 10, "1");
    Type(g, 1, 11, "5");
    Type(g, 14, 11, "0");
    EXPECT_EQ(g.TextMatrix(1, 6), "2.5");
    EXPECT_EQ(g.TextMatrix(14, 11), "");
    EXPECT_EQ(g.TextMatrix(1, 9), "3.5");
    EXPECT_EQ(g.TextMatrix(1, 13), "6");
    EXPECT_EQ(g.TextMatrix(14, 13), "");
    w.Text3.SetText("6");
    w.Command1.UserClick();
  });
  const hyd::FeeRateSet& f = Fees();
  EXPECT_EQ(f.FeeClassLines[1], "1,0,0,0,2.5,0,0,3.5,1,5,0,6");
  EXPECT_EQ(f.FeeClassLines[14], "0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(f.FeeClassNames[1], "1  一类土石方工程");
  EXPECT_EQ(f.FeeClassNames[14], "14 三类安装工程");
  EXPECT_EQ(f.FeeClassNames[15], "");
  EXPECT_EQ(f.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)], 3.5);
  EXPECT_EQ(f.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)], 0);
  EXPECT_EQ(f.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)], 6);
  EXPECT_EQ(f.ProfitRate, 6);
  EXPECT_EQ(f.FeeRatesConfirmed, 1);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  EXPECT_EQ(Sheet().TextMatrix(rowOne, col::MeasuresRate), "3.5");
  EXPECT_EQ(Sheet().TextMatrix(rowOne, col::SiteFundsRate), "");
  EXPECT_EQ(Sheet().TextMatrix(rowOne, col::IndirectRate), "6");
  EXPECT_EQ(Sheet().TextMatrix(rowInstall, col::SiteFundsRate), "");  // always emptied
  for (int r : {rowBeyond, rowZero, rowUnclassed}) EXPECT_EQ(Sheet().TextMatrix(r, col::MeasuresRate), "9") << r;

  // The next opening shows the confirmed rates again.
  FeeRates([](hyd::frmfljs& w) {
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 6), "2.5");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 13), "6");
    EXPECT_EQ(w.Text3.Text(), "6");
    w.UserKey(ui::kKeyEscape);
  });
}

TEST_F(FeeRateWindow, CancelAndRefusedRatesWriteNothing) {
  const hyd::FeeRateSet before = Fees();
  struct Case {
    const char* box;
    const char* typed;
    const char* message;
  };
  const Case refused[] = {
      {"Text3", "abc", "利润率必须是数字，请重新输入。"},
      {"Text4", "150", "综合税率应在0到100之间，请重新输入。"},
      {"Text2", "-1", "新增费率应在0到100之间，请重新输入。"},
      {"Text3", "1,5", "利润率中不能有逗号（小数点请用“.”，也不要用千位分隔），请重新输入。"},
  };
  for (const Case& c : refused) {
    FeeRates([&](hyd::frmfljs& w) {
      Type(w.VSFlexGrid1, 1, 2, "4");
      ui::TextBox& box = std::string(c.box) == "Text2" ? w.Text2 : std::string(c.box) == "Text3" ? w.Text3 : w.Text4;
      box.SetText(c.typed);
      host.AnswerMsgBox(c.message, ui::kAnswerOk);
      w.Command1.UserClick();
      EXPECT_TRUE(w.IsLoaded()) << c.typed;
      w.Command2.UserClick();
    });
  }
  EXPECT_EQ(Fees().FeeClassLines[1], before.FeeClassLines[1]);
  EXPECT_EQ(Fees().ProfitRate, before.ProfitRate);
  EXPECT_EQ(Fees().FeeRatesConfirmed, before.FeeRatesConfirmed);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

// A rate the table cannot carry, or a class name the fee-rate files could not read back, is
// refused where it is typed (the cell keeps what it held) and, when it came in by a paste, at 确定,
// before anything is stored.
TEST_F(FeeRateWindow, RatesAndNamesNoFileCanHoldAreRefused) {
  const hyd::FeeRateSet before = Fees();
  const std::string nines(300, '9');
  FeeRates([&](hyd::frmfljs& w) {
    grid::Grid& g = w.VSFlexGrid1;
    Type(g, 1, 2, "4");
    const std::string field = "费率表第1行的" + text::Trim(g.TextMatrix(0, 2));
    const auto typeAsAPerson = [&g](int r, int c, const std::string& text) {
      g.UserClick(r, c);
      g.UserTypeText(text);
      g.UserCommit();
    };
    for (const std::string& typed : {std::string("1e400"), std::string("5NaN"), nines}) {
      host.AnswerMsgBox(ui::kAnswerOk);
      typeAsAPerson(1, 2, typed);
      EXPECT_EQ(g.TextMatrix(1, 2), "4") << typed;
      EXPECT_EQ(host.PromptTexts().back().rfind(field, 0), 0u) << host.PromptTexts().back();
    }
    host.AnswerMsgBox("费率表第1行的" + text::Trim(g.TextMatrix(0, 1)) + "中不能有逗号，请重新输入。", ui::kAnswerOk);
    const std::string name = g.TextMatrix(1, 1);
    Type(g, 1, 1, "建筑,工程");
    EXPECT_EQ(g.TextMatrix(1, 1), name);

    g.SetTextMatrix(1, 3, "-1e400");  // as a paste leaves it
    host.AnswerMsgBox(ui::kAnswerOk);
    w.Command1.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    w.Command2.UserClick();
  });
  EXPECT_EQ(Fees().FeeClassLines[1], before.FeeClassLines[1]);
  EXPECT_EQ(Fees().FeeRatesConfirmed, before.FeeRatesConfirmed);
}

// Outside the editor a digit, a sign or a point starts the edit (a dropped "-" turned a typed -5
// into 5 without a word); other keys do not.
TEST_F(FeeRateWindow, KeysOutsideTheEditorAreThoseOfANumberAndTotalsAreReadOnly) {
  FeeRates([](hyd::frmfljs& w) {
    grid::Grid& g = w.VSFlexGrid1;
    g.SetCol(3);
    for (auto [key, kept] : {std::pair{'a', false}, {'.', true}, {'-', true}, {'5', true}}) {
      int k = key;
      g.KeyPress(k);
      EXPECT_EQ(k != 0, kept) << key;
    }
    for (const char* typed : {"-5", ".5"}) {
      g.UserClick(1, 3);
      g.UserTypeText(typed);
      g.UserCommit();
      EXPECT_EQ(vb::Val(g.TextMatrix(1, 3)), vb::Val(typed)) << typed;
    }
    g.SetCol(9);
    g.Click();
    EXPECT_EQ(g.Editable(), grid::kEditNone);
    g.SetCol(8);
    g.Click();
    EXPECT_EQ(g.Editable(), grid::kEditKeyboard);
    w.Command2.UserClick();
  });
}

// Classes 15 to 29 are the user's: names as typed (a name that reads as a number gets "] " after
// the class number, one that reads negative is dropped), at most 29, never 1 to 14 deleted, and
// none deleted while the worksheet uses it or a later class (deleting would renumber them).
TEST_F(FeeRateWindow, UserClassesAreAddedNamedAndDeleted) {
  ClassedRow("17 砌石工程");
  // An entry of the fee-class pop-up left from a class the project no longer has.
  Main().fl(18).SetCaption("18 旧类别");
  Main().fl(18).SetVisible(true);
  FeeRates([this](hyd::frmfljs& w) {
    grid::Grid& g = w.VSFlexGrid1;
    while (w.ClassRows() < 29) w.Command15.UserClick();
    EXPECT_EQ(g.TextMatrix(29, 0), "29");
    EXPECT_EQ(g.TextMatrix(15, 1), "新增类别");
    host.AnswerMsgBox("新增的工程类别已达到程序设置的最高，不能再增加。", ui::kAnswerOk);
    w.Command15.UserClick();
    EXPECT_EQ(w.ClassRows(), 29);

    g.SetRow(14);
    host.AnswerMsgBox("本行工程类别为软件保留行，不能删除。", ui::kAnswerOk);
    w.Command16.UserClick();
    g.SetRow(16);
    host.AnswerMsgBox("有定额使用本工程类别或其后的工程类别，删除后它们将取到别的费率，不能删除。", ui::kAnswerOk);
    w.Command16.UserClick();
    EXPECT_EQ(w.ClassRows(), 29);
    g.SetRow(18);  // after the used class 17
    w.Command16.UserClick();
    EXPECT_EQ(w.ClassRows(), 28);
    EXPECT_EQ(g.TextMatrix(18, 0), "18");
    while (w.ClassRows() > 17) {
      g.SetRow(18);
      w.Command16.UserClick();
    }
    Type(g, 15, 1, "3号工程");
    Type(g, 16, 1, "-2 临时");
    Type(g, 17, 1, "砌石工程");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Fees().FeeClassNames[15], "15] 3号工程");
  EXPECT_EQ(Fees().FeeClassNames[16], "");
  EXPECT_EQ(Fees().FeeClassNames[17], "17 砌石工程");
  EXPECT_EQ(Fees().FeeClassNames[18], "");
  // The fee-class pop-up is renamed at once: named classes shown, unnamed user classes hidden.
  for (int k : {1, 14, 15, 17}) {
    EXPECT_EQ(Main().fl(k).Caption(), Fees().FeeClassNames[k]) << k;
    EXPECT_TRUE(Main().fl(k).Visible()) << k;
  }
  for (int k : {16, 18, 29}) {
    EXPECT_EQ(Main().fl(k).Caption(), "") << k;
    EXPECT_FALSE(Main().fl(k).Visible()) << k;
  }
}

// 本列乘系数 rounds each cell of the column to three places and recomputes the totals; 所有列乘系数
// asks first and multiplies the totals too, without recomputing them.
TEST_F(FeeRateWindow, CoefficientsMultiplyAColumnOrEveryRate) {
  FeeRates([this](hyd::frmfljs& w) {
    grid::Grid& g = w.VSFlexGrid1;
    Type(g, 1, 2, "1.111");
    Type(g, 1, 3, "2");
    Type(g, 2, 3, "1");
    w.Text6.SetText("1.5");
    g.SetCol(3);
    w.Command7.UserClick();
    EXPECT_EQ(g.TextMatrix(1, 3), "3");
    EXPECT_EQ(g.TextMatrix(2, 3), "1.5");
    EXPECT_EQ(g.TextMatrix(3, 3), "");
    EXPECT_EQ(g.TextMatrix(1, 9), "4.111");
    g.SetCol(9);
    w.Command7.UserClick();  // not on a total
    EXPECT_EQ(g.TextMatrix(1, 9), "4.111");

    host.AnswerMsgBox("表格中所有数据都乘本系数，且是不可恢复的。\r\n你确认吗？", ui::kAnswerNo);
    w.Command9.UserClick();
    EXPECT_EQ(g.TextMatrix(1, 2), "1.111");
    host.AnswerMsgBox(ui::kAnswerYes);
    w.Command9.UserClick();
    // Int(v × 1.5 × 1000 + 0.5) / 1000: 1.111 gives 1.667, 3 gives 4.5. The total 4.111 × 1.5 is
    // 6.16649999… as a double, so it gives 6.166 while its components now add up to 6.167: the
    // totals are not recomputed here, and differ in the last place until the next edit or 确定.
    EXPECT_EQ(g.TextMatrix(1, 2), "1.667");
    EXPECT_EQ(g.TextMatrix(1, 3), "4.5");
    EXPECT_EQ(g.TextMatrix(1, 9), "6.166");
    w.Command2.UserClick();
  });
}

TEST_F(FeeRateWindow, TheClassOfWorksProposesTheProfitAndTheNotesOpen) {
  FeeRates([this](hyd::frmfljs& w) {
    w.Label2.Click();
    w.Text2.SetText("2");
    for (auto [choice, profit] : {std::pair{"二类工程", "6"}, {"三类工程", "5"}, {"一类工程", "7"}}) {
      w.Combo1.SetText(choice);
      w.Combo1.Click();
      EXPECT_EQ(w.Text3.Text(), profit);
      EXPECT_EQ(w.Text2.Text(), "");
    }
    host.OnModal<hyd::frmsuom>("frmsuom", [](hyd::frmsuom& notes) {
      EXPECT_EQ(notes.Caption(), "voze基本建设工程有关说明");
      EXPECT_TRUE(notes.Text2.Visible());
      EXPECT_FALSE(notes.Text1.Visible());
      notes.Command1.UserClick();
    });
    w.Command13.UserClick();
    w.Command2.UserClick();
  });
}

// 取费 > 费率计算 and the tool bar's 费率 open the window once it is registered.
TEST_F(FeeRateWindow, TheMenuAndTheButtonOpenIt) {
  EXPECT_TRUE(Main().fljs.Enabled());
  host.OnModal<hyd::frmfljs>("frmfljs", [](hyd::frmfljs& w) { w.Command2.UserClick(); });
  Main().fljs.Click();
  EXPECT_EQ(host.ModalForms().back(), "frmfljs");
}

}  // namespace
}  // namespace test
