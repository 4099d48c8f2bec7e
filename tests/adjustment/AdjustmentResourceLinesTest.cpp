// 工料机调整's resource lines: lines added with 增加 and coded from the resource list, codes,
// names and units typed into the quantity grid, the searches of the list, and the pick list with
// its pop-up menu, its free codes and its double-click.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "adjustment/AdjustmentDialogFixture.h"
#include "adjustment/frmdetz.h"
#include "platform/text/TextFile.h"

namespace {

using test::AdjustmentDialogTest;
namespace col = hyd::worksheet_columns;
namespace rc = hyd::adjustment::result_col;

int ListIndexOf(const ui::ComboBox& combo, const std::string& item) {
  for (int i = 0; i < combo.ListCount(); ++i)
    if (combo.List(i) == item) return i;
  return -1;
}

int LineOf(const grid::Grid& g, long code) {
  for (int r = 1; r < g.Rows(); ++r)
    if (g.TextMatrix(r, 0) == std::to_string(code)) return r;
  return -1;
}

void Type(grid::Grid& g, int r, int c, const std::string& text) {
  ASSERT_TRUE(g.UserClick(r, c));
  ASSERT_TRUE(g.UserTypeText(text));
  ASSERT_TRUE(g.UserCommit());
}

TEST_F(AdjustmentDialogTest, LineAddedFromTheResourceListIsStored) {
  Adjust([&](hyd::frmdetz& w) {
    w.SSTab1.SetTab(1);
    EXPECT_FALSE(w.Combo1.Visible());
    EXPECT_FALSE(w.Command20.Visible());
    w.Command5.UserClick();
    // The new empty line sorts first on both grids; the list offers every defined resource.
    ASSERT_EQ(w.VSFlexGrid1.Rows(), 4);
    ASSERT_EQ(w.VSFlexGrid5.Rows(), 4);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Code), "");
    EXPECT_TRUE(w.Combo1.Visible());
    EXPECT_TRUE(w.Command20.Visible());
    EXPECT_EQ(w.Combo1.List(0), "1,  人工,  工日");
    // 查 keeps the items holding the text, in code order.
    // (the shipped list names 钢筋 in 14, 15, 16, 38 and the machines 1130 to 1132)
    w.Combo1.SetText("钢筋");
    w.Command20.UserClick();
    ASSERT_EQ(w.Combo1.ListCount(), 7);
    EXPECT_EQ(w.Combo1.List(0), "14,  钢筋,  t");
    EXPECT_EQ(w.Combo1.List(6), "1132,  钢筋弯曲机 Φ6～40,  台班");
    // A code the quota holds is refused.
    w.Combo1.AddItem("1,  人工,  工日");
    host.AnswerMsgBox("该工料机代号已经存在，请重新选择！", ui::kAnswerOk);
    w.Combo1.SetListIndex(7);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "");
    w.Combo1.SetListIndex(ListIndexOf(w.Combo1, "16,  带肋钢筋,  t"));
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "16");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "带肋钢筋");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Code), "16");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Unit), "t");
    // Its quantity, typed on the added line, is carried to the result grid.
    Type(w.VSFlexGrid1, 1, 4, "0.25");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Typed), "0.25");
    w.Command1.UserClick();
  });
  // The steel stands with its typed 0.25 t among the library's resources.
  EXPECT_EQ(Cell(col::QuotaComposition), "1,11.2,16,0.25,1023,2.8,-1");
}

TEST_F(AdjustmentDialogTest, CodesNamesAndUnitsTypedIntoTheQuantityGrid) {
  hyd::ResourceTables& tables = Pub().ResourceTables;
  ASSERT_EQ(tables.ResourceCodes[4990], 0);
  Adjust([&](hyd::frmdetz& w) {
    w.SSTab1.SetTab(1);
    const int labour = LineOf(w.VSFlexGrid1, 1);
    ASSERT_GT(labour, 0);
    // A library line's code and consumption take no typing.
    for (int c : {0, 3}) {
      ASSERT_TRUE(w.VSFlexGrid1.UserClick(labour, c));
      EXPECT_EQ(w.VSFlexGrid1.Editable(), grid::kEditNone) << c;
    }
    w.Command5.UserClick();
    // A code outside 0 to 5999 empties the cell.
    Type(w.VSFlexGrid1, 1, 0, "6000");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "");
    // A quantity on a line without a code goes again.
    Type(w.VSFlexGrid1, 1, 4, "5");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 4), "");
    // A code that another line holds.
    host.AnswerMsgBox("该工料机代号已经存在，请重新输入！", ui::kAnswerOk);
    Type(w.VSFlexGrid1, 1, 0, "1023");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "");
    // An undefined code becomes a supplementary resource; its name and unit follow the typing.
    Pub().ProjectState.ProjectModified = 0;
    Type(w.VSFlexGrid1, 1, 0, "4990");
    EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
    EXPECT_EQ(tables.ResourceCodes[4990], 4990);
    EXPECT_EQ(tables.ResourceSupplementMark[4990], -1);
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Code), "4990");
    Type(w.VSFlexGrid1, 1, 1, "自备石料");
    Type(w.VSFlexGrid1, 1, 2, "m3");
    EXPECT_EQ(tables.ResourceName[4990], "自备石料");
    EXPECT_EQ(tables.ResourceUnit[4990], "m3");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Name), "自备石料");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Unit), "m3");
    // Re-coded, the added line takes its result line along rather than filling another.
    Type(w.VSFlexGrid1, 1, 0, "4991");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Code), "4991");
    EXPECT_EQ(LineOf(w.VSFlexGrid5, 4990), -1);
    // Renaming a library resource renames it for the whole project.
    Type(w.VSFlexGrid1, LineOf(w.VSFlexGrid1, 1), 1, "普工");
    EXPECT_EQ(tables.ResourceName[1], "普工");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(LineOf(w.VSFlexGrid5, 1), rc::Name), "普工");
    w.Command2.UserClick();
  });
  // 取消 keeps what the tables learnt.
  EXPECT_EQ(tables.ResourceName[1], "普工");
  EXPECT_EQ(tables.ResourceCodes[4990], 4990);
}

TEST_F(AdjustmentDialogTest, PickListMenuFreeCodesAndDoubleClick) {
  hyd::ResourceTables& tables = Pub().ResourceTables;
  Adjust([&](hyd::frmdetz& w) {
    w.SSTab1.SetTab(1);
    EXPECT_FALSE(w.VSFlexGrid6.Visible());
    w.Command21.UserClick();
    ASSERT_TRUE(w.VSFlexGrid6.Visible());
    struct Case {
      const char* item;
      int lines;  // counted in the shipped resource list
      const char* first;
      const char* mark;
    };
    const Case cases[] = {
        {"显示存在人工", 5, "1", "0"},
        // 常用410～499 lists all 90 codes; none is in the shipped list.
        {"常用410～499", 90, "410", "-1"},
        {"显示空缺人工", 4, "6", "-1"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.item);
      host.ChoosePopupItem(c.item);
      ASSERT_TRUE(w.VSFlexGrid6.UserClick(1, 1, grid::kRightButton));
      EXPECT_EQ(w.VSFlexGrid6.Rows() - 1, c.lines);
      EXPECT_EQ(w.VSFlexGrid6.TextMatrix(1, 0), c.first);
      EXPECT_EQ(w.VSFlexGrid6.TextMatrix(1, 5), c.mark);
    }
    // Typing into a free code's line defines it as the typing goes; it is in use, so the project
    // wants calculating again.
    Pub().ProjectState.ProjectModified = 0;
    Pub().ProjectState.ProjectCalculated = 1;
    Type(w.VSFlexGrid6, 1, 1, "杂工");
    EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
    EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
    EXPECT_EQ(tables.ResourceCodes[6], 6);
    EXPECT_EQ(tables.ResourceName[6], "杂工");
    EXPECT_EQ(tables.ResourceUnit[6], "");
    Type(w.VSFlexGrid6, 1, 4, "70");
    EXPECT_EQ(tables.ResourceBudgetPrice[6], 70);
    EXPECT_EQ(tables.ResourceSupplementMark[6], -1);
    EXPECT_EQ(tables.ResourceInUse[6], 6);
    // Double-clicked, it joins the quota on a new tinted line of both grids, sorted by code.
    ASSERT_TRUE(w.VSFlexGrid6.UserDoubleClick(1, 0));
    ASSERT_EQ(w.VSFlexGrid1.Rows(), 4);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 0), "6");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 1), "杂工");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(2, rc::Code), "6");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(2, rc::Limit), "0");
    // A second double-click is refused.
    host.AnswerMsgBox("该工料机代号已经存在，请重新选择！", ui::kAnswerOk);
    ASSERT_TRUE(w.VSFlexGrid6.UserDoubleClick(1, 0));
    EXPECT_EQ(w.VSFlexGrid1.Rows(), 4);
    // A line of the list whose resource exists changes no table when typed into.
    host.ChoosePopupItem("显示存在人工");
    ASSERT_TRUE(w.VSFlexGrid6.UserClick(1, 1, grid::kRightButton));
    Type(w.VSFlexGrid6, 2, 1, "别名");
    EXPECT_EQ(tables.ResourceName[2], "机上人工");
    // A click on the quantity grid hides the list.
    ASSERT_TRUE(w.VSFlexGrid1.UserClick(1, 1));
    EXPECT_FALSE(w.VSFlexGrid6.Visible());
    // Half a day of the new labour, stored with the quota.
    Type(w.VSFlexGrid1, 2, 4, "0.5");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(col::QuotaComposition), "1,11.2,6,0.5,1023,2.8,-1");
}

TEST_F(AdjustmentDialogTest, AdjustableResourcesOfABudgetQuota) {
  struct Case {
    const char* quota;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      // yszntz.dpp's line "40001,1,269,502,505,508,1101": the placeholder and the mixing and
      // transport codes 505 and 508 are never offered.
      {"40001", {"1,  人工", "502,  水", "1101,  振捣器 插入式 2.2kW"}},
      // A blasting quota the file does not hold offers its detonators alone.
      {"20011", {"84,  电雷管", "85,  非电毫秒雷管"}},
      // Not in the file.
      {"10042", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quota);
    const int r = RowOf(101);
    Sheet().SetTextMatrix(r, col::QuotaNumber, c.quota);
    Sheet().SetTextMatrix(r, col::QuotaComposition, "");
    Sheet().Select(r, col::Name);
    Adjust([&](hyd::frmdetz& w) {
      for (ui::ComboBox* combo : {&w.Combo6, &w.Combo7}) {
        std::vector<std::string> items;
        for (int i = 0; i < combo->ListCount(); ++i) items.push_back(combo->List(i));
        EXPECT_EQ(items, c.offered) << combo->Name();
        EXPECT_EQ(combo->Visible(), !c.offered.empty()) << combo->Name();
      }
      w.Command2.UserClick();
    });
  }
}

TEST_F(AdjustmentDialogTest, BlastingQuotaOffersItsOwnResourcesThenTheDetonators) {
  // A file of our own whose second line is the blasting quota's.
  text::WriteFileAtomic(std::filesystem::path(ProgramFolder().Path()) / "sjwjb" / "dhsjz" / "yszntz.dpp",
                        "10001,1\r\n20011,1,20\r\n30011,1,121\r\n");
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::QuotaNumber, "20011");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Sheet().Select(r, col::Name);
  Adjust([&](hyd::frmdetz& w) {
    std::vector<std::string> items;
    for (int i = 0; i < w.Combo7.ListCount(); ++i) items.push_back(w.Combo7.List(i));
    EXPECT_EQ(items, (std::vector<std::string>{"1,  人工", "20,  乳化炸药", "84,  电雷管", "85,  非电毫秒雷管"}));
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, ChosenAlternativeCountsOnBothGrids) {
  const int r = RowOf(101);
  // 20011 holds 84 电雷管 at 220 and no 85.
  Sheet().SetTextMatrix(r, col::QuotaNumber, "20011");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Sheet().Select(r, col::Name);
  Adjust([&](hyd::frmdetz& w) {
    const int line = LineOf(w.VSFlexGrid1, 84), result = LineOf(w.VSFlexGrid5, 84);
    ASSERT_GT(line, 0);
    ASSERT_GT(result, 0);
    // 85 chosen on 工料机调整: 84 is taken out on both grids, and the other list follows.
    w.Combo7.SetListIndex(1);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(line, 4), "0");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(result, rc::Typed), "0");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(result, rc::Result), "");
    EXPECT_EQ(w.Combo6.Text(), w.Combo7.Text());
    // 84 chosen again on 调整结果: its library amount stands, with no adjustment.
    w.Combo6.SetListIndex(0);
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(result, rc::Typed), "");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(result, rc::Result), "220");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(line, 4), "");
    EXPECT_EQ(w.Combo7.Text(), "84,  电雷管");
    // A bracketed amount, in either kind of bracket, counts once its resource is chosen and
    // counts for nothing when another is.
    w.VSFlexGrid5.SetTextMatrix(result, rc::Quota, "(0.8)");
    w.VSFlexGrid1.SetTextMatrix(line, 3, "（0.8）");
    w.Combo7.SetListIndex(1);
    w.Combo7.SetListIndex(0);
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(result, rc::Typed), "0.8");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(result, rc::Result), "0.8");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(line, 4), "0.8");
    w.Combo6.SetListIndex(1);
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(result, rc::Typed), "");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(line, 4), "");
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, WithoutTheAdjustableResourcesFileNothingIsOffered) {
  std::filesystem::remove(std::filesystem::path(ProgramFolder().Path()) / "sjwjb" / "dhsjz" / "yszntz.dpp");
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::QuotaNumber, "40001");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Sheet().Select(r, col::Name);
  // The opening goes on to its end without a message.
  Adjust([&](hyd::frmdetz& w) {
    EXPECT_FALSE(w.Combo6.Visible());
    EXPECT_FALSE(w.Combo7.Visible());
    EXPECT_EQ(w.Combo6.ListCount(), 0);
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    w.Command2.UserClick();
  });
}

}  // namespace
