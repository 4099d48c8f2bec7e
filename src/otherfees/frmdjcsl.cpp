/*
 * Prices one worksheet row as unit price times quantity, with optional fees, a detail list or a
 * formula that refers to other cells. Loading remembers the row by its RowId and fills the pages
 * from the row's cells; edits stay in this window until Command1 writes them back or Command2
 * clears the pricing. While the window is open, UnitPriceRowPickMode lets clicks in the worksheet
 * add references to the formula. Form_Unload ends that mode and removes the formula's marks,
 * whichever way the window is closed.
 */
#include "otherfees/frmdjcsl.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "otherfees/TabbedDialog.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Math.h"
#include "shared/CellReferences.h"
#include "shared/NumberEntry.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "shared/WorksheetRowLookup.h"
#include "worksheet/PickMode.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using worksheet::CellNumber;
using worksheet::CellTrimmed;
using worksheet::DecimalText;

// Nine lines of five fields make the 45 fields that Form_Load pads to and Command1_Click writes;
// these have to change together.
constexpr int kDetailRows = 9;

// Int(x × 100 + 0.5) / 100.
double Cents(double x) { return vb::Int(x * 100 + 0.5) / 100; }
// Int(x × 10 + 0.5) / 1000: x % to three decimals.
double PercentMills(double x) { return vb::Int(x * 10 + 0.5) / 1000; }

const char* const kUnits[] = {"km", "公里", "公路公里", "m", "米", "延米", "延长米", "m/座", "m/道", "m3",
                              "立方米", "m3/m", "m3/处", "m2", "平方米", "m2/m", "kg", "t", "吨", "mm",
                              "cm", "dm", "根", "棵", "个", "株", "套", "座", "孔", "组",
                              "处", "只", "项", "部", "道", "总额", "元", "百分比", "%"};
// Each line must begin with its price, because List1_DblClick takes the leading number of the
// text.
const char* const kReferencePrices[] = {
    "11.90元/坝体方   混凝土重力坝、重力拱坝", "12.60元/坝体方   混凝土拱坝", "0.800元/坝体方   土坝、堆石坝、砌石坝",
    "35.00元/混凝土   水闸", "31.00元/混凝土   泄洪闸、冲砂闸", "14.00元/混凝土   进水口、进水塔",
    "13.30元/混凝土   溢洪道", "11.20元/混凝土   隧洞", "14.00元/混凝土   竖井、调压井",
    "3.000元/混凝土   高压管道", "27.30元/混凝土   地面厂房", "24.50元/混凝土   升压变电站",
    "21.70元/混凝土   船闸", "0.500元/坝体方   围垦堤坝", "6.200元/混凝土   明渠衬砌"};

}  // namespace

frmdjcsl::frmdjcsl(HydBudget& program) : Form(program.App, "frmdjcsl"), program_(program) {
  SetCaption("单价乘数量");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  BuildControls();
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  UnloadEvent.Connect([this](int& cancel) { Form_Unload(cancel); });
  Check1.Click.Connect([this] { Check1_Click(); });
  Check2.Click.Connect([this] { Check2_Click(); });
  Check3.Click.Connect([this] { Check3_Click(); });
  Text1.Change.Connect([this] { Amount_Change(); });
  Text2.Change.Connect([this] { Amount_Change(); });
  Text8.Change.Connect([this] { Text8_Change(); });
  SSTab1.Click.Connect([this](int previous) { SSTab1_Click(previous); });
  List1.DblClick.Connect([this] { List1_DblClick(); });
  // The text is kept before the edit so that VSFlexGrid1_AfterEdit can put it back when the number
  // is refused.
  VSFlexGrid1.BeforeEdit.Connect([this](int r, int c, bool&) { numberCells_.Remember(VSFlexGrid1, r, c); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
}

void frmdjcsl::BuildControls() {
  Move(0, 0, 6375, 4200);
  Add(SSTab1);
  SSTab1.Move(60, 60, 6255, 3500);
  otherfees::SetUpTabs(SSTab1, {"基本", "列表", "参考价", "计算式"});
  auto put = [&](ui::Control& c, ui::Control* container, int tab, float left, float top, float width, float height) {
    otherfees::PutOnTab(*this, SSTab1, c, container, tab, left, top, width, height);
  };
  put(Frame1, nullptr, 0, 120, 420, 3495, 2980);
  Frame1.SetCaption("输入框");
  struct Box {
    ui::Label& label;
    const char* caption;
    ui::Control& box;
  };
  float top = 330;
  // The tops run 330, 890, 1450, 2010, 2570, so the last box ends at 2870, inside the frame's
  // height of 2980.
  for (const Box& b : {Box{Label1, "名称", Text4}, Box{Label2, "数量", Text2}, Box{Label3, "单位", Combo1},
                       Box{Label5, "单价", Text1}, Box{Label6, "数量×单价＝", Text3}}) {
    put(b.label, &Frame1, 0, 120, top + 45, 1100, 255);
    b.label.SetCaption(b.caption);
    put(b.box, &Frame1, 0, 1260, top, 2100, 300);
    top += 560;
  }
  // A computed result: Amount_Change fills it, and the fee boxes and Command1_Click read it.
  Text3.SetLocked(true);
  Text3.SetBackColor(0xE0E0E0);
  put(Frame2, nullptr, 0, 3720, 420, 2415, 1455);
  Frame2.SetCaption("选定费率");
  put(Check1, &Frame2, 0, 120, 300, 2175, 255);
  Check1.SetCaption("需计算  新增费用");
  put(Check2, &Frame2, 0, 120, 660, 2175, 255);
  Check2.SetCaption("需计算  利润");
  put(Check3, &Frame2, 0, 120, 1020, 2175, 255);
  Check3.SetCaption("需计算  综合税费");
  put(Frame3, nullptr, 0, 3720, 1980, 2415, 1440);
  Frame3.SetCaption("费用计算");
  top = 300;
  for (ui::TextBox* box : {&Text5, &Text6, &Text7}) {
    put(*box, &Frame3, 0, 120, top, 2175, 300);
    box->SetLocked(true);
    box->SetBackColor(0xE0E0E0);
    top += 380;
  }
  put(VSFlexGrid1, nullptr, 1, 60, 400, 6135, 3040);
  VSFlexGrid1.SetToolTipText("按箭头选定");
  put(List1, nullptr, 2, 60, 400, 6135, 3040);
  List1.SetToolTipText("细部结构指标参考表/双击选定");
  put(Frame4, nullptr, 3, 120, 420, 6015, 2980);
  Frame4.SetCaption("单价计算式(最多9个变量)");
  put(Text8, &Frame4, 3, 120, 300, 5775, 2560);
  Text8.SetMultiLine(true);
  Text8.SetToolTipText("单价计算式");

  // These controls are added to the form and not to a page, so changing tabs does not hide them.
  Add(Command2);
  Command2.Move(60, 3620, 915, 375);
  Command2.SetCaption("清除");
  Add(Label4);
  Label4.Move(1060, 3700, 3400, 255);
  Label4.SetCaption("设置为单价乘数量后,其下的细目不运算");
  Add(Command3);
  Command3.Move(4500, 3620, 795, 375);
  Command3.SetToolTipText("采用本数据");
  Add(Command1);
  Command1.Move(5400, 3620, 915, 375);
  Command1.SetCaption("确定");
}

// Just below the row it prices, so that what is typed here is seen to belong to that row (placed
// by the cell's top alone, it stood over the tool bars, a different place for every row); above
// the row when the screen has no room below it. Pixels, the window's 425 × 302.
void frmdjcsl::PlaceAtTheRow(const grid::Grid& sheet) {
  constexpr int kWidth = 425, kHeight = 302;
  // The main window's title bar and menu bar above its client area, which the grid's place is
  // counted from.
  constexpr int kCaptionAndMenu = 45;
  const frmzhuct& main = program_.frmzhuct.Get();
  // Positions come in twips, and 15 of them make a pixel here: the form's width of 6375 is the 425
  // above.
  const int rowTop = static_cast<int>((main.Top() + sheet.Top() + sheet.CellTop()) / 15) + kCaptionAndMenu;
  const int rowBottom = rowTop + static_cast<int>(sheet.CellHeight() / 15);
  const int screen = static_cast<int>(App().ScreenHeight() / 15);
  int y = rowBottom;
  // With a screen of 768 and a row from 580 to 600, 600 + 302 does not fit, so the window goes to
  // 580 - 302 = 278. A screen height of 0 skips the test.
  if (screen > 0 && y + kHeight > screen) y = std::max(0, rowTop - kHeight);
  SetTopMost(std::max(0, static_cast<int>(main.Left() / 15)), y, kWidth, kHeight);
}

void frmdjcsl::Form_Load() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    PlaceAtTheRow(sheet);
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
    // Form_Unload puts the cursor back into this column.
    openedCol_ = sheet.Col();
    project.CurrentRow = sheet.Row();
    const int row = project.CurrentRow;
    // The RowId is kept besides the row number, because rows may be inserted or moved while this
    // modeless window is open.
    openedRowId_ = CellNumber(sheet, row, col::RowId);
    const bool dj = sheet.TextMatrix(row, col::RowKind) == "DJ";
    Text2.SetText(sheet.TextMatrix(row, col::Quantity));
    if (!dj) {
      Text1.SetText("");
      Text3.SetText("0");
    } else {
      // An empty cell reads as 0: no fees were added, and LibraryTag holds the plain price. With
      // fees the cell looks like "1,1,0,1,25.5". The price must then come from its fifth field,
      // since LibraryTag already includes the fees.
      const grid::TextRef fees = sheet.TextMatrix(row, col::QuotaSubstitution);
      const double mark = vb::Val(fees);
      if (mark == 0) {
        Text1.SetText(sheet.TextMatrix(row, col::LibraryTag));
      } else if (mark == 1) {
        const std::vector<std::string> f = SplitRecord(fees, Splitter::QuotaRecord);
        // Fields are counted from 1, and a short record reads as unchecked: 2 is the new fee, 3
        // the profit, 4 the tax.
        auto flag = [&f](size_t i) { return i <= f.size() && vb::Val(f[i - 1]) == 1; };
        Text1.SetText(f.size() >= 5 ? text::Trim(f[4]) : "");
        if (flag(2)) Check1.SetValue(ui::kChecked);
        if (flag(3)) Check2.SetValue(ui::kChecked);
        if (flag(4)) Check3.SetValue(ui::kChecked);
      }
    }
    Combo1.Clear();
    for (const char* unit : kUnits) Combo1.AddItem(unit);
    Text4.SetText(sheet.TextMatrix(row, col::Name));
    Combo1.SetText(sheet.TextMatrix(row, col::Unit));
    SSTab1.SetTab(0);
    Command3.SetVisible(false);
    List1.Clear();
    for (const char* line : kReferencePrices) List1.AddItem(line);

    grid::Grid& g = VSFlexGrid1;
    g.SetRows(kDetailRows + 1);
    g.SetCols(6);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetEditable(grid::kEditKeyboardMouse);
    g.SetRowHeightMin(280);
    const char* captions[] = {"序号", "项目名称", "单位", "数量", "单价", "金额"};
    const int widths[] = {600, 1800, 700, 900, 900, 1000};
    const int align[] = {grid::kAlignCenterCenter, grid::kAlignLeftCenter, grid::kAlignCenterCenter,
                         grid::kAlignRightCenter, grid::kAlignRightCenter, grid::kAlignRightCenter};
    for (int c = 0; c < 6; ++c) {
      g.SetTextMatrix(0, c, captions[c]);
      g.SetColWidth(c, widths[c]);
      g.SetColAlignment(c, align[c]);
      g.SetFixedAlignment(c, grid::kAlignCenterCenter);
    }
    for (int r = 1; r <= kDetailRows; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
    const std::string details = text::Trim(sheet.TextMatrix(row, col::QuotaComposition));
    if (dj && !details.empty()) {
      std::vector<std::string> f = SplitRecord(details, Splitter::Fields50);
      // A short record is filled up with empty fields, so that the loop below can index all nine
      // lines.
      f.resize(std::max<size_t>(f.size(), 45));
      for (int k = 1; k <= kDetailRows; ++k) {
        const size_t at = 5 * (k - 1);
        g.SetTextMatrix(k, 1, text::Trim(f[at]));
        g.SetTextMatrix(k, 2, text::Trim(f[at + 1]));
        for (int c = 3; c <= 5; ++c) {
          const double v = vb::Val(f[at + c - 1]);
          g.SetTextMatrix(k, c, v != 0 ? DecimalText(v) : "");
        }
      }
    }
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    g.SetBackColor(display.GridBackColor);
    g.SetBackColorFixed(display.GridFixedColor);
    g.SetGridColor(display.GridLineColor);

    Text8.SetText("");
    const std::string formula = CellTrimmed(sheet, row, col::QuotaCombination);
    // A stored formula opens its own page. That also matters for saving: Command1_Click keeps a
    // formula only while this page is in front.
    if (dj && !formula.empty()) {
      Text8.SetText(formula);
      SSTab1.SetTab(3);
    }
    project.CurrentFormulaText = text::Trim(Text8.Text());
    // PickCell accepts cells only in this mode, so it is switched on after everything else has
    // been filled in.
    project.UnitPriceRowPickMode = 8;
  } catch (const std::exception&) {
  }
}

// The formula is put into ProjectState first, because the context handed to the marking functions
// carries that state.
void frmdjcsl::Mark(const std::string& formula, bool on) {
  ModPubVar& pub = program_.ModPubVar;
  pub.ProjectState.MarkedFormulaText = formula;
  FormulaContext context{program_.frmzhuct->VSFlexGrid1, pub.TextRecordBuffer, pub.ProjectState,
                         pub.ProjectCostTotals, pub.RowCostResult, pub.RowRateVector};
  if (on) MarkFormulaCells(context);
  else UnmarkFormulaCells(context);
}

void frmdjcsl::Text8_Change() {
  try {
    ModPubVar& pub = program_.ModPubVar;
    FormulaContext context{program_.frmzhuct->VSFlexGrid1, pub.TextRecordBuffer, pub.ProjectState,
                           pub.ProjectCostTotals, pub.RowCostResult, pub.RowRateVector};
    // The marks in the worksheet follow the formula with each change of its text.
    MoveFormulaMarks(context, Text8.Text());
  } catch (const std::exception&) {
  }
}

void frmdjcsl::Amount_Change() {
  try {
    // Rounded to cents: 2.5 × 3.333 = 8.3325 gives 8.33. An empty box counts as 0.
    Text3.SetText(DecimalText(Cents(vb::Val(Text1.Text()) * vb::Val(Text2.Text()))));
  } catch (const std::exception&) {
  }
}

void frmdjcsl::Check1_Click() {
  const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
  // The rate is a percentage of the amount in Text3: 1000 at 3.48 % gives Int(34800.5) / 1000 =
  // 34.8.
  Text5.SetText(Check1.Value() == ui::kChecked ? DecimalText(PercentMills(vb::Val(Text3.Text()) * fees.NewFeeRate)) : "");
}

void frmdjcsl::Check2_Click() {
  const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
  Text6.SetText(Check2.Value() == ui::kChecked ? DecimalText(PercentMills(vb::Val(Text3.Text()) * fees.ProfitRate)) : "");
  // Profit is part of the base for tax, so the tax has to be worked out again whenever profit is
  // switched.
  Check3_Click();
}

void frmdjcsl::Check3_Click() {
  const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
  // Tax is charged on amount plus profit, but not on the new fee. With 1000, a profit of 70 and a
  // rate of 9 % it is 96.3. Without profit Text6 is empty and adds 0.
  const double base = vb::Val(Text3.Text()) + vb::Val(Text6.Text());
  Text7.SetText(Check3.Value() == ui::kChecked ? DecimalText(PercentMills(base * fees.TaxRate)) : "");
}

void frmdjcsl::SSTab1_Click(int /*previousTab*/) {
  const int tab = SSTab1.Tab();
  // The button that adopts a figure is offered only on the list and reference price pages.
  Command3.SetVisible(tab == 1 || tab == 2);
  // Form_Load selects tabs before the window is shown, when no box can take the focus.
  if (!Visible()) return;
  if (tab == 0) Text1.SetFocus();
  else if (tab == 3) Text8.SetFocus();
}

void frmdjcsl::List1_DblClick() {
  // Without a selected line there is no price to take.
  if (List1.ListIndex() < 0) return;
  // Val stops at the first character that is not part of the number, so "11.90元/坝体方 …" gives 11.9.
  Text1.SetText(DecimalText(vb::Val(List1.Text())));
  SetCaption("单价乘数量   [已引用]");
}

void frmdjcsl::VSFlexGrid1_AfterEdit(int row, int c) {
  try {
    grid::Grid& g = VSFlexGrid1;
    // The detail lines may deduct, as the worksheet's own quantities and prices may.
    if (c == 3 || c == 4) {
      // A refused number leaves at once: the old text is back, so the amounts already shown still
      // match.
      if (!numberCells_.Take(g, row, c, otherfees::RowField(row, c == 3 ? "数量" : "单价"), EntrySign::kAny, GetHost())) return;
    } else {
      // Commas separate the fields when the details are saved, so one left in a name would shift
      // all fields after it.
      g.SetTextMatrix(row, c, StripCommasFrom(g.TextMatrix(row, c)));
    }
    // Every line is worked out again, so an amount typed into column 5 is replaced by quantity
    // times price, or blanked when that product is 0.
    double total = 0;
    for (int r = 1; r <= kDetailRows; ++r) {
      const double h = vb::Val(g.TextMatrix(r, 3)) * vb::Val(g.TextMatrix(r, 4));
      const double a = Cents(h);
      g.SetTextMatrix(r, 5, h != 0 ? DecimalText(a) : "");
      // The rounded amounts are added, so the total agrees with the figures the user sees.
      total += a;
    }
    if (total != 0) SetCaption("单价乘数量   [合计＝" + DecimalText(total) + "(元)]");
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算合价时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdjcsl::Command3_Click() {
  try {
    double sum = 0;
    for (int r = 1; r <= kDetailRows; ++r) sum += vb::Val(VSFlexGrid1.TextMatrix(r, 5));
    const double quantity = vb::Val(Text2.Text());
    // Guards the division; with a quantity of 0 the unit price stays as it was.
    if (quantity != 0) {
      // 1000 over a quantity of 3 gives 333.33, and 333.33 × 3 is 999.99, so the final amount can
      // differ from the list's total by the rounding. An empty list gives 0 and keeps the typed
      // price.
      const double u = Cents(sum / quantity);
      if (u != 0) Text1.SetText(DecimalText(u));
    }
    SetCaption("单价乘数量   [已引用]");
  } catch (const std::exception&) {
    GetHost().MsgBox("在将合计金额作为最终值时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Builds the row's note from a formula by replacing each [RowId,column] reference with the quota
// number of its row, or with its position in the sheet when it has none: "[12,5]*2" becomes
// "引:[…]*2".
std::string frmdjcsl::ReferenceNote(const std::string& formula) const {
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  // Whole code points are walked, so that full-width commas and Chinese text are never cut in the
  // middle of a character.
  const std::u32string t = text::ToU32(formula);
  std::string note = "引:";
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != U'[') {
      note += text::FromCodePoint(t[i]);
      continue;
    }
    const size_t close = t.find(U']', i);
    size_t comma = std::u32string::npos;
    // The last comma before the bracket wins; the text in front of it is read as the RowId.
    for (size_t j = i; close != std::u32string::npos && j < close; ++j)
      if (t[j] == U',' || t[j] == U'，') comma = j;
    if (close == std::u32string::npos || comma == std::u32string::npos) {
      // Not a cell reference (a cost-base token or an open bracket): kept as written.
      note += text::FromCodePoint(t[i]);
      continue;
    }
    const int r = FindRowById(sheet, vb::Val(text::FromU32(t.substr(i + 1, comma - i - 1))));
    // A reference to a row that no longer exists adds nothing to the note.
    if (r != 0) {
      const std::string quota = CellTrimmed(sheet, r, col::QuotaNumber);
      note += "[" + (!quota.empty() ? quota
                                    : CellTrimmed(sheet, r, 0) + CellTrimmed(sheet, r, col::Level) +
                                          CellTrimmed(sheet, r, col::ItemNumber)) +
              "]";
    }
    // The loop's own step then moves past the closing bracket.
    i = close;
  }
  // When nothing is left after the prefix, the note falls back to the plain one.
  return text::Trim(note) == "引:" ? "数×单" : note;
}

// The row is searched for at each use; 0 means that it is gone, and callers then leave the sheet
// alone.
int frmdjcsl::OpenedRow() const { return FindRowById(program_.frmzhuct->VSFlexGrid1, openedRowId_); }

void frmdjcsl::Command1_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    // Named by its RowId: rows inserted or moved meanwhile never take the price.
    const int row = OpenedRow();
    if (row == 0) {
      Close();
      return;
    }
    // Both figures are checked before the first cell is written, so a refusal leaves the row
    // unchanged and the window open.
    for (const auto& [box, field] : {std::pair{&Text1, "单价"}, std::pair{&Text2, "数量"}}) {
      if (const std::string problem = NumberEntryProblem(box->Text(), field); !problem.empty()) {
        GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
        return;
      }
    }
    project.CurrentRow = row;
    // Brings Text3 up to date, as it is stored below as the row's amount.
    Amount_Change();
    const double price = vb::Val(Text1.Text());
    const double quantity = vb::Val(Text2.Text());
    const double quotaNumber = CellNumber(sheet, row, col::QuotaNumber);
    auto set = [&](int c, const std::string& t) { sheet.SetTextMatrix(row, c, t); };
    // A row without a quota number takes the price. A quota number of 10000 or more, or a price of
    // 0, clears the pricing instead. A nonzero number below 10000 with a price passes through
    // neither branch.
    if (quotaNumber == 0 && price != 0) {
      set(col::Quantity, DecimalText(quantity));
      set(col::RowKind, "DJ");
      set(col::AdjustmentNote, "数×单");
      const bool n = Check1.Value() == ui::kChecked, p = Check2.Value() == ui::kChecked, t = Check3.Value() == ui::kChecked;
      // Without fees the typed price is stored as it is, and the empty QuotaSubstitution tells
      // Form_Load so.
      if (!n && !p && !t) {
        set(col::LibraryTag, DecimalText(price));
        set(col::BuildInstallCost, DecimalText(vb::Val(Text3.Text())));
        set(col::UnitPrice, DecimalText(price));
        set(col::QuotaSubstitution, "");
      } else {
        const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
        set(col::QuotaSubstitution, std::string("1,") + (n ? "1" : "0") + "," + (p ? "1" : "0") + "," + (t ? "1" : "0") +
                                        "," + vb::StrTrim(price));
        const double nr = n ? fees.NewFeeRate : 0, pr = p ? fees.ProfitRate : 0, tr = t ? fees.TaxRate : 0;
        // Adds tax on the profit as well: 100 with rates of 5, 7 and 9 gives 100 × (1 + 0.05 +
        // 0.07 + 0.09 + 0.0063) = 121.63. The new fee stays untaxed, as in Check3_Click.
        const double p1 = Cents(price * (1 + nr / 100 + pr / 100 + tr / 100 + pr * tr / 10000));
        set(col::LibraryTag, DecimalText(p1));
        set(col::BuildInstallCost, DecimalText(Cents(p1 * quantity)));
        set(col::UnitPrice, DecimalText(p1));
      }
    } else if (quotaNumber >= 10000 || price == 0) {
      set(col::Quantity, DecimalText(quantity));
      for (int c : {col::RowKind, col::LibraryTag, col::BuildInstallCost, col::UnitPrice, col::AdjustmentNote,
                    col::QuotaSubstitution})
        set(c, "");
    }
    set(col::QuotaCombination, "");
    const std::string formula = text::Trim(Text8.Text());
    // The old formula has just been cleared, so it survives only when its page is in front. This
    // step comes after the pricing above and overrides its row kind and note.
    if (SSTab1.Tab() == 3 && !formula.empty()) {
      set(col::Quantity, text::Trim(Text2.Text()));
      set(col::RowKind, "DJ");
      set(col::AdjustmentNote, ReferenceNote(Text8.Text()));
      set(col::QuotaCombination, text::Replace(text::Replace(formula, "（", "("), "）", ")"));
    }
    // The detail list is written once the row's kind is settled, the formula path included, so an
    // item that first becomes "DJ" by its formula keeps its details.
    std::string details;
    // The kind is read back from the cell, so it counts whichever step set it; any other kind
    // stores an empty list.
    if (sheet.TextMatrix(row, col::RowKind) == "DJ") {
      for (int r = 1; r <= kDetailRows; ++r)
        for (int c = 1; c <= 5; ++c) details += (r == 1 && c == 1 ? "" : ",") + VSFlexGrid1.TextMatrix(r, c);
    }
    set(col::QuotaComposition, details);
    set(col::Name, text::Trim(Text4.Text()));
    set(col::Unit, Combo1.Text());
    project.ProjectModified = 1;
    Close();
  } catch (const std::exception&) {
  }
}

// Takes the pricing off the row but keeps its quantity, name and unit; the quantity comes from the
// box, not from the row.
void frmdjcsl::Command2_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = OpenedRow();
    if (row != 0) {
      sheet.SetTextMatrix(row, col::Quantity, text::Trim(Text2.Text()));
      for (int c : {col::RowKind, col::LibraryTag, col::BuildInstallCost, col::UnitPrice, col::AdjustmentNote,
                    col::QuotaSubstitution, col::QuotaCombination, col::QuotaComposition})
        sheet.SetTextMatrix(row, c, "");
      program_.ModPubVar.ProjectState.ProjectModified = 1;
    }
    Close();
  } catch (const std::exception&) {
  }
}

// Cleaning up is left to Form_Unload, so it also happens when the window is closed by other means.
void frmdjcsl::Close() { Unload(); }

void frmdjcsl::Form_Unload(int& /*cancel*/) {
  try {
    ProjectState& project = program_.ModPubVar.ProjectState;
    // Switched off first, so that picking has ended even if a later step throws.
    project.UnitPriceRowPickMode = 0;
    if (!text::Trim(Text8.Text()).empty()) Mark(text::Trim(Text8.Text()), false);
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = OpenedRow();
    // The row may have been deleted meanwhile, and the column must still exist in the grid.
    if (row != 0 && openedCol_ >= 0 && openedCol_ < sheet.Cols()) {
      // The cell has to be current before CellBorder, which works on the current cell; the zero
      // widths take its border away.
      sheet.SetCol(openedCol_);
      sheet.SetRow(row);
      sheet.CellBorder(program_.ModPubVar.DisplaySettings.GridLineColor, 0, 0, 0, 0, 0, 0);
    }
  } catch (const std::exception&) {
  }
}

void frmdjcsl::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    // Zeroing the code swallows the key. As the form sees keys first, Enter confirms even from the
    // multi-line formula box and does not start a new line there.
    keyAscii = 0;
    Command1_Click();
  } else if (keyAscii == 27) {
    keyAscii = 0;
    Close();
  }
}

void frmdjcsl::PickCell(int row, int c) {
  // A worksheet click counts only while the formula page is in front; on the other pages it leaves
  // the formula alone.
  if (program_.ModPubVar.ProjectState.UnitPriceRowPickMode != 8 || SSTab1.Tab() != 3) return;
  worksheet::InsertReference(Text8, worksheet::CellReferenceText(program_.frmzhuct->VSFlexGrid1, row, c));
  // Brings the window back after the click went to the worksheet.
  Show();
}

}  // namespace hyd
