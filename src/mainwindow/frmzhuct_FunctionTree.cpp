// The task pane's function tree TreeView3: a click runs its item's command at once, or opens or
// closes its group. Most items run a command of the program's command table; six carry steps of
// their own here.
#include <exception>
#include <optional>
#include <string>

#include "mainwindow/CommandCatalogue.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/UnitPriceTemplate.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

using worksheet::CellNumber;
using worksheet::CellTrimmed;
using worksheet::DecimalText;

namespace {

constexpr std::string_view kInfoTitle = "信息提示";
constexpr std::string_view kProblemTitle = "问题提示";

bool IsGroupKey(std::string_view key) {
  return key == "gongnj1" || key == "gongnj2" || key == "gongnj3" || key == "gongnj4";
}

// Items that mark the project changed and not calculated before their operation runs, also
// when it then refuses.
bool MarksProjectFirst(std::string_view key) {
  return key == "gzgnj47" || key == "gzgnj48" || key == "gzgnj49" || key == "gzgnj51";
}

constexpr std::string_view kSupplementaryNames = "sjwjb\\bchde\\bcdemc.dpp";

}  // namespace

void frmzhuct::TreeView3_NodeClick(ui::Node& /*node*/) {
  // The arrow keys only move the selection: walking the tree must not open one window after
  // another. Enter and Space run the entry the keys reached.
  if (TreeView3.NodeClickByKey()) return;
  RunSelectedFunction();
}

void frmzhuct::TreeView3_KeyPress(int& keyAscii) {
  if (keyAscii != ui::kKeyReturn && keyAscii != ui::kKeySpace) return;
  keyAscii = 0;
  RunSelectedFunction();
}

void frmzhuct::RunSelectedFunction() {
  // The item is the tree's selected node, which the click has made the clicked one.
  ui::Node* selected = TreeView3.SelectedItem();
  if (!selected) return;
  const std::string key = selected->Key();
  const std::string caption = selected->Text();
  try {
    const CommandEntry* entry = FindCommandEntry(FunctionTreeEntries(), key);
    if (entry && CommandsAvailable(program_.Commands, entry->needs)) {
      if (!entry->runs.empty()) {
        if (MarksProjectFirst(key)) {
          Pub().ProjectState.ProjectModified = 1;
          Pub().ProjectState.ProjectCalculated = 0;
        }
        RunCommandEntry(*entry);
      } else if (key == "gzgnj25") {
        ChangeQuotaNumber();
      } else if (key == "gzgnj26") {
        AddUnitPriceQuotaRow();
      } else if (key == "gzgnj27") {
        CopyAdjustmentToSameQuotas();
      } else if (key == "gzgnj38") {
        RepairRowIds();
      } else if (key == "gzgnj42") {
        InsertRowAboveWithLevel();
      } else if (key == "gzgnj50") {
        CutRowBlock();
      }
    } else if (entry) {
      // Tree entries cannot be greyed: one whose command is not there says so.
      StatusBar1.Panels()("xinxi").SetText("本功能[" + caption + "]尚未提供。");
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在点击本功能[" + caption + "]时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  // Only a click on a group's caption opens or closes it.
  if (ui::Node* after = TreeView3.SelectedItem(); after && IsGroupKey(after->Key()))
    after->SetExpanded(!after->Expanded());
}

void frmzhuct::TreeView3_MouseMove(int, int, float, float) {
  try {
    // Tree lines while the mouse is over the tree; the worksheet's mouse move takes them away.
    if (TreeView3.Style() != 7) TreeView3.SetStyle(7);
  } catch (const std::exception&) {
  }
}

void frmzhuct::ChangeQuotaNumber() {
  ProjectState& project = Pub().ProjectState;
  project.CurrentRow = VSFlexGrid1.Row();
  const double number = CellNumber(VSFlexGrid1, project.CurrentRow, 4);
  if (number < 10000) {
    GetHost().MsgBox("本行不是定额号，因此不能改变。", ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  // Replace mode: the browser hides 确定 and shows 选定, and writes its choice into CurrentRow.
  worksheet::WorksheetWindowState& state = Worksheet();
  state.QuotaBrowserMode = 2;
  state.QuotaBrowserCaption =
      "定额编号名称  " + DecimalText(number) + "  " + CellTrimmed(VSFlexGrid1, project.CurrentRow, 3);
  program_.Commands.Run("frmgcxm");
}

void frmzhuct::AddUnitPriceQuotaRow() {
  ProjectState& project = Pub().ProjectState;
  const DisplaySettings& display = Pub().DisplaySettings;
  grid::Grid& sheet = VSFlexGrid1;
  const int h = sheet.Row();
  const double id = CellNumber(sheet, h, 9);
  if (project.ProjectKind == 1 && id >= 2 && id <= 32) return;
  if (project.ProjectKind == 3 && project.ProjectSubKind != 88 && id >= 8 && id <= 16) return;
  if (!Chrh()) return;

  int t = 0;
  for (int r = project.CurrentRow; r < sheet.Rows() && t == 0; ++r)
    if (CellTrimmed(sheet, r, 3).empty()) t = r;
  if (t == 0) return;
  // The row's own number before this item wrote it decides whether its adjustment is stale.
  const double previousNumber = CellNumber(sheet, t, 4);
  sheet.SetTextMatrix(t, 4, "99001");

  TextRecordBuffer& buffer = Pub().TextRecordBuffer;
  if (const std::optional<std::string> quotaQuantity =
          UnitPriceTemplateQuantity(text::ReadLines(program_.Data.PathOf(kSupplementaryNames)), buffer)) {
    sheet.SetTextMatrix(t, 3, display.QuotaNamePrefix + CellTrimmed(sheet, h, 3));
    sheet.SetTextMatrix(t, 5, CellTrimmed(sheet, h, 5));
    sheet.SetTextMatrix(t, 6, DecimalText(CellNumber(sheet, h, 6)));
    sheet.SetTextMatrix(t, 11, "补充");
    sheet.SetTextMatrix(t, 18, *quotaQuantity);
    if (previousNumber != kUnitPriceTemplate)
      for (int col : {10, 19, 21, 22, 23}) sheet.SetTextMatrix(t, col, "");
    sheet.SetCell(grid::CellAlignment, t, 3, t, 3, display.LevelNameAlignment[kQuotaRowLevel]);
    sheet.SetCell(grid::CellForeColor, t, 3, t, sheet.Cols() - 1, display.LevelTextColor[kQuotaRowLevel]);
    project.ProjectModified = 1;
    project.ProjectCalculated = 0;
  }

  // The price must be positive: an empty answer or Cancel asks again, and an answer that is no
  // price says why before it asks again.
  double price = 0;
  while (price <= 0) {
    const std::string answer = GetHost().InputBox(
        "本定额不计取所有费率，如需计取请在定额调整中设置。\r\n\r\n\r\n请输入单价数据（元）＝", "单价乘数量", "1");
    if (const std::string problem = UnitPriceAnswerProblem(answer); !problem.empty()) {
      if (!text::Trim(answer).empty()) GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, kProblemTitle);
      continue;
    }
    price = vb::Val(answer);
  }
  if (price != 1) {
    const std::string p = DecimalText(price);
    sheet.SetTextMatrix(t, 10, "2");
    sheet.SetTextMatrix(t, 19, "量[390:1.000→" + p + "]");
    sheet.SetTextMatrix(t, 21, "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,19994,390," + p);
    sheet.SetTextMatrix(t, 23, "390," + p + ",-1");
    sheet.SetTextMatrix(t, 26, "222,0,0,0,0,0,0,0");
  }
  if (h + 1 < sheet.Rows()) sheet.SetRow(h + 1);
}

void frmzhuct::CopyAdjustmentToSameQuotas() {
  // The source is the grid's current row: CurrentRow may still name a row an earlier command
  // worked on, and copying from it would overwrite the rows with another quota's adjustment.
  ProjectState& project = Pub().ProjectState;
  grid::Grid& sheet = VSFlexGrid1;
  const int s = sheet.Row();
  if (s < 1 || s >= sheet.Rows()) return;
  project.CurrentRow = s;
  const std::string number = CellTrimmed(sheet, s, 4);
  if (number.empty()) return;
  const int answer = GetHost().MsgBox("定额号：[" + number + "]的定额调整内容同第" + std::to_string(s) + "行定额,确定吗？",
                                      ui::kOkCancel, ui::kInformation, kInfoTitle);
  if (answer != ui::kAnswerOk) return;
  bool changed = false;
  for (int j = 1; j < sheet.Rows(); ++j) {
    if (j == s || CellTrimmed(sheet, j, 4) != number) continue;
    // The substitution (21) goes with the rest of the adjustment.
    for (int col : {3, 5, 7, 10, 12, 13, 14, 18, 19, 21, 22, 23, 24, 26, 28})
      sheet.SetTextMatrix(j, col, sheet.TextMatrix(s, col));
    changed = true;
  }
  if (changed) {
    project.ProjectModified = 1;
    project.ProjectCalculated = 0;
  }
}

void frmzhuct::RepairRowIds() {
  grid::Grid& sheet = VSFlexGrid1;
  ProjectState& project = Pub().ProjectState;
  double m = 0;
  for (int r = 1; r < sheet.Rows(); ++r) m = std::max(m, CellNumber(sheet, r, 9));
  const double stopId = project.ProjectKind == 3 ? 9 : 20;
  for (int r = 1; r < sheet.Rows(); ++r) {
    const double id = CellNumber(sheet, r, 9);
    if (id == stopId) break;
    if (id != 0) continue;
    if (m <= 80) m = 80;
    m += 1;
    sheet.SetTextMatrix(r, 9, DecimalText(m));
  }
  project.ProjectModified = 1;
}

void frmzhuct::InsertRowAboveWithLevel() {
  ProjectState& project = Pub().ProjectState;
  grid::Grid& sheet = VSFlexGrid1;
  if (Gljcrqh() && Menuzdbdj.Checked()) {
    const int row = project.CurrentRow;
    bool empty = true;
    for (int col = 0; col <= 4 && empty; ++col) empty = CellTrimmed(sheet, row, col).empty();
    if (empty) {
      double level = 0;
      for (int r = row - 1; r >= 1; --r) {
        if (CellTrimmed(sheet, r, 4).empty()) {
          level = CellNumber(sheet, r, 1);
          break;
        }
      }
      const double deepest = project.ProjectKind == 3 ? 2 : 3;
      if (level > deepest) level = deepest;
      sheet.SetTextMatrix(row, 1, DecimalText(level + 1));
      if (Menuxsjdxs.Checked()) {
        sheet.SetIsSubtotal(row, true);
        sheet.SetRowOutlineLevel(row, static_cast<int>(level + 1));
      }
    }
  }
  project.ProjectModified = 1;
}

void frmzhuct::CutRowBlock() {
  if (TreeView4.Visible()) {
    GetHost().MsgBox("请转换到表格状态下进行行块剪切。", ui::kOkOnly, ui::kInformation, kInfoTitle);
    return;
  }
  // The block copy leaves its clipboard empty when it refuses the block: then nothing is deleted,
  // so that no row goes that the clipboard does not hold.
  program_.Commands.Run("Subhkfuz");
  if (Worksheet().BlockClipboard.empty()) return;
  if (SelectedBlockBottom < SelectedBlockTop || SelectedBlockTop < 1) return;
  ProjectState& project = Pub().ProjectState;
  project.ProjectCalculated = 0;
  project.ProjectModified = 1;
  DeleteBlockRowByRow(SelectedBlockTop, SelectedBlockBottom);
}

}  // namespace hyd
