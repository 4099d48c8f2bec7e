/*
 * Finds the worksheet rows whose quotas consume one chosen resource and shows them, with the
 * total, as a tree and as a table in the same place, of which one is visible at a time. On load it
 * walks the main worksheet once: item rows set the multipliers, and for quota rows Rgcljxtj works
 * out the quantity. The two methods exchange their data through the Lookup members and the
 * program's shared PriceAdjustment, so these must be set before each call. The close button
 * colours the ticked rows in the worksheet, while Escape and Enter close the window without doing
 * so.
 */
#include "pricing/calculators/frmfcxm.h"

#include <algorithm>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "quota/FieldNumbers.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace ws = worksheet_columns;

// These positions must match the order of the column table in Form_Load.
constexpr int kRowNumber = 0, kItemNumber = 1, kQuota = 2, kName = 3, kUnit = 4, kQuantity = 5, kMark = 6;
constexpr int32_t kMarkedRowColor = 238 + 250 * 256 + 246 * 65536;  // RGB(238, 250, 246)
constexpr const char* kSeparator = "   ";

using pricing::Num;
using worksheet::CellTrimmed;

}  // namespace

frmfcxm::frmfcxm(HydBudget& program) : Form(program.App, "frmfcxm"), program_(program) {
  SetCaption("反查项目");
  SetMinButton(false);
  // Lets the form receive keys before the focused control does, so Escape and Enter work from the
  // tree and the grid too.
  SetKeyPreview(true);
  SetStartUpPosition(ui::kStartCenterOwner);
  Move(0, 0, 7320, 5220);
  Add(TreeView1);
  TreeView1.Move(120, 120, 7095, 4575);
  TreeView1.SetToolTipText("双击显示表格");
  Add(VSFlexGrid1);
  VSFlexGrid1.Move(120, 120, 7095, 4575);
  VSFlexGrid1.SetToolTipText("双击显示节点/打钩主表格标记");
  VSFlexGrid1.SetVisible(false);
  Add(Command2);
  Command2.Move(120, 4800, 975, 375);
  Command2.SetCaption("复制");
  Command2.SetToolTipText("复制到剪切板");
  Add(Text1);
  Text1.Move(1200, 4875, 1575, 270);
  Text1.SetAlignment(ui::kAlignCenter);
  Text1.SetToolTipText("总数量");
  Add(Label1);
  Label1.Move(3000, 4920, 3000, 255);
  Label1.SetCaption("求和=");
  Label1.SetAutoSize(true);  // the sum and its unit are never cut off
  Label1.SetVisible(false);
  Add(Command1);
  Command1.Move(6240, 4800, 975, 375);
  Command1.SetCaption("关闭");
  menufxwj.Add(menujdzk);
  menufxwj.Add(menujdss);
  // Hidden from the menu bar; it appears only as the tree's right-click menu.
  menufxwj.SetVisible(false);
  AddMenu(menufxwj);

  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  menujdzk.Click.Connect([this] { menujdzk_Click(); });
  menujdss.Click.Connect([this] { menujdss_Click(); });
  DblClick.Connect([this] { SwitchView(); });
  TreeView1.DblClick.Connect([this] { SwitchView(); });
  VSFlexGrid1.DblClick.Connect([this] { SwitchView(); });
  TreeView1.MouseUp.Connect([this](int button, int, float, float) {
    if (button == grid::kRightButton) PopupMenu(menufxwj);
  });
  // The coordinates are of no use here; the call is made for the sum that GetSelection22 puts into
  // Label1.
  VSFlexGrid1.MouseUp.Connect([this](int, int, float, float) {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    GetSelection22(r1, c1, r2, c2);
  });
  VSFlexGrid1.BeforeRowColChange.Connect([this](int oldRow, int oldCol, int newRow, int newCol, bool& cancel) {
    VSFlexGrid1_BeforeRowColChange(oldRow, oldCol, newRow, newCol, cancel);
  });
  VSFlexGrid1.AfterRowColChange.Connect([this](int oldRow, int oldCol, int newRow, int newCol) {
    VSFlexGrid1_AfterRowColChange(oldRow, oldCol, newRow, newCol);
  });
}

long frmfcxm::Code() const { return program_.ModPubVar.ProjectState.ReverseLookupCode; }

std::string frmfcxm::Unit() const {
  const long code = Code();
  return ResourceTables::IsCode(code) ? text::Trim(program_.ModPubVar.ResourceTables.ResourceUnit[code]) : std::string();
}

// Built afresh on each call, so the suffix added by Command2_Click doesn't pile up when the user
// copies again.
std::string frmfcxm::CaptionText() const {
  const long code = Code();
  const std::string name =
      ResourceTables::IsCode(code) ? text::Trim(program_.ModPubVar.ResourceTables.ResourceName[code]) : std::string();
  return "反查项目  [代号:" + vb::CStr(static_cast<double>(code)) + " 名称:" + name + "]";
}

// Sets up the table, then fills tree and table in one pass over the worksheet. An error keeps the
// rows listed so far and tells the user; an invalid code is raised on purpose and takes the same
// way.
void frmfcxm::Form_Load() {
  grid::Grid& g = VSFlexGrid1;
  double total = 0;
  try {
    g.SetRows(10);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowHeightMin(260);
    g.SetFontName("宋体");
    g.SetFontSize(9);
    g.SetAllowUserResizing(grid::kResizeBoth);
    g.SetEditable(grid::kEditKeyboardMouse);
    const calculators::ColumnSpec columns[] = {
        {"行号", 600, grid::kAlignCenterCenter}, {"项目号", 700, grid::kAlignLeftCenter},
        {"定额号", 700, grid::kAlignCenterCenter}, {"项目节或定额名称", 2500, grid::kAlignLeftCenter},
        {"单位", 700, grid::kAlignCenterCenter}, {"数量", 900, grid::kAlignRightCenter},
        {"标记", 600, grid::kAlignCenterCenter}};
    calculators::SetColumns(g, columns);
    calculators::TakeGridColours(g, program_);
    SetCaption(CaptionText());

    const long code = Code();
    if (!ResourceTables::IsCode(code)) vb::Raise(vb::kSubscriptOutOfRange);
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    // A reference to the program-wide record, not a copy: Rgcljxtj reads the multipliers from
    // there, and the last item's values remain after loading.
    PriceAdjustment& factors = program_.ModPubVar.ProjectRecords.PriceAdjustment;
    TextRecordBuffer& buffer = program_.ModPubVar.TextRecordBuffer;
    int itemRow = 0;
    bool headingPending = false;
    std::string mark;
    int headings = 0, quotas = 0, next = 1;
    ui::Node* heading = nullptr;
    const std::string unit = Unit();
    // Leaves exactly one blank row after the row just written, which also shrinks the ten rows set
    // at the start. The end of Form_Load removes that blank row.
    auto writeRow = [&](const std::vector<std::pair<int, std::string>>& cells) {
      if (g.Rows() <= next) g.SetRows(next + 1);
      for (const auto& [c, t] : cells) g.SetTextMatrix(next, c, t);
      ++next;
      g.SetRows(next + 1);
    };
    for (int r = 1; r < sheet.Rows(); ++r) {
      // The mark carries over to later rows until another one is met, and it is written only on
      // heading rows.
      if (!CellTrimmed(sheet, r, ws::Fixed).empty()) mark = "项" + CellTrimmed(sheet, r, ws::Fixed);
      const double quotaNumber = Num(sheet, r, ws::QuotaNumber);
      // A row with a quota number below 10000 is an item. Its multipliers start again at 1, so
      // nothing carries over from the item before. Its heading is held back until one of its
      // quotas matches, so items without the resource don't appear.
      if (quotaNumber < 10000) {
        factors.LabourFactor = factors.MaterialFactor = factors.MachineFactor = 1.0;
        const double units = Num(sheet, r, ws::QuotaQuantity);
        // At this value the cell's text is split into separate factors, with labour, material and
        // machine in fields 2, 3 and 4; a zero field leaves its multiplier at 1. Otherwise a
        // single number such as 1.2 applies to all three.
        if (units == 3322) {
          buffer.FactorListText = CellTrimmed(sheet, r, ws::QuotaQuantity);
          buffer.SplitResourceFactors();
          double* multipliers[] = {&factors.LabourFactor, &factors.MaterialFactor, &factors.MachineFactor};
          for (int k = 0; k < 3; ++k) {
            const double m = vb::Val(buffer.FactorFields[k + 2]);
            if (m != 0) *multipliers[k] = m;
          }
        } else if (units != 0 && units != 1) {
          factors.LabourFactor = factors.MaterialFactor = factors.MachineFactor = units;
        }
        itemRow = r;
        headingPending = true;
        continue;
      }
      if (quotaNumber == 10000) continue;
      // Rgcljxtj sets these only when it finds something, so without the reset the previous row's
      // result would be counted again.
      LookupCodeFound = 0;
      LookupQuantity = 0;
      LookupRow = r;
      Rgcljxtj();
      // A row stays listed at quantity 0.000 when the exact code occurs in its quota but nothing
      // is consumed.
      if (LookupQuantity == 0 && LookupCodeFound != 1) continue;
      // The null test covers a quota that comes before any item row; it still gets a heading to
      // hang under, built from row 0.
      if (headingPending || !heading) {
        headingPending = false;
        ++headings;
        // A level outside the prefix table takes the nearest prefix rather than ending the list.
        const double levelValue = Num(sheet, itemRow, ws::Level);
        const long level = std::clamp<long>(WholeNumber(levelValue), 0, 101);
        // Level 1 and below give 项, 2 gives 目, 3 gives 节, and 4 and above give 细目.
        const char* prefix = levelValue <= 1 ? "项[" : levelValue < 3 ? "目[" : levelValue < 4 ? "节[" : "细目[";
        heading = &TreeView1.Nodes().Add("h" + std::to_string(headings + 1) + "_",
                                         "[第" + std::to_string(itemRow) + "行]  " + prefix +
                                             CellTrimmed(sheet, itemRow, ws::ItemNumber) + "]  名称[" +
                                             CellTrimmed(sheet, itemRow, ws::Name) + "]");
        writeRow({{kRowNumber, std::to_string(itemRow)},
                  {kItemNumber, display.LevelNamePrefix[level] + CellTrimmed(sheet, itemRow, ws::ItemNumber)},
                  {kName, CellTrimmed(sheet, itemRow, ws::Name)},
                  {kMark, mark}});
      }
      const std::string number = vb::CStr(quotaNumber);
      const std::string quantity = text::Trim(vb::Format(LookupQuantity, "##0.000"));
      ++quotas;
      // Quota keys start at "q1000_" and heading keys at "h2_"; the differing letters keep the two
      // kinds from clashing in the tree.
      TreeView1.Nodes().Add(*heading, ui::kTvwChild, "q" + std::to_string(quotas + 999) + "_",
                            "[第" + std::to_string(r) + "行]  定额号[" + number + "]  名称[" +
                                CellTrimmed(sheet, r, ws::Name) + "]  数量[" + quantity + unit + "]");
      writeRow({{kRowNumber, std::to_string(r)},
                {kQuota, number},
                {kName, CellTrimmed(sheet, r, ws::Name)},
                {kUnit, unit},
                {kQuantity, quantity}});
      // Adds the unrounded quantity, so the total can differ slightly from the sum of the
      // three-decimal values shown.
      total += LookupQuantity;
    }
  } catch (const std::exception&) {
    // What was listed stays on show, but the user is told the list is not the whole answer.
    GetHost().MsgBox("在反查项目时出错，列出的项目可能不全，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
  // A block of its own, so the total and the clean-up also follow a listing that failed halfway.
  try {
    Text1.SetText(vb::CStr(vb::RoundUp(total, 3, 0.500001)) + " " + Unit());
    if (g.Rows() > 1) g.RemoveItem(g.Rows() - 1);
    // Only quota rows get a check box; on heading rows the same column shows the mark text.
    for (int r = 1; r < g.Rows(); ++r)
      if (!CellTrimmed(g, r, kQuota).empty()) g.SetCell(grid::CellChecked, r, kMark, grid::kUnchecked);
  } catch (const std::exception&) {
  }
}

// The quantity of the looked-up resource that worksheet row LookupRow consumes: consumption per
// quota unit × the row's quantity × the item's multiplier ÷ the quota's unit quantity.
void frmfcxm::Rgcljxtj() {
  // With 2.5 consumed per 100 units, a quantity of 400 and a multiplier of 1.1, the result is 2.5
  // × 400 × 1.1 ÷ 100 = 11.
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const PriceAdjustment& factors = program_.ModPubVar.ProjectRecords.PriceAdjustment;
    const std::vector<std::string> f = SplitRecord(sheet.TextMatrix(LookupRow, ws::QuotaComposition), Splitter::LongRecord);
    // Code and consumption alternate from here on, and the kind of row decides whether the first
    // code is in field 1 or 2. Starting one field off would read consumptions as codes.
    const std::size_t start = Num(sheet, LookupRow, ws::RowKind) > 0 ? 1 : 2;
    const double units = Num(sheet, LookupRow, ws::QuotaQuantity);
    const double quantity = Num(sheet, LookupRow, ws::Quantity);
    const double wanted = static_cast<double>(Code());
    for (std::size_t i = start; i < 200; i += 2) {
      const double code = FieldNumber(FieldOf(f, i));
      if (code >= 6000 || code <= 0) break;
      // A code with decimals also matches through its whole number, but only an exact match sets
      // LookupCodeFound. Form_Load therefore lists the looser match only if its quantity isn't
      // zero.
      const bool isWanted = code == wanted || WholeNumber(code) == Code();
      if (code == wanted) LookupCodeFound = 1;
      // Avoids a division by zero. It comes after the found flag is set, so the row is still
      // listed, with quantity 0.
      if (units == 0) continue;
      // The code's range picks the multiplier. A code outside these ranges, such as 3000, gets
      // none, and its quantity stays 0.
      const double* multiplier = nullptr;
      if (code >= 1 && code <= 9) multiplier = &factors.LabourFactor;
      else if ((code >= 10 && code <= 999) || (code >= 4001 && code <= 5999)) multiplier = &factors.MaterialFactor;
      else if (code >= 1000 && code <= 2499) multiplier = &factors.MachineFactor;
      if (multiplier && isWanted) LookupQuantity = FieldNumber(FieldOf(f, i + 1)) * quantity * *multiplier / units;
    }
  } catch (const std::exception&) {
  }
}

void frmfcxm::GetSelection22(int& row1, int& col1, int& row2, int& col2) {
  try {
    const grid::Grid& g = VSFlexGrid1;
    g.GetSelection(row1, col1, row2, col2);
    double sum = 0;
    // A selection may be dragged upwards or to the left, hence min and max; the bounds test skips
    // positions outside the grid.
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
      for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
        if (r >= 0 && r < g.Rows() && c >= 0 && c < g.Cols()) sum += Num(g, r, c);
    Label1.SetCaption("求和=" + vb::CStr(sum) + Unit());
  } catch (const std::exception&) {
  }
}

// The tree's visibility is read before anything changes and decides all three settings, so exactly
// one view shows and the sum appears only with the table.
void frmfcxm::SwitchView() {
  const bool showTable = TreeView1.Visible();
  VSFlexGrid1.SetVisible(showTable);
  Label1.SetVisible(showTable);
  TreeView1.SetVisible(!showTable);
}

// Colours the worksheet rows ticked in the table, using the row numbers stored at loading. Unload
// stands outside the try, so the window closes even if colouring fails.
void frmfcxm::Command1_Click() {
  try {
    const grid::Grid& g = VSFlexGrid1;
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
      if (g.Cell(grid::CellChecked, r, kMark) != grid::kChecked) continue;
      const long row = WholeNumber(Num(g, r, kRowNumber));
      if (row >= 0 && row < sheet.Rows()) sheet.SetCell(grid::CellBackColor, row, ws::Fixed, kMarkedRowColor);
    }
  } catch (const std::exception&) {
  }
  Unload();
}

// Copies the header and the rows down to the first one without a name. If that leaves no text, the
// clipboard keeps its contents.
void frmfcxm::Command2_Click() {
  try {
    const grid::Grid& g = VSFlexGrid1;
    std::string copied;
    for (int r = 0; r < g.Rows(); ++r) {
      if (CellTrimmed(g, r, kName).empty()) break;
      if (r > 0) copied += "\r\n";
      for (int c = 0; c < g.Cols(); ++c) {
        if (c > 0) copied += kSeparator;
        copied += CellTrimmed(g, r, c);
      }
    }
    if (text::Trim(copied).empty()) return;
    GetHost().ClipboardClear();
    GetHost().ClipboardSetText(copied);
    SetCaption(CaptionText() + "  已到剪切板");
  } catch (const std::exception&) {
  }
}

void frmfcxm::SetNodesExpanded(bool expanded) {
  ui::TreeNodes& nodes = TreeView1.Nodes();
  for (int i = 1; i <= nodes.Count(); ++i)
    if (nodes(i).Expanded() != expanded) nodes(i).SetExpanded(expanded);
}

void frmfcxm::menujdzk_Click() { SetNodesExpanded(true); }
void frmfcxm::menujdss_Click() { SetNodesExpanded(false); }

// Unmarks the cell being left, and AfterRowColChange marks the new one. The header row is excluded
// from both.
void frmfcxm::VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int, int, bool&) {
  try {
    if (oldRow >= 1 && oldCol >= 0) pricing::MarkCurrentCell(VSFlexGrid1, oldRow, oldCol, 1, 1, false);
  } catch (const std::exception&) {
    GetHost().MsgBox("在移动表格时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmfcxm::VSFlexGrid1_AfterRowColChange(int, int, int newRow, int newCol) {
  try {
    if (newRow >= 1 && newCol >= 0) pricing::MarkCurrentCell(VSFlexGrid1, newRow, newCol, 1, 1, true);
  } catch (const std::exception&) {
    GetHost().MsgBox("在移动表格时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// The tree is sized first and the grid copies it, so both views fill the same area. The tests keep
// the last size or position when the window gets too small. At height 5220 the tree is 4110 high
// and ends at 4230, just above the buttons at 4335.
void frmfcxm::Form_Resize() {
  const float w = Width(), h = Height();
  if (w - 315 > 0) TreeView1.SetWidth(w - 315);
  if (h - 1110 > 0) TreeView1.SetHeight(h - 1110);
  if (h - 885 > 0) Command1.SetTop(h - 885);
  if (w - 1200 > 0) Command1.SetLeft(w - 1200);
  Command2.SetTop(Command1.Top());
  VSFlexGrid1.SetWidth(TreeView1.Width());
  VSFlexGrid1.SetHeight(TreeView1.Height());
  Text1.SetTop(Command2.Top() + 70);
  Label1.SetTop(Command2.Top() + 120);
}

void frmfcxm::Form_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyEscape || keyAscii == ui::kKeyReturn) {
    // Clearing the key keeps the focused control from handling it as well.
    keyAscii = 0;
    Unload();
  }
}

}  // namespace hyd
