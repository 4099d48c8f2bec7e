// The status bar's own commands: the row information of panel 3, the quantity-link switch of
// panel 6 and the help of a double click on a panel.
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
// Answers clicks and double clicks on the status bar. A click first copies the worksheet's current
// position into the shared state, then shows a message built from that row or flips the quantity
// link. A double click only explains the panel's own text. Both handlers swallow exceptions, so a
// failure ends the command silently.
constexpr const char* kCrLf = "\r\n";
constexpr int kLinkedPicture = 9;

// A number as the message writes it: plain decimal text, no blank, ".5" for 0.5.
std::string NumberText(double x) { return vb::StrTrim(x); }

}  // namespace

// Changes the flag, the panel's text and its picture together, so that the bar shows what the flag
// holds.
void frmzhuct::SetQuantityLinked(bool linked) {
  quantityLinked_ = linked;
  ui::StatusPanel& panel = StatusBar1.Panels()("stazt6");
  panel.SetText(linked ? "相关" : "不相关");
  panel.SetPicture(linked ? ImageList2.ListImages()(kLinkedPicture).Picture() : "");
}

void frmzhuct::StatusBar1_PanelClick(ui::StatusPanel& panel) {
  try {
    const int row = VSFlexGrid1.Row();
    RememberedRow = row;
    RememberedCol = VSFlexGrid1.Col();
    ProjectState& project = Pub().ProjectState;
    // Must precede the message, because RowInformationMessage takes its row from here and not from
    // the grid. It happens for a click on any panel.
    project.CurrentRow = row;
    Pub().ProjectState.CurrentRowIdentifier = VSFlexGrid1.ValueMatrix(row, col::RowId);
    if (panel.Key() == "xinxi") {
      const std::string message = RowInformationMessage();
      GetHost().MsgBox(message, ui::kOkOnly, ui::kInformation, "信息提示");
    } else if (panel.Key() == "stazt6") {
      SetQuantityLinked(!quantityLinked_);
    }
  } catch (const std::exception&) {
  }
}

void frmzhuct::StatusBar1_PanelDblClick(ui::StatusPanel& panel) {
  try {
    const char* leadIn = nullptr;
    switch (panel.Index()) {
      case 1: leadIn = "本格显示各种编辑状态："; break;
      case 2: leadIn = "本格显示选定行可做的方法："; break;
      case 4: leadIn = "本格显示选定的行号和总行数："; break;
      case 5: leadIn = "本格显示求和数据："; break;
      // Panels without a lead-in, such as 3 and 6, do nothing on a double click.
      default: return;
    }
    GetHost().MsgBox(leadIn + panel.Text(), ui::kOkOnly, ui::kInformation, "信息提示");
  } catch (const std::exception&) {
  }
}

std::string frmzhuct::RowInformationMessage() const {
  const grid::Grid& g = VSFlexGrid1;
  const int row = Pub().ProjectState.CurrentRow;
  auto cell = [&](int c) { return g.TextMatrix(row, c); };
  auto number = [&](int c) { return vb::Val(cell(c)); };
  const double kind = number(col::RowKind);  // "DJ" and an empty cell count 0

  std::string m = text::Trim(cell(col::Name)) + "  数量：" + cell(col::Quantity) + cell(col::Unit);
  m += kCrLf;
  if (number(col::QuotaNumber) >= 10000) {
    const char* state = kind == 0 ? "定额未更改" : kind == 1 ? "定额已组合" : kind == 2 ? "定额已抽换"
                      : kind == 4 ? "定额已组合、抽换" : nullptr;
    // Kinds other than 0, 1, 2 and 4 have no state text and add no such line.
    if (state)
      m += std::string(kCrLf) + state + (kind == 4 ? "    采用的定额：" : "  采用的定额：") + cell(col::LibraryTag);
    m += kCrLf;
    // The auxiliary quotas f1, f3, f5 and their coefficients f2, f4, f6.
    double f[7] = {};
    if (kind > 0) {
      // This buffer is shared: splitting the combination overwrites its line and fields, although
      // the method is const. The fields are read from index 1.
      TextRecordBuffer& buffer = Pub().TextRecordBuffer;
      buffer.LineBuffer = cell(col::QuotaCombination);
      buffer.SplitLongRecord();
      for (int i = 1; i <= 6; ++i) f[i] = vb::Val(buffer.FieldArray[i]);
    }
    if (kind >= 0) {
      const std::string unitPart =
          "  定额单位：" + NumberText(number(col::QuotaQuantity)) + cell(col::Unit);
      m += std::string(kCrLf) + "定额号：" + NumberText(number(col::QuotaNumber));
      // The unit goes behind the first pair when there is one. Quota 10012 with f1 = 10013, f2 =
      // 2, quantity 100 and unit m3 gives "定额号：10012+10013×2  定额单位：100m3". A pair whose
      // coefficient is 0 is left out.
      const bool combined = kind > 0 && f[2] != 0;
      if (combined) m += "+" + NumberText(f[1]) + "×" + NumberText(f[2]);
      else m += unitPart;
      if (kind > 0 && f[4] != 0) m += "+" + NumberText(f[3]) + "×" + NumberText(f[4]);
      if (kind > 0 && f[6] != 0) m += "+" + NumberText(f[5]) + "×" + NumberText(f[6]);
      if (combined) m += unitPart;
    }
  }
  const double rowId = number(col::RowId);
  // Applies to project kind 1 and row identifiers 5 to 31, both ends included; row kinds other
  // than 0, 8 and 9 add nothing.
  if (Pub().ProjectState.ProjectKind == 1 && rowId >= 5 && rowId <= 31) {
    if (kind == 8 || kind == 9) m += std::string(kCrLf) + "其他费用已设置";
    else if (kind == 0) m += std::string(kCrLf) + "其他费用未设置";
  }
  m += kCrLf;
  // Row 0 is not counted: row 12 of a 35-row grid reads as row 12 of 34.
  m += std::string(kCrLf) + "位于第" + std::to_string(row) + "行" + "  " + "总共" + std::to_string(g.Rows() - 1) + "行";
  return m;
}

}  // namespace hyd
