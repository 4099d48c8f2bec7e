// Batch printing (tab "连打") and the choice of analysis sheets (tab "分析表").
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/window/IncompleteCalculationNotice.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/ReportCatalogue.h"
#include "reports/window/ReportWindowCommands.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {
namespace {

// Drives the window's two tick lists. A batch run looks each ticked title up in Combo11, builds
// the report through Combo11_Click and then prints it, so the window is left on the last report
// handled. While code ticks or clears List2, tickingByCode_ is up and List2_Click builds nothing.
// The analysis choice works on the report already shown: it narrows that report's item box to the
// ticked entries of List1.
int FindEntry(const ui::ComboBox& combo, const std::string& text) {
  for (int j = 0; j < combo.ListCount(); ++j)
    if (combo.List(j) == text) return j;
  return -1;
}

}  // namespace

void frmdywj::Command12_Click() {
  NoticeIncompleteCalculation(program_);
  const bool ok = Trapped([&] {
    const int16_t copies = vb::CInt(vb::Val(Text13.Text()));
    // Copies are the outer loop, so the sets come out collated: two copies of A and B print as A,
    // B, A, B. An empty or non-numeric count reads as 0 and prints nothing.
    for (int copy = 1; copy <= copies; ++copy)
      for (int i = 0; i < List2.ListCount(); ++i) {
        if (!List2.Selected(i)) continue;
        const int j = FindEntry(Combo11, List2.List(i));
        if (j < 0) continue;
        // A report that cannot be built yet is not printed as an empty sheet.
        if (!Builders().Has(ReportNumberOfTitle(Combo11.List(j)))) continue;
        Combo11.SetText(Combo11.List(j));
        Combo11_Click();
        if (text::Trim(Combo11.Text()) == "附30  封面") Check27.SetValue(ui::kChecked);
        // The throw leaves both loops, so the remaining reports and copies are not tried.
        if (!program_.Commands.Run(kPrintAllCommand)) throw std::runtime_error("no print command");
      }
  });
  if (!ok) Problem("全部打印时出现错误，请与编者联系。");
}

void frmdywj::Command13_Click() {
  const bool ok = Trapped([&] {
    tickingByCode_ = true;
    for (int i = 0; i < List2.ListCount(); ++i) List2.SetSelected(i, false);
    tickingByCode_ = false;
    Text13.SetText("1");
  });
  // Lowered again outside Trapped: after an error in the loop the flag would otherwise stay up,
  // and List2_Click would ignore the user's own clicks.
  tickingByCode_ = false;
  if (!ok) Problem("在清除选择的报表时出错，请再试试。", "信息提示");
}

// Ticking every entry builds none of them.
void frmdywj::Command14_Click() {
  const bool ok = Trapped([&] {
    tickingByCode_ = true;
    for (int i = 0; i < List2.ListCount(); ++i) List2.SetSelected(i, true);
  });
  tickingByCode_ = false;
  if (!ok) Problem("在选择全部报表时出错，请再试试。", "信息提示");
}

void frmdywj::List2_Click() {
  if (tickingByCode_) return;
  const bool ok = Trapped([&] {
    const int i = List2.ListIndex();
    if (i < 0) return;
    const std::string entry = List2.List(i);
    if (FindEntry(Combo11, entry) < 0) return;
    Combo11.SetText(text::Trim(entry));
    Combo11_Click();
  });
  if (!ok) Problem("在选择报表时出错，请再试试。", "信息提示");
}

void frmdywj::Command10_Click() {
  const bool ok = Trapped([&] {
    Label35.SetCaption("");
    const int16_t n = Report().CurrentReportNo;
    ui::ComboBox* nav = n == 27 ? &Combo8 : (n == 28 || n == 41 || n == 42 || n == 43) ? &Combo9 : nullptr;
    if (!nav) return;
    std::vector<std::string> ticked;
    for (int i = 0; i < List1.ListCount(); ++i)
      if (List1.Selected(i)) ticked.push_back(List1.List(i));
    // With nothing ticked the report keeps its items: a report of no sheets cannot be printed.
    if (ticked.empty()) return;
    nav->Clear();
    nav->AddItems(ticked);
    nav->SetText(nav->List(0));
    // One sheet per item: three ticked items give sheet 1 of 3.
    SetSheetLabels(1, nav->ListCount());
    Label35.SetCaption("完成");
  });
  if (!ok) Problem("在将选定的单价分析表添加到列表框时出错，请再试试。", "信息提示");
}

}  // namespace hyd
