// Sheet and page steps, zoom and display modes of the preview.
#include <algorithm>
#include <array>
#include <exception>

#include "platform/grid/Grid.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

// Zoom stays within what the page can still be read at and the screen can still hold.
constexpr int kMinZoom = 10, kMaxZoom = 400;

// The multi-page sheets: the grid row page 1 starts at and the rows a page shows.
struct PagedSheet {
  int report, firstRow, rows;
};
// Being listed here is what makes a report multi-page: IsMultiPage looks it up, Form_Load then
// shows the page buttons, and each sheet change starts again at page 1.
constexpr std::array<PagedSheet, 8> kPagedSheets{{
    {12, 2, 30},
    {23, 6, 34},
    {27, 2, 30},  // 附07 continues an item of more than 30 quota lines on further pages of its sheet
    {28, 2, 32},
    {41, 2, 32},
    {42, 2, 32},
    {43, 2, 32},
    {52, 1, 34},  // the last row of a page is not printed again at the top of the next
}};

const PagedSheet* PagedSheetOf(int report) {
  for (const PagedSheet& p : kPagedSheets)
    if (p.report == report) return &p;
  return nullptr;
}

void ShowMessage(ui::Host& host, const std::string& text) {
  host.MsgBox(text, ui::kOkOnly, ui::kInformation, "问题提示");
}

}  // namespace

// On the last sheet no step is made, but the sheet is still drawn again. From sheet 2 of 3, Text1
// becomes "3", previous is switched on and next off.
void frmdyyl::NextSheet() {
  if (SheetTotal() > 1 && SheetTotal() > ShownSheet()) {
    Text1.SetText(std::to_string(ShownSheet() + 1));
    Command9.SetEnabled(true);
  }
  if (ShownSheet() == SheetTotal()) Command10.SetEnabled(false);
  RedrawShownSheet();
}

void frmdyyl::PreviousSheet() {
  if (SheetTotal() > 1 && ShownSheet() > 1) {
    Text1.SetText(std::to_string(ShownSheet() - 1));
    Command10.SetEnabled(true);
  }
  if (ShownSheet() == 1) Command9.SetEnabled(false);
  RedrawShownSheet();
}

void frmdyyl::RedrawShownSheet() {
  const int sheet = ShownSheet();
  source_.SetCurrentSheetNo(sheet);
  const int report = source_.CurrentReportNo();
  // Item boxes count from 0, so sheet 3 chooses item 2; with two items a sheet, report 23 starts
  // sheet 3 at item 4 (2 × 3 - 2). The choice comes before the drawing so that the layout finds
  // the source on the new sheet.
  if (report == 12 || report == 28 || (report >= 41 && report <= 43) || report == 52)
    source_.ChooseItem(ItemBox::kCombo9, sheet - 1);
  else if (report == 23)
    source_.ChooseItem(ItemBox::kCombo3, 2 * sheet - 2);  // two items a sheet
  else if (report == 27)
    source_.ChooseItem(ItemBox::kCombo8, sheet - 1);
  if (IsMultiPage(report)) StartPages(1);
  DrawSheet();
}

void frmdyyl::Command10_Click() {
  try {
    NextSheet();
  } catch (const std::exception&) {
    ShowMessage(GetHost(), std::string("显示下一页时发生错误") + "\r\n" + "请稍后试试");
  }
}

void frmdyyl::Command9_Click() {
  try {
    PreviousSheet();
  } catch (const std::exception&) {
    ShowMessage(GetHost(), "显示上一页时发生错误，请稍后试试。");
  }
}

// A count below 1 becomes 1, which switches next page off and keeps NextPage from stepping.
// Caption, CurrentPageNo and page window are reset together so that they name the same page.
void frmdyyl::StartPages(int pageCount) {
  PageCount = std::max(pageCount, 1);
  CurrentPageNo = 1;
  SetPageWindow(1);
  Label1.SetCaption("1");
  Command2.SetEnabled(false);
  Command1.SetEnabled(PageCount > 1);
}

bool frmdyyl::IsMultiPage(int reportNo) { return PagedSheetOf(reportNo) != nullptr; }

// For page 2 of report 27, first is 1 × 30 + 2 = 32 and last is 61, or 49 in a grid of 50 rows. A
// page that begins beyond the grid gets last below first, an empty range.
void frmdyyl::SetPageWindow(int page) {
  const int report = source_.CurrentReportNo();
  const PagedSheet* paged = PagedSheetOf(report);
  if (!paged) return;
  const int lastGridRow = source_.ReportGrid().Rows() - 1;
  const int first = (page - 1) * paged->rows + paged->firstRow;
  const int last = std::min(first + paged->rows - 1, lastGridRow);
  // Report 23 has its own pair of fields; the pair not written here keeps its old values.
  if (report == 23) {
    SubitemPageFirstRow = first;
    SubitemPageLastRow = last;
  } else {
    PageFirstRow = first;
    PageLastRow = last;
  }
}

// The page number is read back from Label1. CurrentPageNo and the page window must follow it
// before DrawPage runs, or the old rows would be drawn. On the last page the number stays and the
// page is drawn again.
void frmdyyl::NextPage() {
  int page = vb::FixTo<int>(vb::Val(Label1.Caption()));
  if (page < PageCount) Label1.SetCaption(std::to_string(++page));
  Command2.SetEnabled(page != 1);
  Command1.SetEnabled(page != PageCount);
  CurrentPageNo = page;
  SetPageWindow(page);
  DrawPage();
}

void frmdyyl::Command1_Click() {
  try {
    NextPage();
  } catch (const std::exception&) {
    ShowMessage(GetHost(), std::string("显示向上（后一页）时发生错误") + "\r\n" + "请稍后试试");
  }
}

void frmdyyl::Command2_Click() {
  try {
    int page = vb::FixTo<int>(vb::Val(Label1.Caption()));
    if (page > 1) Label1.SetCaption(std::to_string(--page));  // the button is enabled only above page 1
    // Needs no test: a step back leaves a later page to return to.
    Command1.SetEnabled(true);
    Command2.SetEnabled(page != 1);
    CurrentPageNo = page;
    SetPageWindow(page);
    DrawPage();
  } catch (const std::exception&) {
    ShowMessage(GetHost(), std::string("显示向下（前一页）时发生错误") + "\r\n" + "请稍后试试");
  }
}

void frmdyyl::SetDisplayMode(int mode) {
  try {
    vp.SetMode(mode);
  } catch (const std::exception&) {
  }
}

void frmdyyl::SetZoomPercent(int percent) {
  try {
    vp.SetZoom(std::clamp(percent, kMinZoom, kMaxZoom));
  } catch (const std::exception&) {
  }
}

void frmdyyl::StatusBar1_PanelClick(ui::StatusPanel& panel) {
  try {
    const std::string& key = panel.Key();
    // The keys are those BuildControls gives the panels. Zoom steps are clamped: at 390, a step of
    // 25 would give 415 and ends at 400.
    if (key == "zhengy") vp.SetMode(print::kZoomWholePage);
    else if (key == "yekuan") vp.SetZoom(100);
    else if (key == "fangda") vp.SetZoom(std::clamp(vp.Zoom() + vp.ZoomStep(), kMinZoom, kMaxZoom));
    else if (key == "suoxiao") vp.SetZoom(std::clamp(vp.Zoom() - vp.ZoomStep(), kMinZoom, kMaxZoom));
  } catch (const std::exception&) {
    ShowMessage(GetHost(), "在点击状态栏时出错，请再试试。");
  }
}

}  // namespace hyd
