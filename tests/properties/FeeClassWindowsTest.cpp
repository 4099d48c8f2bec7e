// 分项取费 and 各项费率设置: the floating fee-class list that gives the clicked quota row a class
// and its rates, its notes window, and the bulk fee switches; then F5 prices the rows as set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropertiesFixture.h"
#include "platform/ui/Keys.h"
#include "properties/frmfxqf.h"
#include "properties/frmgclbhf.h"
#include "properties/frmgxflsz.h"

namespace test {
namespace {

// Part one holds the item 土方工程 (RowId 100) with, below it, the budget quota 10001 (101), a
// supplementary quota 5001 (102) and two more budget quotas, 10002 without a class (103) and
// 10003 in class 0 (104).
class FeeClassWindows : public PropertiesFixture {
 protected:
  void SetUp() override {
    StartNew(1);
    Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}});
    Insert(100, 101, {{col::QuotaNumber, "10001"}, {col::Name, "人工挖一般土方"}, {col::Quantity, "1500"},
                      {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"}, {col::Unit, "m3"}});
    Insert(101, 102, {{col::QuotaNumber, "5001"}, {col::Name, "补充土方"}, {col::LibraryTag, "补充"}});
    Insert(102, 103, {{col::QuotaNumber, "10002"}, {col::Name, "人工挖沟槽"}, {col::LibraryTag, "预算"}});
    Insert(103, 104, {{col::QuotaNumber, "10003"}, {col::Name, "人工挖基坑"}, {col::LibraryTag, "预算"},
                      {col::FeeClass, "0  不计综合费率"}});
    Pub().ProjectState.ProjectModified = 0;
  }

  template <class Window>
  Window* Open() {
    for (ui::Form* form : Program().App.Forms())
      if (auto* w = dynamic_cast<Window*>(form); w && w->IsLoaded()) return w;
    return nullptr;
  }
  // 取费 > 分项取费: the list stays open beside the worksheet.
  hyd::frmfxqf& OpenList() {
    EXPECT_TRUE(Main().fxqf.Enabled());
    Main().fxqf.Click();
    hyd::frmfxqf* w = Open<hyd::frmfxqf>();
    if (!w) throw std::runtime_error("the fee-class list did not open");
    return *w;
  }
  static int EntryOf(const hyd::frmfxqf& w, const std::string& text) {
    for (int i = 0; i < w.List1.ListCount(); ++i)
      if (w.List1.List(i) == text) return i;
    ADD_FAILURE() << "no entry " << text;
    return 0;
  }
  // A worksheet click on the row's name, then the entry.
  void Choose(hyd::frmfxqf& w, int id, const std::string& entry) {
    ASSERT_TRUE(Sheet().UserClick(RowOf(id), col::Name));
    w.List1.UserClickItem(EntryOf(w, entry));
  }
  // Class, the three rates and the switches of a row, for comparing whole rows.
  std::string FeeCells(int id) {
    const int r = RowOf(id);
    std::string cells = Sheet().TextMatrix(r, col::FeeClass);
    for (const int c : {col::MeasuresRate, col::SiteFundsRate, col::IndirectRate, col::FeeSwitches})
      cells += "|" + Sheet().TextMatrix(r, c);
    return cells;
  }
  void SetClassRates(int k, double measures, double site, double indirect) {
    Fees().FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(k)] = measures;
    Fees().FeeRateTable[hyd::FeeRateSet::SiteRateIndex(k)] = site;
    Fees().FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(k)] = indirect;
  }
  void Switches(std::function<void(hyd::frmgxflsz&)> script) {
    host.OnModal<hyd::frmgxflsz>("frmgxflsz", std::move(script));
    EXPECT_TRUE(Main().menugxflsz.Enabled());
    Main().menugxflsz.Click();
    EXPECT_EQ(Open<hyd::frmgxflsz>(), nullptr);
  }
};

TEST_F(FeeClassWindows, TheListOffersTheNamedClassesBelowThirtyThenTheNotes) {
  Fees().FeeClassNames[3] = "   ";
  Fees().FeeClassNames[20] = " 20 河道整治 ";
  Fees().FeeClassNames[30] = "30 其他工程";
  hyd::frmfxqf& w = OpenList();
  EXPECT_EQ(w.Caption(), "分项取费");
  EXPECT_EQ(w.BorderStyle(), ui::kBorderFixedToolWindow);
  EXPECT_FALSE(w.IsModal());
  EXPECT_EQ(w.Owner(), nullptr);
  ASSERT_FALSE(host.TopMostCalls().empty());
  EXPECT_EQ(host.TopMostCalls().back().form, "frmfxqf");
  EXPECT_EQ(host.TopMostCalls().back().width, 183);
  EXPECT_EQ(host.TopMostCalls().back().height, 260);
  const std::vector<std::string> expected = {
      "0  不计综合费率", "1  一类土石方工程", "2  一类混凝土工程", "4  一类安装工程", "5  二类土石方工程", "6  二类混凝土工程",
      "7  二类基础处理工程", "8  二类疏浚工程", "9  二类安装工程", "10 三类土石方工程", "11 三类混凝土工程", "12 三类基础处理工程",
      "13 三类疏浚工程", "14 三类安装工程", "20 河道整治", "", "[工程类别划分]"};
  EXPECT_EQ(w.List1.Items(), expected);

  // A name changed later shows only in a list opened afresh; a second opening only brings the
  // open list forward.
  Fees().FeeClassNames[3] = "3  一类基础处理工程";
  EXPECT_EQ(&OpenList(), &w);
  EXPECT_EQ(w.List1.ListCount(), 17);
  w.UserKey(ui::kKeyEscape);
  EXPECT_EQ(Open<hyd::frmfxqf>(), nullptr);
  // Opened again from the fee drop-down of the tool bar.
  Main().Toolbar2.UserChooseButtonMenu(Main().Toolbar2.Buttons()("fljs").ButtonMenus()("gjlfxqf"));
  ASSERT_NE(Open<hyd::frmfxqf>(), nullptr);
  EXPECT_EQ(Open<hyd::frmfxqf>()->List1.List(3), "3  一类基础处理工程");
}

TEST_F(FeeClassWindows, AChoiceGivesTheClickedQuotaRowTheClassAndItsRatesAsTheyAreNow) {
  SetClassRates(5, 3.5, 0, 6.25);
  hyd::frmfxqf& w = OpenList();
  Choose(w, 101, "5  二类土石方工程");
  EXPECT_EQ(FeeCells(101), "5  二类土石方工程|3.5|0|6.25|");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);

  // Rates changed while the list is open are read at the next choice.
  SetClassRates(1, 0.5, 0, 12);
  Choose(w, 101, "1  一类土石方工程");
  EXPECT_EQ(FeeCells(101), "1  一类土石方工程|0.5|0|12|");

  // Class 0 leaves the row without a class.
  Choose(w, 101, "0  不计综合费率");
  EXPECT_EQ(FeeCells(101), "||||");
}

// Rows that are not quota rows of the budget libraries, the caption row, the empty entry and the
// notes entry: nothing written, yet the project is marked modified.
TEST_F(FeeClassWindows, AChoiceElsewhereWritesNothingButMarksTheProjectModified) {
  SetClassRates(1, 3, 0, 6);
  struct Case {
    const char* what;
    int id;  // 0: CurrentRow is the caption row
    const char* entry;
  };
  const Case cases[] = {
      {"item row", 100, "1  一类土石方工程"},         {"supplementary quota", 102, "1  一类土石方工程"},
      {"standard row 第一部分", 82, "1  一类土石方工程"}, {"caption row", 0, "1  一类土石方工程"},
      {"empty entry on a quota row", 103, ""},
  };
  hyd::frmfxqf& w = OpenList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = c.id ? FeeCells(c.id) : std::string();
    const std::string caption = Sheet().TextMatrix(0, col::FeeClass);
    if (c.id) {
      ASSERT_TRUE(Sheet().UserClick(RowOf(c.id), col::Name));
    } else {
      Pub().ProjectState.CurrentRow = 0;
    }
    Pub().ProjectState.ProjectModified = 0;
    w.List1.UserClickItem(EntryOf(w, c.entry));
    if (c.id) {
      EXPECT_EQ(FeeCells(c.id), before);
    }
    EXPECT_EQ(Sheet().TextMatrix(0, col::FeeClass), caption);
    EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  }
  EXPECT_EQ(FeeCells(103), "||||");
}

// The list's arrow keys apply every class passed over to the current row, the last one staying;
// the next row clicked in the worksheet takes the next choice.
TEST_F(FeeClassWindows, ArrowKeysInTheListApplyEachClassPassedOver) {
  Fees().FeeClassNames[2] = "";
  hyd::frmfxqf& w = OpenList();
  Choose(w, 103, "1  一类土石方工程");
  w.List1.SetFocus();
  w.List1.UserKey(ui::kKeyDown);
  EXPECT_EQ(Sheet().TextMatrix(RowOf(103), col::FeeClass), "3  一类基础处理工程");
  w.List1.UserKey(ui::kKeyDown);
  EXPECT_EQ(Sheet().TextMatrix(RowOf(103), col::FeeClass), "4  一类安装工程");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(104), col::FeeClass), "0  不计综合费率");
  Choose(w, 104, "14 三类安装工程");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(104), col::FeeClass), "14 三类安装工程");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(103), col::FeeClass), "4  一类安装工程");
}

TEST_F(FeeClassWindows, TheNotesEntryOpensTheFeeCategoryNotes) {
  hyd::frmfxqf& w = OpenList();
  Choose(w, 101, "[工程类别划分]");
  EXPECT_EQ(FeeCells(101), "||||");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  hyd::frmgclbhf* notes = Open<hyd::frmgclbhf>();
  ASSERT_NE(notes, nullptr);
  EXPECT_TRUE(notes->Visible());
  EXPECT_FALSE(notes->IsModal());
  EXPECT_EQ(notes->Caption(), "工程类别划分");
  EXPECT_TRUE(notes->MaxButton());
  EXPECT_FALSE(notes->MinButton());
  EXPECT_TRUE(notes->Text1.Locked());
  const std::string text = notes->Text1.Text();
  EXPECT_EQ(text.rfind("******** 费率工程类别说明 ********", 0), 0U);
  for (const char* category : {"(1) 土石方工程", "(2) 混凝土工程", "(3) 基础处理工程", "(4) 疏浚工程", "(5) 安装工程"})
    EXPECT_NE(text.find(category), std::string::npos) << category;
  EXPECT_EQ(notes->Command1.Caption(), "关闭");

  // The text fills the window above the button, which keeps its distance from the right and
  // bottom edges; a size too small for them leaves both where they were.
  notes->UserResize(9000, 7000);
  EXPECT_EQ(notes->Command1.Left(), 9000 - 1335);
  EXPECT_EQ(notes->Command1.Top(), 7000 - 900);
  EXPECT_EQ(notes->Text1.Width(), 9000 - 120);
  EXPECT_EQ(notes->Text1.Height(), 7000 - 900 - 120);
  notes->UserResize(1000, 600);
  EXPECT_EQ(notes->Command1.Left(), 9000 - 1335);
  EXPECT_EQ(notes->Text1.Height(), 7000 - 900 - 120);

  notes->Command1.UserClick();
  EXPECT_EQ(Open<hyd::frmgclbhf>(), nullptr);
  w.List1.UserClickItem(EntryOf(w, "[工程类别划分]"));
  ASSERT_NE(Open<hyd::frmgclbhf>(), nullptr);
  Open<hyd::frmgclbhf>()->UserKey(ui::kKeyEscape);
  EXPECT_EQ(Open<hyd::frmgclbhf>(), nullptr);
  EXPECT_NE(Open<hyd::frmfxqf>(), nullptr);
}

TEST_F(FeeClassWindows, SwitchesOpenWithEveryFeeTickedAndNoRowsChosen) {
  Switches([this](hyd::frmgxflsz& w) {
    EXPECT_EQ(w.Caption(), "各项费率设置");
    EXPECT_TRUE(w.IsModal());
    EXPECT_EQ(w.Owner(), &Main());
    EXPECT_EQ(w.ActiveControl(), &w.Command1);
    EXPECT_EQ(w.Frame1.Caption(), "定额类型");
    EXPECT_EQ(w.Frame2.Caption(), "费率类型");
    for (ui::OptionButton* option : {&w.Option1, &w.Option2, &w.Option3}) EXPECT_FALSE(option->Value());
    std::vector<std::string> fees;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(w.Check1(i).Value(), ui::kChecked);
      fees.push_back(w.Check1(i).Caption());
    }
    EXPECT_EQ(fees, (std::vector<std::string>{"措施费", "现场经费", "间接费", "新增费率", "利润率", "税费率"}));
    w.Command1.UserClick();
  });
  for (const int id : {101, 102, 103, 104}) EXPECT_EQ(Sheet().TextMatrix(RowOf(id), col::FeeSwitches), "") << id;
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// Row 101 has class 1 and a longer switch text of the quota adjustment; 102 (supplementary, 5001),
// 103 (no class) and 104 (class 0) have no class; the item row 100 is never touched.
TEST_F(FeeClassWindows, SwitchesGoToTheChosenQuotaRows) {
  struct Case {
    const char* what;
    std::function<void(hyd::frmgxflsz&)> choose;
    const char* row101;
    const char* withoutClass;  // rows 102, 103 and 104
  };
  const char* kAdjusted = "222,1,1,1,1,1,1,1.2";
  const Case cases[] = {
      {"默认", [](hyd::frmgxflsz& w) { w.Check1(2).UserClick(); w.Command3.UserClick(); },
       "222,1,1,1,1,1,1", "222,1,1,1,1,1,1"},
      {"已取费定额 without profit and tax",
       [](hyd::frmgxflsz& w) { w.Option2.UserClick(); w.Check1(4).UserClick(); w.Check1(5).UserClick(); },
       "222,1,1,1,1,0,0", ""},
      {"未取费定额 without measures", [](hyd::frmgxflsz& w) { w.Option1.UserClick(); w.Check1(0).UserClick(); },
       kAdjusted, "222,0,1,1,1,1,1"},
      {"全部定额 with nothing ticked",
       [](hyd::frmgxflsz& w) {
         w.Option3.UserClick();
         for (int i = 0; i < 6; ++i) w.Check1(i).UserClick();
       },
       "222,0,0,0,0,0,0", "222,0,0,0,0,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet().SetTextMatrix(RowOf(101), col::FeeClass, "1  一类土石方工程");
    Sheet().SetTextMatrix(RowOf(101), col::FeeSwitches, kAdjusted);
    for (const int id : {100, 102, 103, 104}) Sheet().SetTextMatrix(RowOf(id), col::FeeSwitches, "");
    Switches([&c](hyd::frmgxflsz& w) {
      c.choose(w);
      w.Command1.UserClick();
    });
    EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::FeeSwitches), c.row101);
    for (const int id : {102, 103, 104}) EXPECT_EQ(Sheet().TextMatrix(RowOf(id), col::FeeSwitches), c.withoutClass) << id;
    EXPECT_EQ(Sheet().TextMatrix(RowOf(100), col::FeeSwitches), "");
    for (const int id : {82, 7}) EXPECT_EQ(Sheet().TextMatrix(RowOf(id), col::FeeSwitches), "") << id;
  }
}

TEST_F(FeeClassWindows, EnterEscAndCancelCloseTheSwitchesWithoutChange) {
  struct Case {
    const char* what;
    std::function<void(hyd::frmgxflsz&)> close;
  };
  const Case cases[] = {
      {"Enter", [](hyd::frmgxflsz& w) { w.UserKey(ui::kKeyReturn); }},
      {"Esc", [](hyd::frmgxflsz& w) { w.UserKey(ui::kKeyEscape); }},
      {"取消", [](hyd::frmgxflsz& w) { w.Command2.UserClick(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Switches([&c](hyd::frmgxflsz& w) {
      w.Command3.UserClick();
      c.close(w);
    });
    EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::FeeSwitches), "");
    EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
  }
}

// The quota 10001 of EstimateWithWindows (1500 m3, labour priced 85) with class 1 chosen in the
// list: measures 3 %, indirect 6 %, new fee 1 %, profit 6 %, tax 3.35 %, stage 1.05.
//   labour 18.6 × 0.85 × 85 × 15 = 20157.75; material 8 × 15 × 1 = 120; B = 20277.75
//   measures 608.3325; direct 20886.0825; indirect 1253.16495; direct + indirect 22139.24745
//   new fee 221.3924745; profit 1328.354847; tax 786.16467695
//   total 24475.15944845 × 1.05 = 25698.917420873 → 25698.92
// Switched off, profit and tax are 0: 22139.24745 + 221.3924745 = 22360.6399245
//   × 1.05 = 23478.671920725 → 23478.67
TEST_F(FeeClassWindows, F5PricesTheRowByTheChosenClassAndItsSwitches) {
  Pub().ResourceTables.ResourceBudgetPrice[1] = 85;
  Fees().NewFeeRate = 1;
  Fees().ProfitRate = 6;
  Fees().TaxRate = 3.35;
  Record().StageCoefficient = 1.05;
  SetClassRates(1, 3, 0, 6);
  for (const int id : {102, 103, 104}) Sheet().RemoveItem(RowOf(id));

  hyd::frmfxqf& w = OpenList();
  Choose(w, 101, "1  一类土石方工程");
  w.UserKey(ui::kKeyEscape);
  ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::BuildInstallCost), "25698.92");

  Switches([](hyd::frmgxflsz& w) {
    w.Option2.UserClick();
    w.Check1(4).UserClick();
    w.Check1(5).UserClick();
    w.Command1.UserClick();
  });
  ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::BuildInstallCost), "23478.67");
}

}  // namespace
}  // namespace test
