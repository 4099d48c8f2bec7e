/*
 * Opens another saved project in a grid and starts the copying of its rows into the main window's
 * worksheet. Command1_Click takes a file through choice, decoding, version check and password
 * check before any row of the grid is replaced; then the rows are filled, styled and put in
 * outline form, in that order. The two commands that copy a block set ExcludeCurrentRow before
 * they call SubHyy, while the automatic ones call AutoReference with a flag for exact matching.
 * Loading also places the window against the main one, and resizing keeps the buttons at the lower
 * right.
 */
#include "project/workspace/frmdkxmmk.h"

#include <algorithm>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/grid/FitColumns.h"
#include "platform/grid/GridTypes.h"
#include "platform/sys/Paths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "project/ProjectFileFormat.h"
#include "project/workspace/ProjectModuleRows.h"
#include "shared/OutsideFiles.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace mc = workspace::module_columns;

constexpr std::string_view kTitle = "项目模块";
constexpr std::string_view kProblemTitle = "问题提示";

struct ColumnLook {
  const char* caption;  // nullptr: the worksheet's caption of the same column
  double width;         // -1: the worksheet's current width of column 1
};

// The place in the list is the column number: entry 12, for example, is 定额调整 with a width of 700.
// A width of 0 keeps a column in the grid without showing it. Form_Load puts the worksheet's own
// header and width in place of nullptr and -1.
constexpr ColumnLook kColumns[workspace::kModuleColumnCount] = {
    {nullptr, 1000}, {nullptr, -1},        {nullptr, 750},       {nullptr, 2000},     {nullptr, 900},
    {nullptr, 750},  {nullptr, 850},       {nullptr, 1100},      {"标示号", 0},       {"调整情况", 0},
    {"定额情况", 0}, {"定额数量", 0},      {"定额调整", 700},    {"定额抽换", 0},     {"定额组合", 0},
    {"定额数据", 0}, {"计算式", 760},      {"", 0},              {"", 0},             {"", 0}};

}  // namespace

frmdkxmmk::frmdkxmmk(HydBudget& program) : Form(program.App, "frmdkxmmk"), program_(program) {
  SetCaption(std::string(kTitle));
  SetBorderStyle(ui::kBorderSizable);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  Move(0, 0, 6300, 7500);
  Add(VSFlexGrid1);
  VSFlexGrid1.Move(60, 60, 6120, 6630);
  VSFlexGrid1.SetEditable(grid::kEditNone);
  const std::pair<ui::CommandButton*, const char*> buttons[] = {
      {&Command1, "打开"}, {&Command2, "引用"}, {&Command3, "关闭"}};
  float left = 3225;
  for (const auto& [button, caption] : buttons) {
    Add(*button);
    button->SetCaption(caption);
    button->Move(left, 6700, 900, 375);
    left += 960;
  }
  const std::pair<ui::CheckBox*, const char*> checks[] = {{&Check1, "数量"}, {&Check2, "费率"}, {&Check3, "调整"}};
  float checkLeft = 120;
  for (const auto& [check, caption] : checks) {
    Add(*check);
    check->SetCaption(caption);
    check->Move(checkLeft, 6740, 780, 300);
    checkLeft += 840;
  }
  Check1.SetValue(ui::kUnchecked);
  Check2.SetValue(ui::kChecked);
  Check3.SetValue(ui::kChecked);

  AddMenu(menuyjcd);
  // Kept off the menu bar; VSFlexGrid1_MouseUp shows it as the right-click menu.
  menuyjcd.SetVisible(false);
  for (ui::MenuItem* item : {&menudkwj, &menuSeparator1, &menubbkxyy, &menubkxyy, &menuSeparator2, &menumhzdyy,
                             &menujqzdyy, &menuSeparator3, &menugbi})
    menuyjcd.Add(*item);

  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyDown.Connect([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Unload(); });
  menudkwj.Click.Connect([this] { Command1_Click(); });
  menubkxyy.Click.Connect([this] { Command2_Click(); });
  menubbkxyy.Click.Connect([this] { menubbkxyy_Click(); });
  menumhzdyy.Click.Connect([this] { AutoReference(false); });
  menujqzdyy.Click.Connect([this] { AutoReference(true); });
  menugbi.Click.Connect([this] { Unload(); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  VSFlexGrid1.DblClick.Connect([this] { Command2_Click(); });
  VSFlexGrid1.MouseUp.Connect([this](int button, int shift, float x, float y) { VSFlexGrid1_MouseUp(button, shift, x, y); });
  VSFlexGrid1.AfterRowColChange.Connect(
      [this](int oldRow, int oldCol, int newRow, int newCol) { VSFlexGrid1_AfterRowColChange(oldRow, oldCol, newRow, newCol); });
}

frmzhuct& frmdkxmmk::Main() const { return program_.frmzhuct.Get(); }
ui::Host& frmdkxmmk::HostOf() const { return program_.GetHost(); }

void frmdkxmmk::Form_Load() {
  try {
    frmzhuct& main = Main();
    ExcludeCurrentRow = 0;
    grid::Grid& g = VSFlexGrid1;
    g.SetCols(workspace::kModuleColumnCount);
    g.SetRows(12);
    g.SetFixedCols(0);
    g.SetLeftCol(0);
    for (int c = 0; c < workspace::kModuleColumnCount; ++c) {
      const ColumnLook& look = kColumns[c];
      g.SetTextMatrix(0, c, look.caption ? std::string(look.caption) : text::Trim(main.VSFlexGrid1.TextMatrix(0, c)));
      g.SetColWidth(c, look.width < 0 ? main.VSFlexGrid1.ColWidth(1) : look.width);
    }
    g.SetCell(grid::CellAlignment, 0, 0, 0, g.Cols() - 1, grid::kAlignCenterCenter);
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) g.SetColAlignment(c, grid::kAlignCenterCenter);
    const DisplaySettings& display = main.Pub().DisplaySettings;
    g.SetBackColor(display.GridBackColor);
    g.SetBackColorFixed(display.GridFixedColor);
    g.SetGridColor(display.GridLineColor);
    g.SetTreeColor(display.NodeColor);
    g.SetOutlineCol(mc::Name);
    // Over the right-hand side of the main window, below its tool bars, as high as the task pane;
    // at least 420 pixels wide and as wide as the module's columns need, the screen allowing.
    const int width = std::max(420, static_cast<int>((Width() + grid::WidthLacking(*this, g)) / 15));
    // Dividing by 15 turns form units into pixels. With a width of 420 pixels and a main window at
    // 0 that is 15000 wide, x is (15000 - 6300) / 15 = 580, which brings the right edges into
    // line. A main window too narrow for this gives 0, not a negative position.
    const int x = std::max(0, static_cast<int>((main.Left() + main.Width() - width * 15.0f) / 15));
    const int y = static_cast<int>((main.Top() + main.VSFlexGrid1.Top()) / 15);
    const int height = static_cast<int>(main.SSTab1.Height() / 15);
    // When the task pane is less than one pixel high, the cast gives 0 and the window keeps its
    // own height.
    SetTopMost(x, y, width, height > 0 ? height : static_cast<int>(Height() / 15));
  } catch (const std::exception&) {
    HostOf().MsgBox("在启动打开项目模块时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmdkxmmk::Form_Resize() {
  const float w = Width(), h = Height();
  // Each size or position is set only while it stays above zero, so a window shrunk to almost
  // nothing leaves the controls where they were. At 6300 by 7500 the grid gets 6120 by 6630 and
  // the buttons start at 3225, 4185 and 5145, the same layout as the constructor makes.
  if (w - 180 > 0) VSFlexGrid1.SetWidth(w - 180);
  if (h - 870 > 0) VSFlexGrid1.SetHeight(h - 870);
  if (w - 1155 > 0) Command3.SetLeft(w - 1155);
  if (w - 2115 > 0) Command2.SetLeft(w - 2115);
  if (w - 3075 > 0) Command1.SetLeft(w - 3075);
  if (h - 800 > 0)
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3}) b->SetTop(h - 800);
  // The check boxes take their height from Command1, so this must come after the buttons have
  // moved: with the buttons at 6700 the boxes stand at 6740.
  for (ui::CheckBox* c : {&Check1, &Check2, &Check3}) c->SetTop(Command1.Top() + 40);
}

void frmdkxmmk::Form_KeyDown(int& keyCode, int) {
  if (keyCode == ui::kKeyEscape) {
    keyCode = 0;
    Unload();
  }
}

void frmdkxmmk::Subbgxszh11() { workspace::ModuleOutlineOn(VSFlexGrid1); }
void frmdkxmmk::Subbgxszh22() { workspace::ModuleOutlineOff(VSFlexGrid1); }

void frmdkxmmk::Command1_Click() {
  // Outline form is taken off before the grid can be refilled; Subbgxszh11 puts it back once the
  // new rows are there.
  Subbgxszh22();
  frmzhuct& main = Main();
  ModPubVar& pub = main.Pub();
  ui::Host& host = HostOf();
  std::vector<std::string> lines;
  workspace::ModuleFileHead head;
  try {
    ui::FileDialog dialog;
    const std::string& projectPath = pub.ProjectState.ProjectPath;
    const std::size_t cut = projectPath.find_last_of("\\/");
    // The dialog starts in the folder of the open project. cut + 1 keeps the separator, so
    // D:\a\b.qpj gives D:\a\. An empty path, or one without a folder, falls back to the project
    // folder beside the program.
    dialog.initDir = projectPath.empty() || cut == std::string::npos ? sys::JoinPath(App().Path(), "项目文件夹")
                                                                     : projectPath.substr(0, cut + 1);
    dialog.filter = "Quarvel造价文件(*.qpj)|*.qpj|all files(*.*)|*.*";
    const std::string chosen = host.OpenFile(dialog);
    if (chosen.empty()) return;
    try {
      lines = text::SplitLines(text::DecodeGb18030(text::ReadFileBytes(sys::NativePath(chosen), kLargestReadFile)));
    } catch (const vb::Error& e) {
      // A file that cannot be read (a fifo, a folder, one too large) is said, not passed over.
      host.MsgBox(e.Number() == vb::kOutOfMemory ? FileTooLargeToReadText(sys::DisplayPath(chosen))
                                                 : std::string("在打开项目文件时出错，请再试试。"),
                  ui::kOkOnly, ui::kInformation, kProblemTitle);
      return;
    }
    head = workspace::ReadModuleFileHead(lines);
    // Refusals from here on return before FillModuleRows, so the rows of a file opened earlier
    // stay in the grid.
    if (!head.current) {
      host.MsgBox("本文件为旧版软件创建的，现在不能引用；\r\n请在2.0版以上的软件中打开、保存后才能引用。", ui::kOkOnly,
                  ui::kInformation, kProblemTitle);
      return;
    }
    if (!head.passwordCode.empty()) {
      ProjectProperties& properties = pub.ProjectRecords.ProjectProperties;
      properties.InputBoxMode = 1;
      // The password window hands its text back through these shared properties. The field is
      // emptied first so that a text left over from another use cannot be taken for the answer; if
      // no such window is connected it stays empty and the file is refused.
      properties.InputBoxText.clear();
      if (program_.Services.frmsrkl) program_.Services.frmsrkl(*this);
      std::string typed = properties.InputBoxText;
      // The typed text is turned into its code and the two codes are compared; an empty entry
      // never matches.
      const bool matches = !typed.empty() && project_file::PasswordCode(typed) == head.passwordCode;
      // The typed password is kept nowhere once it has been compared.
      typed.assign(typed.size(), ' ');
      properties.InputBoxText.clear();
      if (!matches) {
        host.MsgBox("密码不正确，无法打开本项目进行项目的引用。", ui::kOkOnly, ui::kExclamation, "密码错误");
        return;
      }
    }
  } catch (const std::exception&) {
    return;
  }
  try {
    workspace::FillModuleRows(VSFlexGrid1, lines, head.version == "新版本2.0", pub.DisplaySettings);
    workspace::StyleModuleRows(VSFlexGrid1, pub.DisplaySettings);
    Subbgxszh11();
  } catch (const std::exception&) {
    host.MsgBox("在打开项目文件时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmdkxmmk::Command2_Click() {
  // Set again on each call, because menubbkxyy_Click may have left a 1 from an earlier copy.
  ExcludeCurrentRow = 0;
  SubHyy();
}

void frmdkxmmk::menubbkxyy_Click() {
  const int r = VSFlexGrid1.Row();
  // A row whose quota number is 10000 or more is copied from itself on, any other from the row
  // after it: 20305 gives 0, 512 gives 1. The row is tested first, so the header is never read as
  // a number.
  ExcludeCurrentRow = r >= 1 && worksheet::CellNumber(VSFlexGrid1, r, mc::QuotaNumber) >= 10000 ? 0 : 1;
  SubHyy();
}

void frmdkxmmk::VSFlexGrid1_Click() {
  grid::Grid& g = VSFlexGrid1;
  if (g.MouseRow() != 0 || g.MouseCol() != mc::QuantityFormula) return;
  for (int r = 1; r < g.Rows(); ++r) {
    // Each row is turned over by itself, so a mixture of ticks stays a mixture with the states
    // exchanged; any state other than ticked becomes ticked.
    const int state = g.Cell(grid::CellChecked, r, mc::QuantityFormula);
    g.SetCell(grid::CellChecked, r, mc::QuantityFormula, state == grid::kChecked ? grid::kUnchecked : grid::kChecked);
  }
}

void frmdkxmmk::VSFlexGrid1_MouseUp(int button, int, float, float) {
  if (button != grid::kRightButton) return;
  try {
    grid::Grid& g = VSFlexGrid1;
    // The cell under the mouse becomes the current one before the menu opens, because the menu's
    // commands work from the grid's current row. Outside the cells the position is negative and
    // the current cell stays.
    if (g.MouseRow() >= 0 && g.MouseCol() >= 0) {
      g.SetRow(g.MouseRow());
      g.SetCol(g.MouseCol());
    }
    PopupMenu(menuyjcd);
  } catch (const std::exception&) {
    HostOf().MsgBox("在显示右键菜单时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdkxmmk::VSFlexGrid1_AfterRowColChange(int, int, int newRow, int) {
  const grid::Grid& g = VSFlexGrid1;
  if (newRow < 1 || newRow >= g.Rows()) return;
  const std::string prefix = std::string(kTitle) + "  ";
  const auto cell = [&](int c) { return text::Trim(g.TextMatrix(newRow, c)); };
  // The columns are tried from left to right, and the first that holds text names the row in the
  // caption. The quota number comes last and must be above 10000; a row that meets none of these,
  // such as a plain quota numbered 512, leaves the former caption standing.
  if (!cell(0).empty()) SetCaption(prefix + cell(0) + "  将引用");
  else if (!cell(1).empty()) SetCaption(prefix + cell(1) + " 节  将引用");
  else if (!cell(2).empty()) SetCaption(prefix + cell(2) + " 小节  将引用");
  else if (worksheet::CellNumber(g, newRow, mc::QuotaNumber) > 10000) SetCaption(prefix + cell(mc::QuotaNumber) + " 细目  将引用");
}

}  // namespace hyd
