// The report options: each click reruns what the current report needs.
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {

// Ticking asks for the shade colour unless the box was ticked by the window's opening. A
// cancelled dialog leaves the box unticked: a header shaded with colour 0 would print black.
void frmdywj::Check3_Click() {
  Trapped([&] {
    hyd::ReportSettings& r = Report();
    if (Check3.Value() == ui::kChecked) {
      // ShadeReportHeader is written from the box only when the options are stored at closing, so
      // a box ticked in this window still reads 0 here and each new tick asks for a colour again.
      if (r.ShadeReportHeader != 0) return;
      const int32_t initial = vb::FixTo<int32_t>(vb::Val(r.HeaderShadeColor));
      const std::optional<int32_t> colour = GetHost().ChooseColor(initial);
      if (colour) {
        // The colour is kept as decimal text; the next tick reads it back through Val as the
        // dialog's starting colour.
        r.HeaderShadeColor = vb::CStr(*colour);
      } else {
        if (r.HeaderShadeColor.empty()) r.HeaderShadeColor = std::string(1, '0');  // no colour chosen
        Check3.SetValue(ui::kUnchecked);
      }
    } else {
      // Cleared at once instead of at closing, so that ticking the box again passes the test above
      // and opens the colour dialog.
      r.ShadeReportHeader = 0;
      r.HeaderShadeColor = std::string(1, '0');  // no colour chosen
    }
  });
}

void frmdywj::Check5_Click() {
  Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    if (n == 3 || n == 26 || n == 31) {
      // The rebuild comes first in both directions: removal destroys rows in the grid, so
      // unticking can bring them back only by building the table again.
      RunBuild();
      if (Check5.Value() == ui::kChecked) RemoveQuotaRows();
    } else if (n == 25) {
      const int variant = VariantNumber();
      // Both returns leave the whole lambda, so for variants 1 and 2 the enabled state of Check7
      // stays as it was.
      if (variant == 2) return;
      RunBuild();
      if (variant == 1) return;
      if (Check5.Value() == ui::kChecked) RemoveQuotaRowsTable25();
    }
    Check7.SetEnabled(Check5.Value() != ui::kChecked);
  });
}

// Tables 03, 附06 and 附11 without their quota rows: the rows marked in the last column go, the
// rest are numbered there, sorted out and back, and the sheets counted again.
void frmdywj::RemoveQuotaRows() {
  grid::Grid& g = VSFlexGrid1;
  const int16_t n = Report().CurrentReportNo;
  // The last column serves twice: first it holds the build's row marks, then the running numbers
  // that the two sorts use.
  const int mark = g.Cols() - 1;
  // Blanking clears the mark along with the text, so the numbering below passes over these rows.
  for (int r = 1; r < g.Rows(); ++r)
    if (g.TextMatrix(r, mark) == "18")
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  // A row is kept if either of these two columns is filled; report 31 has them one column further
  // left than the others.
  const int a = n == 31 ? 0 : 1, b = n == 31 ? 1 : 2;
  // k ends one above the number of kept rows, which is the row count with the header: 5 kept rows
  // are numbered 1 to 5 and k is 6.
  int k = 1;
  for (int r = 1; r < g.Rows(); ++r)
    if (!g.TextMatrix(r, a).empty() || !g.TextMatrix(r, b).empty()) g.SetTextMatrix(r, mark, vb::CStr(k++));
  // Descending order brings the numbered rows to the top, so cutting the grid to k rows drops the
  // blank ones; the ascending sort then restores the original order.
  if (g.Rows() > 2) g.Sort(grid::kSortNumericDescending, 1, g.Rows() - 1, mark, mark);
  g.SetRows(k);
  if (g.Rows() > 2) g.Sort(grid::kSortNumericAscending, 1, g.Rows() - 1, mark, mark);
  if (n == 3 || n == 31) {
    // In reports 3 and 31 the last kept row moves down by one and leaves a blank row above it.
    // With k = 6, row 5 goes to row 6 and row 5 is emptied. With no kept row, from is 0 and the
    // header is not touched.
    g.SetRows(k + 1);
    const int from = k - 1, to = k;
    if (from >= 1) {
      for (int c = 0; c < g.Cols(); ++c) {
        g.SetTextMatrix(to, c, g.TextMatrix(from, c));
        g.SetTextMatrix(from, c, "");
      }
    }
  }
  const int count = SheetCountOf({32, 1}, g.Rows());
  Report().SheetCount = count;
  Label1.SetCaption(SheetIndicatorText(1, count));
  Label3.SetCaption(SheetCountText(count));
}

void frmdywj::RemoveQuotaRowsTable25() {
  grid::Grid& g = VSFlexGrid1;
  // Here a quota row is known by a positive number in column 3, not by a mark in the last column.
  for (int r = 1; r < g.Rows(); ++r)
    if (vb::Val(g.TextMatrix(r, 3)) > 0)
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  // Column 9 is added only to hold the running numbers for the two sorts, and is cut off again
  // before the sheets are counted.
  g.SetCols(10);
  int k = 1;
  for (int r = 1; r < g.Rows(); ++r)
    if (!g.TextMatrix(r, 4).empty() || !g.TextMatrix(r, 2).empty() || !g.TextMatrix(r, 1).empty() ||
        !g.TextMatrix(r, 0).empty())
      g.SetTextMatrix(r, 9, vb::CStr(k++));
  if (g.Rows() > 2) g.Sort(grid::kSortNumericDescending, 1, g.Rows() - 1, 9, 9);
  g.SetRows(k);
  if (g.Rows() > 2) g.Sort(grid::kSortNumericAscending, 1, g.Rows() - 1, 9, 9);
  g.SetCols(9);
  const int count = SheetCountOf({31, 1}, g.Rows());
  Report().SheetCount = count;
  Label1.SetCaption(SheetIndicatorText(1, count));
  Label3.SetCaption(SheetCountText(count));
}

void frmdywj::Check7_Click() {
  Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    // Unlike Check5, this handler only rebuilds; Check5 disables this box while its own removal of
    // rows is in force.
    if (n == 3 || n == 31) RunBuild();
  });
}

void frmdywj::Check8_Click() {
  const bool ok = Trapped([&] {
    if (Check8.Value() == ui::kChecked) {
      grid::Grid& g = VSFlexGrid1;
      // Columns 4 and 5 are emptied in the grid itself and their values are not kept, so unticking
      // has to rebuild the table.
      for (int r = 1; r < g.Rows(); ++r)
        for (int c : {4, 5})
          if (c < g.Cols()) g.SetTextMatrix(r, c, "");
    } else if (Report().CurrentReportNo == 21) {
      RunBuild();
    }
  });
  if (!ok) Problem("在打印空白工程量清单时出错，请再试试。");
}

void frmdywj::Check9_Click() {
  // FormLoad sets this box from the stored option before it has chosen a report; without this test
  // that could run an item sheet too early.
  if (loading_) return;
  Trapped([&] {
    if (Report().CurrentReportNo == 12) RunItemSheet();
  });
}

void frmdywj::Check11_Click() {
  Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    if (n == 28 || n == 41 || n == 42 || n == 43) RunItemSheet();
  });
}

void frmdywj::Check12_Click() {
  const bool ok = Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    if (n == 21 || n == 22) RunBuild();
  });
  if (!ok) Problem("在是否保留2位小数时出错，请再试试。");
}

void frmdywj::Check14_Click() {
  Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    const bool tender = n == 21 || n == 22 || n == 28 || n == 41 || n == 42 || n == 43;
    // Only a bill of quantities is signed by a bidder; an estimate keeps 编制 / 复核.
    const bool bill = program_.ModPubVar.ProjectState.ProjectKind == 3;
    if (Check14.Value() == ui::kChecked && tender && bill) {
      Text9.SetText("投标人：________________");
      Text10.SetText("法定代表人(或委托代理人)：________________");
    } else {
      Text9.SetText("编制：");
      Text10.SetText("复核：");
    }
  });
}

void frmdywj::Check17_Click() {
  Trapped([&] {
    if (Report().CurrentReportNo != 32) return;
    if (Check17.Value() == ui::kChecked) {
      // Order matters: a change of Text3 derives Text4, and a change of Text5 derives Text6. On
      // A4, 1100 first gives 1400 - 1100 = 300 in Text4, which the next line replaces with 100;
      // set the other way round, the 100 would be lost.
      Text3.SetText("1100");
      Text4.SetText("100");
      Text5.SetText("1000");
      Text6.SetText("740");
    } else {
      Option14.SetEnabled(true);
      Option15.SetEnabled(true);
      // The chosen paper has not changed, so its click handler is called directly to put back that
      // paper's margins and font size.
      if (Option15.Value()) Option15_Click();
      else Option14_Click();
    }
  });
}

void frmdywj::Check22_Click() {
  Trapped([&] {
    if (Report().CurrentReportNo == 43) RunItemSheet();
    Subbtmcsz();
  });
}

void frmdywj::Check27_Click() {
  Trapped([&] {
    // A4 is selected on ticking and on unticking alike, before the choice is locked or released;
    // an earlier A3 choice is not restored.
    Option14.SetValue(true);
    const bool ticked = Check27.Value() == ui::kChecked;
    Option14.SetEnabled(!ticked);
    Option15.SetEnabled(!ticked);
    if (Report().CurrentReportNo == 60) RunBuild();
  });
}

}  // namespace hyd
