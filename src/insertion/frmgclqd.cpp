/*
 * Lets the user pick bill items from a template file and inserts them as rows into the worksheet.
 * Form_Load reads the template into lines_ and selects the chapter that fits the current row;
 * Combo1 or a keyword search decides what List1 shows. Chosen lines are collected in List2, by
 * ticks and Command4 or directly by AddCurrentLine, and Command1_Click turns them into rows. 确定 is
 * enabled only while List2 holds lines, so code that changes List2 has to keep the button in step.
 */
#include "insertion/frmgclqd.h"

#include <exception>

#include "insertion/BoqTemplate.h"
#include "insertion/ItemRows.h"
#include "insertion/QuotaBrowserLists.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
constexpr const char* kProblemTitle = "问题提示";
constexpr const char* kInfoTitle = "信息提示";

}  // namespace

frmgclqd::frmgclqd(HydBudget& program) : Form(program.App, "frmgclqd"), program_(program) {
  SetCaption("国内招标文件分项项目范本");
  SetMinButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  SetKeyPreview(true);
  Move(0, 0, 9570, 5670);
  auto place = [this](ui::Control& c, ui::Control* container, float left, float top, float width, float height) {
    Add(c, container);
    c.Move(left, top, width, height);
  };
  place(Frame3, nullptr, 0, 0, 6615, 615);
  Frame3.SetCaption("选择章号");
  place(Label1, &Frame3, 120, 240, 735, 255);
  Label1.SetCaption("选择章号");
  place(Combo1, &Frame3, 1080, 240, 5415, 300);
  place(Frame2, nullptr, 0, 720, 6615, 4455);
  Frame2.SetCaption("选择项目");
  place(List1, &Frame2, 120, 240, 6375, 4050);
  List1.SetStyle(ui::kListCheckbox);
  List1.SetToolTipText("请双击选定（在选择小节时，相应的节也应选取）");
  place(List3, &Frame2, 120, 2640, 6255, 1680);
  // Never shown: it holds the intermediate result while a search narrows List1.
  List3.SetVisible(false);
  place(Frame1, nullptr, 6720, 0, 2775, 5175);
  Frame1.SetCaption("选定的项目");
  place(List2, &Frame1, 120, 240, 2535, 4740);
  List2.SetToolTipText("双击为删除");
  place(Command3, nullptr, 0, 5280, 975, 375);
  Command3.SetCaption("查找");
  place(Text1, nullptr, 1000, 5320, 4620, 270);
  Text1.SetBackColor(0xFFFFFF);
  Text1.SetToolTipText("最多为3个关键词，空格分隔");
  const ui::FontSpec bold{"宋体", 9, true};
  place(Command4, nullptr, 5760, 5280, 855, 375);
  Command4.SetCaption("→");
  Command4.SetFont(bold);
  Command4.SetToolTipText("添加选择的项目");
  place(Command5, nullptr, 6600, 5280, 855, 375);
  Command5.SetCaption("×");
  Command5.SetFont(bold);
  Command5.SetToolTipText("清除选定的项目");
  place(Command1, nullptr, 7560, 5280, 975, 375);
  Command1.SetCaption("确定");
  place(Command2, nullptr, 8520, 5280, 975, 375);
  Command2.SetCaption("取消");

  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  // Clicking a line copies it into the search box as a starting text; a blank line leaves the box
  // as it is.
  List1.Click.Connect([this] {
    if (!text::Trim(List1.Text()).empty()) Text1.SetText(List1.Text());
  });
  List1.DblClick.Connect([this] { AddCurrentLine(); });
  List1.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) AddCurrentLine();
  });
  // Button 2 is the right mouse button, which adds the current line just as a double click or
  // Enter does.
  List1.MouseUp.Connect([this](int button, int, float, float) {
    if (button == 2) AddCurrentLine();
  });
  List2.Click.Connect([this] { Text1.SetText(List2.Text()); });
  List2.DblClick.Connect([this] { RemoveSelectedLine(); });
  List2.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) RemoveSelectedLine();
  });
  List2.MouseUp.Connect([this](int button, int, float, float) {
    if (button == 2) RemoveSelectedLine();
  });
  // Enter is handled by each control on its own: it adds in List1, removes in List2 and searches
  // here.
  Text1.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) Command3_Click();
  });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Command5.Click.Connect([this] { Command5_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
}

// True means the template could not be read and the user has already been told, so callers simply
// go on without it.
bool frmgclqd::MissingTemplate() {
  if (program_.Data.Read(insertion::kBoqTemplate2007)) return false;
  GetHost().MsgBox("文件：" + program_.Data.PathText(insertion::kBoqTemplate2007) + "  不存在，请重新安装本软件。",
                   ui::kOkOnly, ui::kExclamation, kProblemTitle);
  return true;
}

void frmgclqd::Form_Load() {
  try {
    List3.SetVisible(false);
    Combo1.Clear();
    for (const std::string& name : insertion::BoqChapterNames()) Combo1.AddItem(name);
    // The first chapter is the default; it is replaced below when the row belongs to a known
    // chapter.
    Combo1.SetText(insertion::BoqChapterNames()[0]);
    // Emptied first, so that a missing template leaves no lines to list.
    lines_.clear();
    // The template may be of any length: it is held as read.
    if (!MissingTemplate()) lines_ = program_.Data.Read(insertion::kBoqTemplate2007)->Lines();
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    // Command4_Click later uses this stored row, not the sheet's current one.
    project.CurrentRow = sheet.Row();
    const int row = project.CurrentRow;
    SetCaption("BG 50501-2007  " + text::Trim(sheet.TextMatrix(row, col::Fixed)) +
               text::Trim(sheet.TextMatrix(row, col::Level)) + text::Trim(sheet.TextMatrix(row, col::ItemNumber)) +
               " " + sheet.TextMatrix(row, col::Name));
    const int part = insertion::BoqChapterOfRow(sheet.TextMatrix(row, col::Fixed), sheet.TextMatrix(row, col::Level),
                                                sheet.TextMatrix(row, col::ItemNumber));
    // Parts count from 1 and the names from 0: part 3 selects the name at index 2. A part outside
    // 1 to 6 keeps the default.
    if (part >= 1 && part <= 6) Combo1.SetText(insertion::BoqChapterNames()[static_cast<std::size_t>(part - 1)]);
    ListChapter();
    // List2 has nothing to insert yet; adding a line enables the button.
    Command1.SetEnabled(false);
    Text1.SetText("");
  } catch (const std::exception&) {
    GetHost().MsgBox("在加载工程量清单项目时出错\r\n请先试试其他按钮", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmgclqd::ListChapter() {
  // Appends without clearing, which is why Combo1_Click empties List1 before calling it.
  for (const std::string& line : insertion::BoqChapterLines(lines_, Combo1.Text())) List1.AddItem(line);
}

void frmgclqd::Combo1_Click() {
  try {
    List1.Clear();
    ListChapter();
  } catch (const std::exception&) {
  }
}

void frmgclqd::AddCurrentLine() {
  // A negative index means that no line is current. The line is added whether or not it is ticked,
  // and one that is already in List2 is added again.
  if (List1.ListIndex() < 0) return;
  List2.AddItem(List1.Text());
  Command1.SetEnabled(true);
  Text1.SetText(List1.Text());
}

void frmgclqd::Command3_Click() {
  try {
    // Trimmed first, because a leading blank would make the first keyword empty.
    const std::string typed = text::Trim(Text1.Text());
    TextRecordBuffer& buffer = program_.ModPubVar.TextRecordBuffer;
    buffer.LineBuffer = typed;
    const std::array<std::string, 3> keywords = insertion::SplitKeywords(buffer.LineBuffer);
    std::string k1 = text::Trim(keywords[0]);
    if (k1.empty()) k1 = typed;
    // An empty search box ends here and leaves the list as it was.
    if (k1.empty()) return;
    if (!MissingTemplate()) {
      // The first keyword searches the whole template and not just the chapter on show, so hits
      // can come from any chapter.
      const std::vector<std::string> hits =
          insertion::BoqLinesContaining(program_.Data.Read(insertion::kBoqTemplate2007)->Lines(), k1);
      // No hit keeps what the list showed.
      if (!hits.empty()) {
        List1.Clear();
        for (const std::string& line : hits) List1.AddItem(line);
      }
    }
    // The second and third keywords narrow what List1 shows by then. After "a  b" the second
    // keyword is empty and is skipped, and "b" still applies as the third.
    for (std::size_t k = 1; k < 3; ++k) {
      const std::string keyword = text::Trim(keywords[k]);
      List3.Clear();
      if (keyword.empty()) continue;
      for (const std::string& line : insertion::BoqLinesContaining(List1.Items(), keyword)) List3.AddItem(line);
      // A keyword without a match is ignored and does not empty the list.
      if (List3.ListCount() == 0) continue;
      // List1 is both source and target, so the matches are gathered in List3 before it is
      // cleared.
      List1.Clear();
      for (const std::string& line : List3.Items()) List1.AddItem(line);
    }
    // Since a failed keyword keeps the old lines, this is reached only if List1 was empty before
    // the search and stayed so.
    if (List1.ListCount() == 0)
      GetHost().MsgBox("没有查到关于本信息的任何数据，请换数据试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  } catch (const std::exception&) {
    GetHost().MsgBox("在查找工程量清单数据时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmgclqd::Command4_Click() {
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const ProjectState& project = program_.ModPubVar.ProjectState;
    const int row = project.CurrentRow;
    // A project of sub-kind 88 is left out here; Command1_Click treats it as a free table.
    const bool bill = project.ProjectKind == 3 && project.ProjectSubKind != 88;
    // Below a chapter head of a bill that has nothing under it yet, a ticked sub-item brings its
    // item along.
    if (bill && row >= 1 && row < sheet.Rows() - 2 && !text::Trim(sheet.TextMatrix(row, col::Fixed)).empty() &&
        (worksheet::CellNumber(sheet, row + 1, col::RowId) <= 40 ||
         !text::Trim(sheet.TextMatrix(row + 1, col::Fixed)).empty())) {
      for (int i = List1.ListCount() - 1; i >= 0; --i) {
        // Two leading blanks mark a sub-item, exactly one marks an item.
        if (!List1.Selected(i) || !List1.List(i).starts_with("  ")) continue;
        // Walks up to the nearest item and ticks it. With " A", "  B" and "  C" in the list and
        // only "  C" ticked, " A" is ticked too. Line i itself begins with two blanks and so
        // cannot match.
        for (int j = i; j >= 0; --j) {
          const std::string line = List1.List(j);
          // The length is tested first because line[1] is read.
          if (line.size() >= 2 && line[0] == ' ' && line[1] != ' ') {
            List1.SetSelected(j, true);
            break;
          }
        }
      }
    }
    // Runs after the ticking above and from top to bottom, so an item reaches List2 ahead of its
    // sub-items.
    for (int i = 0; i < List1.ListCount(); ++i)
      if (List1.Selected(i) && !text::Trim(List1.List(i)).empty()) List2.AddItem(List1.List(i));
    if (List2.ListCount() > 0) Command1.SetEnabled(true);
  } catch (const std::exception&) {
    GetHost().MsgBox("在将选定的项目添加到选定框时出错,请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmgclqd::Command5_Click() {
  try {
    // Only the collected lines are dropped; the ticks in List1 stay.
    List2.Clear();
    Command1.SetEnabled(false);
  } catch (const std::exception&) {
    GetHost().MsgBox("在删除选定的项目时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmgclqd::RemoveSelectedLine() {
  const int i = List2.ListIndex();
  if (i < 0) return;
  List2.RemoveItem(i);
  // Removing the last line leaves nothing to insert, so 确定 is disabled again.
  if (List2.ListCount() == 0) Command1.SetEnabled(false);
}

void frmgclqd::Command1_Click() {
  const ProjectState& project = program_.ModPubVar.ProjectState;
  // Read outside the try block because the message in the handler depends on it.
  const bool freeTable = project.ProjectSubKind == 88;
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    const int start = sheet.Row();
    // This only informs the user; the insertion goes on after the message.
    if (text::Trim(sheet.TextMatrix(start, col::RowKind)) == "DJ" &&
        text::Trim(sheet.TextMatrix(start, col::ItemNumber)).empty())
      GetHost().MsgBox("本项目设置为单价乘数量，\r\n \r\n添加比它小的下一级将不参加计算。", ui::kOkOnly,
                       ui::kInformation, kProblemTitle);
    // All rows are built before any is inserted, so an error while reading a line leaves the
    // worksheet unchanged.
    std::vector<insertion::PickedItemRow> rows;
    for (const std::string& line : List2.Items()) {
      const insertion::BoqItem item = insertion::ReadBoqItem(line);
      insertion::PickedItemRow row;
      if (item.level > 0) row.level = std::to_string(item.level);
      // The level is also the index into the prefixes, so what ReadBoqItem returns must stay
      // within that array. Level 0 still takes a prefix, although its level text stays empty.
      row.itemNumber = display.LevelNamePrefix[item.level] + item.code;
      row.name = item.name;
      row.unit = item.unit;
      // A kind of 0 means no special row, and rowKind then stays empty.
      if (const int kind = insertion::InsuranceRowKind(item)) row.rowKind = std::to_string(kind);
      const std::vector<std::string> fields = SplitRecord(line, Splitter::SectionName);
      // The first three fields are joined without gaps, then follow a blank and the fourth field
      // untrimmed.
      row.treeText = text::Trim(FieldOf(fields, 1)) + text::Trim(FieldOf(fields, 2)) + text::Trim(FieldOf(fields, 3)) +
                     " " + FieldOf(fields, 4);
      // Lines without a second field get image 11 and the others 9; the selected image is the next
      // one, 12 or 10.
      row.image = text::Trim(FieldOf(fields, 2)).empty() ? 11 : 9;
      row.selectedImage = row.image + 1;
      rows.push_back(std::move(row));
    }
    switch (insertion::InsertPickedRows(program_, rows, true)) {
      case insertion::InsertOutcome::kDone: Unload(); return;
      // The window stays open with its selection, so the user can try again.
      case insertion::InsertOutcome::kRefused: return;
      // Raising an error leads a failed insertion to the same message as an exception.
      case insertion::InsertOutcome::kFailed: vb::Raise(5);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox(freeTable ? "在将选定的分项添加到表格时出错\r\n请在表格中插入足够的行"
                               : "在将选定的分项添加到表格时出错",
                     ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmgclqd::Form_KeyPress(int& keyAscii) {
  // Only Escape is handled here. Enter is left to the controls, since closing or confirming on it
  // would clash with their own use of it.
  if (keyAscii == 27) Unload();
}

void frmgclqd::Form_Resize() {
  try {
    const float w = Width(), h = Height();
    // Applies a size or position only if it is above 0; otherwise the control keeps its last
    // value, so a tiny window does no harm.
    auto positive = [](float v, auto set) {
      if (v > 0) set(v);
    };
    // The upper left frame comes first because the others are measured from it. At a width of 9570
    // it becomes 6380, Frame1 starts at 6520 and gets a width of 2890.
    Frame3.SetWidth(static_cast<float>(static_cast<int>(w / 1.5)));
    positive(Frame3.Width() - 1200, [&](float v) { Combo1.SetWidth(v); });
    Frame2.SetWidth(Frame3.Width());
    positive(Frame2.Width() - 200, [&](float v) { List1.SetWidth(v); });
    positive(h - 1710, [&](float v) { Frame2.SetHeight(v); });
    positive(Frame2.Height() - 315, [&](float v) { List1.SetHeight(v); });
    Frame1.SetLeft(Frame3.Width() + 140);
    positive(w - Frame3.Width() - 300, [&](float v) { Frame1.SetWidth(v); });
    positive(Frame1.Width() - 200, [&](float v) { List2.SetWidth(v); });
    positive(h - 990, [&](float v) { Frame1.SetHeight(v); });
    positive(Frame1.Height() - 315, [&](float v) { List2.SetHeight(v); });
    positive(w - 2250, [&](float v) { Command1.SetLeft(v); });
    positive(w - 1175, [&](float v) { Command2.SetLeft(v); });
    positive(h - 865, [&](float v) { Command1.SetTop(v); });
    // The buttons copy the position of Command1, so they stay in one row even when it was not
    // moved.
    Command2.SetTop(Command1.Top());
    positive(h - 820, [&](float v) { Text1.SetTop(v); });
    positive(w - 5250, [&](float v) { Text1.SetWidth(v); });
    Command3.SetTop(Command1.Top());
    Command4.SetTop(Command1.Top());
    Command5.SetTop(Command1.Top());
    positive(Command1.Left() - 1920, [&](float v) { Command4.SetLeft(v); });
    // Follows Command4 and overlaps its edge by 10, so Command4 must be placed before it.
    Command5.SetLeft(Command4.Left() + Command4.Width() - 10);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
