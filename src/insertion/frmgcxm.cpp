// The quota library browser's load, the consumptions of a quota and the list of chosen quotas.
#include "insertion/frmgcxm.h"

#include <exception>
#include <map>

#include "insertion/QuotaBrowserLists.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "quota/EnterpriseResources.h"
#include "quota/QuotaNotesFile.h"
#include "shared/Splitters.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace {

// Clicking a quota line sends it to ShowConsumptions, which reads the data file of its library and
// fills the grid. ChooseQuota copies the line into List3 with the library's tag appended, and
// List3_Click uses that tag to find the same library again, so the two lists can show quotas of
// different libraries. Command1 is disabled by OpenInMode, enabled when a quota is chosen and
// disabled again when the last one is removed. The handlers catch errors themselves: some show a
// message, the others end quietly and leave the window as it stands.
constexpr const char* kProblemTitle = "问题提示";
constexpr int32_t kCurrentRowColor = 0xFEEFDA;     // RGB(218, 239, 254)
constexpr int32_t kCurrentHeaderColor = 0x80C0FF;  // RGB(255, 192, 128)

// A note that names its work content itself ("工作内容：…") is not headed a second time.
std::string WorkContentText(const std::string& note) {
  // "工作内容：挖土方" comes back as "挖土方", to which List2_Click puts its own heading. size() and substr
  // both count bytes, so a multi-byte heading is cut off whole. A note without one of these
  // headings is returned untrimmed.
  for (std::string_view heading : {"工作内容为：", "工作内容：", "工作内容:"})
    if (note.starts_with(heading)) return text::Trim(note.substr(heading.size()));
  return note;
}

}  // namespace

void frmgcxm::Text3_GotFocus() {
  Text3.SetSelStart(0);
  Text3.SetSelLength(text::Len(Text3.Text()));
}

const insertion::BrowserLibrary* frmgcxm::ChosenLibrary() const { return insertion::FindBrowserLibrary(Combo1.Text()); }

// Read from the worksheet's state at every call, not remembered from OpenInMode, whose argument
// only decides which buttons show. The two must agree when the window opens.
int16_t frmgcxm::Mode() const { return program_.frmzhuct->Worksheet().QuotaBrowserMode; }

// The notes and contents frames occupy the same place, so each of these two methods hides one
// while showing the other.
void frmgcxm::ShowNotesFrame() {
  Frame7.SetVisible(false);
  Frame4.SetVisible(true);
}

void frmgcxm::ShowContentsFrame() {
  Frame7.SetVisible(true);
  Frame4.SetVisible(false);
}

void frmgcxm::Form_Load() {
  try {
    for (const insertion::BrowserLibrary& library : insertion::BrowserLibraries()) Combo1.AddItem(std::string(library.title));
    const int16_t kind = program_.ModPubVar.ProjectState.ProjectKind;
    // Relies on the budget library being the first entry of the table. For project kinds other
    // than 1 and 3 no library is preselected here.
    const insertion::BrowserLibrary& budget = insertion::BrowserLibraries()[0];
    if (kind == 1 || kind == 3) {
      FillChapters(budget);
      Combo1.SetText(budget.title);
    }
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    VSFlexGrid1.SetCols(4);
    // Row 0 is the header and the only row after loading; later fills change the row count but
    // must keep this row.
    VSFlexGrid1.SetRows(1);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(1);
    const char* captions[] = {"代号", "项    目", "单位", "数量"};
    const int widths[] = {550, 1650, 530, 670};
    const int alignments[] = {grid::kAlignCenterCenter, grid::kAlignLeftCenter, grid::kAlignCenterCenter,
                              grid::kAlignRightCenter};
    for (int c = 0; c < 4; ++c) {
      VSFlexGrid1.SetTextMatrix(0, c, captions[c]);
      VSFlexGrid1.SetColWidth(c, widths[c]);
      VSFlexGrid1.SetColAlignment(c, alignments[c]);
      VSFlexGrid1.SetFixedAlignment(c, grid::kAlignCenterCenter);
    }
    VSFlexGrid1.SetBackColor(display.GridBackColor);
    VSFlexGrid1.SetBackColorFixed(display.GridFixedColor);
    VSFlexGrid1.SetGridColor(display.GridLineColor);

    // The clearing has to come before the Ysqde call below, or it would wipe what that call puts
    // into the lists.
    ShowNotesFrame();
    Text1.SetText("");
    List1.Clear();
    Text3.SetText("");
    List4.Clear();
    List4.SetVisible(false);
    Text2.SetText("");
    Text2.SetVisible(false);
    // The chapter notes are not read at load.
    if (kind == 1 || kind == 3) Ysqde();
  } catch (const std::exception&) {
    GetHost().MsgBox("在加载工程细目窗体时出错", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmgcxm::Form_KeyPress(int& keyAscii) {
  // 27 is Esc, which acts like 取消 wherever the focus is, because the constructor turns on
  // KeyPreview.
  if (keyAscii == 27) Command3_Click();
}

void frmgcxm::OpenInMode(int mode, const std::string& caption) {
  // An empty caption keeps the one already set. Everything is prepared before Show, since the
  // modal call returns only when the window is closed or hidden.
  if (!caption.empty()) SetCaption(caption);
  Command1.SetEnabled(false);
  Command1.SetVisible(mode != 2);
  Command2.SetVisible(mode == 2);
  Show(true, &program_.frmzhuct.Get());
}

void frmgcxm::EmptyConsumptions() {
  // Shrinking to the header first drops the old quota's rows, so the five rows then added start
  // blank instead of showing its figures.
  VSFlexGrid1.SetRows(1);
  VSFlexGrid1.SetRows(6);
}

void frmgcxm::ShowConsumptions(const insertion::BrowserLibrary& library, std::string_view listLine) {
  const auto data = program_.Data.Read(library.files.dataFile);
  // Error 53 is "File not found". List2_Click answers it with a message, List3_Click with nothing;
  // in both cases the blank rows stay in the grid.
  if (!data) vb::Raise(53);
  const auto rows = insertion::QuotaConsumptions(*data, listLine);
  // No result for this line leaves the header alone, without the blank rows.
  if (!rows) {
    VSFlexGrid1.SetRows(1);
    return;
  }
  const ResourceTables& resources = program_.ModPubVar.ResourceTables;
  // An enterprise quota's own resources are named from the enterprise list, as the quota brings
  // them along when it is added.
  const std::map<long, EnterpriseResource> enterprise =
      library.files.tag == "企业" ? EnterpriseResourcesByCode(program_.Data) : std::map<long, EnterpriseResource>();
  // One row more than the consumptions, for the header: four consumptions give five rows, filled
  // from 1 to 4.
  VSFlexGrid1.SetRows(static_cast<int>(rows->size()) + 1);
  int r = 1;
  for (const insertion::ConsumptionRow& row : *rows) {
    const auto own = enterprise.find(row.code);
    // The enterprise name and unit are used only if the code is in that list and
    // EnterpriseQuotaBrings agrees; otherwise the shared resource tables supply them. For other
    // libraries the map is empty, so this is false.
    const bool brought = own != enterprise.end() && EnterpriseQuotaBrings(resources, row.code);
    VSFlexGrid1.SetTextMatrix(r, 0, std::to_string(row.code));
    VSFlexGrid1.SetTextMatrix(r, 1, brought ? own->second.name : resources.ResourceName[row.code]);
    VSFlexGrid1.SetTextMatrix(r, 2, brought ? own->second.unit : resources.ResourceUnit[row.code]);
    VSFlexGrid1.SetTextMatrix(r, 3, row.consumption);
    ++r;
  }
}

void frmgcxm::List2_Click() {
  const std::string selected = List2.Text();
  if (text::Trim(selected).empty()) return;
  try {
    ShowContentsFrame();
    Text3.SetText(selected);
    // Blanked before the read, so a failure cannot leave another quota's consumptions under the
    // new line.
    EmptyConsumptions();
    if (const insertion::BrowserLibrary* library = ChosenLibrary()) ShowConsumptions(*library, selected);
    else VSFlexGrid1.SetRows(1);
    // Text2 covers the right part of List1, so it is hidden unless a supplementary quota turns out
    // to have a note.
    Text2.SetVisible(false);
    if (Combo1.Text() == "补充定额") {
      Text2.SetText("");
      if (const auto notes = program_.Data.Read(ChosenLibrary()->files.notesFile)) {
        if (const auto note = FindQuotaNote(*notes, LineTable::LeadingNumber(selected, 7)))
          Text2.SetText("工作内容为：\r\n  " + WorkContentText(*note));
      }
      if (!text::Trim(Text2.Text()).empty()) Text2.SetVisible(true);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("显示定额数据或选择定额时出错,请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmgcxm::ChooseQuota() {
  try {
    // Choosing works in mode 0 alone; in other modes the double click, Enter and right click that
    // lead here do nothing. A quota chosen twice is listed twice.
    if (Mode() != 0 || text::Trim(List2.Text()).empty()) return;
    const insertion::BrowserLibrary* library = ChosenLibrary();
    Command1.SetEnabled(true);
    if (library) List3.AddItem(List2.Text() + "," + std::string(library->files.tag));
  } catch (const std::exception&) {
  }
}

void frmgcxm::List3_Click() {
  const std::string selected = List3.Text();
  if (text::Trim(selected).empty()) return;
  try {
    ShowContentsFrame();
    Text3.SetText(selected);
    EmptyConsumptions();
    const insertion::BrowserLibrary* library = nullptr;
    // Val reads the number at the start of the line. An entry starting with 9999 is not looked up
    // and leaves only the header; from 10000 on, field 5 is taken as the tag that ChooseQuota
    // appended.
    if (vb::Val(selected) >= 10000) {
      const std::vector<std::string> fields = SplitRecord(selected, Splitter::QuotaRecord);
      library = insertion::FindBrowserLibraryByTag(text::Trim(FieldOf(fields, 5)));
    }
    // A chosen entry keeps the library it came from, whatever 选择定额 shows now.
    if (library) ShowConsumptions(*library, selected);
    else VSFlexGrid1.SetRows(1);
  } catch (const std::exception&) {
  }
}

void frmgcxm::RemoveChosenQuota() {
  try {
    const int index = List3.ListIndex();
    // A negative index means no entry is selected.
    if (index < 0) return;
    List3.RemoveItem(index);
    if (List3.ListCount() == 0) Command1.SetEnabled(false);
  } catch (const std::exception&) {
  }
}

void frmgcxm::VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int, int, bool&) {
  try {
    // The old row may no longer exist when the grid has just been shrunk, hence the range check.
    // Colour 0 takes the highlight off, and cancel is left untouched, so the move goes on.
    if (oldRow >= 1 && oldRow < VSFlexGrid1.Rows()) {
      VSFlexGrid1.SetCell(grid::CellBackColor, oldRow, 1, oldRow, VSFlexGrid1.Cols() - 1, 0);
      VSFlexGrid1.SetCell(grid::CellBackColor, oldRow, 0, 0);
    }
    if (oldCol >= 0 && oldCol < VSFlexGrid1.Cols()) VSFlexGrid1.SetCell(grid::CellBackColor, 0, oldCol, 0);
  } catch (const std::exception&) {
    GetHost().MsgBox("在移动定额耗量表格时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmgcxm::VSFlexGrid1_AfterRowColChange(int, int, int newRow, int newCol) {
  try {
    // The header row is not highlighted as a current row. With four columns, columns 1 to 3 of the
    // new row get the row colour, while its column 0 and the current column's caption get the
    // header colour.
    if (newRow < 1 || newRow >= VSFlexGrid1.Rows()) return;
    VSFlexGrid1.SetCell(grid::CellBackColor, newRow, 1, newRow, VSFlexGrid1.Cols() - 1, kCurrentRowColor);
    VSFlexGrid1.SetCell(grid::CellBackColor, newRow, 0, kCurrentHeaderColor);
    if (newCol >= 0 && newCol < VSFlexGrid1.Cols()) VSFlexGrid1.SetCell(grid::CellBackColor, 0, newCol, kCurrentHeaderColor);
  } catch (const std::exception&) {
    GetHost().MsgBox("在移动定额耗量表格时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd
