// Opening, layout and closing of the report window.
#include <algorithm>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/grid/FitColumns.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/ReportCatalogue.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {
namespace {

constexpr const char* kFonts[] = {"新宋体", "宋体", "仿宋_GB2312", "楷体_GB2312", "黑体", "隶书", "幼圆"};
constexpr const char* kTableForms[] = {"无网格线",     "有行底边框线", "有行头边框线",   "有行边框线",
                                       "只有边框线",   "只有列网格线", "无列边框线",     "全部网格线",
                                       "边框及行网格线", "边框及列网格线", "有表头和列网格线"};
constexpr const char* kFontSizes[] = {"6", "7", "8", "9", "10", "11", "12", "14"};
constexpr const char* kDates[] = {"打印当前日期", "打印编制日期", "打印当前日期时间", "打印编制日期时间", "不打印日期时间"};

// A remembered option as a box value: anything but 0 ticks (a project file may hold any number).
int BoxValue(int16_t option) { return option != 0 ? ui::kChecked : ui::kUnchecked; }

}  // namespace

void frmdywj::Problem(std::string_view text, std::string_view title) {
  GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, title);
}

void frmdywj::FormLoad() {
  const ModPubVar& pub = program_.ModPubVar;
  if (pub.ProjectState.ProjectCalculated == 0) {
    Unload();
    return;
  }
  loading_ = true;
  const bool ok = Trapped([&] {
    Command3.SetVisible(true);
    Command5.SetVisible(false);
    Command9.SetVisible(false);
    Text7.SetText("");
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label16}) l->SetCaption("");
    BillTenderText.clear();
    EditedUnitPrices.clear();
    BillGridRows.clear();
    for (ui::Control* c : {static_cast<ui::Control*>(&Frame3), static_cast<ui::Control*>(&Label11),
                           static_cast<ui::Control*>(&Frame9), static_cast<ui::Control*>(&Frame10),
                           static_cast<ui::Control*>(&Frame12), static_cast<ui::Control*>(&Text8),
                           static_cast<ui::Control*>(&Label8)})
      c->SetVisible(false);
    SSTab1.SetTab(0);
    for (ui::CheckBox* c : {&Check8, &Check11, &Check12, &Check17, &Check20, &Check22, &Check27, &Check6})
      c->SetVisible(false);
    Combo1.Clear();
    Combo1.SetVisible(false);
    Text11.SetText("");
    Text11.SetLocked(true);
    for (int i = 0; i < 6; ++i) Text12(i).SetText("");

    Combo4.Clear();
    for (const char* f : kFonts) Combo4.AddItem(f);
    Combo4.SetText("黑体");
    Option14.SetValue(true);
    Combo5.Clear();
    for (const char* f : kTableForms) Combo5.AddItem(f);
    Combo5.SetText("全部网格线");
    Combo6.Clear();
    for (const char* s : kFontSizes) Combo6.AddItem(s);
    Combo6.SetText(Option15.Value() ? "10" : "7");
    Combo7.Clear();
    for (const char* f : kFonts) Combo7.AddItem(f);
    Combo7.SetText("宋体");
    Combo10.Clear();
    for (const char* d : kDates) Combo10.AddItem(d);
    // A project that has its compile date (工程属性) prints that date, not the day of printing.
    const bool dated = !text::Trim(pub.ProjectRecords.ProjectProperties.CompileDate).empty();
    Combo10.SetText(dated ? "打印编制日期" : "打印当前日期");
    SSTab1.SetTabVisible(6, false);

    const int16_t kind = pub.ProjectState.ProjectKind;
    Combo11.Clear();
    // A report without its builder is listed, greyed: choosing it could show nothing.
    for (const std::string& title : ReportTitles(kind)) {
      Combo11.AddItem(title);
      Combo11.SetItemEnabled(Combo11.NewIndex(), Builders().Has(ReportNumberOfTitle(title)));
    }

    const hyd::ReportSettings& r = Report();
    Check4.SetValue(BoxValue(r.TrimLongNames));
    Check19.SetValue(BoxValue(r.FormatReportData));
    Check3.SetValue(BoxValue(r.ShadeReportHeader));
    Check21.SetValue(BoxValue(r.BoldReportHeader));
    Check9.SetValue(BoxValue(r.ShowPriceDifference));
    optionsRestored_ = true;

    loading_ = false;
    Combo11.SetText(InitialReportTitle(kind));
    Report().CurrentReportNo = kind == 3 ? 22 : 3;
    Combo11_Click();

    FillAnalysisItems();
    const ProjectProperties& p = pub.ProjectRecords.ProjectProperties;
    Text9.SetText("编制：" + p.CompiledBy);
    Text10.SetText("复核：" + p.ReviewedBy);
    Subbtmcsz();
    SSTab1.SetTabVisible(8, false);
    Text13.SetText("1");
    List2.Clear();
    for (int i = 0; i < Combo11.ListCount(); ++i) List2.AddItem(Combo11.List(i));
    const DisplaySettings& d = pub.DisplaySettings;
    VSFlexGrid1.SetBackColor(d.GridBackColor);
    VSFlexGrid1.SetBackColorFixed(d.GridFixedColor);
    VSFlexGrid1.SetGridColor(d.GridLineColor);
    OpenAtReportSize();
  });
  loading_ = false;
  if (!ok) Problem("在启动打印报表窗体(可能是计算08表页数)时出错，请再试试。");
}

// One entry per item row that has quota rows under it; items priced as unit price × quantity
// ("DJ") are passed over with the rows of their block.
void frmdywj::FillAnalysisItems() {
  List1.Clear();
  grid::Grid& w = program_.frmzhuct->VSFlexGrid1;
  const int last = w.Rows() - 2;
  auto filled = [&w](int r, int c) { return !text::Trim(w.TextMatrix(r, c)).empty(); };
  // The first row after r (up to `last`) where one of columns 0..upTo is filled, else `last`.
  auto nextFilled = [&](int r, int upTo) {
    for (int j = r + 1; j <= last; ++j)
      for (int c = 0; c <= upTo; ++c)
        if (filled(j, c)) return j;
    return last;
  };
  auto isDj = [&w](int r) { return w.TextMatrix(r, 10) == "DJ"; };
  // Column 4 as a number, read once a row as the walk goes down (row i + 1 is asked next as i).
  int readRow = -1;
  double readValue = 0;
  auto quotaOf = [&](int r) {
    if (r != readRow) {
      readRow = r;
      readValue = calc::NumberOf(w.TextMatrix(r, 4));
    }
    return readValue;
  };
  std::vector<std::string> items;
  for (int i = 1; i <= last; ++i) {
    // A skip moves past the item's own block, to the next row at its level or above, and that
    // row is examined in its turn: it is usually the item's next sibling.
    while (isDj(i)) {
      const int from = i;
      if (filled(i, 0)) i = nextFilled(i, 0);
      else if (filled(i, 1)) i = nextFilled(i, 1);
      else if (filled(i, 2)) i = nextFilled(i, 2);
      if (i == from) break;
    }
    if (isDj(i)) continue;
    if (quotaOf(i) < 10000 && quotaOf(i + 1) >= 10000)
      items.push_back(text::Trim(w.TextMatrix(i, 2)) + "    " + w.TextMatrix(i, 3) + "    /" + w.TextMatrix(i, 9));
  }
  // Every item ticked, all given to the list at once.
  const int count = static_cast<int>(items.size());
  List1.AddItems(std::move(items));
  for (int k = 0; k < count; ++k) List1.SetSelected(k, true);
}

void frmdywj::FormResize() {
  const bool ok = Trapped([&] {
    const float formH = Height(), formW = Width();
    if (formH - 900 > 0) SSTab1.SetHeight(formH - 900);
    if (formW - 150 > 0) SSTab1.SetWidth(formW - 150);
    const float tabH = SSTab1.Height(), tabW = SSTab1.Width();
    const int16_t n = Report().CurrentReportNo;
    if (tabH - 1040 > 0 && n != 21) VSFlexGrid1.SetHeight(tabH - 1040);
    if (tabH - 1540 > 0 && (n == 12 || n == 21 || n == 23 || n == 27 || n == 28 || n == 41 || n == 42 || n == 43 || n == 52))
      VSFlexGrid1.SetHeight(tabH - 1540);
    if (tabW - 160 > 0) VSFlexGrid1.SetWidth(tabW - 160);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&Frame3),
                           static_cast<ui::Control*>(&Frame9), static_cast<ui::Control*>(&Frame10),
                           static_cast<ui::Control*>(&Frame12)}) {
      const float left = tabW / 2 - c->Width() / 2;
      if (left > 0) c->SetLeft(left);
    }
    // The report choice takes the page: the report box grows with its width, the layout box and
    // the sheet count keep to the frame's right edge and the counts to its foot (at the designed
    // size, as designed).
    const float choiceW = std::max(6400.0f, tabW - 230), choiceH = std::max(2550.0f, tabH - 820);
    Frame1.Move(Frame1.Left(), Frame1.Top(), choiceW, choiceH);
    Combo1.SetLeft(choiceW - 2000);
    Label3.Move(choiceW - 2000, choiceH - 450, Label3.Width(), Label3.Height());
    Label4.SetTop(choiceH - 450);
    Combo11.SetWidth(Combo1.Left() - 200);
    if (formH - 795 > 0)
      for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command9})
        b->SetTop(formH - 795);
    Command2.SetLeft(0);
    Command3.SetLeft(Command2.Left() + Command2.Width() - 15);
    Command4.SetLeft(2280);
    Command6.SetLeft(Command4.Left() + Command4.Width() - 15);
    Command9.SetLeft(Command6.Left() + Command6.Width() - 15);
    Command5.SetLeft(Command2.Left());
    const float closeLeft = formW - Command1.Width() - 135;
    Command1.SetLeft(closeLeft > 0 ? closeLeft : 6360);
    switch (SSTab1.Tab()) {
      case 0: Frame1.SetVisible(true); Label2.SetVisible(false); break;
      case 1: Frame1.SetVisible(false); Label2.SetVisible(true); break;
      case 2: Frame1.SetVisible(false); Label2.SetVisible(false); break;
      default: break;
    }
    if (tabW - Label11.Width() - 100 > 0) Label11.SetLeft(tabW - Label11.Width() - 100);
    if (tabH - 840 > 0) {
      Frame19.SetHeight(tabH - 840);
      if (Frame19.Height() - 525 > 0) List2.SetHeight(Frame19.Height() - 525);
    }
  });
  if (!ok) Problem("在窗体尺寸转换时出错，请再试试。");
}

// Enter presses the default button 打印 (closing the window there lost the print the user meant);
// Esc closes it.
// The window opens showing the first report's columns and a screenful of its rows (its designed
// 452 × 284 pixels showed four columns and a few rows), within the screen; the size a person gives
// it is the host's to keep.
void frmdywj::OpenAtReportSize() {
  constexpr double kRowsShown = 20, kBodyRow = 300, kHeaderRow = 600;
  // Below the grid: the tab's strip and foot (1040) and the buttons under the tab (900).
  const double height = kHeaderRow + kRowsShown * kBodyRow + 1040 + 900;
  const double screen = App().ScreenHeight();
  if (height > Height()) Move(Left(), Top(), Width(), screen > 0 ? std::min(height, screen) : height);
  grid::WidenToShowColumns(*this, VSFlexGrid1);
}

void frmdywj::FormKeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyReturn) {
    keyAscii = 0;
    if (Command2.Visible() && Command2.Enabled()) Command2_Click();
  } else if (keyAscii == ui::kKeyEscape) {
    Command1_Click();
  }
}

void frmdywj::StoreOptions() {
  if (!optionsRestored_) return;
  hyd::ReportSettings& r = Report();
  r.TrimLongNames = static_cast<int16_t>(Check4.Value());
  r.FormatReportData = static_cast<int16_t>(Check19.Value());
  r.ShadeReportHeader = static_cast<int16_t>(Check3.Value());
  r.BoldReportHeader = static_cast<int16_t>(Check21.Value());
  r.ShowPriceDifference = static_cast<int16_t>(Check9.Value());
}

// The options are stored at every close, the close box included (QueryUnload stores them too).
void frmdywj::Command1_Click() {
  Trapped([&] {
    StoreOptions();
    Unload();
  });
}

}  // namespace hyd
