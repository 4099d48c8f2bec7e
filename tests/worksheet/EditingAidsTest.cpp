// The quota drop-down's lists, the keys of the worksheet and its context menu.
#include <algorithm>
#include <iterator>

#include "WorksheetFixture.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "shared/CellReferences.h"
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
  EXPECT_EQ(Cell(2, col::Quantity), "");  // the formula is the box's alone until it closes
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

// A pasted quantity is held to the rule of a typed one: a text that would read as 0 (or as its
// leading digits on a quota row), a formula, or a number beyond what the calculation carries is
// refused, and the whole paste with it.
TEST_F(ContextMenu, PastedQuantitiesFollowTheTypedRule) {
  struct Case {
    const char* clipboard;
    const char* promptStart;  // "" when the paste is taken
    const char* row2;         // the quantities afterwards (the quota row, the item row)
    const char* row3;
  };
  const Case cases[] = {
      {"12\r\n3.5", "", "12", "3.5"},
      {"12m3\r\n4", "数量应为数字", "5", "6"},          // "12m3" on the quota row would read 12
      {"7\r\n4m3", "", "7", "4m3"},                    // an item row keeps a text that reads 4
      {"8\r\nabc", "数量应为数字", "5", "6"},           // it would read 0
      {"=2*3\r\n1", "计算式请在数量单元格中输入", "5", "6"},
      {"1e13", "工程量", "5", "6"},
  };
  for (const Case& c : cases) {
    Fill(2, {{col::RowId, "120"}, {col::QuotaNumber, "10001"}, {col::Name, "甲"}, {col::Quantity, "5"}});
    Fill(3, {{col::RowId, "121"}, {col::Name, "乙"}, {col::Quantity, "6"}});
    host.ClearPrompts();
    Main().LastClickedGrid = 1;
    Sheet().Select(2, col::Quantity);
    host.SetClipboard(c.clipboard);
    if (*c.promptStart) host.AnswerMsgBox(ui::kAnswerOk);
    Main().niant_Click();
    const auto prompts = host.PromptTexts();
    if (*c.promptStart) {
      ASSERT_EQ(prompts.size(), 1u) << c.clipboard;
      EXPECT_NE(prompts[0].find(c.promptStart), std::string::npos) << prompts[0];
    } else {
      EXPECT_TRUE(prompts.empty()) << c.clipboard;
    }
    EXPECT_EQ(Cell(2, col::Quantity), c.row2) << c.clipboard;
    EXPECT_EQ(Cell(3, col::Quantity), c.row3) << c.clipboard;
  }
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

namespace test {
namespace {

// Every way the formula box closes, each from a worksheet with a formula row (2), a plain row (3)
// and a row whose quantity a formula may name (4, RowId 202, quantity 7). A command run while the
// box is open reads the quantity the row had, never the box's text, and leaves the box open.
TEST_F(EditingKeys, EveryWayTheFormulaBoxCloses) {
  enum class Open { kSpace, kEqualsKey, kCellEdit };
  enum class Close { kBoxEnter, kBoxEsc, kEditorEnter, kEditorEsc };
  enum class Command { kNone, kF5, kToolbar };
  struct Case {
    const char* name;
    Open open;
    int row;
    const char* typed;  // the box's text before it closes; nullptr leaves what the opening put
    bool pick;          // a click on the quantity of row 4 before the close
    Close close;
    const char* quantity;
    const char* formula;
    Command command = Command::kNone;  // run while the box is open, before the close
  } cases[] = {
      // 工程计算 by its shortcut and by the tool bar's 计算, the box keeping its text meanwhile.
      {"Space, F5, Enter", Open::kSpace, 2, nullptr, false, Close::kBoxEnter, "6", "2*3: 2位", Command::kF5},
      {"Space, new formula, F5, Enter", Open::kSpace, 2, "10/4", false, Close::kBoxEnter, "2.5", "10/4: 2位",
       Command::kF5},
      {"Space, 计算 button, Esc", Open::kSpace, 2, nullptr, false, Close::kBoxEsc, "6", "2*3: 2位", Command::kToolbar},
      {"= key, F5, Enter", Open::kEqualsKey, 3, "2*3", false, Close::kBoxEnter, "6", "2*3: 2位", Command::kF5},
      // Esc writes nothing: the "=2*3" the opening put into 数量 goes back to 6.
      {"Space, Esc", Open::kSpace, 2, nullptr, false, Close::kBoxEsc, "6", "2*3: 2位"},
      // 2*3 = 6 with the formula's own decimals.
      {"Space, Enter", Open::kSpace, 2, nullptr, false, Close::kBoxEnter, "6", "2*3: 2位"},
      // 10/4 = 2.5, still 2位.
      {"Space, new formula, Enter", Open::kSpace, 2, "10/4", false, Close::kBoxEnter, "2.5", "10/4: 2位"},
      // An emptied box removes the formula and leaves the quantity as it was, 6.
      {"Space, emptied, Enter", Open::kSpace, 2, "", false, Close::kBoxEnter, "6", ""},
      // 2*3*[202,6] = 2*3*7 = 42.
      {"Space, pick, Enter", Open::kSpace, 2, "2*3*", true, Close::kBoxEnter, "42", "2*3*[202,6]: 2位"},
      {"Space, pick, Esc", Open::kSpace, 2, "2*3*", true, Close::kBoxEsc, "6", "2*3: 2位"},
      // A new formula on a row in m3: 2*3 = 6 and the unit's 2位.
      {"= key, Enter", Open::kEqualsKey, 3, "2*3", false, Close::kBoxEnter, "6", "2*3: 2位"},
      {"= key, Esc", Open::kEqualsKey, 3, "2*3", false, Close::kBoxEsc, "5", ""},
      // Typed into the cell: the cell's own Enter evaluates 1+1 = 2, its Esc keeps 5.
      {"cell edit, editor Enter", Open::kCellEdit, 3, nullptr, false, Close::kEditorEnter, "2", "1+1: 2位"},
      {"cell edit, editor Esc", Open::kCellEdit, 3, nullptr, false, Close::kEditorEsc, "5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseKind(1, 0, 6);
    Fill(2, {{col::RowId, "120"}, {col::Unit, "m3"}, {col::Quantity, "6"}, {col::QuantityFormula, "2*3: 2位"}});
    Fill(3, {{col::RowId, "121"}, {col::Unit, "m3"}, {col::Quantity, "5"}});
    Fill(4, {{col::RowId, "202"}, {col::Quantity, "7"}});
    ASSERT_TRUE(Sheet().UserClick(c.row, col::Quantity));
    switch (c.open) {
      case Open::kSpace: ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeySpace)); break;
      case Open::kEqualsKey: ASSERT_TRUE(Sheet().UserTypeText("=")); break;
      case Open::kCellEdit:
        ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeyF2));
        ASSERT_TRUE(Sheet().UserChangeEditText("=1+1"));
        break;
    }
    ASSERT_TRUE(Main().Text5.Visible());
    EXPECT_EQ(Window().FormulaBoxPickMode, 8);
    ASSERT_NE(Sheet().StyleAt(c.row, col::Quantity), nullptr);
    EXPECT_TRUE(Sheet().StyleAt(c.row, col::Quantity)->border.has_value());  // the orange frame
    if (c.typed) {
      std::string text = c.typed;
      if (c.open == Open::kEqualsKey) text = "=" + text;  // the key's own "=" stays in front
      Main().Text5.SetText(text);
      Main().Text5.SetSelStart(static_cast<long>(text::Len(text)));
    }
    if (c.pick) {
      ASSERT_TRUE(Sheet().UserClick(4, col::Quantity));
      EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 4, col::Quantity), hyd::kFormulaMarkColor);
    }
    if (c.command != Command::kNone) {
      // What the calculation reads of the row: the quantity it had before the box opened.
      std::vector<std::string> read;
      Main().Program().Commands.Register("Gcxmjs", [&] { read.push_back(Cell(c.row, col::Quantity)); });
      if (c.command == Command::kF5) Main().Text5.UserKey(ui::kKeyF5);
      else Main().Toolbar2.UserClickButton(Main().Toolbar2.Buttons()("gcjs"));
      EXPECT_EQ(read, std::vector<std::string>{c.row == 2 ? "6" : "5"});
      EXPECT_TRUE(Main().Text5.Visible());
      const std::string typed = c.typed ? (c.open == Open::kEqualsKey ? "=" : "") + std::string(c.typed) : "2*3";
      EXPECT_EQ(Main().Text5.Text(), typed);
      Main().Text5.SetFocus();
    }
    switch (c.close) {
      case Close::kBoxEnter: Main().UserKey(ui::kKeyReturn); break;
      case Close::kBoxEsc: Main().UserKey(ui::kKeyEscape); break;
      case Close::kEditorEnter: ASSERT_TRUE(Sheet().UserCommit()); break;
      case Close::kEditorEsc: ASSERT_TRUE(Sheet().UserEscape()); break;
    }
    EXPECT_EQ(Cell(c.row, col::Quantity), c.quantity);
    EXPECT_EQ(Cell(c.row, col::QuantityFormula), c.formula);
    EXPECT_FALSE(Main().Text5.Visible());
    EXPECT_EQ(Main().Text5.Text(), "");
    EXPECT_EQ(Window().FormulaBoxPickMode, 0);
    EXPECT_EQ(Window().FormulaDecimalsText, "");
    EXPECT_NE(Sheet().Cell(grid::CellBackColor, 4, col::Quantity), hyd::kFormulaMarkColor);
    const grid::CellStyle* style = Sheet().StyleAt(c.row, col::Quantity);
    EXPECT_TRUE(style == nullptr || !style->border.has_value());  // the frame is gone
    if (c.close == Close::kBoxEnter || c.close == Close::kBoxEsc) {
      // Back on the quantity cell, with the focus on the worksheet.
      EXPECT_EQ(Sheet().Row(), c.row);
      EXPECT_EQ(Sheet().Col(), col::Quantity);
      EXPECT_EQ(Main().ActiveControl(), &Sheet());
    }
  }
}

// The box's change tints the cells its text names and takes the tint off those it no longer does.
TEST_F(EditingKeys, TheFormulaBoxTintsTheCellsItsTextNames) {
  Fill(2, {{col::RowId, "120"}, {col::QuantityFormula, "[202,6]*2: 2位"}});
  Fill(4, {{col::RowId, "202"}, {col::Quantity, "7"}});
  Fill(5, {{col::RowId, "203"}, {col::Quantity, "8"}});
  ASSERT_TRUE(Sheet().UserClick(2, col::Quantity));
  ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeySpace));
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 4, col::Quantity), hyd::kFormulaMarkColor);  // opened with it
  Main().Text5.SetText("[203,6]+1");
  EXPECT_NE(Sheet().Cell(grid::CellBackColor, 4, col::Quantity), hyd::kFormulaMarkColor);
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 5, col::Quantity), hyd::kFormulaMarkColor);
  Main().UserKey(ui::kKeyEscape);
  EXPECT_NE(Sheet().Cell(grid::CellBackColor, 5, col::Quantity), hyd::kFormulaMarkColor);
  EXPECT_EQ(State().CurrentFormulaText, "");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// 删除 over rows 2 to 4: a 预算, an 安预 and a 补充 quota row with every library column filled.
TEST_F(ContextMenu, DeleteEmptiesTheCurrentColumnOverTheSelection) {
  const int kLibraryColumns[] = {col::FeeClass,       col::RowKind,          col::LibraryTag,       col::QuotaQuantity,
                                 col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination, col::QuotaComposition,
                                 col::PriceOverrides, col::FeeSwitches};
  struct Case {
    const char* name;
    int column;
    int currentRow;              // 2 or 4, the current cell's end of the selection of rows 2 to 4
    std::vector<int> emptied;    // in every selected row
    std::vector<int> libraryOf;  // rows that also lose the ten library columns
    bool modified;
  } cases[] = {
      // 预算 and 补充 take their library data with the number; 安预 keeps it.
      {"quota numbers", col::QuotaNumber, 2, {col::QuotaNumber}, {2, 4}, true},
      {"quantities take their formulas", col::Quantity, 2, {col::Quantity, col::QuantityFormula}, {}, true},
      {"names", col::Name, 4, {col::Name}, {}, true},
      // The library tag and the quota quantity of a quota row are not the user's to delete.
      {"library tag of a quota row", col::LibraryTag, 2, {}, {}, false},
      {"quota quantity of a quota row", col::QuotaQuantity, 4, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseKind(1, 0, 6);
    const std::pair<int, const char*> tags[] = {{2, "预算"}, {3, "安预"}, {4, "补充"}};
    for (const auto& [row, tag] : tags) {
      Fill(row, {{col::RowId, "120"}, {col::QuotaNumber, row == 4 ? "90001" : "10001"}, {col::Name, "  挖土"},
                 {col::Unit, "m3"}, {col::Quantity, "3"}, {col::QuantityFormula, "3: 2位"}});
      for (int lc : kLibraryColumns) Sheet().SetTextMatrix(row, lc, "1");
      Sheet().SetTextMatrix(row, col::LibraryTag, tag);
    }
    Fill(5, {{col::RowId, "121"}, {col::Name, "below"}});
    auto readRow = [&](int row) {
      std::vector<std::string> cells;
      for (int cc = 0; cc < Sheet().Cols(); ++cc) cells.push_back(Cell(row, cc));
      return cells;
    };
    // The selection runs from the current cell to the other end of rows 2 to 4. (Moving there
    // shows the row's quota in the panels, which may write its composition: read after it.)
    Sheet().Select(c.currentRow, c.column, c.currentRow == 2 ? 4 : 2, c.column);
    const std::vector<std::vector<std::string>> before = {{}, {}, readRow(2), readRow(3), readRow(4), readRow(5)};
    Main().shch_Click();
    for (int row = 2; row <= 5; ++row) {
      for (int cc = 0; cc < Sheet().Cols(); ++cc) {
        const bool inSelection = row <= 4;
        bool empty = inSelection && std::find(c.emptied.begin(), c.emptied.end(), cc) != c.emptied.end();
        if (std::find(c.libraryOf.begin(), c.libraryOf.end(), row) != c.libraryOf.end())
          empty = empty || std::find(std::begin(kLibraryColumns), std::end(kLibraryColumns), cc) != std::end(kLibraryColumns);
        EXPECT_EQ(Cell(row, cc), empty ? "" : before[static_cast<std::size_t>(row)][static_cast<std::size_t>(cc)])
            << "row " << row << " column " << cc;
      }
    }
    EXPECT_EQ(State().ProjectModified, c.modified ? 1 : 0);
  }
}

TEST_F(ContextMenu, ShiftDelOnTheWorksheetDeletes) {
  Fill(2, {{col::RowId, "120"}, {col::Name, "甲"}});
  Fill(3, {{col::RowId, "121"}, {col::Name, "乙"}});
  Sheet().Select(2, col::Name, 3, col::Name);
  Sheet().SetFocus();
  Main().UserKey(ui::kKeyDelete, ui::kShiftMask);
  EXPECT_EQ(Cell(2, col::Name), "");
  EXPECT_EQ(Cell(3, col::Name), "");
}

// One line over a selection fills as many rows as are selected, from the current cell down.
TEST_F(ContextMenu, OneLinePastedOverASelectionStartsAtTheCurrentCell) {
  UseKind(1, 0, 8);
  for (int row = 1; row <= 8; ++row) Fill(row, {{col::RowId, "120"}, {col::Name, "old"}});
  Main().LastClickedGrid = 1;
  host.SetClipboard("新");
  // Rows 3 to 5 selected, the current cell on row 5 (the selection was made upward): rows 5, 6, 7.
  Sheet().Select(5, col::Name, 3, col::Name);
  Main().niant_Click();
  const char* expected[] = {"", "old", "old", "old", "old", "新", "新", "新", "old"};
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(Cell(row, col::Name), expected[row]) << row;
  // Near the bottom the lines that would fall below the last row are dropped: rows 7 and 8 only.
  Sheet().Select(7, col::Name, 4, col::Name);
  host.SetClipboard("末");
  Main().niant_Click();
  EXPECT_EQ(Cell(6, col::Name), "新");
  EXPECT_EQ(Cell(7, col::Name), "末");
  EXPECT_EQ(Cell(8, col::Name), "末");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A heading of the drop-down lists its quotas from the names file that the number being typed
// chose: a leading 9 reads the supplementary names even on a row without the 补充 tag.
TEST_F(EditingKeys, AHeadingListsItsQuotasFromTheFileTheTypedNumberChose) {
  text::WriteLines(ProgramFolder().File("sjwjb/bchde/bcdemc.dpp"),
                   {"第九章 补充定额", "99001,生态袋护坡,100,m2", "99002,植草护坡,100,m2", "第十章 其他", "99101,别的,1,个"});
  Fill(2, {{col::RowId, "120"}});
  ASSERT_TRUE(Sheet().UserClick(2, col::QuotaNumber));
  ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeyF2));
  ASSERT_TRUE(Sheet().UserChangeEditText("9"));
  ASSERT_TRUE(Main().List5.Visible());
  // A single digit lists the headings followed by quotas beginning with it: both headings.
  ASSERT_EQ(Main().List5.Items(), (std::vector<std::string>{"第九章 补充定额", "第十章 其他"}));
  Main().List5.UserClickItem(0);
  EXPECT_EQ(Main().List5.Items(), (std::vector<std::string>{"99001,生态袋护坡,100,m2", "99002,植草护坡,100,m2"}));
  EXPECT_TRUE(Main().List5.Visible());
  // The second click enters the number, which the supplementary library holds.
  Main().List5.UserClickItem(1);
  EXPECT_EQ(Cell(2, col::QuotaNumber), "99002");
  EXPECT_EQ(Cell(2, col::LibraryTag), "补充");
  EXPECT_FALSE(Main().List5.Visible());
}

}  // namespace
}  // namespace test
