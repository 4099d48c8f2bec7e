// The other-fee window's aids: the compilation-rule presets of 按编制细则, the list grid's
// quantity × price, its row commands and pop-up menu, and the reference list of a bill's
// day-work names and items.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "otherfees/OtherFeeFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

// The estimate of the other-fee window tests: parts one to four total 6000000 yuan, all of it
// the equipment item 103 of part two; row 104 below 第五部分 is the row the window serves.
class OtherFeeAids : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(1);
    Insert(83, 103, {{col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "1"}, {col::LibraryTag, "6000000"}});
    Insert(86, 104, {{col::Name, "科研费"}});
  }
  void Preset(hyd::frmqtfy& w, int index) {
    host.ChoosePopupItem("menugzfy(" + std::to_string(index) + ")");
    w.Command6.UserClick();
  }
  static std::vector<std::string> Names(const grid::Grid& g) {
    std::vector<std::string> names;
    for (int r = 1; r <= 5; ++r) names.push_back(g.TextMatrix(r, 1));
    return names;
  }
};

struct RatePreset {
  int index;
  const char* rate;
  const char* tip;
};

TEST_F(OtherFeeAids, RatePresetsFillTheRateTab) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  ASSERT_TRUE(w.Command6.Enabled());
  const std::string rateLine = "科研费＝[工程建筑安装费总额]×[费率]";
  const RatePreset presets[] = {{1, "0.2～0.5", "不修改数据,将按第一个数据计算费用"},
                                {2, "0.20", ""},
                                {3, "0.03", ""},
                                {5, "0.3～0.7", "不修改数据,将按第一个数据计算费用"}};
  for (const RatePreset& p : presets) {
    w.SSTab1.UserSelectTab(1);
    Preset(w, p.index);
    EXPECT_EQ(host.PopupMenus().back(), "menubzbf");
    EXPECT_EQ(w.SSTab1.Tab(), 0) << p.index;
    EXPECT_TRUE(w.Option1.Value()) << p.index;
    EXPECT_TRUE(w.Frame2.Visible()) << p.index;
    EXPECT_EQ(w.Text1.Text(), p.rate) << p.index;
    EXPECT_EQ(w.Text1.ToolTipText(), p.tip) << p.index;
    EXPECT_EQ(w.Label1.Caption(), rateLine) << p.index;
    EXPECT_EQ(w.Label2.Caption(), "其中：费率(%)＝") << p.index;
    EXPECT_FALSE(w.Combo1.Visible()) << p.index;
    EXPECT_FALSE(w.Text3.Visible()) << p.index;
  }
  // 工程质量监督费 confirmed: 6000000 × 0.20 % = 12000.
  Preset(w, 2);
  w.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::QuotaComposition), "1,0.20");
  EXPECT_EQ(Cell(104, col::AdjustmentNote), "按费率");
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "12000.00");
}

TEST_F(OtherFeeAids, InsurancePresetIsAFormulaOfTheFourParts) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  w.SSTab1.UserSelectTab(0);
  w.Text1.SetText("1.5");
  const std::string line = w.Label1.Caption();
  Preset(w, 4);
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_EQ(w.Text4.Text(), "([13]+[14]+[15]+[16])*0.0045");
  EXPECT_EQ(w.Text1.Text(), "1.5");  // the rate tab is left as it was
  EXPECT_EQ(w.Label1.Caption(), line);
  w.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::QuotaComposition), "6,([13]+[14]+[15]+[16])*0.0045");
  // Parts one to four: 0 + 6000000 + 0 + 0, × 0.0045 = 27000.
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "27000.00");
}

TEST_F(OtherFeeAids, ContingencyAndPriceRisePresets) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  const std::string line = w.Label1.Caption();
  // 基本预备费 on a row that is neither RowId 9 nor 20 keeps the formula line; the stage list
  // offers the rates.
  Preset(w, 6);
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(w.Text1.Text(), "");
  EXPECT_TRUE(w.Combo1.Visible());
  EXPECT_EQ(w.Combo1.Text(), "");
  EXPECT_EQ(w.Label1.Caption(), line);
  EXPECT_EQ(Pub().ProjectState.CurrentRowIdentifier, 104);

  Preset(w, 7);
  EXPECT_FALSE(w.Combo1.Visible());
  EXPECT_EQ(w.Text1.Text(), "5.00");
  EXPECT_EQ(w.Label2.Caption(), "年物价指数P(%)");
  EXPECT_TRUE(w.Label3.Visible());
  EXPECT_TRUE(w.Text3.Visible());
  EXPECT_EQ(w.Label1.Caption(), "科研费＝{F×[(1+P)^n-1]}  以静态投资为计算基数");

  // A rate preset after the price rise hides the years again.
  Preset(w, 2);
  EXPECT_FALSE(w.Label3.Visible());
  EXPECT_FALSE(w.Text3.Visible());
  EXPECT_EQ(w.Label2.Caption(), "其中：费率(%)＝");

  // The price rise confirmed with its years keeps them in the record.
  Preset(w, 7);
  w.Text3.SetText("3");
  w.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::QuotaComposition), "1, 5, 3");
}

TEST_F(OtherFeeAids, ContingencyPresetNamesTheBaseOfItsRow) {
  // The estimate's standard rows 9 (基本预备费 of the works) and, as a user row would carry it,
  // 20 take the base of their part.
  hyd::frmqtfy& w = OpenOtherFees(9);
  Preset(w, 6);
  EXPECT_EQ(w.Label1.Caption(), Cell(9, col::Name) + "＝[工程第一至五部分费用合计]×[费率]");
  w.UserKey(ui::kKeyEscape);
  Sheet().SetTextMatrix(RowOf(20), col::PriceOverrides, "111");
  hyd::frmqtfy& again = OpenOtherFees(20);
  Preset(again, 6);
  EXPECT_EQ(again.Label1.Caption(), Cell(20, col::Name) + "＝[淹没第一至三部分费用合计]×[费率]");
}

TEST_F(OtherFeeAids, ListGridPricesQuantityTimesPrice) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  grid::Grid& g = w.VSFlexGrid1;
  TypeCell(g, 1, 1, "钻机");
  TypeCell(g, 1, 3, "1,000");  // a grouping comma: a thousand
  TypeCell(g, 1, 4, " 2.5 ");
  EXPECT_EQ(g.TextMatrix(1, 3), "1000");
  EXPECT_EQ(g.TextMatrix(1, 4), "2.5");
  EXPECT_EQ(g.TextMatrix(1, 5), "2500");
  TypeCell(g, 1, 5, "99");  // the amount follows quantity × price
  EXPECT_EQ(g.TextMatrix(1, 5), "2500");
  TypeCell(g, 2, 1, "运输");
  TypeCell(g, 2, 4, "30");  // no quantity yet: no amount
  EXPECT_EQ(g.TextMatrix(2, 3), "");
  EXPECT_EQ(g.TextMatrix(2, 5), "");
  TypeCell(g, 2, 3, "0.5");
  EXPECT_EQ(g.TextMatrix(2, 5), "15");
  TypeCell(g, 2, 2, "次,");  // a name column is only cleaned
  EXPECT_EQ(g.TextMatrix(2, 2), "次");
  w.Command1.UserClick();
  // 1000 × 2.5 + 0.5 × 30 = 2515.
  EXPECT_EQ(Cell(104, col::QuotaComposition), "3,钻机,,1000,2.5,2500,运输,次,0.5,30,15,合计,, 2515");
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "2515");
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "2515.00");
}

TEST_F(OtherFeeAids, RowCommandsInsertDeleteAndMove) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  grid::Grid& g = w.VSFlexGrid1;
  EXPECT_FALSE(w.Command3.Enabled());
  EXPECT_FALSE(w.Command4.Enabled());
  for (int r = 1; r <= 3; ++r) TypeCell(g, r, 1, std::string(1, static_cast<char>('a' + r - 1)));
  TypeCell(g, 2, 3, "2");
  ASSERT_TRUE(g.UserClick(2, 1));
  EXPECT_TRUE(w.Command3.Enabled());
  EXPECT_TRUE(w.Command4.Enabled());

  w.Command3.UserClick();  // up: rows 1 and 2 change places, the current row stays 2
  EXPECT_EQ(Names(g), (std::vector<std::string>{"b", "a", "c", "", ""}));
  EXPECT_EQ(g.TextMatrix(1, 3), "2");
  EXPECT_EQ(g.Row(), 2);
  w.Command3.UserClick();  // and back
  EXPECT_EQ(Names(g), (std::vector<std::string>{"a", "b", "c", "", ""}));
  w.Command4.UserClick();  // down
  EXPECT_EQ(Names(g), (std::vector<std::string>{"a", "c", "b", "", ""}));
  w.Command4.UserClick();

  // The pop-up menu opens on the cell under the mouse.
  host.ChoosePopupItem("menucrh");
  ASSERT_TRUE(g.UserMouseUp(2, 1, grid::kRightButton));
  EXPECT_EQ(host.PopupMenus().back(), "menuyjcd");
  EXPECT_EQ(Names(g), (std::vector<std::string>{"a", "", "b", "c", ""}));
  EXPECT_EQ(g.TextMatrix(3, 3), "2");
  host.ChoosePopupItem("menusch");
  ASSERT_TRUE(g.UserMouseUp(1, 2, grid::kRightButton));
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(Names(g), (std::vector<std::string>{"", "b", "c", "", ""}));
  for (int r = 1; r <= 29; ++r) EXPECT_EQ(g.TextMatrix(r, 0), std::to_string(r)) << r;

  // Up on row 1 and down on row 29 change nothing.
  g.SetRow(1);
  w.Command3.UserClick();
  EXPECT_EQ(Names(g), (std::vector<std::string>{"", "b", "c", "", ""}));
  TypeCell(g, 29, 1, "末行");
  g.SetRow(29);
  w.Command4.UserClick();
  EXPECT_EQ(g.TextMatrix(29, 1), "末行");

  // With row 29 in use an insert would lose it: refused, nothing moves.
  host.AnswerMsgBox("第29行已有数据，插入行会丢失这行数据，不能插入。", ui::kAnswerOk);
  host.ChoosePopupItem("menucrh");
  ASSERT_TRUE(g.UserMouseUp(2, 1, grid::kRightButton));
  EXPECT_EQ(Names(g), (std::vector<std::string>{"", "b", "c", "", ""}));
  EXPECT_EQ(g.TextMatrix(29, 1), "末行");
  // Deleting row 28 pulls row 29 up and leaves the last row empty.
  g.SetRow(28);
  host.ChoosePopupItem("menusch");
  ASSERT_TRUE(g.UserMouseUp(28, 1, grid::kRightButton));
  EXPECT_EQ(g.TextMatrix(28, 1), "末行");
  EXPECT_EQ(g.TextMatrix(29, 1), "");
}

struct TokenCase {
  const char* formula;
  long selStart, selLength;
  const char* joined;
};

TEST_F(OtherFeeAids, CostBaseTokenReplacesTheSelection) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  w.SSTab1.UserSelectTab(2);
  // Line 3 of the list is "[05]    间接费"; the token ends at its "]".
  const TokenCase cases[] = {{"[02]*2", 0, 4, "[05]*2"},   // the selected token replaced
                             {"*2", 0, 0, "[05]*2"},       // the caret at the start
                             {"([04]+)", 6, 0, "([04]+[05])"}, {"", 0, 0, "[05]"}};
  for (const TokenCase& c : cases) {
    w.Text4.SetText(c.formula);
    w.Text4.SetSelStart(c.selStart);
    w.Text4.SetSelLength(c.selLength);
    w.List2.SetListIndex(2);
    ASSERT_EQ(w.List2.Text().rfind("[05]", 0), 0u);
    w.List2.UserDblClick();
    EXPECT_EQ(w.Text4.Text(), c.joined) << c.formula;
    EXPECT_EQ(w.Text4.SelStart(), static_cast<long>(std::string_view(c.joined).size())) << c.formula;
  }
  w.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::QuotaComposition), "6,[05]");
}

TEST_F(OtherFeeAids, ReferenceListIsForBillsOnly) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  EXPECT_FALSE(w.Command5.Enabled());
  EXPECT_FALSE(w.List1.Visible());
}

// A bill of quantities: the day-work rows 12 to 14 and the provisional sums of RowId 9 pick
// their entries from the reference list.
class BillReferences : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(3);
    WriteFile("sjwjb\\dhsjz\\jrgmc.dpp", {"101,普工,工时,", "150，技工，工时", "200,边界码,个", "201,水泥,t,0",
                                          "300,边界码,台时", "301,挖掘机,台时", "无代号,名称", "0,零号"});
  }
  // Opens the modal window on the row and runs the script in it.
  void InWindow(int id, std::function<void(hyd::frmqtfy&)> script) {
    Sheet().Select(RowOf(id), col::Name);
    host.OnModal<hyd::frmqtfy>("frmqtfy", [script](hyd::frmqtfy& w) {
      script(w);
      w.UserKey(ui::kKeyEscape);
    });
    ASSERT_TRUE(Program().Commands.Run("cdqtfysz"));
  }
  static std::vector<std::string> Lines(const ui::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
    return lines;
  }
  static void Pick(ui::ListBox& list, int i) {
    list.SetListIndex(i);
    list.UserDblClick();
  }
};

struct DayWorkCase {
  int id;
  std::vector<std::string> lines;
  const char* name;  // what a pick of the first line writes in columns 1 and 2
  const char* unit;
};

TEST_F(BillReferences, DayWorkNamesByCategory) {
  // Codes 200 and 300 and lines without a leading number belong to no category.
  const DayWorkCase cases[] = {{12, {"101,普工,工时,", "150，技工，工时"}, "普工", ""},
                               {13, {"201,水泥,t,0"}, "水泥", "t"},
                               {14, {"301,挖掘机,台时"}, "挖掘机", ""}};
  for (const DayWorkCase& c : cases) {
    InWindow(c.id, [&](hyd::frmqtfy& w) {
      TypeCell(w.VSFlexGrid1, 1, 1, "已有");
      ASSERT_TRUE(w.Command5.Enabled());
      w.Command5.UserClick();
      EXPECT_TRUE(w.List1.Visible());
      EXPECT_EQ(Lines(w.List1), c.lines) << c.id;
      Pick(w.List1, 0);
      // The first row with an empty name takes the pick; quantity and price are the user's.
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "已有");
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 1), c.name) << c.id;
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 2), c.unit) << c.id;
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 3), "");
      // 参考 again hides the list; a click on the grid does too.
      w.Command5.UserClick();
      EXPECT_FALSE(w.List1.Visible());
      w.Command5.UserClick();
      ASSERT_TRUE(w.VSFlexGrid1.UserClick(3, 1));
      EXPECT_FALSE(w.List1.Visible());
    });
  }
  // Without the file the list is empty and nothing is said.
  std::filesystem::remove(ProgramFolder().File("sjwjb\\dhsjz\\jrgmc.dpp"));
  InWindow(12, [&](hyd::frmqtfy& w) {
    w.Command5.UserClick();
    EXPECT_TRUE(w.List1.Visible());
    EXPECT_EQ(w.List1.ListCount(), 0);
  });
}

TEST_F(BillReferences, APickWhenEveryRowIsNamedWritesNothing) {
  InWindow(12, [&](hyd::frmqtfy& w) {
    for (int r = 1; r <= 29; ++r) w.VSFlexGrid1.SetTextMatrix(r, 1, "名" + std::to_string(r));
    w.Command5.UserClick();
    w.List1.SetListIndex(0);
    w.List1.UserMouseUp(grid::kRightButton, 0, 0, 0);  // the right button picks as well
    for (int r = 1; r <= 29; ++r) EXPECT_EQ(w.VSFlexGrid1.TextMatrix(r, 1), "名" + std::to_string(r));
  });
}

TEST_F(BillReferences, ProvisionalSumsPickTheBillsItems) {
  Insert(24, 100, {{col::Fixed, "第100章"}, {col::Level, "1"}, {col::ItemNumber, "01"}, {col::Name, "清理,场地"},
                   {col::BuildInstallCost, "1200.5"}});
  Insert(100, 101, {{col::Level, "2"}, {col::ItemNumber, "01-1"}, {col::Name, "伐树"}, {col::BuildInstallCost, ".5"}});
  Insert(101, 102, {{col::QuotaNumber, "1000000"}, {col::Name, "不列出"}});
  InWindow(9, [&](hyd::frmqtfy& w) {
    w.Command5.UserClick();
    const std::vector<std::string> lines = Lines(w.List1);
    auto at = [&lines](const std::string& line) {
      for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
      return -1;
    };
    // Each item under the latest heading above it; the amount as short text.
    const int first = at("第100章|101|清理,场地|1200.5");
    const int second = at("第100章|201-1|伐树|.5");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    for (const std::string& line : lines) EXPECT_EQ(line.find("不列出"), std::string::npos) << line;
    Pick(w.List1, first);
    Pick(w.List1, second);
    grid::Grid& g = w.VSFlexGrid1;
    // The comma leaves the name; the estimated amount is column 5.
    EXPECT_EQ(g.TextMatrix(1, 1), "第100章");
    EXPECT_EQ(g.TextMatrix(1, 2), "101");
    EXPECT_EQ(g.TextMatrix(1, 3), "清理场地");
    EXPECT_EQ(g.TextMatrix(1, 5), "1200.5");
    EXPECT_EQ(g.TextMatrix(2, 2), "201-1");
    EXPECT_EQ(g.TextMatrix(2, 5), "0.5");
  });
}

}  // namespace
