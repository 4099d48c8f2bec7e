// The report grid on screen: the sheet of the current row, editing, the selection sum; and the
// sheet helpers the builders, the preview and the page layouts share.
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {

std::optional<ReportSheetRule> frmdywj::SheetRule() const {
  return SheetRuleOf(Report().CurrentReportNo, Combo1.Text());
}

void frmdywj::SetSheetLabels(int sheet, int count) {
  Report().SheetCount = count;
  Label1.SetCaption(SheetIndicatorText(sheet, count));
  Label3.SetCaption(SheetCountText(count));
}

int frmdywj::SheetRangeEnd() const {
  const std::string& caption = Label3.Caption();
  const long n = text::Len(caption);
  if (n < 3) return 0;
  return vb::CLng(vb::Val(text::Trim(text::Mid(caption, 2, n - 2))));
}

ui::ComboBox* frmdywj::CurrentNavigator() {
  switch (NavigatorOf(Report().CurrentReportNo)) {
    case ReportNavigator::kItemList9: return &Combo9;
    case ReportNavigator::kItemList3: return &Combo3;
    case ReportNavigator::kItemList8: return &Combo8;
    default: return nullptr;
  }
}

void frmdywj::NavigatorToFirstEntry() {
  ui::ComboBox* nav = CurrentNavigator();
  if (nav && nav->ListCount() > 0) nav->SetText(nav->List(0));
}

void frmdywj::FollowCurrentRow() {
  const int16_t n = Report().CurrentReportNo;
  const int r = VSFlexGrid1.Row();
  if (r < 0) return;
  hyd::ReportSettings& s = Report();
  if (const auto rule = SheetRule()) {
    // The current cell's column tells which of a block's tables shows it.
    s.CurrentSheetNo = SheetOfCell(*rule, r, VSFlexGrid1.Col(), VSFlexGrid1.Cols());
  } else if (UsesPageColumn(n, Combo1.Text())) {
    s.CurrentSheetNo = SheetOfPageColumn(vb::Val(VSFlexGrid1.TextMatrix(r, kPageColumn)));
  } else {
    return;
  }
  Label1.SetCaption(SheetIndicatorText(s.CurrentSheetNo, s.SheetCount));
}

void frmdywj::VSFlexGrid1_Click() {
  Trapped([&] {
    FollowCurrentRow();
    VSFlexGrid1.SetEditable(grid::kEditKeyboard);
    VSFlexGrid1.SetToolTipText("可以编辑本表格");
  });
}

void frmdywj::VSFlexGrid1_AfterRowColChange() {
  Trapped([&] { FollowCurrentRow(); });
}

void frmdywj::VSFlexGrid1_MouseUp() {
  int32_t r1 = 1, c1 = 1, r2 = 1, c2 = 1;
  GetSelection2(r1, c1, r2, c2);
}

void frmdywj::VSFlexGrid1_AfterEdit() {
  Trapped([&] {
    const ReportBuilder* b = Builders().Find(Report().CurrentReportNo);
    if (b && b->Recalculate) b->Recalculate(*this);
    // The selection's sum as the cells now read.
    int32_t r1 = 1, c1 = 1, r2 = 1, c2 = 1;
    GetSelection2(r1, c1, r2, c2);
  });
}

// Grouping commas are dropped before a cell is read, so "1,200" counts 1200 when the figures
// are formatted with thousands separators.
void frmdywj::GetSelection2(int32_t& row1, int32_t& col1, int32_t& row2, int32_t& col2) {
  Trapped([&] {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    VSFlexGrid1.GetSelection(r1, c1, r2, c2);
    row1 = r1;
    col1 = c1;
    row2 = r2;
    col2 = c2;
    double sum = 0;
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) sum += vb::Val(text::Replace(VSFlexGrid1.TextMatrix(r, c), ",", ""));
    Label11.SetCaption("求和=" + vb::CStr(sum));
  });
}

}  // namespace hyd
