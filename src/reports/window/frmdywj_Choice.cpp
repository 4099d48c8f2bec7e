// The report choice (Combo11) and the layout variant (Combo1).
#include "mainwindow/HydBudget.h"
#include "platform/grid/HeldNotices.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/ReportCatalogue.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {

bool frmdywj::RunBuild() {
  const ReportBuilder* b = Builders().Find(Report().CurrentReportNo);
  if (!b) return false;
  // A shown grid is told of the report once, not of every row a builder adds one at a time.
  const grid::HeldNotices held(VSFlexGrid1);
  b->Build(*this);
  return true;
}

bool frmdywj::RunItemSheet() {
  const ReportBuilder* b = Builders().Find(Report().CurrentReportNo);
  if (!b || !b->BuildItemSheet) return false;
  const grid::HeldNotices held(VSFlexGrid1);
  b->BuildItemSheet(*this);
  return true;
}

void frmdywj::ShowOptionsOf(int16_t n) {
  auto show = [](std::initializer_list<ui::CheckBox*> boxes) {
    for (ui::CheckBox* b : boxes) b->SetVisible(true);
  };
  switch (n) {
    case 3: case 31:
      show({&Check5, &Check7});
      Check7.SetEnabled(true);
      break;
    case 12: show({&Check9}); break;
    case 21:
      show({&Check6, &Check12, &Check8, &Check20});
      Check12.SetLeft(Check11.Left() + Check11.Width() - 140);
      break;
    case 22:
      show({&Check12});
      Check12.SetLeft(Check11.Left());
      break;
    case 25:
      show({&Check5});
      Check5.SetValue(ui::kUnchecked);
      // The report opens on layout 0, whose tick hides the quota numbers; layout 1 renames it.
      Check5.SetCaption("不显示工程定额");
      break;
    case 26: show({&Check5}); break;
    case 28: case 41: case 42: show({&Check11}); break;
    case 32: show({&Check17}); break;
    case 43: show({&Check11, &Check22}); break;
    default: break;
  }
  const std::string variant = DefaultVariantOf(n);
  if (!variant.empty()) {
    Combo1.SetVisible(true);
    Combo1.SetText(variant);
  }
}

void frmdywj::FillVariants(int16_t n) {
  const std::vector<std::string> items = VariantsOf(n, program_.ModPubVar.ProjectState.ProjectKind);
  if (items.empty()) return;
  Combo1.Clear();
  for (const std::string& item : items) Combo1.AddItem(item);
  Combo1.SetText(DefaultVariantOf(n));
}

void frmdywj::ApplyPaperRule() {
  switch (PaperRuleOf(Report().CurrentReportNo)) {
    case PaperRule::kBothSizes:
      Option14.SetEnabled(true);
      Option15.SetEnabled(true);
      if (Option15.Value()) Option15_Click();
      else Option14_Click();
      break;
    case PaperRule::kA4Fixed:
      Option14.SetValue(true);
      Option14.SetEnabled(false);
      Option15.SetEnabled(false);
      Text3.SetText("1100");
      Text4.SetText("100");
      Text5.SetText("1000");
      Text6.SetText("740");
      break;
    case PaperRule::kUnchanged:
      break;
  }
}

void frmdywj::Combo11_Click() {
  const bool ok = Trapped([&] {
    hyd::ReportSettings& r = Report();
    r.CurrentReportNo = kNoReport;
    Check5.SetVisible(false);
    Check5.SetValue(ui::kUnchecked);
    for (ui::CheckBox* c : {&Check7, &Check8, &Check11, &Check12, &Check17, &Check20, &Check22, &Check27, &Check6, &Check9})
      c->SetVisible(false);
    Combo1.SetVisible(false);
    SSTab1.SetTabVisible(6, false);
    SetCaption("打印报表" + std::string(6, ' ') + Combo11.Text());

    const int16_t n = ReportNumberOfTitle(Combo11.Text());
    if (n != kNoReport) {
      ShowOptionsOf(n);
      r.CurrentReportNo = n;
      if (!RunBuild()) {
        // Listed but not built yet: nothing is shown as if it were the report.
        VSFlexGrid1.Clear();
        VSFlexGrid1.SetRows(1);
        Label2.SetCaption("");
        Text7.SetText("");
        Label1.SetCaption("");
        Label3.SetCaption("");
      }
    }
    ApplyPaperRule();
    Text11.SetText("");
    Text11.SetLocked(true);
    Subbtmcsz();
    Label35.SetCaption("");
    SSTab1.SetTabVisible(8, ShowsAnalysisTab(r.CurrentReportNo));
    FillVariants(r.CurrentReportNo);
  });
  UpdateOutputButtons();
  if (!ok) Problem("在选择需打印的表格时出错，请再试试。");
}

void frmdywj::Combo1_Click() {
  Trapped([&] {
    hyd::ReportSettings& r = Report();
    switch (r.CurrentReportNo) {
      case 12: case 42:
        RunItemSheet();
        break;
      case 21: {
        const std::string v = text::Trim(Combo1.Text());
        const bool windowed = v == "2   变体工程量清单" || v == "5   变体工程量清单(一页)" || v == "6   变体工程量清单(1页)";
        // The windowed layouts print the tender price below the chapters, with the lines of what
        // it adds to them; the chapter layouts print chapter totals only: the grid is built again
        // when the choice passes from one kind to the other (edited unit prices are kept).
        if (windowed != BillGridWindowed) {
          RunBuild();
          Subbtmcsz();
          break;
        }
        int count;
        if (windowed) {
          if (VSFlexGrid1.Rows() == 1) VSFlexGrid1.SetRows(2);
          count = SheetCountOf({31, 1}, VSFlexGrid1.Rows());
        } else {
          const double last = vb::Val(VSFlexGrid1.TextMatrix(VSFlexGrid1.Rows() - 1, kPageColumn));
          count = SheetOfPageColumn(last);
        }
        // A last row without its sheet number still leaves one sheet to print.
        SetSheetLabels(1, count < 1 ? 1 : count);
        Subbtmcsz();
        break;
      }
      case 25:
        Check5.SetCaption("不显示工程定额");
        if (VariantNumber() == 1) Check5.SetCaption("显示定额编号");
        RunBuild();
        break;
      case 22: case 23: case 60:
        RunBuild();
        break;
      default:
        break;
    }
  });
}

int frmdywj::VariantNumber() const { return vb::FixTo<int>(vb::Val(Combo1.Text())); }

}  // namespace hyd
