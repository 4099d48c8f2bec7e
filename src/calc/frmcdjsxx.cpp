/*
 * Shows the stored calculation report on one tab and a statistics list on the next. The
 * constructor builds the controls before it connects their events, and loading places the window
 * and fills in the report. The four list commands go through RunList, which hands the main
 * window's worksheet to a list builder and lets it fill the window's own grid. The share command
 * then works on whatever list stands in that grid, and a click on a list row moves the worksheet's
 * cursor to the row behind it.
 */
#include "calc/frmcdjsxx.h"

#include <cmath>
#include <exception>

#include "calc/DataInformationLists.h"
#include "mainwindow/HydBudget.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace col = worksheet_columns;

frmcdjsxx::frmcdjsxx(HydBudget& program) : Form(program.App, "frmcdjsxx"), program_(program) {
  SetCaption("数据信息");
  SetBorderStyle(ui::kBorderSizableToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  // The form sees a key before the focused control does, so Form_KeyPress can close the window
  // while the text box or the grid has the focus.
  SetKeyPreview(true);
  Move(0, 0, 4950, 6000);
  BuildControls();
  ConnectHandlers();
}

void frmcdjsxx::BuildControls() {
  Add(Command1);
  Command1.SetCaption("设置");
  Command1.Move(60, 120, 975, 375);
  Add(SSTab1);
  SSTab1.SetTabs(3);
  SSTab1.SetTabsPerRow(3);
  const char* tabs[] = {"信息", "统计", "其他"};
  for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, tabs[t]);
  SSTab1.Move(0, 600, 4830, 5000);
  Add(Text1, &SSTab1);
  SSTab1.Place(Text1, 0);
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);  // vertical
  Text1.SetLocked(true);
  Text1.Move(120, 480, 4590, 4400);
  Add(VSFlexGrid1, &SSTab1);
  SSTab1.Place(VSFlexGrid1, 1);
  VSFlexGrid1.Move(120, 480, 4590, 4400);
  AddMenu(menudjcd);
  // Hidden as a menu of the window itself: it is reached through PopupMenu, from the button or
  // with the right mouse button on the grid.
  menudjcd.SetVisible(false);
  for (ui::MenuItem* item : {&menujsxx, &menuSep1, &menusyxbl, &menuzxfybl, &menuxmfb, &menusyxsl, &menuSep2,
                             &menufxbl, &menuSep3, &menugb})
    menudjcd.Add(*item);
}

void frmcdjsxx::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  menujsxx.Click.Connect([this] { menujsxx_Click(); });
  menusyxbl.Click.Connect([this] { menusyxbl_Click(); });
  menuzxfybl.Click.Connect([this] { menuzxfybl_Click(); });
  menuxmfb.Click.Connect([this] { menuxmfb_Click(); });
  menusyxsl.Click.Connect([this] { menusyxsl_Click(); });
  menufxbl.Click.Connect([this] { menufxbl_Click(); });
  menugb.Click.Connect([this] { menugb_Click(); });
  Command1.MouseUp.Connect([this](int button, int, float, float) {
    if (button == 1) PopupMenu(menudjcd);
  });
  VSFlexGrid1.MouseDown.Connect([this](int button, int, float, float) {
    if (button == 2) PopupMenu(menudjcd);
  });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
}

void frmcdjsxx::Form_Load() {
  try {
    frmzhuct& main = program_.frmzhuct.Get();
    // Top-most at the right edge of the main window, level with the top of its worksheet.
    const int width = 330;
    // Dividing by 15 turns twips into pixels: a main window at 0 that is 15360 wide gives 1024 -
    // 330 = 694. Below, a left that is not positive becomes 0 and a height that is not positive
    // becomes 400.
    const int left = static_cast<int>(std::floor((main.Left() + main.Width()) / 15)) - width;
    const int top = static_cast<int>(std::floor((main.Top() + main.VSFlexGrid1.Top()) / 15));
    const int height = static_cast<int>(std::floor(main.SSTab1.Height() / 15));
    SetTopMost(left > 0 ? left : 0, top, width, height > 0 ? height : 400);
    Text1.SetText("");
    Text1.SetText(program_.ModPubVar.ProjectCostTotals.CalculationReport);
    calc::SetUpStatisticsGrid(VSFlexGrid1);
    const DisplaySettings& d = program_.ModPubVar.DisplaySettings;
    VSFlexGrid1.SetBackColor(d.GridBackColor);
    VSFlexGrid1.SetBackColorFixed(d.GridFixedColor);
    VSFlexGrid1.SetGridColor(d.GridLineColor);
    SSTab1.SetTab(0);
    SSTab1.SetTabVisible(2, false);
    // There is no list to analyse yet; RunList enables the command once it has filled the grid.
    menufxbl.SetEnabled(false);
  } catch (const std::exception&) {
  }
}

// The tab control is sized before the text box in each direction, because the text box takes its
// size from it, and the grid last, from the text box. At a width of 4950 the tab gets 4830 and the
// text 4590. Each guard skips a step whose size would not be positive, so a very small window
// keeps the last usable sizes.
void frmcdjsxx::Form_Resize() {
  try {
    if (Width() - 120 > 0) SSTab1.Move(SSTab1.Left(), SSTab1.Top(), Width() - 120, SSTab1.Height());
    if (SSTab1.Width() - 240 > 0) Text1.Move(Text1.Left(), Text1.Top(), SSTab1.Width() - 240, Text1.Height());
    if (Height() - 960 > 0) SSTab1.Move(SSTab1.Left(), SSTab1.Top(), SSTab1.Width(), Height() - 960);
    if (SSTab1.Height() - 600 > 0) Text1.Move(Text1.Left(), Text1.Top(), Text1.Width(), SSTab1.Height() - 600);
    VSFlexGrid1.Move(VSFlexGrid1.Left(), VSFlexGrid1.Top(), Text1.Width(), Text1.Height());
  } catch (const std::exception&) {
  }
}

void frmcdjsxx::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 13 || keyAscii == 27) Unload();
}

void frmcdjsxx::menugb_Click() { Unload(); }

// Reads the report again, so it replaces a text another command wrote into Text1 and picks up a
// newer calculation.
void frmcdjsxx::menujsxx_Click() {
  SSTab1.SetTab(0);
  Text1.SetText(program_.ModPubVar.ProjectCostTotals.CalculationReport);
  menufxbl.SetEnabled(false);
}

template <typename Build>
void frmcdjsxx::RunList(Build build, const char* failure) {
  try {
    SSTab1.SetTab(1);
    build(program_.frmzhuct->VSFlexGrid1, static_cast<int>(program_.ModPubVar.ProjectState.ProjectKind));
    // Reached only when the builder returned without throwing. The tab was switched before the
    // build, so after a failure the message appears over the list tab.
    menufxbl.SetEnabled(true);
  } catch (const std::exception&) {
    GetHost().MsgBox(failure, ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmcdjsxx::menusyxbl_Click() {
  RunList([this](const grid::Grid& sheet, int kind) { calc::ListItemCosts(sheet, kind, VSFlexGrid1, false); },
          "在计算所有项费用比例时出错，请再试试。");
}

void frmcdjsxx::menuzxfybl_Click() {
  RunList([this](const grid::Grid& sheet, int kind) { calc::ListItemCosts(sheet, kind, VSFlexGrid1, true); },
          "在计算章项费用比例时出错，请再试试。");
}

void frmcdjsxx::menuxmfb_Click() {
  RunList([this](const grid::Grid& sheet, int kind) { calc::ListItemQuotaCosts(sheet, kind, VSFlexGrid1); },
          "在计算项目费用比例时出错，请再试试。");
}

void frmcdjsxx::menusyxsl_Click() {
  RunList([this](const grid::Grid& sheet, int kind) { calc::ListQuantities(sheet, kind, VSFlexGrid1); },
          "在计算所有项数量时出错，请再试试。");
}

// Needs no worksheet: it works on the rows of the list already in the grid, which is why it stays
// disabled until a list has been built.
void frmcdjsxx::menufxbl_Click() {
  try {
    SSTab1.SetTab(1);
    calc::ShareOfTickedRows(VSFlexGrid1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算分项比例时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmcdjsxx::VSFlexGrid1_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = calc::SourceRow(sheet, VSFlexGrid1, VSFlexGrid1.Row());
    // A list row with no worksheet row behind it leaves the worksheet's cursor and scroll position
    // alone.
    if (row <= 0) return;
    sheet.SetRow(row);
    sheet.SetCol(col::Name);
    sheet.SetTopRow(row);
    sheet.SetLeftCol(0);
  } catch (const std::exception&) {
    GetHost().MsgBox("在点击表格时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd
