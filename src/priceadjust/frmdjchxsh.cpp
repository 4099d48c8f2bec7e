/*
 * Lists the chapters of the bill report with a coefficient each and, on confirmation, multiplies
 * the unit prices under each chapter directly in the report window's grid, then has the report
 * recalculated. A row whose marker is 1000 or more is a chapter; the list keeps that marker in a
 * column of zero width, and Command1_Click uses it to find the chapter again. A target total typed
 * into Text1 fills every coefficient at once, and single ones can be changed afterwards.
 */
#include "priceadjust/frmdjchxsh.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "properties/DialogFrame.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/frmdywj.h"

namespace hyd {

namespace {

// Columns of the bill report "附01  工程量清单" that the scaling reads and writes.
constexpr int kReportNumber = 0, kReportName = 1, kReportUnitPrice = 4, kReportMarker = 7;
constexpr int kChapterMarker = 1000;

double Value(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

}  // namespace

// The report window is held by reference, read in Form_Load and written in Command1_Click, so it
// must outlive this dialog.
frmdjchxsh::frmdjchxsh(frmdywj& reports) : Form(reports.Program().App, "frmdjchxsh"), reports_(reports) {
  properties::SetFixedDialogFrame(*this, "单价乘系数  （不保存）", 5000, 4800);
  Add(VSFlexGrid1);
  VSFlexGrid1.Move(120, 120, 4640, 2700);
  Add(Text1);
  Text1.Move(120, 3000, 2200, 300);
  Add(Text2);
  Text2.Move(2560, 3000, 2200, 300);
  Text2.SetLocked(true);
  Add(Label1);
  Label1.Move(120, 3420, 4640, 255);
  Label1.SetCaption("如需恢复，只要重新选择一次工程量清单报表即可。");
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(2160, 3840, 1200, 400);
  Add(Command2);
  Command2.SetCaption("取消");
  Command2.Move(3560, 3840, 1200, 400);
  Load.Connect([this] { Form_Load(); });
  Text1.Change.Connect([this] { Text1_Change(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
  // Only the coefficients take typing.
  VSFlexGrid1.BeforeEdit.Connect([](int, int c, bool& cancel) { cancel = c != 2; });
}

void frmdjchxsh::Form_Load() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const DisplaySettings& d = reports_.Program().ModPubVar.DisplaySettings;
    g.SetCols(4);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    const char* captions[] = {"章号", "章名称", "系数", "章判断"};
    const int widths[] = {800, 2600, 900, 0};
    for (int c = 0; c < 4; ++c) {
      g.SetTextMatrix(0, c, captions[c]);
      g.SetColWidth(c, widths[c]);
      g.SetColAlignment(c, grid::kAlignCenterCenter);
      g.SetFixedAlignment(c, grid::kAlignCenterCenter);
    }
    g.SetBackColor(d.GridBackColor);
    g.SetBackColorFixed(d.GridFixedColor);
    g.SetGridColor(d.GridLineColor);
    g.SetEditable(grid::kEditKeyboardMouse);
    const grid::Grid& report = reports_.VSFlexGrid1;
    for (int r = 1; r < report.Rows(); ++r) {
      if (Value(report, r, kReportMarker) < kChapterMarker) continue;
      const int row = g.Rows();
      g.SetRows(row + 1);
      g.SetTextMatrix(row, 0, report.TextMatrix(r, kReportNumber));
      g.SetTextMatrix(row, 1, report.TextMatrix(r, kReportName));
      g.SetTextMatrix(row, 2, "1");
      g.SetTextMatrix(row, 3, report.TextMatrix(r, kReportMarker));
    }
    Text2.SetText(vb::StrTrim(vb::Val(reports_.Label16.Caption())));
    Text1.SetText("");
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动单价乘系数窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmdjchxsh::Text1_Change() {
  try {
    const double target = vb::Val(Text1.Text()), total = vb::Val(Text2.Text());
    // A target of 1100000 against a total of 1000000 gives 1.1. An empty or zero box gives 1,
    // which leaves prices as they are and avoids a division by zero.
    const double k = target != 0 && total != 0 ? target / total : 1;
    const std::string text = vb::CStr(vb::RoundUp(k, 5, 0.5));
    // Overwrites coefficients typed for single chapters, so the target has to be entered before
    // those.
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r) VSFlexGrid1.SetTextMatrix(r, 2, text);
  } catch (const std::exception&) {
  }
}

void frmdjchxsh::Command1_Click() {
  try {
    grid::Grid& report = reports_.VSFlexGrid1;
    const grid::Grid& g = VSFlexGrid1;
    for (int i = 1; i < g.Rows(); ++i) {
      const double a = Value(g, i, 2);
      const double m = vb::CLng(Value(g, i, 3));
      int r = 1;
      while (r < report.Rows() && Value(report, r, kReportMarker) != m) ++r;
      // The chapter runs on to the first marker greater than its own, and rows with lower markers
      // are scaled. If the marker was not found, r is already past the last row and nothing
      // changes.
      for (; r < report.Rows(); ++r) {
        const double marker = Value(report, r, kReportMarker);
        if (marker > m) break;
        if (marker == m) continue;
        const double price = vb::RoundUp(Value(report, r, kReportUnitPrice) * a, 2, 0.5);
        // The product replaces the price it was read from, so confirming again in a reopened
        // dialog compounds: 100 at 1.1 becomes 110, then 121. A zero result is written as an empty
        // cell.
        report.SetTextMatrix(r, kReportUnitPrice, a == 0 || price == 0 ? std::string() : vb::CStr(price));
      }
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在进行单价×系数时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
    return;
  }
  // The amounts, subtotals and totals of the bill report follow the new prices.
  const ReportBuilder* builder = reports_.Builders().Find(reports_.Report().CurrentReportNo);
  // Skipped when the current report has no builder or its builder has no Recalculate; the new unit
  // prices then stand alone.
  if (builder && builder->Recalculate) builder->Recalculate(reports_);
  Unload();
}

}  // namespace hyd
