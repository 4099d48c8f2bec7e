// The quota drop-down's lists, the keys of the worksheet and its context menu.
#include "WorksheetFixture.h"
#include "worksheet/QuotaDropDown.h"

namespace test {
namespace {

using hyd::worksheet::DropDownNamesFile;
using hyd::worksheet::UpdateQuotaDropDown;

std::vector<std::string> Names() {
  return {"第一章 土方工程", "10000,土方开挖", "10001,人工挖一般土方,100,m3", "10002,人工挖沟槽,100,m3",
          "第二章 石方工程", "11001,人工凿岩,100,m3",   "第九章 其他",            "100001,安装的,1,台"};
}

TEST(QuotaDropDownFill, ByWhatIsTyped) {
  const hyd::LineTable names(Names());
  const std::vector<std::string> before{"old"};
  struct Case {
    const char* typed;
    std::vector<std::string> entries;
    int selected;
  } cases[] = {
      {"1", {"第一章 土方工程", "第二章 石方工程", "第九章 其他"}, -1},
      {"10", {"10001,人工挖一般土方,100,m3", "10002,人工挖沟槽,100,m3"}, -1},
      {"10002", {"10002,人工挖沟槽,100,m3"}, 0},
      {"挖沟", {"10002,人工挖沟槽,100,m3"}, -1},
      {" 挖沟", {}, -1},
      {"9999999", {"old"}, -1},
  };
  for (const Case& c : cases) {
    const auto update = UpdateQuotaDropDown(&names, c.typed, before);
    EXPECT_EQ(update.entries, c.entries) << c.typed;
    EXPECT_EQ(update.selected, c.selected) << c.typed;
  }
  EXPECT_TRUE(UpdateQuotaDropDown(nullptr, "10", before).entries.empty());
}

TEST(QuotaDropDownFill, NamesFileByTagAndFirstDigit) {
  EXPECT_EQ(DropDownNamesFile("", "10"), "sjwjb\\dhsjz\\debhmc.dpp");
  EXPECT_EQ(DropDownNamesFile("预算", "9"), "sjwjb\\bchde\\bcdemc.dpp");
  EXPECT_EQ(DropDownNamesFile("安概", "9"), "sjwjb\\gsazde\\gsazhmc.dpp");
  EXPECT_EQ(DropDownNamesFile(" 安预 ", "1"), "sjwjb\\ysazde\\ysazhmc.dpp");
  EXPECT_EQ(DropDownNamesFile("企业", "1"), "sjwjb\\qydesj\\qydemc.dpp");
}

class EditingKeys : public WorksheetFixture {};

TEST_F(EditingKeys, EnterOnTheQuotaColumnInsertsARowAndMovesToIt) {
  Fill(2, {{col::RowId, "120"}, {col::Name, "a"}});
  Fill(3, {{col::RowId, "121"}, {col::Name, "b"}});
  Sheet().Select(2, col::QuotaNumber);
  int key = ui::kKeyReturn;
  Main().VSFlexGrid1_KeyPress(key);
  EXPECT_EQ(Cell(3, col::Name), "");
  EXPECT_EQ(Sheet().Row(), 3);
  EXPECT_EQ(Sheet().Col(), col::QuotaNumber);
  // On a standard row nothing is inserted, the cursor still moves on.
  Fill(5, {{col::RowId, "40"}});
  Sheet().Select(5, col::QuotaNumber);
  const int rows = Sheet().Rows();
  Main().VSFlexGrid1_KeyPress(key);
  EXPECT_EQ(Sheet().Rows(), rows);
  EXPECT_EQ(Sheet().Row(), 6);
}

TEST_F(EditingKeys, SpaceReopensTheQuantityFormula) {
  Fill(2, {{col::RowId, "120"}, {col::QuantityFormula, "2*3: 3位"}});
  Fill(3, {{col::RowId, "121"}, {col::QuantityFormula, "4+1"}});
  Sheet().Select(2, col::Quantity);
  int key = ui::kKeySpace;
  Main().VSFlexGrid1_KeyPress(key);
  EXPECT_EQ(Cell(2, col::Quantity), "=2*3");
  EXPECT_EQ(Main().Text5.Text(), "2*3");
  EXPECT_EQ(Window().FormulaDecimalsText, "3位");
  EXPECT_EQ(Window().FormulaBoxPickMode, 8);
  EXPECT_EQ(Window().FormulaBoxRow, 2);
  Sheet().Select(3, col::Quantity);
  key = ui::kKeyReturn;
  Main().VSFlexGrid1_KeyPress(key);
  EXPECT_EQ(Window().FormulaDecimalsText, "");
  int down = ui::kKeyF2;
  Main().VSFlexGrid1_KeyDown(down, 0);
  EXPECT_EQ(Window().FormulaBoxPickMode, 0);
}

// A formula typed as a person types it, each key to the control that has the focus: "=" on a
// 数量 cell opens the formula box, the rest goes into it, and Enter settles the quantity and gives
// the focus back to the worksheet.
TEST_F(EditingKeys, AFormulaTypedOnAQuantityCellGoesIntoTheBoxAndEnterReturnsToTheWorksheet) {
  Fill(2, {{col::RowId, "120"}});
  Sheet().Select(2, col::Quantity);
  Sheet().SetFocus();
  // Each key to the control that has the focus when it is pressed, as the keyboard sends it.
  for (const char c : std::string_view("=120*25+500")) {
    ui::Control* focus = Main().ActiveControl();
    ASSERT_NE(focus, nullptr);
    if (focus == &Sheet()) ASSERT_TRUE(Sheet().UserTypeText(std::string(1, c)));
    else focus->UserType(std::string(1, c));
  }
  EXPECT_TRUE(Main().Text5.Visible());
  EXPECT_FALSE(Sheet().IsEditing());  // the cell's own editor would take the focus back
  ASSERT_NE(Main().ActiveControl(), nullptr);
  EXPECT_EQ(Main().ActiveControl()->Name(), "Text5");
  std::string typed = Main().Text5.Text();
  if (typed.starts_with("=")) typed.erase(0, 1);  // the key that opened the box may come with it
  EXPECT_EQ(typed, "120*25+500");
  Main().UserKey(ui::kKeyReturn);
  EXPECT_FALSE(Main().Text5.Visible());
  EXPECT_EQ(Cell(2, col::QuantityFormula).rfind("120*25+500: ", 0), 0u) << Cell(2, col::QuantityFormula);
  EXPECT_EQ(Main().ActiveControl(), &Sheet());
}

class ContextMenu : public WorksheetFixture {};

TEST_F(ContextMenu, ProvisionalSumItemOnlyForBillItemRows) {
  struct Case {
    int kind, subKind;
    const char* id;
    const char* quota;
    bool shown;
  } cases[] = {{3, 0, "90", "", true},     {3, 0, "90", "10001", false}, {3, 0, "16", "", false},
               {1, 0, "120", "", false},   {3, 88, "90", "", false}};
  for (const Case& c : cases) {
    UseKind(c.kind, c.subKind);
    Fill(2, {{col::RowId, c.id}, {col::QuotaNumber, c.quota}});
    Sheet().Select(2, col::Name);
    bool shown = false;
    host.ChoosePopupItem([&](ui::MenuItem& menu) -> ui::MenuItem* {
      shown = Main().yjzxzdje.Visible();
      EXPECT_EQ(menu.Name(), "yyjcd");
      return nullptr;
    });
    Main().ShowWorksheetContextMenu();
    EXPECT_EQ(shown, c.shown) << c.kind << "/" << c.id << "/" << c.quota;
  }
}

TEST_F(ContextMenu, ItemsOfCommandsNobodyProvidesAreDisabled) {
  Fill(2, {{col::RowId, "120"}});
  Sheet().Select(2, col::Name);
  host.ChoosePopupItem([&](ui::MenuItem&) -> ui::MenuItem* { return nullptr; });
  Main().ShowWorksheetContextMenu();
  EXPECT_TRUE(Main().yjshch.Enabled());
  EXPECT_TRUE(Main().yjjqie.Enabled());
  EXPECT_TRUE(Main().cdtddoh.Enabled());
  EXPECT_EQ(Main().yjbjwb.Enabled(), Main().Program().Commands.Has("yjcdbjwb"));
}

TEST_F(ContextMenu, DeleteRowAndAddedRowRunFromTheMenu) {
  Fill(2, {{col::RowId, "120"}, {col::Name, "a"}});
  Fill(3, {{col::RowId, "121"}, {col::Name, "b"}});
  Sheet().Select(2, col::Name);
  host.ChoosePopupItem("yjshch");
  Main().ShowWorksheetContextMenu();
  EXPECT_EQ(Cell(2, col::Name), "b");
  host.ChoosePopupItem("Yjcdzqh(2)");
  Main().ShowWorksheetContextMenu();
  EXPECT_EQ(Cell(3, col::Name), "");
  EXPECT_EQ(Cell(3, col::RowId), "122");
}

TEST_F(ContextMenu, ProvisionalSumMarkToggles) {
  UseKind(3);
  Fill(2, {{col::RowId, "90"}, {col::ItemNumber, "1"}});
  Fill(3, {{col::RowId, "91"}, {col::QuotaNumber, "10001"}});
  Fill(4, {{col::RowId, "92"}, {col::ItemNumber, "2"}});
  Fill(5, {{col::RowId, "93"}, {col::ItemNumber, "3"}});
  Sheet().Select(2, col::Name);
  Main().yjzxzdje_Click();
  EXPECT_EQ(Sheet().Cell(grid::CellChecked, 2, col::ItemNumber), grid::kChecked);
  Main().yjzxzdje_Click();
  EXPECT_NE(Sheet().Cell(grid::CellChecked, 2, col::ItemNumber), grid::kChecked);
  Sheet().Select(4, col::Name);
  host.AnswerMsgBox("本节下一行没有定额号或本节不是单价乘数量，\r\n不能设为专项暂定金额。", ui::kAnswerOk);
  Main().yjzxzdje_Click();
  Fill(4, {{col::RowKind, "DJ"}});
  Main().yjzxzdje_Click();
  EXPECT_EQ(Sheet().Cell(grid::CellChecked, 4, col::ItemNumber), grid::kChecked);
}

TEST_F(ContextMenu, CopyCutAndPasteOfCells) {
  Fill(2, {{col::RowId, "120"}, {col::Name, "  甲"}, {col::Quantity, "3"}, {col::QuantityFormula, "3: 2位"}});
  Fill(3, {{col::RowId, "121"}, {col::Name, "乙"}});
  Sheet().Select(2, col::Name);
  Main().yjfuzh_Click();
  EXPECT_EQ(host.Clipboard(), "  甲");
  Sheet().Select(2, col::Name, 3, col::Name);
  Main().fuzhi_Click();
  EXPECT_EQ(host.Clipboard(), "甲\r\n乙");
  Sheet().Select(2, col::Quantity);
  Main().jianq_Click();
  EXPECT_EQ(host.Clipboard(), "3");
  EXPECT_EQ(Cell(2, col::Quantity), "");
  EXPECT_EQ(Cell(2, col::QuantityFormula), "");
  Main().LastClickedGrid = 1;
  host.SetClipboard("7\r\n8\r\n");
  Main().niant_Click();
  EXPECT_EQ(Cell(2, col::Quantity), "7");
  EXPECT_EQ(Cell(3, col::Quantity), "8");
  EXPECT_EQ(Cell(4, col::Quantity), "");  // the closing line break pastes nothing
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(EditingKeys, AReopenedFormulaIsWrittenBackByTheFormulaBox) {
  Fill(2, {{col::RowId, "120"}, {col::Unit, "m"}, {col::QuantityFormula, "2*3: 0位"}});
  Sheet().Select(2, col::Quantity);
  int key = ui::kKeySpace;
  Main().VSFlexGrid1_KeyPress(key);
  Main().Text5.SetText("10/3");
  int enter = ui::kKeyReturn;
  Main().Text5_KeyDown(enter, 0);
  EXPECT_EQ(Cell(2, col::Quantity), "3");
  EXPECT_EQ(Cell(2, col::QuantityFormula), "10/3: 0位");
  EXPECT_FALSE(Main().Text5.Visible());
  EXPECT_EQ(Window().FormulaBoxPickMode, 0);
  EXPECT_EQ(Window().FormulaDecimalsText, "");
}

}  // namespace
}  // namespace test
