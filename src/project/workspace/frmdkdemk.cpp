/*
 * Shows the quotas of one saved module as a ticked list and copies the ticked ones into the main
 * window's worksheet. The constructor lays out the controls and wires the events; loading the form
 * sets up the grid, fills the two boxes and shows the first module. A choice in the module box
 * reads that module's file again, so edits made in the list last only until the next choice. On
 * confirm the cells of the list, edited names included, are the source of the new worksheet rows,
 * and the project state is marked as changed.
 */
#include "project/workspace/frmdkdemk.h"

#include <cmath>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/grid/GridTypes.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "project/workspace/QuotaModuleFile.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
constexpr std::string_view kProblemTitle = "问题提示";

}  // namespace

frmdkdemk::frmdkdemk(HydBudget& program) : Form(program.App, "frmdkdemk"), program_(program) {
  SetCaption("打开定额模块");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  SetKeyPreview(true);
  Move(0, 0, 6900, 6000);
  Add(Frame1);
  Frame1.SetCaption("选择定额模块");
  Frame1.Move(120, 60, 6555, 700);
  Add(Label1, &Frame1);
  Label1.SetCaption("定额模块");
  Label1.Move(200, 300, 900, 255);
  Add(Combo1, &Frame1);
  Combo1.SetStyle(ui::kDropDownList);
  Combo1.Move(1150, 260, 5200, 300);
  Add(VSFlexGrid1);
  VSFlexGrid1.Move(120, 840, 6555, 4200);
  Add(Label2);
  Label2.SetCaption("本模块采用的费率");
  Label2.Move(120, 5200, 1500, 255);
  Add(Combo2);
  Combo2.Move(1650, 5160, 2500, 300);
  Combo2.SetToolTipText("空白时各定额按自动取费的规则取费率号");
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(4400, 5130, 1000, 375);
  Add(Command2);
  Command2.SetCaption("关闭");
  Command2.Move(5560, 5130, 1000, 375);

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  // The arrow keys move the current cell without a click, so whether it can be edited is worked
  // out here as well.
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid1_Click(); });
}

void frmdkdemk::Form_Load() {
  ModPubVar& pub = program_.ModPubVar;
  try {
    const std::string folder = workspace::QuotaModuleFolder(App().Path());
    grid::Grid& g = VSFlexGrid1;
    // One row is the header alone; Combo1_Click adds the quota rows below it.
    g.SetRows(1);
    g.SetCols(6);
    g.SetFixedCols(0);
    g.SetLeftCol(0);
    const std::pair<const char*, double> columns[] = {{"定额号", 900}, {"细目名称", 2300}, {"数量", 800},
                                                      {"单位", 800},   {"定额名", 900},    {"选择", 700}};
    for (int c = 0; c < 6; ++c) {
      g.SetTextMatrix(0, c, columns[c].first);
      g.SetColWidth(c, columns[c].second);
      if (c != 1) g.SetColAlignment(c, grid::kAlignCenterCenter);
    }
    g.SetCell(grid::CellAlignment, 0, 0, 0, 5, grid::kAlignCenterCenter);
    g.SetBackColor(pub.DisplaySettings.GridBackColor);
    g.SetBackColorFixed(pub.DisplaySettings.GridFixedColor);
    g.SetGridColor(pub.DisplaySettings.GridLineColor);

    const FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
    Combo2.Clear();
    // Unnamed classes are left out, so an entry's place in the list need not be its class number;
    // Command1_Click therefore takes the number from the text.
    for (long k = 1; k <= 29; ++k)
      if (!fees.FeeClassNames[k].empty()) Combo2.AddItem(fees.FeeClassNames[k]);
    // Empty until the user chooses a class on purpose: each quota then takes the class the
    // automatic fee classes give it (an installation quota is no earth work of class 1).
    Combo2.SetText("");

    if (sys::FolderExists(folder)) {
      for (const std::string& name : workspace::ListQuotaModules(App().Path())) Combo1.AddItem(name);
      if (Combo1.ListCount() > 0) {
        Combo1.SetListIndex(0);
        Combo1_Click();
      }
    } else {
      GetHost().MsgBox("文件夹：" + sys::DisplayPath(folder) + "  不存在，请重新安装本软件。", ui::kOkOnly, ui::kExclamation, kProblemTitle);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动打开定额模块时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmdkdemk::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 27) {
    keyAscii = 0;
    Unload();
  }
}

void frmdkdemk::Combo1_Click() {
  grid::Grid& g = VSFlexGrid1;
  try {
    // Drops the rows of the module shown before and keeps the header; with nothing chosen the list
    // stays empty.
    g.SetRows(1);
    if (Combo1.ListIndex() < 0) return;
    const std::string name = Combo1.List(Combo1.ListIndex());
    const std::string path = workspace::QuotaModuleFolder(App().Path()) + "\\" + name;
    for (const workspace::QuotaModuleLine& line : workspace::ReadQuotaModule(path)) {
      // The row count before growing is the index of the new row: with only the header it is 1,
      // and SetRows(2) makes row 1 exist before its cells are written.
      const int r = g.Rows();
      g.SetRows(r + 1);
      g.SetTextMatrix(r, 0, line.number);
      g.SetTextMatrix(r, 1, line.name);
      g.SetTextMatrix(r, 2, line.quantity);
      g.SetTextMatrix(r, 3, line.unit);
      g.SetTextMatrix(r, 4, line.tag);
      g.SetCell(grid::CellChecked, r, 5, grid::kChecked);
    }
    g.SetCol(0);
    // A module without quotas leaves only the header, and then there is no row 1 to select.
    if (g.Rows() > 1) g.Select(1, 0, 1, g.Cols() - 1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择定额模块时出错，请检查数据后再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmdkdemk::VSFlexGrid1_Click() {
  const int c = VSFlexGrid1.Col();
  // Only the name (column 1) and the tick (column 5) can be changed; number, quantity, unit and
  // tag go to the worksheet as the file gave them.
  VSFlexGrid1.SetEditable(c == 1 || c == 5 ? grid::kEditKeyboardMouse : grid::kEditNone);
}

void frmdkdemk::Command1_Click() {
  frmzhuct& main = program_.frmzhuct.Get();
  ModPubVar& pub = program_.ModPubVar;
  ProjectState& state = pub.ProjectState;
  grid::Grid& s = main.VSFlexGrid1;
  const grid::Grid& g = VSFlexGrid1;
  state.CurrentRow = s.Row();
  const double id = worksheet::CellNumber(s, state.CurrentRow, col::RowId);
  // On rows with these ids nothing may be added: the method returns without a message and the
  // window stays open.
  if (state.ProjectKind == 1 && id >= 2 && id <= 50) return;
  if (state.ProjectKind == 3 && state.ProjectSubKind != 88 && id >= 8 && id <= 16) return;

  // The fee class is checked before any quota is inserted.
  const std::string feeText = Combo2.Text();
  const bool noFeeClass = text::Trim(feeText).empty();
  // Val reads the leading number and stops at the first character that does not belong to it, so
  // "12 name" gives 12, and "7.9" is cut to 7. A text that starts with no number gives 0 and is
  // treated as class 0, not as a blank box.
  const double feeValue = std::trunc(vb::Val(feeText));
  if (!noFeeClass && (feeValue < 0 || feeValue > FeeRateSet::kMaxClass)) {
    GetHost().MsgBox("费率号应在0到35之间，请重新选择本模块采用的费率。", ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  const long k = static_cast<long>(feeValue);
  const FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
  const DisplaySettings& display = pub.DisplaySettings;
  bool inserted = false;
  try {
    for (int j = 1; j < g.Rows(); ++j) {
      if (g.Cell(grid::CellChecked, j, 5) != grid::kChecked) continue;
      // A refused insertion ends the adding: nothing is written into a row that is already there.
      if (!main.Chrh()) break;
      // The search goes down from the current row to the first row whose columns 0 to 3 are all
      // blank. If row 10 is current and filled and row 11 is blank, the quota goes into row 11; if
      // row 10 is blank itself, it is used.
      int target = state.CurrentRow;
      while (target < s.Rows() && !(worksheet::CellBlank(s, target, 0) && worksheet::CellBlank(s, target, 1) &&
                                    worksheet::CellBlank(s, target, 2) && worksheet::CellBlank(s, target, 3)))
        ++target;
      if (target >= s.Rows()) throw std::out_of_range("no empty row");
      inserted = true;
      s.SetTextMatrix(target, col::QuotaNumber, g.TextMatrix(j, 0));
      s.SetTextMatrix(target, col::Name, display.QuotaNamePrefix + text::Trim(g.TextMatrix(j, 1)));
      s.SetTextMatrix(target, col::Unit, g.TextMatrix(j, 3));
      s.SetTextMatrix(target, col::QuotaQuantity, g.TextMatrix(j, 2));
      s.SetTextMatrix(target, col::LibraryTag, g.TextMatrix(j, 4));
      // The whole text of the box is stored, while the three rates below are looked up with the
      // number k taken from it.
      s.SetTextMatrix(target, col::FeeClass, noFeeClass ? std::string() : feeText);
      s.SetTextMatrix(target, col::MeasuresRate,
                      noFeeClass ? std::string() : worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]));
      s.SetTextMatrix(target, col::SiteFundsRate,
                      noFeeClass ? std::string() : worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)]));
      s.SetTextMatrix(target, col::IndirectRate,
                      noFeeClass ? std::string() : worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]));
      s.SetTextMatrix(target, col::QuotaComposition, "");
      // With the class box emptied the quotas take the class of their library.
      worksheet::GiveFeeClass(s, target, pub.ProjectRecords);
      s.SetCell(grid::CellAlignment, target, col::Name, display.LevelNameAlignment[kQuotaRowLevel]);
      s.SetCell(grid::CellForeColor, target, 1, target, s.Cols() - 1, display.LevelTextColor[kQuotaRowLevel]);
      s.SetRow(target == state.CurrentRow ? state.CurrentRow : state.CurrentRow + 1);
      state.ProjectCalculated = 0;
    }
  } catch (const std::exception&) {
    // Rows added before the failure stay in the worksheet, so the project counts as changed
    // although the adding did not finish.
    if (inserted) state.ProjectModified = 1;
    GetHost().MsgBox("在将定额模块添加到主表格时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  state.ProjectModified = 1;
  Unload();
}

}  // namespace hyd
