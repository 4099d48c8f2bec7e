// Printing: the document shown, every sheet, a range, odd or even sheets, and copies through the
// printer dialog. The walks step through the sheets with the sheet and page steps, so every sheet
// (every page of a multi-page sheet) is drawn by its layout and then sent to the printer.
#include <cmath>
#include <exception>

#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "platform/xlsx/Workbook.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

void Inform(ui::Host& host, const std::string& text, const char* title) {
  host.MsgBox(text, ui::kOkOnly, ui::kInformation, title);
}

// The integer part of a box's number, as text.
std::string WholeNumberText(const std::string& text) {
  return std::to_string(static_cast<long long>(std::trunc(vb::Val(text::Trim(text)))));
}

}  // namespace

// The whole document the control holds, to the printer last chosen, without a dialog; a file it
// goes to is proposed under the report's title, as its workbook is named.
void frmdyyl::PrintDocument() {
  const ReportPageOptions options = source_.Options();
  std::string title = text::Trim(options.title);
  if (title.empty()) title = text::Trim(options.reportTitle);
  vp.Doc().name = xlsx::FileTitle(title);
  GetHost().Print(vp.Doc(), "", 1);
}

void frmdyyl::PrintSheet() {
  if (!IsMultiPage(source_.CurrentReportNo())) return PrintDocument();
  for (int page = 1, pages = PageCount; page <= pages; ++page) {
    PrintDocument();
    NextPage();  // on the last page it draws that page again
  }
}

void frmdyyl::Command13_Click() {
  try {
    PrintDocument();
  } catch (const std::exception&) {
    Inform(GetHost(), "分页打印时出现错误，请与编者联系。", "问题提示");
  }
}

void frmdyyl::Command15_Click() {
  try {
    if (ShownSheet() == 1 && vb::Val(Text3.Text()) == 1 && vb::Val(Text4.Text()) == vb::Val(Text2.Text()))
      Qbdy();
    else
      Subfbdy();
  } catch (const std::exception&) {
    Inform(GetHost(), "全部打印时出现错误，请与编者联系。", "问题提示");
  }
}

void frmdyyl::Qbdy() {
  try {
    const int report = source_.CurrentReportNo();
    source_.SetCurrentSheetNo(1);
    Text1.SetText("1");
    if (report == 23) source_.ChooseItem(ItemBox::kCombo3, 0);
    else if (report == 27) source_.ChooseItem(ItemBox::kCombo8, 0);
    else if (report == 12 || report == 28 || (report >= 41 && report <= 43) || report == 52)
      source_.ChooseItem(ItemBox::kCombo9, 0);
    if (report != 60) {  // the cover keeps the drawing of the load
      if (IsMultiPage(report)) StartPages(1);
      DrawSheet();
    }
    // A layout that draws the whole report whatever the sheet is printed once.
    if (const PageLayout* layout = Layout(); layout && layout->WholeReport()) return PrintDocument();
    for (int sheet = 1, sheets = SheetTotal(); sheet <= sheets; ++sheet) {
      PrintSheet();
      NextSheet();
    }
  } catch (const std::exception&) {
    Inform(GetHost(), "在打印全部文件时出错，请您检查后再试", "出错提示");
  }
}

void frmdyyl::PrintRange(Parity parity) {
  const int from = vb::FixTo<int>(vb::Val(Text3.Text())), to = vb::FixTo<int>(vb::Val(Text4.Text()));
  if (from > to) {
    Inform(GetHost(), "开始页大于结束页，没有可打印的页。", "信息提示");
    return;
  }
  source_.SetCurrentSheetNo(1);
  // To sheet `from`; the steps stop where a step no longer moves.
  for (int shown = ShownSheet(); shown > from; shown = ShownSheet()) {
    PreviousSheet();
    if (ShownSheet() == shown) break;
  }
  for (int shown = ShownSheet(); shown < from; shown = ShownSheet()) {
    NextSheet();
    if (ShownSheet() == shown) break;
  }
  if (const PageLayout* layout = Layout(); layout && layout->WholeReport()) return PrintDocument();
  for (int sheet = from; sheet <= to; ++sheet) {
    const bool wanted = parity == Parity::kAll || (sheet % 2 == 1) == (parity == Parity::kOdd);
    if (wanted) PrintSheet();
    NextSheet();
  }
}

void frmdyyl::Subfbdy() {
  try {
    PrintRange(Parity::kAll);
  } catch (const std::exception&) {
    Inform(GetHost(), "在打印全部文件时出错，请您检查后再试", "出错提示");
  }
}

void frmdyyl::Cdbgdyjs_Click() {
  try {
    PrintRange(Parity::kOdd);
  } catch (const std::exception&) {
    Inform(GetHost(), "在打印奇数页时出错，请再试试。", "信息提示");
  }
}

void frmdyyl::Cdbgdyos_Click() {
  try {
    PrintRange(Parity::kEven);
  } catch (const std::exception&) {
    Inform(GetHost(), "在打印偶数页时出错，请再试试。", "信息提示");
  }
}

void frmdyyl::cdbgdysz_Click() {
  try {
    const auto choice = GetHost().ChoosePrinter(false, true);
    if (!choice) return;
    // The printer chosen in the dialog is the one printed on; each copy is one print.
    for (int copy = 0; copy < choice->copies; ++copy) Command13_Click();
  } catch (const std::exception&) {
  }
}

void frmdyyl::Text3_Change() {
  try {
    const std::string whole = WholeNumberText(Text3.Text());
    if (whole != Text3.Text()) return Text3.SetText(whole);
    if (vb::Val(whole) < 1) return Text3.SetText("1");
    if (vb::Val(whole) > vb::Val(Text2.Text())) Text3.SetText(Text2.Text());
  } catch (const std::exception&) {
  }
}

void frmdyyl::Text4_Change() {
  try {
    const std::string whole = WholeNumberText(Text4.Text());
    if (whole != Text4.Text()) return Text4.SetText(whole);
    if (vb::Val(whole) < 1) return Text4.SetText("1");
    if (vb::Val(whole) < vb::Val(Text3.Text())) return Text4.SetText(Text3.Text());
    if (vb::Val(whole) > vb::Val(Text2.Text())) Text4.SetText(Text2.Text());
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
