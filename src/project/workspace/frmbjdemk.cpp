/*
 * Runs the dialog in which quota modules are put together, loaded and saved. The grid is the
 * working copy: rows arrive by double click from the quota list, by typing a number that is looked
 * up in a names file, or from a saved module picked in List3, and saving collects them back into
 * lines. Inserting and saving share one test for a filled row, HoldsQuota, so gaps between rows do
 * no harm. The two option buttons decide which names file feeds the lists and the lookups. The
 * constructor lays out the controls and connects the events; data is first read when the form
 * loads.
 */
#include "project/workspace/frmbjdemk.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "platform/grid/GridTypes.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "project/workspace/QuotaModuleFile.h"
#include "quota/LineTable.h"
#include "shared/OutsideFiles.h"
#include "shared/Splitters.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

constexpr std::string_view kBudgetNames = "sjwjb\\dhsjz\\debhmc.dpp";
constexpr std::string_view kSupplementNames = "sjwjb\\bchde\\bcdemc.dpp";
constexpr std::string_view kProblemTitle = "问题提示";
constexpr int kModuleRows = 20;  // the header row and 19 quota rows

// Fields are counted from 1. Field 0 or one past the end gives an empty string, so short records
// need no length check by the caller.
std::string Field(const std::vector<std::string>& f, std::size_t k) {
  return k >= 1 && k <= f.size() ? f[k - 1] : std::string();
}

// Column 0 holds the quota number. Blank cells and numbers below 10000 leave the row free for
// List2_DblClick and out of the saved module.
bool HoldsQuota(const grid::Grid& g, int r) { return worksheet::CellNumber(g, r, 0) >= 10000; }

}  // namespace

frmbjdemk::frmbjdemk(HydBudget& program) : Form(program.App, "frmbjdemk"), program_(program) {
  SetCaption("编辑模块");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  // The form sees key presses before the focused control, which lets Escape close the dialog from
  // any field.
  SetKeyPreview(true);
  Move(0, 0, 11600, 7200);
  Add(Option1);
  Option1.SetCaption("预算定额");
  Option1.Move(120, 120, 1200, 300);
  Add(Option3);
  Option3.SetCaption("补充定额");
  Option3.Move(1440, 120, 1200, 300);
  Add(Frame1);
  Frame1.SetCaption("节名称");
  Frame1.Move(120, 480, 3600, 2400);
  Add(List1, &Frame1);
  List1.Move(100, 260, 3400, 2040);
  Add(Frame2);
  Frame2.SetCaption("细目名称");
  Frame2.Move(120, 2940, 3600, 3200);
  Add(List2, &Frame2);
  List2.Move(100, 260, 3400, 2840);
  List2.SetToolTipText("双击即为选定");
  Add(Label1);
  Label1.SetCaption("定额模块名称");
  Label1.Move(3840, 160, 1200, 255);
  Add(Text1);
  Text1.Move(5100, 120, 3500, 300);
  Add(Label2);
  Label2.Move(3840, 5880, 7400, 300);
  Add(VSFlexGrid1);
  VSFlexGrid1.Move(3840, 480, 5200, 5280);
  Add(List3);
  List3.Move(9160, 480, 2100, 5280);
  const std::pair<ui::CommandButton*, const char*> buttons[] = {
      {&Command3, "保存"}, {&Command2, "删除"}, {&Command1, "关闭"}};
  float left = 8100;
  for (const auto& [button, caption] : buttons) {
    Add(*button);
    button->SetCaption(caption);
    button->Move(left, 6200, 1000, 375);
    // The buttons stand at 8100, 9180 and 10260, 80 apart.
    left += 1080;
  }
  Add(File1);
  // Stays hidden because it serves FillModuleList as a directory reader, not as a control for the
  // user.
  File1.SetVisible(false);

  Load.Connect([this] { Form_Load(); });
  DblClick.Connect([this] { Form_DblClick(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Option1.Click.Connect([this] { Option1_Click(); });
  Option3.Click.Connect([this] { Option3_Click(); });
  List1.Click.Connect([this] { List1_Click(); });
  List2.Click.Connect([this] { List2_Click(); });
  List2.DblClick.Connect([this] { List2_DblClick(); });
  List3.Click.Connect([this] { List3_Click(); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  VSFlexGrid1.AfterEdit.Connect([this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); });
  Command1.Click.Connect([this] { Unload(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
}

void frmbjdemk::Form_Load() {
  try {
    Text1.SetText("");
    grid::Grid& g = VSFlexGrid1;
    g.SetRows(kModuleRows);
    g.SetCols(5);
    // Without fixed columns the quota number in column 0 is an ordinary cell that can be edited.
    g.SetFixedCols(0);
    g.SetLeftCol(0);
    const std::pair<const char*, double> columns[] = {
        {"定额编号", 900}, {"定 额 名 称", 2300}, {"定额数量", 600}, {"定额单位", 600}, {"套用定额", 600}};
    for (int c = 0; c < 5; ++c) {
      g.SetTextMatrix(0, c, columns[c].first);
      g.SetColWidth(c, columns[c].second);
      // Quota names are not centred; the caption of that column gets its own alignment below.
      if (c != 1) g.SetColAlignment(c, grid::kAlignCenterCenter);
    }
    g.SetRowHeight(0, 500);
    g.SetWordWrap(true);
    g.SetCell(grid::CellAlignment, 0, 1, grid::kAlignCenterCenter);
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    g.SetBackColor(display.GridBackColor);
    g.SetBackColorFixed(display.GridFixedColor);
    g.SetGridColor(display.GridLineColor);

    const std::string folder = workspace::QuotaModuleFolder(App().Path());
    // A folder that has just been created has no modules to list.
    if (sys::FolderExists(folder)) FillModuleList();
    else sys::CreateFolder(folder);
    Option1.SetValue(true);
    // Called directly, so that the first lists do not depend on SetValue raising a click.
    Option1_Click();
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示模块编辑窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmbjdemk::FillModuleList() {
  List3.Clear();
  File1.SetPattern("*.txt");
  File1.SetPath(workspace::QuotaModuleFolder(App().Path()));
  // The names keep their extension, which List3_Click needs to open the file and cuts off for the
  // name box.
  for (const std::string& name : File1.Items()) List3.AddItem(name);
}

void frmbjdemk::ClearRows() {
  // Row 0 is spared because it holds the captions.
  for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
    for (int c = 0; c < 5; ++c) VSFlexGrid1.SetTextMatrix(r, c, "");
}

void frmbjdemk::Form_DblClick() {
  // A double click on the form's own surface starts a new module at once, without asking about
  // rows not yet saved.
  ClearRows();
  Text1.SetText("");
}

void frmbjdemk::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 27) {
    // Zeroing the code keeps the key press from going on to the focused control.
    keyAscii = 0;
    Unload();
  }
}

void frmbjdemk::Option1_Click() {
  try {
    List1.Clear();
    List2.Clear();
    const auto names = program_.Data.Read(kBudgetNames);
    // Thrown inside the try, so a missing file ends in the same message as a failed read.
    if (!names) throw std::runtime_error("missing names file");
    // Lines that do not begin with a number are the section names; the numbered quotas below them
    // are read by List1_Click.
    for (const std::string& line : names->Lines())
      if (!text::Trim(line).empty() && LineTable::LeadingNumber(line) == 0) List1.AddItem(line);
    if (List1.ListCount() > 0) {
      List1.SetListIndex(0);
      // Shows the first section's quotas, so that List2 is not left empty after the switch.
      List1_Click();
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在加载数据时出错", ui::kOkOnly, ui::kInformation, "出错提示");
  }
}

void frmbjdemk::Option3_Click() {
  try {
    List1.Clear();
    List2.Clear();
    const auto names = program_.Data.Read(kSupplementNames);
    if (!names) throw std::runtime_error("missing names file");
    // The supplement file is listed whole, without sections, so List1 stays empty in this mode.
    for (const std::string& line : names->Lines()) List2.AddItem(line);
  } catch (const std::exception&) {
    GetHost().MsgBox("在加载数据时出错", ui::kOkOnly, ui::kInformation, "出错提示");
  }
}

void frmbjdemk::List1_Click() {
  try {
    List2.Clear();
    // Nothing is selected, as after List1 has been cleared; List2 is then left empty.
    if (List1.ListIndex() < 0) return;
    const std::string chosen = text::Trim(List1.List(List1.ListIndex()));
    const auto names = program_.Data.Read(Option3.Value() ? kSupplementNames : kBudgetNames);
    if (!names) throw std::runtime_error("missing names file");
    bool inside = false;
    for (const std::string& line : names->Lines()) {
      const double number = LineTable::LeadingNumber(line);
      // This test stands before the match on the name: the chosen heading itself has to pass it
      // while inside is still false, and the next line without a number then ends the section. Of
      // two sections with the same name, the first one is read.
      if (number == 0 && inside) break;
      // Within the section, numbers divisible by 10000 are left out: 20000 is skipped, 20001 is
      // listed.
      if (text::Trim(line) == chosen) inside = true;
      else if (inside && number >= 10000 && std::fmod(number, 10000) != 0) List2.AddItem(line);
    }
    Label2.SetCaption(List1.List(List1.ListIndex()));
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择组合的定额时出错", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmbjdemk::List2_Click() {
  if (List2.ListIndex() >= 0) Label2.SetCaption(List2.List(List2.ListIndex()));
}

void frmbjdemk::List2_DblClick() {
  if (List2.ListIndex() < 0) return;
  std::vector<std::string> f;
  try {
    // The record is split before the grid is touched, so a record that cannot be split leaves the
    // rows unchanged.
    f = SplitRecord(List2.List(List2.ListIndex()), Splitter::QuotaRecord);
  } catch (const std::exception&) {
    GetHost().MsgBox("分解定额代号名称数量单位时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
    return;
  }
  grid::Grid& g = VSFlexGrid1;
  // The first free row is used, which may be a gap left by Command2_Click. With all 19 rows filled
  // nothing is written, and just the selection is set again.
  for (int r = 1; r < g.Rows(); ++r) {
    if (HoldsQuota(g, r)) continue;
    g.SetTextMatrix(r, 0, worksheet::DecimalText(vb::Val(Field(f, 1))));
    g.SetTextMatrix(r, 1, Field(f, 2));
    g.SetTextMatrix(r, 2, worksheet::DecimalText(vb::Val(Field(f, 3))));
    g.SetTextMatrix(r, 3, Field(f, 4));
    g.SetTextMatrix(r, 4, Option3.Value() ? "补充" : "预算");
    g.SetRow(r);
    break;
  }
  g.Select(g.Row(), 0, g.Row(), g.Cols() - 1);
}

void frmbjdemk::List3_Click() {
  grid::Grid& g = VSFlexGrid1;
  try {
    // Cleared before the file is read, so a failed read leaves an empty grid and not the rows of
    // another module.
    ClearRows();
    if (List3.ListIndex() < 0) return;
    const std::string name = List3.List(List3.ListIndex());
    // Cuts the four characters of the extension: "abc.txt" has 7 and leaves "abc".
    if (text::Len(name) > 4) Text1.SetText(text::Left(name, text::Len(name) - 4));
    const std::vector<workspace::QuotaModuleLine> lines =
        workspace::ReadQuotaModule(workspace::QuotaModuleFolder(App().Path()) + "\\" + name);
    int r = 1;
    for (const workspace::QuotaModuleLine& line : lines) {
      // The grid holds 19 quotas: the first 19 stay shown, and the user is told.
      if (r >= g.Rows()) throw std::out_of_range("more than 19 quotas");
      g.SetTextMatrix(r, 0, line.number);
      g.SetTextMatrix(r, 1, line.name);
      g.SetTextMatrix(r, 2, line.quantity);
      g.SetTextMatrix(r, 3, line.unit);
      g.SetTextMatrix(r, 4, line.tag);
      ++r;
    }
    g.Select(g.Row(), 0, g.Row(), g.Cols() - 1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示定额时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmbjdemk::VSFlexGrid1_Click() {
  grid::Grid& g = VSFlexGrid1;
  // The number and the name can be typed; quantity, unit and tag are locked against editing.
  g.SetEditable(g.Col() == 0 || g.Col() == 1 ? grid::kEditKeyboardMouse : grid::kEditNone);
  if (g.Row() >= 1 && !g.TextMatrix(g.Row(), 1).empty()) Label2.SetCaption(g.TextMatrix(g.Row(), 1));
}

void frmbjdemk::VSFlexGrid1_AfterEdit(int row, int) {
  grid::Grid& g = VSFlexGrid1;
  try {
    // The edited column is ignored, so typing in the name column also starts a lookup by the
    // number in column 0, and a hit replaces the typed name.
    const double n = worksheet::CellNumber(g, row, 0);
    std::string_view file;
    // Numbers from 99001 up are looked up in the supplement file whichever option is chosen. Lower
    // ones need Option1; without it no file is read and the number counts as not found.
    if (n >= 99001) file = kSupplementNames;
    else if (Option1.Value()) file = kBudgetNames;
    bool taken = false;
    if (!file.empty()) {
      const auto names = program_.Data.Read(file);
      if (names) {
        if (const auto found = names->FirstNumbered(n)) {
          const std::vector<std::string> f = SplitRecord((*names)[*found], Splitter::QuotaRecord);
          // A record lacking its quantity or unit counts as not found, so the row is not half
          // filled.
          if (!Field(f, 3).empty() && !Field(f, 4).empty()) {
            g.SetTextMatrix(row, 1, Field(f, 2));
            g.SetTextMatrix(row, 2, Field(f, 3));
            g.SetTextMatrix(row, 3, Field(f, 4));
            g.SetTextMatrix(row, 4, file == kBudgetNames ? "预算" : "补充");
            taken = true;
          }
        }
      }
    }
    if (!taken) {
      GetHost().MsgBox("未找到该定额，请检查后再输入", ui::kOkOnly, ui::kInformation, kProblemTitle);
      // With the number gone the row fails HoldsQuota: it will not be saved and can be filled
      // again.
      g.SetTextMatrix(row, 0, "");
    }
  } catch (const std::exception&) {
  }
}

void frmbjdemk::Command2_Click() {
  grid::Grid& g = VSFlexGrid1;
  try {
    // The caption row is not to be emptied.
    if (g.Row() < 1) return;
    // The rows below do not move up. The gap is the next place List2_DblClick fills, and saving
    // passes over it.
    for (int c = 0; c < 5; ++c) g.SetTextMatrix(g.Row(), c, "");
    g.Select(g.Row(), 0, g.Row(), g.Cols() - 1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在删除定额时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmbjdemk::Command3_Click() {
  grid::Grid& g = VSFlexGrid1;
  const std::string name = text::Trim(Text1.Text());
  if (name.empty()) {
    GetHost().MsgBox("请在文本框中输入文件名，然后再保存。", ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  if (const auto problem = workspace::ModuleNameProblem(name)) {
    GetHost().MsgBox(*problem, ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  // Gaps close here: with rows 1 and 3 filled, the module gets two lines in that order.
  std::vector<workspace::QuotaModuleLine> lines;
  for (int r = 1; r < g.Rows(); ++r)
    if (HoldsQuota(g, r))
      lines.push_back({g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4)});
  if (lines.empty()) {
    GetHost().MsgBox("文件内容不能为空，请选择定额号后再保存。", ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  try {
    const std::string folder = workspace::QuotaModuleFolder(App().Path());
    if (!sys::FolderExists(folder)) sys::CreateFolder(folder);
    workspace::WriteQuotaModule(workspace::QuotaModulePath(App().Path(), name), lines);
    // Reached after the write has returned, so a write that throws leaves the rows and the name in
    // place for another try.
    ClearRows();
    Text1.SetText("");
    GetHost().MsgBox("定额模块保存完成，可以在使用。", ui::kOkOnly, ui::kInformation, "信息提示");
    // Read again from the folder, so that a new module shows up in List3.
    FillModuleList();
  } catch (const std::exception& e) {
    GetHost().MsgBox(FailedSaveText(e, sys::DisplayPath(workspace::QuotaModulePath(App().Path(), name)),
                                    "在保存定额模块时出错，请再试试。"),
                     ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

}  // namespace hyd
