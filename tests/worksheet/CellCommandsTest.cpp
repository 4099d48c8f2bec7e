// The cell and column commands of the worksheet's menus: notes and their pop-up, the special
// symbols palette, the format toggles and the cell settings dialog, the column properties dialog
// and the column freeze, and the restore of the reserved item names.
#include "WorksheetFixture.h"
#include "platform/ui/Keys.h"
#include "project/ProjectCommands.h"
#include "project/ProjectDefaults.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "worksheet/dialogs/CellCommands.h"
#include "worksheet/dialogs/InstallWorksheetDialogs.h"
#include "worksheet/dialogs/frmFlexNote.h"
#include "worksheet/dialogs/frmbglsx.h"
#include "worksheet/dialogs/frmcrtsfh.h"
#include "worksheet/dialogs/frmdygsz.h"
#include "worksheet/dialogs/frmjsq.h"

namespace test {
namespace {

class CellCommands : public WorksheetFixture {
 protected:
  hyd::HydBudget& Program() { return Main().Program(); }
  hyd::ModPubVar& Pub() { return Program().ModPubVar; }
  std::optional<std::string> Note(int row, int c) { return Sheet().Cell(grid::CellData, row, c); }
  void Run(const char* command) { Program().Commands.Run(command); }
  // The context menu's 插入批注 on the cell.
  void InsertNote(int row, int c) {
    Sheet().Select(row, c);
    Main().cdcrpzh.UserClick();
  }
  hyd::frmFlexNote* Popup() { return hyd::OpenCellNote(Program()); }
};

// ---- Notes ---------------------------------------------------------------------------------------

TEST_F(CellCommands, InsertedNoteIsEmptyAndAnExistingOneStays) {
  InsertNote(2, col::Name);
  ASSERT_TRUE(Note(2, col::Name));
  EXPECT_EQ(*Note(2, col::Name), "");
  Sheet().SetCell(grid::CellData, 2, col::Name, std::optional<std::string>("已有"));
  InsertNote(2, col::Name);
  EXPECT_EQ(*Note(2, col::Name), "已有");
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(CellCommands, TheMouseOpensTheNoteAndLeavingStoresIt) {
  Sheet().SetCell(grid::CellData, 2, col::Unit, std::optional<std::string>("旧批注"));
  ASSERT_TRUE(Sheet().UserMouseMove(2, col::Unit));
  hyd::frmFlexNote* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Visible());
  EXPECT_EQ(popup->txtNote.Text(), "旧批注");
  // Beside the cell: 200 twips right of its right edge, 300 below its top, plus the grid's and the
  // window's offsets.
  const grid::Grid& g = Sheet();
  EXPECT_FLOAT_EQ(popup->Left(), static_cast<float>(g.Left() + Main().Left() + g.ColPos(col::Unit) +
                                                    g.ColWidth(col::Unit) + 200));
  EXPECT_FLOAT_EQ(popup->Top(), static_cast<float>(g.Top() + Main().Top() + g.RowPos(2) + 300));
  // Typed as a, comma, b, bar, c, full-width comma, d; the pop-up grows with the note.
  const float narrow = popup->Width();
  popup->txtNote.SetText("");
  popup->txtNote.UserType("a,b|c，d 还有更多的文字");
  EXPECT_GT(popup->Width(), narrow);
  EXPECT_EQ(State().ProjectModified, 1);
  // Moving off the cell gives the worksheet the focus back: the note is stored and the pop-up goes.
  ASSERT_TRUE(Sheet().UserMouseMove(5, col::Name));
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(*Note(2, col::Unit), "a、b、c、d 还有更多的文字");
}

TEST_F(CellCommands, EscKeepsTheOldNoteAndAnEmptyTextRemovesIt) {
  Sheet().SetCell(grid::CellData, 3, col::Name, std::optional<std::string>("保留"));
  ASSERT_TRUE(Sheet().UserMouseMove(3, col::Name));
  ASSERT_NE(Popup(), nullptr);
  Popup()->txtNote.UserType("多余");
  Popup()->txtNote.UserKey(ui::kKeyEscape);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(*Note(3, col::Name), "保留");
  EXPECT_EQ(State().ProjectModified, 1);  // every key counts, Esc too

  ASSERT_TRUE(Sheet().UserMouseMove(6, col::Name));  // off the cell, then back onto it
  ASSERT_TRUE(Sheet().UserMouseMove(3, col::Name));
  ASSERT_NE(Popup(), nullptr);
  Popup()->txtNote.SetText("");
  Main().UserActivate();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(Note(3, col::Name));
  // Without a note the mouse opens nothing there.
  ASSERT_TRUE(Sheet().UserMouseMove(6, col::Name));
  ASSERT_TRUE(Sheet().UserMouseMove(3, col::Name));
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(CellCommands, NotesGoThroughTheProjectFileButAnEmptyOneDoesNot) {
  Fill(1, {{col::RowId, "100"}, {col::Level, "1"}, {col::Name, "土方"}});
  Sheet().SetCell(grid::CellData, 1, col::Name, std::optional<std::string>("核对数量"));
  InsertNote(1, col::Unit);  // inserted and never typed into
  const hyd::ProjectData data = hyd::ProjectDataOf(Main());
  const std::string file = hyd::ComposeProjectFile(data, {"1.0.0", "2026-12-17", "00:00:00"});
  UseKind(1);
  hyd::ReadProjectText(file, data, [] { return std::string(); });
  EXPECT_EQ(Note(1, col::Name), std::optional<std::string>("核对数量"));
  EXPECT_FALSE(Note(1, col::Unit));
}

// ---- Special symbols -----------------------------------------------------------------------------

TEST_F(CellCommands, SymbolsAreAppendedToTheCurrentCell) {
  Pub().DisplaySettings.QuotaNamePrefix = "  ";
  Fill(1, {{col::Quantity, "25"}, {col::Name, " 温度 "}});
  Fill(2, {{col::QuotaNumber, "10001"}, {col::Name, "  浇筑"}, {col::Unit, "m"}});
  Main().cdcrtsfh.UserClick();
  hyd::frmcrtsfh* palette = hyd::SymbolPalette(Program());
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(palette->Visible());
  EXPECT_EQ(palette->Caption(), "特殊符号");
  ASSERT_FALSE(host.TopMostCalls().empty());
  EXPECT_EQ(host.TopMostCalls().back().width, 300);
  EXPECT_EQ(host.TopMostCalls().back().height, 155);
  // Over the main window's worksheet, across its middle (it used to open at the screen's corner).
  const int mainLeft = static_cast<int>(Main().Left() / 15), mainWidth = static_cast<int>(Main().Width() / 15);
  EXPECT_GT(host.TopMostCalls().back().x, mainLeft);
  EXPECT_LT(host.TopMostCalls().back().x + 300, mainLeft + mainWidth);
  EXPECT_GT(host.TopMostCalls().back().y, static_cast<int>((Main().Top() + Main().VSFlexGrid1.Top()) / 15));
  struct Case {
    int row, column, button;
    const char* result;
  } cases[] = {
      {1, col::Quantity, 35, "25℃"},
      {1, col::Name, 34, "温度cm"},       // two letters, the cell's blanks trimmed
      {2, col::Name, 12, "  浇筑%"},       // a quota name keeps its indent
      {2, col::Unit, 28, "m㎡"},          // other cells of a quota row get none
      {3, col::Name, 25, "－"},
      {3, col::Name, 32, "－－"},          // 25 and 32 are the same minus
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    State().ProjectModified = 0;
    Sheet().Select(c.row, c.column);
    palette->Command2(c.button).UserClick();
    EXPECT_EQ(Cell(c.row, c.column), c.result);
    EXPECT_EQ(State().ProjectModified, 1);
  }
  // Nothing goes into the quota-number column.
  State().ProjectModified = 0;
  Sheet().Select(2, col::QuotaNumber);
  palette->Command2(0).UserClick();
  EXPECT_EQ(Cell(2, col::QuotaNumber), "10001");
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(CellCommands, ThePaletteMenuShowsHidesAndItsKeysClose) {
  ui::MenuItem& item = Main().cdcrtsfh;
  item.UserClick();
  hyd::frmcrtsfh* palette = hyd::SymbolPalette(Program());
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(item.Checked());
  palette->Move(1500, 900, palette->Width(), palette->Height());
  item.UserClick();
  ASSERT_EQ(hyd::SymbolPalette(Program()), palette);  // hidden, still loaded
  EXPECT_FALSE(palette->Visible());
  EXPECT_FALSE(item.Checked());
  item.UserClick();
  EXPECT_TRUE(palette->Visible());
  EXPECT_FLOAT_EQ(palette->Left(), 1500);  // where it was
  EXPECT_TRUE(item.Checked());
  // Enter, Esc, the Esc button and the close box all close it and clear the mark.
  for (int way = 0; way < 4; ++way) {
    SCOPED_TRACE(way);
    if (!item.Checked()) item.UserClick();
    palette = hyd::SymbolPalette(Program());
    ASSERT_NE(palette, nullptr);
    if (way == 0) palette->UserType("\r");
    else if (way == 1) palette->UserType("\x1b");
    else if (way == 2) palette->Command1.UserClick();
    else palette->UserClose();
    EXPECT_EQ(hyd::SymbolPalette(Program()), nullptr);
    EXPECT_FALSE(item.Checked());
  }
}

// ---- Cell format ---------------------------------------------------------------------------------

TEST_F(CellCommands, TogglesTurnBoldItalicAndTheLightBlueFillOverOnOneCell) {
  Sheet().Select(2, col::Name);
  Main().menudygzt(0).UserClick();
  EXPECT_TRUE(Sheet().Cell(grid::CellFontBold, 2, col::Name));
  EXPECT_FALSE(Sheet().Cell(grid::CellFontBold, 2, col::Unit));
  Main().menudygzt(0).UserClick();
  EXPECT_FALSE(Sheet().Cell(grid::CellFontBold, 2, col::Name));
  Main().menudygzt(1).UserClick();
  EXPECT_TRUE(Sheet().Cell(grid::CellFontItalic, 2, col::Name));
  // A red fill becomes light blue, light blue becomes none.
  Sheet().SetCell(grid::CellBackColor, 2, col::Name, 0x0000FF);
  Main().menudygzt(2).UserClick();
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 2, col::Name), hyd::worksheet::kToggleFill);
  Main().menudygzt(2).UserClick();
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 2, col::Name), 0);
  // The file keeps bold and fill, so the toggles are changes to save.
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(Main().menudygzt(0).GetShortcut().keyCode, 'B');
  EXPECT_EQ(Main().menudygzt(2).GetShortcut().keyCode, 'J');
}

TEST_F(CellCommands, TheCellDialogShowsAndWritesTheCellsFormat) {
  Fill(2, {{col::Name, "挖土"}});
  Sheet().SetCell(grid::CellAlignment, 2, col::Name, 4);
  Sheet().SetCell(grid::CellFontItalic, 2, col::Name, true);
  Sheet().SetCell(grid::CellForeColor, 2, col::Name, 0x008000);
  Sheet().Select(2, col::Name);
  host.OnModal<hyd::frmdygsz>("frmdygsz", [this](hyd::frmdygsz& w) {
    EXPECT_EQ(w.Caption(), "单元格设置  挖土  [第2行  第3列]");
    EXPECT_TRUE(w.Option2.Value());
    EXPECT_EQ(w.Check1.Value(), ui::kUnchecked);
    EXPECT_EQ(w.Check2.Value(), ui::kChecked);
    EXPECT_TRUE(w.Check1.Font().bold);
    EXPECT_TRUE(w.Check3.Font().underline);
    EXPECT_EQ(w.Picture1.BackColor(), 0);  // no fill shows black
    EXPECT_EQ(w.Picture2.BackColor(), 0x008000);
    w.Option3.SetValue(true);
    w.Check1.SetValue(ui::kChecked);
    w.Check2.SetValue(ui::kUnchecked);
    w.Check3.SetValue(ui::kChecked);
    host.AnswerColor(0x00FFFF);
    w.Command2.UserClick();
    host.AnswerColor(std::nullopt);  // a cancelled chooser leaves the swatch
    w.Command3.UserClick();
    EXPECT_EQ(w.Picture2.BackColor(), 0x008000);
    w.Command1.UserClick();
  });
  Main().cddygsx.UserClick();
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 2, col::Name), 7);
  EXPECT_TRUE(Sheet().Cell(grid::CellFontBold, 2, col::Name));
  EXPECT_FALSE(Sheet().Cell(grid::CellFontItalic, 2, col::Name));
  EXPECT_TRUE(Sheet().Cell(grid::CellFontUnderline, 2, col::Name));
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 2, col::Name), 0x00FFFF);
  EXPECT_EQ(State().ProjectModified, 1);

  // Kept through save and reopen: bold, italic, underline and fill.
  const hyd::ProjectData data = hyd::ProjectDataOf(Main());
  Fill(2, {{col::RowId, "100"}, {col::Level, "1"}});
  const std::string file = hyd::ComposeProjectFile(data, {"1.0.0", "2026-12-17", "00:00:00"});
  UseKind(1);
  EXPECT_FALSE(Sheet().Cell(grid::CellFontBold, 2, col::Name));
  hyd::ReadProjectText(file, data, [] { return std::string(); });
  EXPECT_TRUE(Sheet().Cell(grid::CellFontBold, 2, col::Name));
  EXPECT_TRUE(Sheet().Cell(grid::CellFontUnderline, 2, col::Name));
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 2, col::Name), 0x00FFFF);
}

TEST_F(CellCommands, TheCellDialogsDefaultsAndItsWarnings) {
  const hyd::DisplaySettings& display = Pub().DisplaySettings;
  Fill(1, {{col::Level, "2"}, {col::Name, "二级"}});
  Fill(2, {{col::QuotaNumber, "10001"}, {col::Name, "定额"}});
  Fill(3, {{col::Name, "标准行"}});
  struct Case {
    int row, column;
    int32_t textColour;
    bool left;  // 左对齐 on the name column, 正常 elsewhere
  } cases[] = {
      {1, col::Name, display.LevelTextColor[2], true},
      {2, col::Unit, display.LevelTextColor[hyd::kQuotaRowLevel], false},
      {3, col::Name, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Sheet().Select(c.row, c.column);
    Sheet().SetCell(grid::CellAlignment, c.row, c.column, 5);  // no option matches
    host.OnModal<hyd::frmdygsz>("frmdygsz", [&c](hyd::frmdygsz& w) {
      for (const ui::OptionButton* o : {&w.Option1, &w.Option2, &w.Option3, &w.Option4}) EXPECT_FALSE(o->Value());
      w.Check1.SetValue(ui::kChecked);
      w.Command4.UserClick();
      EXPECT_EQ(w.Option1.Value(), c.left);
      EXPECT_EQ(w.Option4.Value(), !c.left);
      EXPECT_EQ(w.Check1.Value(), ui::kUnchecked);
      EXPECT_EQ(w.Picture1.BackColor(), 0);
      EXPECT_EQ(w.Picture2.BackColor(), c.textColour);
      w.UserType("\x1b");  // Esc applies nothing
    });
    Main().cddygsx.UserClick();
    EXPECT_EQ(Sheet().Cell(grid::CellAlignment, c.row, c.column), 5);
  }
  // 确定 without a chosen option keeps the alignment; black as fill means no fill. 填充 in column 0
  // warns and still lets the colour be chosen.
  Sheet().Select(1, 0);
  Sheet().SetCell(grid::CellAlignment, 1, 0, 5);
  Sheet().SetCell(grid::CellBackColor, 1, 0, 0x123456);
  host.OnModal<hyd::frmdygsz>("frmdygsz", [this](hyd::frmdygsz& w) {
    host.AnswerMsgBox("对第一列的单元格颜色进行填充，是无效的。", ui::kAnswerOk);
    host.AnswerColor(0);
    w.Command2.UserClick();
    w.Command1.UserClick();
  });
  Main().cddygsx.UserClick();
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 1, 0), 5);
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 1, 0), 0);
}

// ---- Column properties and freeze ---------------------------------------------------------------

TEST_F(CellCommands, TheColumnListShowsAndHidesOfferedColumns) {
  Sheet().SetColWidth(col::Name, 5000);
  host.OnModal<hyd::frmbglsx>("frmbglsx", [this](hyd::frmbglsx& w) {
    EXPECT_EQ(w.Caption(), "列属性");
    // Columns 8 to 10, 21 to 24, 26 to 30 and column 0 (no caption) are never offered.
    ASSERT_EQ(w.List1.ListCount(), 18);
    EXPECT_EQ(w.List1.List(0), Sheet().TextMatrix(0, col::Level));
    EXPECT_EQ(w.List1.List(7), Sheet().TextMatrix(0, col::LibraryTag));
    EXPECT_EQ(w.List1.List(17), Sheet().TextMatrix(0, col::Remark));
    EXPECT_TRUE(w.List1.Selected(2));
    EXPECT_FALSE(w.List1.Selected(7));  // hidden by the column set-up
    EXPECT_EQ(w.Check1.Value(), ui::kChecked);
    w.List1.SetSelected(1, false);  // 项目节号
    w.Check1.SetValue(ui::kUnchecked);
    w.UserType("\r");  // Enter runs 确定
  });
  Main().cdlsx.UserClick();
  EXPECT_EQ(Sheet().ColWidth(col::Name), 3400);  // a shown column goes back to its standard width
  EXPECT_EQ(Sheet().ColWidth(col::ItemNumber), 0);
  EXPECT_EQ(Pub().DisplaySettings.ShowFeeRatesInFeeMode, 1);

  // 默认值 then 确定: the first eight entries and 调整说明, no amounts.
  Sheet().SetColWidth(col::Fixed, 777);
  host.OnModal<hyd::frmbglsx>("frmbglsx", [](hyd::frmbglsx& w) {
    w.Command2.UserClick();
    w.Command1.UserClick();
  });
  Main().cdlsx.UserClick();
  struct Width {
    int column;
    double width;
  } widths[] = {{col::Level, 500}, {col::ItemNumber, 980}, {col::FeeClass, 1100}, {col::LibraryTag, 800},
                {col::BuildInstallCost, 0}, {col::UnitPrice, 0}, {col::EstimateAmount, 0},
                {col::AdjustmentNote, 900}, {col::QuantityFormula, 0}, {col::Remark, 0},
                {col::Fixed, 777}};  // never changed by the dialog
  for (const Width& w : widths) EXPECT_EQ(Sheet().ColWidth(w.column), w.width) << w.column;
  EXPECT_EQ(Pub().DisplaySettings.ShowFeeRatesInFeeMode, 0);

  // Esc after 全选 changes nothing.
  host.OnModal<hyd::frmbglsx>("frmbglsx", [](hyd::frmbglsx& w) {
    w.Command3.UserClick();
    for (int i = 0; i < w.List1.ListCount(); ++i) EXPECT_TRUE(w.List1.Selected(i));
    w.UserType("\x1b");
  });
  Main().cdlsx.UserClick();
  EXPECT_EQ(Sheet().ColWidth(col::UnitPrice), 0);
}

TEST_F(CellCommands, FreezeKeepsColumnsAndRowsUpToTheCurrentCell) {
  ui::MenuItem& item = Main().menubgldj;
  EXPECT_EQ(item.ParentMenu(), &Main().cdbglsz);
  Sheet().Select(10, col::Name);
  item.UserClick();
  EXPECT_TRUE(item.Checked());
  // Columns 1 to 3 after the fixed column 0, rows 1 to 10 under the captions.
  EXPECT_EQ(Sheet().FrozenCols(), 3);
  EXPECT_EQ(Sheet().FrozenRows(), 10);
  item.UserClick();
  EXPECT_FALSE(item.Checked());
  EXPECT_EQ(Sheet().FrozenCols(), 0);
  EXPECT_EQ(Sheet().FrozenRows(), 0);
}

// ---- Restore item names -------------------------------------------------------------------------

constexpr const char* kRestoreQuestion = "本程序保留的项目名称，如经过修改现在将恢复，\r\n继续吗？";

TEST_F(CellCommands, RestoreGivesAnEstimateItsReservedNamesBack) {
  const hyd::DisplaySettings& display = Pub().DisplaySettings;
  UseKind(1, 0, 6);
  Fill(1, {{col::RowId, "83"}, {col::Level, "1"}, {col::ItemNumber, "x"}, {col::Name, "改过"}, {col::Unit, "项"},
           {col::Quantity, "5"}});
  Fill(2, {{col::RowId, "28"}, {col::Level, "3"}, {col::ItemNumber, "9"}, {col::Name, "改过"}});
  Fill(3, {{col::RowId, "9"}, {col::Name, "改过"}});
  Fill(4, {{col::RowId, "100"}, {col::Level, "3"}, {col::Name, "用户项目"}});
  Fill(5, {{col::RowId, "101"}, {col::QuotaNumber, "10001"}, {col::Name, "定额"}});
  Sheet().SetCell(grid::CellForeColor, 5, col::Name, 0x111111);
  host.AnswerMsgBox(kRestoreQuestion, ui::kAnswerNo);
  Main().cdfhysmc.UserClick();
  EXPECT_EQ(Cell(1, col::Name), "改过");

  host.AnswerMsgBox(kRestoreQuestion, ui::kAnswerYes);
  Main().cdfhysmc.UserClick();
  struct Row {
    int row;
    const char *level, *number, *name;
  } rows[] = {
      {1, "", "", "第二部分  机电设备及安装工程"},
      {2, "3", "9", "静态总投资（13+25）"},  // row 28 keeps its level and number
      {3, "2", "1", "基本预备费"},
      {4, "3", "", "用户项目"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(Cell(r.row, col::Level), r.level);
    EXPECT_EQ(Cell(r.row, col::ItemNumber), r.number);
    EXPECT_EQ(Cell(r.row, col::Name), r.name);
  }
  EXPECT_EQ(Cell(1, col::Unit), "");
  EXPECT_EQ(Cell(1, col::Quantity), "5");
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 4, col::Name), display.LevelTextColor[3]);
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 2, col::Remark), display.LevelTextColor[3]);
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 5, col::Name), 0x111111);  // quota rows keep theirs
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(CellCommands, RestoreOnABillAndAFreeTable) {
  UseKind(3, 0, 3);
  Fill(1, {{col::RowId, "12"}, {col::Name, "改过"}, {col::Unit, "元"}});
  Fill(2, {{col::RowId, "83"}, {col::Name, "清单行"}});  // the part-head ids are an estimate's
  host.AnswerMsgBox(kRestoreQuestion, ui::kAnswerYes);
  Main().cdfhysmc.UserClick();
  EXPECT_EQ(Cell(1, col::Level), "2");
  EXPECT_EQ(Cell(1, col::ItemNumber), "1.");
  EXPECT_EQ(Cell(1, col::Name), "计日工劳务");
  EXPECT_EQ(Cell(1, col::Unit), "元");
  EXPECT_EQ(Cell(2, col::Name), "清单行");

  // A free table's rows are numbered 81 and up: no text changes, item colours are re-applied.
  UseKind(3, 88, 2);
  Fill(1, {{col::RowId, "81"}, {col::Level, "1"}, {col::Name, "自由"}});
  Fill(2, {{col::RowId, "82"}, {col::Name, "表行"}});
  host.AnswerMsgBox(kRestoreQuestion, ui::kAnswerYes);
  Main().cdfhysmc.UserClick();
  EXPECT_EQ(Cell(1, col::Name), "自由");
  EXPECT_EQ(Cell(2, col::Name), "表行");
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 1, col::Name), Pub().DisplaySettings.LevelTextColor[1]);
}

// ---- Closing the main window ---------------------------------------------------------------------

TEST_F(CellCommands, ClosingTheMainWindowUnloadsTheCalculatorAndThePalette) {
  Fill(1, {{col::RowId, "11"}, {col::Quantity, "2"}});
  Sheet().Select(1, col::Quantity);
  Main().cdjsq_Click();
  hyd::frmjsq& calculator = hyd::CalculatorWindow(Program());
  ASSERT_TRUE(calculator.IsLoaded());
  Main().cdcrtsfh.UserClick();
  hyd::frmcrtsfh* palette = hyd::SymbolPalette(Program());
  ASSERT_NE(palette, nullptr);
  Main().UserClose();
  EXPECT_EQ(hyd::SymbolPalette(Program()), nullptr);
  EXPECT_EQ(State().CalculatorPickMode, 0);
}

}  // namespace
}  // namespace test
