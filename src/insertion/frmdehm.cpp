/*
 * Shows the sections and quotas of the library named in the current worksheet row and hands the
 * chosen quota number to whoever opened the window. Form_Load fills the lists and looks for the
 * row's quota, a click in List1 refills List2 with that section's quotas, and Command1_Click
 * passes on the line selected in List2. The opener must have set QuotaPickerCaller by then, since
 * it alone decides where the number goes. The handlers catch errors themselves, so a failure ends
 * in a message or leaves the window as it is.
 */
#include "insertion/frmdehm.h"

#include <exception>

#include "insertion/QuotaBrowserLists.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

// The names file of the worksheet row's library; nullptr for a row of no library.
const QuotaLibrary* RowLibrary(const grid::Grid& sheet, int row) {
  // An empty or unknown tag gives no library, and both callers handle that case.
  const insertion::BrowserLibrary* library =
      insertion::FindBrowserLibraryByTag(worksheet::CellTrimmed(sheet, row, col::LibraryTag));
  return library ? &library->files : nullptr;
}

}  // namespace

frmdehm::frmdehm(HydBudget& program) : Form(program.App, "frmdehm"), program_(program) {
  SetCaption("定额号码");
  SetMinButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  // The form sees keys before its controls do, so Enter and Escape work while a list has the
  // focus.
  SetKeyPreview(true);
  Move(0, 0, 7980, 4920);
  // A null container puts the control on the form itself; otherwise it is placed inside that
  // frame.
  auto place = [this](ui::Control& c, ui::Control* container, float left, float top, float width, float height) {
    Add(c, container);
    c.Move(left, top, width, height);
  };
  place(Frame1, nullptr, 60, 60, 3135, 4335);
  Frame1.SetCaption("节名称");
  place(List1, &Frame1, 120, 240, 2895, 4020);
  place(Frame2, nullptr, 3240, 60, 4695, 4335);
  Frame2.SetCaption("细目名称");
  place(List2, &Frame2, 120, 240, 4455, 4020);
  place(Command1, nullptr, 5880, 4480, 975, 375);
  Command1.SetCaption("确定");
  place(Command2, nullptr, 6960, 4480, 975, 375);
  Command2.SetCaption("取消");
  Add(Label1);
  Label1.SetAutoSize(true);
  Label1.Move(45, 4560, Label1.Width(), Label1.Height());

  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  List1.Click.Connect([this] { List1_Click(); });
  List2.Click.Connect([this] { List2_Click(); });
  // A double click on a quota line counts as pressing 确定.
  List2.DblClick.Connect([this] { Command1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
}

void frmdehm::Form_Load() {
  try {
    List1.Clear();
    List2.Clear();
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    // The row is also stored in the shared project state, here and again at each click in List1.
    project.CurrentRow = sheet.Row();
    const int row = project.CurrentRow;
    const std::string tag = worksheet::CellTrimmed(sheet, row, col::LibraryTag);
    const double q = worksheet::CellNumber(sheet, row, col::QuotaNumber);
    // Stays 0 when the row has no library or its file is not there; no section is selected then.
    int k = 0;
    if (const QuotaLibrary* library = RowLibrary(sheet, row)) {
      if (const auto names = program_.Data.Read(library->namesFile)) {
        const insertion::PickerListing listing = insertion::ListPickerLibrary(*names, tag == "补充", q);
        for (const std::string& line : listing.sections) List1.AddItem(line);
        // Only the supplementary library fills this list at loading; for the others it is empty,
        // and quotas come from List1_Click.
        for (const std::string& line : listing.quotas) List2.AddItem(line);
        k = listing.preselected;
      } else {
        GetHost().MsgBox("文件：" + program_.Data.PathText(library->namesFile) + "  不存在，请重新安装本软件。",
                         ui::kOkOnly, ui::kExclamation, "问题提示");
      }
    }
    // The name keeps the blanks the quota-name prefix put before it.
    SetCaption(worksheet::DecimalText(q) + " " + sheet.TextMatrix(row, col::Name));
    // For libraries other than the supplementary one, the search below can find the quota only if
    // selecting the section has filled List2 by now, so the selection has to come first.
    if (k != 0) List1.SetListIndex(k);
    // The quota after the row's own is offered, not the quota itself.
    for (int i = 0; i < List2.ListCount(); ++i) {
      // The first line with the row's number decides: found at index 4, index 5 is selected. If it
      // is the last line, nothing is selected.
      if (vb::Val(List2.List(i)) != q) continue;
      if (i + 1 < List2.ListCount()) List2.SetListIndex(i + 1);
      break;
    }
    Label1.SetCaption("");
    Label1.SetCaption(List2.Text());
  } catch (const std::exception&) {
    GetHost().MsgBox("加载数据出错，请再试试。", ui::kOkOnly, ui::kInformation, "出错提示");
  }
}

void frmdehm::List1_Click() {
  try {
    // Cleared before the file is read, so after an error no quotas of the previous section remain
    // on show.
    List2.Clear();
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    program_.ModPubVar.ProjectState.CurrentRow = sheet.Row();
    const QuotaLibrary* library = RowLibrary(sheet, sheet.Row());
    const auto names = library ? program_.Data.Read(library->namesFile) : nullptr;
    // Error 53 is Visual Basic's "File not found". It leads to the message below, and a row
    // without a library takes the same way.
    if (!names) vb::Raise(53);
    for (const std::string& line : insertion::ListPickerSection(*names, List1.Text())) List2.AddItem(line);
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择组合的定额时出错", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmdehm::List2_Click() { Label1.SetCaption(List2.Text()); }

void frmdehm::Command1_Click() {
  try {
    // An empty selection or a line numbered below 10000 yields nothing, and the window closes
    // without handing anything over.
    if (const auto picked = insertion::PickQuotaLine(List2.Text())) {
      const int16_t caller = program_.Module<QuotaPanelState>().QuotaPickerCaller;
      if (caller == 8) {
        const QuotaPickerTargets& targets = program_.Module<QuotaPickerTargets>();
        // The function is empty unless a dialog has lent its slots, and calling an empty
        // std::function would throw.
        if (targets.AdjustmentDialogSlots) insertion::FillFirstFreeSlot(targets.AdjustmentDialogSlots(), *picked);
      } else if (caller == 6) {
        // The panel gets the number alone; the description is used only for the dialog's slots.
        // Any other caller value writes nothing.
        program_.frmzhuct->VSFlexGrid6.SetTextMatrix(6, 1, picked->number);
      }
    }
    Unload();
  } catch (const std::exception&) {
    // The window stays open.
  }
}

void frmdehm::Command2_Click() { Unload(); }

void frmdehm::Form_KeyPress(int& keyAscii) {
  // 13 is Enter and 27 is Escape.
  if (keyAscii == 13) Command1_Click();
  else if (keyAscii == 27) Unload();
}

void frmdehm::Form_Resize() {
  try {
    const float w = Width();
    const float h = Height();
    // The frames are sized first, because the lists take their measures from them. At a width of
    // 7980 Frame1 becomes about 3088 wide, and Frame2 starts near 3188 with about 4672. The tests
    // below keep a very small window from producing negative sizes.
    Frame1.SetWidth(w * 0.387f);
    Frame2.SetLeft(Frame1.Width() + 100);
    if (w - Frame1.Width() - 220 > 0) Frame2.SetWidth(w - Frame1.Width() - 220);
    if (Frame1.Width() - 160 > 0) {
      List1.SetWidth(Frame1.Width() - 160);
      List2.SetWidth(Frame2.Width() - 160);
    }
    if (h - 990 > 0) {
      Frame1.SetHeight(h - 990);
      Frame2.SetHeight(h - 990);
    }
    // Both frames have the same height, so testing one covers both lists.
    if (Frame1.Height() - 315 > 0) {
      List1.SetHeight(Frame1.Height() - 315);
      List2.SetHeight(Frame2.Height() - 315);
    }
    if (h - 845 > 0) {
      Command1.SetTop(h - 845);
      Command2.SetTop(h - 845);
      Label1.SetTop(Command1.Top() + 60);
    }
    if (w - 2220 > 0) {
      Command1.SetLeft(w - 2220);
      // Placed relative to Command1, which therefore has to be moved first.
      Command2.SetLeft(Command1.Left() + Command1.Width() + 100);
    }
    Label1.SetWidth(Command1.Left() - 300);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
