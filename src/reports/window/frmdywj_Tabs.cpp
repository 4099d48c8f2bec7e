// Tabs, paper, margins, the body font size and the item navigators.
#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {
namespace {

// A paper's default font size and margins. The sums of opposite margins matter beyond the
// defaults: they stay fixed while the user moves one margin, the other taking the rest.
struct Paper {
  const char* fontSize;
  int top, bottom, left, right;
  int TopBottom() const { return top + bottom; }
  int LeftRight() const { return left + right; }
};
// The sums are 900 + 500 = 1400 and 790 + 850 = 1640 here, and 1900 and 2370 for A3.
constexpr Paper kA4{"7", 900, 500, 790, 850};
constexpr Paper kA3{"10", 1300, 600, 1130, 1240};
constexpr int kLeastMargin = 200;

std::string Twips(double v) { return vb::CStr(v); }

}  // namespace

void frmdywj::SSTab1_Click(int) {
  const bool ok = Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    ui::Frame* navigatorFrames[] = {&Frame3, &Frame9, &Frame10, &Frame12};
    switch (SSTab1.Tab()) {
      case 0:
        Label2.SetVisible(false);
        Command2.SetVisible(true);
        Command3.SetVisible(true);
        Command5.SetVisible(false);
        Command9.SetVisible(false);
        Frame1.SetVisible(true);
        for (ui::Frame* f : navigatorFrames) f->SetVisible(false);
        NavigatorToFirstEntry();
        Label11.SetVisible(false);
        break;
      case 1: {
        Label2.SetVisible(true);
        Command5.SetVisible(true);
        Command2.SetVisible(false);
        Command3.SetVisible(true);
        if (n == 21) Command9.SetVisible(true);
        NavigatorToFirstEntry();
        Frame1.SetVisible(false);
        // Opening this tab starts again at the first sheet, whichever sheet was shown before.
        Report().CurrentSheetNo = 1;
        // A report has at most one navigator frame; null means none, and the loop below then hides
        // all four.
        ui::Frame* shown = nullptr;
        switch (NavigatorOf(n)) {
          case ReportNavigator::kItemList9: shown = &Frame10; break;
          case ReportNavigator::kChapterSum: shown = &Frame3; break;
          case ReportNavigator::kItemList3: shown = &Frame12; break;
          case ReportNavigator::kItemList8: shown = &Frame9; break;
          case ReportNavigator::kNone: break;
        }
        for (ui::Frame* f : navigatorFrames) f->SetVisible(f == shown);
        if (shown) {
          // The navigator takes 500 from the top of the grid, and the height is 500 less than
          // without it, so the grid's lower edge stays 80 above the tab's foot in both cases.
          // FormResize uses the same 1540 and 1040.
          VSFlexGrid1.SetTop(1460);
          VSFlexGrid1.SetHeight(SSTab1.Height() - 1540);
          const float left = SSTab1.Width() / 2 - shown->Width() / 2;
          // In a tab narrower than the frame the centred position would be negative, so the frame
          // stays where it is.
          if (left > 0) shown->SetLeft(left);
        } else {
          VSFlexGrid1.SetTop(960);
          VSFlexGrid1.SetHeight(SSTab1.Height() - 1040);
        }
        Label11.SetVisible(true);
        break;
      }
      case 2:
        Label2.SetVisible(false);
        Command2.SetVisible(true);
        Command3.SetVisible(true);
        Command5.SetVisible(false);
        Frame1.SetVisible(false);
        for (ui::Frame* f : navigatorFrames) f->SetVisible(false);
        Label11.SetVisible(false);
        break;
      default:
        for (ui::Control* c : {static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&Frame3),
                               static_cast<ui::Control*>(&Frame10), static_cast<ui::Control*>(&Label11)})
          c->SetVisible(false);
        Command2.SetVisible(true);
        Command3.SetVisible(true);
        Command5.SetVisible(false);
        break;
    }
  });
  if (!ok) Problem("在点击页面时出错，请再试试。");
}

void frmdywj::PaperDefaults(bool a3) {
  const Paper& p = a3 ? kA3 : kA4;
  Combo6.SetText(p.fontSize);
  // Each driving box is set before its partner, because its change handler derives the partner
  // from the sum of the paper chosen in Option15.
  Text3.SetText(Twips(p.top));
  Text4.SetText(Twips(p.bottom));
  Text5.SetText(Twips(p.left));
  Text6.SetText(Twips(p.right));
  UpDown1.SetMin(kLeastMargin);
  UpDown2.SetMin(kLeastMargin);
  // The upper limit is the full sum, 1400 for A4, although a margin may reach only 1200;
  // MarginChanged pulls the excess back.
  UpDown1.SetMax(p.TopBottom());
  UpDown2.SetMax(p.LeftRight());
}

void frmdywj::Option14_Click() { Trapped([&] { PaperDefaults(false); }); }
void frmdywj::Option15_Click() { Trapped([&] { PaperDefaults(true); }); }

namespace {

// A typed margin and the margin derived from it: neither stays below 200.
void MarginChanged(ui::TextBox& typed, ui::TextBox& derived, int sum) {
  // An empty box reads as 0 and is therefore replaced by 200 at once.
  const double v = vb::Val(typed.Text());
  if (v < kLeastMargin) {
    typed.SetText(Twips(kLeastMargin));  // its own change derives the other box
    return;
  }
  const double other = sum - v;
  // On A4 a typed 1300 would leave 100 for the other side, so the typed box becomes 1200 and the
  // derived one 200. A typed 1000 simply gives 400.
  if (other < kLeastMargin) {
    typed.SetText(Twips(sum - kLeastMargin));
    derived.SetText(Twips(kLeastMargin));
    return;
  }
  derived.SetText(Twips(other));
}

// The up-down beside a margin box follows the box, inside its limits, without stepping it.
void Follow(ui::UpDown& upDown, const ui::TextBox& box, bool& syncing) {
  const double v = vb::Val(box.Text());
  // The box may hold a fraction or a number outside the limits; the value is clamped first and
  // otherwise cut to a whole number.
  int value = v < upDown.Min() ? upDown.Min() : v > upDown.Max() ? upDown.Max() : static_cast<int>(v);
  if (value == upDown.Value()) return;
  // The flag makes the up-down's own change handler return at once; otherwise it would write the
  // value back into the box that is being changed.
  syncing = true;
  upDown.SetValue(value);
  syncing = false;
}

}  // namespace

void frmdywj::Text3_Change() {
  Trapped([&] {
    // The paper is read at each change, so the same typed margin gives a different partner on A3
    // and on A4.
    MarginChanged(Text3, Text4, Option15.Value() ? kA3.TopBottom() : kA4.TopBottom());
    Follow(UpDown1, Text3, syncingUpDown_);
  });
}

void frmdywj::Text5_Change() {
  Trapped([&] {
    MarginChanged(Text5, Text6, Option15.Value() ? kA3.LeftRight() : kA4.LeftRight());
    Follow(UpDown2, Text5, syncingUpDown_);
  });
}

void frmdywj::UpDown1_Change() {
  if (syncingUpDown_) return;
  Trapped([&] {
    Text3.SetText(Twips(UpDown1.Value()));
    const int sum = Option15.Value() ? kA3.TopBottom() : kA4.TopBottom();
    // Text3 is read back instead of the up-down because its change handler may have corrected it:
    // a step to 1400 on A4 leaves 1200 in the box, and 1400 - 1200 gives 200 here.
    Text4.SetText(Twips(sum - vb::Val(Text3.Text())));
  });
}

void frmdywj::UpDown2_Change() {
  if (syncingUpDown_) return;
  Trapped([&] {
    Text5.SetText(Twips(UpDown2.Value()));
    const int sum = Option15.Value() ? kA3.LeftRight() : kA4.LeftRight();
    Text6.SetText(Twips(sum - vb::Val(Text5.Text())));
  });
}

void frmdywj::Combo6_Click() {
  Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    // Only sizes above 10 are refused, and only on A4 for reports 3 and 8; they fall back to 7,
    // the default size for A4.
    if (Option14.Value() && (n == 3 || n == 8) && vb::Val(Combo6.Text()) > 10) {
      Problem("字体过大表格无法显示");
      Combo6.SetText("7");
    }
  });
}

void frmdywj::Combo9_Change() {
  Trapped([&] {
    const int16_t n = Report().CurrentReportNo;
    // The item sheet is rerun only for reports in this list; a change of the box under another
    // report has no effect. Combo3 and Combo8 below do the same for reports 23 and 27.
    if (n == 12 || n == 28 || n == 41 || n == 42 || n == 43 || n == 52) RunItemSheet();
  });
}

void frmdywj::Combo3_Change() {
  Trapped([&] {
    if (Report().CurrentReportNo == 23) RunItemSheet();
  });
}

void frmdywj::Combo8_Change() {
  Trapped([&] {
    if (Report().CurrentReportNo == 27) RunItemSheet();
  });
}

}  // namespace hyd
