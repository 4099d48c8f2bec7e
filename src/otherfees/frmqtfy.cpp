/*
 * Runs the dialog that decides how one worksheet fee row is priced: by rate, typed amount, item
 * list, formula or progressive table. Form_Load remembers the row by its RowId, resets the
 * controls and lets LoadRecord turn the stored QuotaComposition text back into entries.
 * Command1_Click goes the other way: it checks the entries of the open tab and writes a
 * comma-separated record whose first field is the method number. Both ends must agree on that
 * layout, since the record is the only place the method is kept. OtherFeePickMode, shared through
 * the project state, is 8 while worksheet clicks may feed the formula.
 */
#include "otherfees/frmqtfy.h"

#include <exception>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "otherfees/ProgressiveTables.h"
#include "otherfees/TabbedDialog.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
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

// Item rows below the header of the list grid. LoadRecord and the confirm step both stop at this
// row, so a longer stored list would lose its tail when confirmed again.
constexpr int kListRows = 29;
// Band rows of the progressive table. A full table takes 1 + 3 × 12 = 37 fields in the record: the
// base, then lower limit, upper limit and rate for each band.
constexpr int kBands = 12;

// Pairs the text shown in Combo1 with the rate text it puts into Text1. The rate is the lower end
// of the range in the text, so 12%～15% gives 12.
struct RatePreset {
  const char* item;
  const char* rate;
};
// Form_Load fills Combo1 in this order and Combo1_Click uses the list index to look up the rate
// here, so the order of the two must stay the same.
constexpr RatePreset kRatePresets[] = {
    {"工程 项目建议书12%～15%", "12"}, {"工程 可行性研究10%～12%", "10"}, {"工程 初步设计概算5%～8%", "5"},
    {"征用 项目建议书15%～18%", "15"}, {"征用 可行性研究12%～15%", "12"}, {"征用 初步设计概算8%～10%", "8"}};

}  // namespace

// Controls are built before the events are connected, so nothing set while building can reach a
// handler. Filling in the row's data waits for the Load event.
frmqtfy::frmqtfy(HydBudget& program) : Form(program.App, "frmqtfy"), program_(program) {
  SetCaption("第二、三部分 费用计算表");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  // Lets the form see keys typed into its controls first; Form_KeyPress needs this for Enter and
  // Escape.
  SetKeyPreview(true);
  BuildControls();
  BuildPresetMenu();
  BuildListAids();

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  UnloadEvent.Connect([this](int& cancel) { Form_Unload(cancel); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Option1.Click.Connect([this] { Option1_Click(); });
  Option2.Click.Connect([this] { Option2_Click(); });
  Option5.Click.Connect([this] { Option5_Click(); });
  SSTab1.Click.Connect([this](int previous) { SSTab1_Click(previous); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  List2.DblClick.Connect([this] { List2_DblClick(); });
  // The old cell has to be remembered before the edit begins, because by AfterEdit the grid
  // already holds the new text.
  VSFlexGrid1.BeforeEdit.Connect([this](int r, int c, bool&) { numberCells_.Remember(VSFlexGrid1, r, c); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid2.Click.Connect([this] { VSFlexGrid2_Click(); });
  VSFlexGrid2.BeforeEdit.Connect([this](int r, int c, bool& cancel) { VSFlexGrid2_BeforeEdit(r, c, cancel); });
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) { VSFlexGrid2_AfterEdit(r, c); });
  VSFlexGrid2.AfterRowColChange.Connect(
      [this](int oldRow, int oldCol, int newRow, int newCol) { VSFlexGrid2_AfterRowColChange(oldRow, oldCol, newRow, newCol); });
}

// Creates the fixed layout only. Whatever depends on the project or the opened row, such as grid
// captions, lists and visibility, is set on each load.
void frmqtfy::BuildControls() {
  Move(0, 0, 5925, 4500);
  Add(SSTab1);
  SSTab1.Move(60, 60, 5775, 3480);
  otherfees::SetUpTabs(SSTab1, {"按办法", "按单价", "计算式", "累进数"});
  // Places a control on the numbered tab, inside the given frame, or straight on the tab when the
  // container is null.
  auto put = [&](ui::Control& c, ui::Control* container, int tab, float left, float top, float width, float height) {
    otherfees::PutOnTab(*this, SSTab1, c, container, tab, left, top, width, height);
  };
  // 按办法
  put(Frame1, nullptr, 0, 120, 420, 5535, 735);
  Frame1.SetCaption("计算方式");
  put(Option1, &Frame1, 0, 120, 300, 1695, 255);
  Option1.SetCaption("输入费率计算");
  put(Option2, &Frame1, 0, 1920, 300, 1695, 255);
  Option2.SetCaption("输入费用金额");
  put(Option5, &Frame1, 0, 3720, 300, 1695, 255);
  Option5.SetCaption("自定义累进法");
  // The option cannot be clicked by hand; LoadRecord selects it when the stored rate is 888.
  Option5.SetEnabled(false);
  put(Frame2, nullptr, 0, 120, 1200, 5535, 1455);
  Frame2.SetCaption("按费率计算");
  put(Label1, &Frame2, 0, 120, 270, 5295, 255);
  put(Label2, &Frame2, 0, 120, 660, 1575, 255);
  Label2.SetCaption("其中：费率(%)＝");
  put(Text1, &Frame2, 0, 1700, 615, 1000, 300);
  // Shares its place with Label3 and Text3 below. LoadRecord shows either this list or the years
  // entry, never both, and the confirm step reads their visibility to choose the record's form.
  put(Combo1, &Frame2, 0, 2800, 615, 2600, 300);
  put(Label3, &Frame2, 0, 2800, 660, 1335, 255);
  Label3.SetCaption("计算年限n(年)");
  put(Text3, &Frame2, 0, 4200, 615, 800, 300);
  put(Frame3, nullptr, 0, 120, 2700, 5535, 675);
  Frame3.SetCaption("输入金额");
  put(Label4, &Frame3, 0, 120, 300, 2175, 255);
  Label4.SetCaption("直接输入工程费用金额＝");
  put(Text2, &Frame3, 0, 2300, 255, 1500, 300);
  // 按单价
  put(VSFlexGrid1, nullptr, 1, 60, 400, 5655, 3000);
  VSFlexGrid1.SetToolTipText("右键菜单；空行以下数据不保存。");
  put(List1, nullptr, 1, 3600, 600, 2000, 1500);
  // 计算式
  put(Frame5, nullptr, 2, 120, 420, 5535, 2960);
  Frame5.SetCaption("计算式(最多9个变量)");
  put(Text4, &Frame5, 2, 120, 270, 5295, 900);
  Text4.SetMultiLine(true);
  Text4.SetToolTipText("可写入金额列系统码，注意不要循环引用");
  put(List2, &Frame5, 2, 120, 1230, 5295, 1620);
  List2.SetToolTipText("双击选定");
  // 累进数
  put(VSFlexGrid2, nullptr, 3, 60, 400, 5655, 3000);
  VSFlexGrid2.SetToolTipText("点击第1行第3列选择基数、大小数可输入");

  auto button = [&](ui::CommandButton& b, float left, const char* caption, const char* tip) {
    Add(b);
    b.Move(left, 3640, 915, 375);
    b.SetCaption(caption);
    if (*tip) b.SetToolTipText(tip);
  };
  button(Command1, 60, "确定", "");
  button(Command2, 1020, "清除", "不设置也请按清除按钮");
  button(Command3, 1980, "", "上移");
  button(Command4, 2940, "", "下移");
  button(Command5, 3900, "", "参考");
  button(Command6, 4860, "按编制细则", "");
  // Picture buttons: without their pictures they would stand blank.
  Command3.SetPicture("go-up");
  Command4.SetPicture("go-down");
  Command5.SetPicture("view-list-details");
}

// Gives the list grid its default captions and widths. Form_Load must call this before its own
// layouts, which overwrite only some of these captions and widths.
void frmqtfy::SetUpListGrid() {
  grid::Grid& g = VSFlexGrid1;
  const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
  g.SetRows(kListRows + 1);
  g.SetCols(6);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetBackColor(display.GridBackColor);
  g.SetBackColorFixed(display.GridFixedColor);
  g.SetGridColor(display.GridLineColor);
  g.SetEditable(grid::kEditKeyboardMouse);
  const char* captions[] = {"序号", "名称", "单位", "数量", "单价", "金额(元)"};
  const int widths[] = {420, 2000, 500, 600, 700, 900};
  for (int c = 0; c < 6; ++c) {
    g.SetTextMatrix(0, c, captions[c]);
    g.SetColWidth(c, widths[c]);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  g.SetColAlignment(0, grid::kAlignCenterCenter);
  g.SetColAlignment(2, grid::kAlignCenterCenter);
  for (int r = 1; r <= kListRows; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
}

// Sets up the band grid with one header row. Cell (0, 2) of that header does double duty: it shows
// the caption at first and later holds the name of the chosen base, which is what gets saved.
void frmqtfy::SetUpProgressiveGrid() {
  grid::Grid& g = VSFlexGrid2;
  const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
  g.SetRows(kBands + 1);
  g.SetCols(5);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetBackColor(display.GridBackColor);
  g.SetBackColorFixed(display.GridFixedColor);
  g.SetGridColor(display.GridLineColor);
  const char* captions[] = {"序号", "小值(万元)", "建筑安装工程费", "大值(万元)", "费率(%)"};
  const int widths[] = {450, 1000, 2000, 1000, 700};
  const int align[] = {grid::kAlignCenterCenter, grid::kAlignLeftCenter, grid::kAlignCenterCenter,
                       grid::kAlignLeftCenter, grid::kAlignCenterCenter};
  for (int c = 0; c < 5; ++c) {
    g.SetTextMatrix(0, c, captions[c]);
    g.SetColWidth(c, widths[c]);
    g.SetColAlignment(c, align[c]);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  for (int r = 1; r <= kBands; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
  // Starts locked; VSFlexGrid2_AfterRowColChange opens or locks editing as the cursor moves.
  g.SetEditable(grid::kEditNone);
}

// Offers the amounts a formula may refer to. The first eight codes are common to all projects; the
// rest is a fixed list, except for project kind 3, where it is read from the worksheet itself.
void frmqtfy::FillCostBaseList() {
  List2.Clear();
  for (const char* item : {"[02]    直接工程费(工料机)小计", "[04]    直接费", "[05]    间接费",
                           "[07]    建筑安装工程费(不包括单价乘数量)", "[08]    建筑安装工程费(包括单价乘数量)",
                           "[09]    人工工日总数", "[11]    利润", "[12]    税金"})
    List2.AddItem(item);
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  if (program_.ModPubVar.ProjectState.ProjectKind != 3) {
    for (const char* item :
         {"[13]    第一部分  建筑工程", "[14]    第二部分  机电设备及安装工程", "[15]    第三部分  金属结构设备及安装工程",
          "[16]    第四部分  临时工程", "[17]    第五部分  独立费用", "[18]    一至五部分合计（2+3+4+5+6）",
          "[19]    第一项  水库淹没处理补偿费", "[20]    第二项  建设及施工场地征用费",
          "[21]    第三项  水土保持工程及补偿费", "[22]    第四项  环境保护补偿费", "[23]    一至四项合计（16+17+18+19）"})
      List2.AddItem(item);
    return;
  }
  std::vector<std::string> items;
  // Takes the top-level rows and the row with RowId 8, leaving out the last worksheet row. The
  // RowId goes into the code, so row 8 is listed as [8,15] followed by its name.
  for (int r = 1; r < sheet.Rows() - 1; ++r)
    if (CellNumber(sheet, r, col::Level) == 1 || CellNumber(sheet, r, col::RowId) == 8)
      items.push_back("[" + DecimalText(CellNumber(sheet, r, col::RowId)) + ",15]  " + CellTrimmed(sheet, r, col::Name));
  List2.AddItems(std::move(items));
}

// Resets every entry to its default first and loads the stored record last, so that the record's
// values win. The pick mode is switched on at the very end, once the window can take references.
void frmqtfy::Form_Load() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    const bool bill = project.ProjectKind == 3;
    SetTopMost(static_cast<int>(sheet.Width() / 40), static_cast<int>(sheet.Height() / 40), 395, 300);
    List1.SetVisible(false);
    Command5.SetEnabled(bill);
    project.CurrentRow = sheet.Row();
    const int row = project.CurrentRow;
    project.CurrentRowIdentifier = CellNumber(sheet, row, col::RowId);
    // The RowId, not the row number, is kept for the later write, because rows can move while the
    // window is open.
    openedRowId_ = project.CurrentRowIdentifier;
    const std::string name = sheet.TextMatrix(row, col::Name);
    SetCaption(name);
    Text1.SetText("");
    Text2.SetText("");
    Label2.SetCaption("其中：费率(%)＝");
    Frame2.SetVisible(true);
    Combo1.Clear();
    for (const RatePreset& p : kRatePresets) Combo1.AddItem(p.item);
    Combo1.SetVisible(false);
    Label3.SetVisible(false);
    Text3.SetText("");
    Text3.SetVisible(false);
    SetUpListGrid();
    SSTab1.SetTab(1);
    for (int tab = 0; tab < 3; ++tab) SSTab1.SetTabEnabled(tab, true);
    // The progressive tab stays closed until Option5_Click opens it.
    SSTab1.SetTabEnabled(3, false);
    Text4.SetText("");
    FillCostBaseList();
    SetUpProgressiveGrid();
    Option1.SetValue(true);
    if (bill) {
      SSTab1.SetTab(1);
      SSTab1.SetTabEnabled(0, false);
      const double id = CellNumber(sheet, row, col::RowId);
      grid::Grid& g = VSFlexGrid1;
      // A null caption keeps the header text and a width of 0 hides the column. For RowId 9 the
      // widths add up to 420 + 800 + 1000 + 1650 + 0 + 1250 = 5120, the same total as the default
      // layout.
      auto layout = [&g](const std::vector<std::pair<int, std::pair<const char*, int>>>& cells) {
        for (const auto& [c, cw] : cells) {
          if (cw.first) g.SetTextMatrix(0, c, cw.first);
          g.SetColWidth(c, cw.second);
        }
      };
      if (id == 9) {
        // The amount's caption and a six-figure sum fit their column (900 twips cut both); the
        // name gives the room, the window keeps its size.
        layout({{1, {"清单编号", 800}}, {2, {"细目号", 1000}}, {3, {"名   称", 1650}}, {4, {nullptr, 0}},
                {5, {"估计金额(元)", 1250}}});
      } else if (id == 12 || id == 14) {
        layout({{0, {"细目号", 600}}, {1, {"名称", 1420}}, {2, {"单位", 0}}, {3, {"估计数量(小时)", 1120}},
                {4, {id == 12 ? "单价(元/小时)" : "租价(元/小时)", 1130}}, {5, {"合价(元)", 880}}});
      } else if (id == 13) {
        layout({{0, {"细目号", 600}}, {1, {"名称", 1400}}, {2, {"单位", 600}}, {3, {"估计数量", 700}},
                {4, {"单价(元)", 800}}, {5, {"合价(元)", 1040}}});
      }
    }
    // Has to come before LoadRecord, which replaces this text for the two special rate forms.
    Label1.SetCaption(name + "＝" + "[工程建筑安装费总额]" + "×" + "[费率]");
    LoadRecord(row);
    Command3.SetEnabled(false);
    Command4.SetEnabled(false);
    Command6.SetEnabled(!bill);
    project.OtherFeePickMode = 8;
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示其他费用窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Turns the stored record back into entries and opens the matching tab. Field numbers count from
// 1, so field 1 is the method: 1 rate, 2 amount, 3 list, 6 formula. An empty record leaves the
// defaults of Form_Load in place.
void frmqtfy::LoadRecord(int row) {
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  const grid::TextRef record = sheet.TextMatrix(row, col::QuotaComposition);
  if (record.empty()) return;
  const std::vector<std::string> f = SplitRecord(record, Splitter::LongRecord);
  const double method = vb::Val(FieldOf(f, 1));
  const std::string name = sheet.TextMatrix(row, col::Name);
  if (method == 1) {
    SSTab1.SetTab(0);
    Option1.SetValue(true);
    Text1.SetText(text::Trim(FieldOf(f, 2)));
    const std::string f3 = FieldOf(f, 3);
    const double years = vb::Val(f3);
    // 8777 in the third field is a marker, not a number of years: it brings up the preset rates
    // and the total of parts one to five as the base.
    if (years == 8777) {
      Combo1.SetVisible(true);
      Combo1.SetText("");
      Label1.SetCaption(name + "＝" + "[第一至五部分费用合计]" + "×" + "[费率]");
    } else if (!text::Trim(f3).empty() && years >= 0 && years < 100) {
      Text1.SetText(text::Trim(vb::Str(vb::Val(FieldOf(f, 2)))));
      Text3.SetText(text::Trim(vb::Str(years)));
      Label3.SetVisible(true);
      Text3.SetVisible(true);
      Label1.SetCaption(name + "＝" + "{F×[(1+P)^n-1]}  以静态投资为计算基数");
      Label2.SetCaption("年物价指数P(%)");
    }
    // A rate of 888 says that the real rates are bands held in QuotaCombination.
    if (vb::Val(FieldOf(f, 2)) == 888) {
      Option5.SetValue(true);
      const std::vector<std::string> t = SplitRecord(sheet.TextMatrix(row, col::QuotaCombination), Splitter::Fields50);
      const std::string base = text::Trim(FieldOf(t, 1));
      grid::Grid& g = VSFlexGrid2;
      g.SetTextMatrix(0, 2, base);
      // Band k sits in fields 3k-1, 3k and 3k+1, so band 2 is read from fields 5, 6 and 7. The
      // size test leaves out a last band that is cut short.
      for (int k = 1; k <= kBands && static_cast<size_t>(3 * k + 1) <= t.size() && k <= 16; ++k) {
        const double lower = vb::Val(FieldOf(t, 3 * k - 1)), upper = vb::Val(FieldOf(t, 3 * k)),
                     rate = vb::Val(FieldOf(t, 3 * k + 1));
        // Zero limits and rates are shown as blanks; confirming writes blanks as zeros again, so
        // the two forms match.
        g.SetTextMatrix(k, 1, lower != 0 ? DecimalText(lower) : "");
        g.SetTextMatrix(k, 2, "≤" + base + "<");
        g.SetTextMatrix(k, 3, upper != 0 ? DecimalText(upper) : "");
        g.SetTextMatrix(k, 4, rate != 0 ? vb::Format(rate, "##0.00") : "");
      }
      SSTab1.SetTab(3);
    }
  } else if (method == 2) {
    Option2.SetValue(true);
    Text2.SetText(text::Trim(FieldOf(f, 2)));
    SSTab1.SetTab(0);
  } else if (method == 3) {
    for (int r = 1; r <= kListRows; ++r) {
      // Each item takes five fields after the method number: row 1 starts at field 2, row 3 at
      // field 12. With two items stored, field 12 holds 合计, which ends the loop before the total
      // is taken for an item.
      const size_t first = 2 + 5 * (r - 1);
      if (first > f.size() || f[first - 1] == "合计") break;
      for (int c = 1; c <= 5; ++c) VSFlexGrid1.SetTextMatrix(r, c, FieldOf(f, first + c - 1));
    }
    SSTab1.SetTab(1);
  } else if (method == 6) {
    // Takes everything after "6," from the raw text rather than from the split fields, because a
    // reference such as [8,15] has a comma of its own.
    Text4.SetText(text::Trim(text::Mid(text::Trim(record), 3)));
    SSTab1.SetTab(2);
  }
}

int frmqtfy::OpenedRow() const { return FindRowById(program_.frmzhuct->VSFlexGrid1, openedRowId_); }

void frmqtfy::Command1_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    // The row is named by its RowId: rows moved meanwhile never take another row's rule.
    const int row = OpenedRow();
    if (row == 0) {
      Finish(0);
      return;
    }
    project.CurrentRow = row;
    project.CurrentRowIdentifier = openedRowId_;
    // Old bands go first, so a row changed from the progressive table to another method does not
    // keep them. The progressive tab writes its table anew further down.
    if (CellNumber(sheet, row, col::QuotaNumber) < 1000) sheet.SetTextMatrix(row, col::QuotaCombination, "");
    const int tab = SSTab1.Tab();
    // A refused entry leaves the window open so that it can be corrected.
    if (EntriesRefused(tab)) return;
    bool written = false;
    if (tab == 0) {
      // Commas would split the record's fields: a rate keeps only its other characters.
      const std::string rate = StripCommasFrom(Text1.Text());
      // An empty or zero rate writes no record, and the window still closes. For a range such as
      // "0.2～0.5" the test sees 0.2, while the record keeps the whole text.
      if (Option1.Value() && vb::Val(rate) != 0) {
        std::string record;
        if (Combo1.Visible()) record = "1," + vb::Str(vb::Val(rate)) + ",8777";
        else if (Text3.Visible()) record = "1," + vb::Str(vb::Val(rate)) + "," + vb::Str(vb::Val(Text3.Text()));
        else record = "1," + rate;
        sheet.SetTextMatrix(row, col::QuotaComposition, record);
        sheet.SetTextMatrix(row, col::RowKind, "8");
        written = true;
      }
      if (Option2.Value() && vb::Val(Text2.Text()) != 0) {
        sheet.SetTextMatrix(row, col::RowKind, "8");
        sheet.SetTextMatrix(row, col::BuildInstallCost, DecimalText(vb::Val(Text2.Text())));
        sheet.SetTextMatrix(row, col::QuotaComposition, "2," + Text2.Text());
        written = true;
      }
    } else if (tab == 1) {
      // The first row with a blank column 1 ends the list, so anything below a gap is not stored.
      // Items with amounts 100 and 250 give a record starting with 3, five fields per item, then
      // 合计, a blank field and 350.
      std::string record = "3";
      double total = 0;
      int entries = 0;
      for (int r = 1; r <= kListRows; ++r) {
        if (VSFlexGrid1.TextMatrix(r, 1).empty()) break;
        for (int c = 1; c <= 5; ++c) record += "," + VSFlexGrid1.TextMatrix(r, c);
        total += vb::Val(VSFlexGrid1.TextMatrix(r, 5));
        ++entries;
      }
      if (entries > 0) {
        sheet.SetTextMatrix(row, col::RowKind, "9");
        sheet.SetTextMatrix(row, col::BuildInstallCost, DecimalText(total));
        sheet.SetTextMatrix(row, col::QuotaComposition, record + ",合计,," + vb::Str(total));
      } else {
        // Confirming an empty list turns the row back into a plain one.
        for (int c : {col::RowKind, col::BuildInstallCost, col::EstimateAmount, col::QuotaComposition})
          sheet.SetTextMatrix(row, c, "");
      }
      written = true;
    } else if (tab == 2) {
      // Full-width brackets are stored as ASCII ones. The cost cell is emptied because the formula
      // is only stored here, not worked out.
      const std::string formula = text::Trim(Text4.Text());
      if (!formula.empty()) {
        sheet.SetTextMatrix(row, col::RowKind, "8");
        sheet.SetTextMatrix(row, col::BuildInstallCost, "");
        sheet.SetTextMatrix(row, col::QuotaComposition,
                            "6," + text::Replace(text::Replace(formula, "（", "("), "）", ")"));
        written = true;
      }
    } else if (tab == 3) {
      sheet.SetTextMatrix(row, col::RowKind, "8");
      // Option5_Click has put 888 into Text1, so this writes the "1,888" by which LoadRecord
      // recognises a banded rate.
      sheet.SetTextMatrix(row, col::QuotaComposition, "1," + StripCommasFrom(Text1.Text()));
      std::string table;
      if (Option5.Value()) {
        const grid::Grid& g = VSFlexGrid2;
        table = text::Trim(g.TextMatrix(0, 2));
        for (int r = 1; r <= kBands; ++r) {
          if (r > 1 && vb::Val(g.TextMatrix(r, 0)) == 0) break;
          table += "," + vb::Str(vb::Val(g.TextMatrix(r, 1))) + "," + text::Trim(vb::Str(vb::Val(g.TextMatrix(r, 3)))) +
                   "," + text::Trim(vb::Str(vb::Val(g.TextMatrix(r, 4))));
        }
      }
      sheet.SetTextMatrix(row, col::QuotaCombination, table);
      written = true;
    }
    // Tests the kind as it now stands in the sheet, so it also catches a list just emptied above:
    // a row without a special kind loses its note.
    if (CellNumber(sheet, row, col::RowKind) < 8) {
      sheet.SetTextMatrix(row, col::AdjustmentNote, "");
    } else if (tab == 1) {
      sheet.SetTextMatrix(row, col::AdjustmentNote, "按列表");
    } else if (tab == 2) {
      sheet.SetTextMatrix(row, col::AdjustmentNote, "计算式");
    } else if (tab == 3) {
      sheet.SetTextMatrix(row, col::AdjustmentNote, "累进制");
    } else if (written) {
      // Nothing confirmed leaves the row's word as it was (a list stays "按列表").
      if (Option1.Value()) sheet.SetTextMatrix(row, col::AdjustmentNote, "按费率");
      else if (Option2.Value()) sheet.SetTextMatrix(row, col::AdjustmentNote, "按金额");
    }
    sheet.SetTextMatrix(row, col::UnitPrice, "");
    Finish(row);
  } catch (const std::exception&) {
  }
}

// Checks only the entries of the open tab that will be stored and shows at most one message.
// Returns true when something was refused. List items are not checked here.
bool frmqtfy::EntriesRefused(int tab) {
  std::string problem;
  auto check = [&problem](const std::string& typed, const std::string& field, EntrySign sign) {
    // Only the first problem is kept; later checks do nothing once one is found.
    if (problem.empty()) problem = NumberEntryProblem(typed, field, sign);
  };
  // A plain rate may be a range ("0.2～0.5", priced at its first figure): each end is a rate.
  auto rate = [&](const std::string& field) {
    std::string typed = Text1.Text();
    for (const char* tilde : {"～", "~"})
      if (const std::size_t at = typed.find(tilde); at != std::string::npos && !Combo1.Visible() && !Text3.Visible()) {
        // For "0.2～0.5" the part after the tilde, 0.5, is checked first, then 0.2 is left for the
        // common check below. The tilde's own length is skipped because the full-width one takes
        // several bytes.
        check(typed.substr(at + std::string_view(tilde).size()), field, EntrySign::kNotNegative);
        typed.resize(at);
        break;
      }
    check(typed, field, EntrySign::kNotNegative);
  };
  if (tab == 0 && Option1.Value()) {
    rate(Text3.Visible() ? "年物价指数" : "费率");
    if (Text3.Visible()) check(Text3.Text(), "计算年限", EntrySign::kNotNegative);
  } else if (tab == 0 && Option2.Value()) {
    check(Text2.Text(), "工程费用金额", EntrySign::kAny);
  } else if (tab == 2) {
    problem = FormulaConstantProblem(Text4.Text(), "计算式");
  } else if (tab == 3 && Option5.Value()) {
    const grid::Grid& g = VSFlexGrid2;
    for (int r = 1; r <= kBands && problem.empty(); ++r) {
      const std::string band = "累进表第" + std::to_string(r) + "行的";
      check(g.TextMatrix(r, 1), band + "小值", EntrySign::kNotNegative);
      check(g.TextMatrix(r, 3), band + "大值", EntrySign::kNotNegative);
      check(g.TextMatrix(r, 4), band + "费率", EntrySign::kNotNegative);
    }
  }
  if (problem.empty()) return false;
  GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
  return true;
}

// Removes the pricing rule together with the amounts, kind and note that came from it, without
// checking or asking. If the row is gone, it just closes the window.
void frmqtfy::Command2_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = OpenedRow();
    if (row != 0) {
      program_.ModPubVar.ProjectState.CurrentRow = row;
      program_.ModPubVar.ProjectState.CurrentRowIdentifier = openedRowId_;
      for (int c : {col::QuotaComposition, col::RowKind, col::BuildInstallCost, col::UnitPrice, col::EstimateAmount,
                    col::AdjustmentNote})
        sheet.SetTextMatrix(row, c, "");
    }
    Finish(row);
  } catch (const std::exception&) {
  }
}

// Common end of confirming and clearing. Row 0 means the item no longer exists: the selection
// stays and the project is not marked as modified.
void frmqtfy::Finish(int row) {
  ProjectState& project = program_.ModPubVar.ProjectState;
  grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  if (row != 0) {
    sheet.SetRow(row);
    project.ProjectModified = 1;
  }
  project.OtherFeePickMode = 0;
  Unload();
}

// Enter confirms and Escape closes without writing. Setting the key to 0 keeps it from also
// reaching the focused control.
void frmqtfy::Form_KeyPress(int& keyAscii) {
  try {
    if (keyAscii == 13) {
      keyAscii = 0;
      program_.ModPubVar.ProjectState.OtherFeePickMode = 0;
      Command1_Click();
    } else if (keyAscii == 27) {
      keyAscii = 0;
      program_.ModPubVar.ProjectState.OtherFeePickMode = 0;
      Unload();
    }
  } catch (const std::exception&) {
  }
}

// Ends picking however the window is closed, so later worksheet clicks are not taken for
// references.
void frmqtfy::Form_Unload(int& /*cancel*/) { program_.ModPubVar.ProjectState.OtherFeePickMode = 0; }

void frmqtfy::Option1_Click() {
  Frame2.SetVisible(true);
  Frame3.SetVisible(false);
}

void frmqtfy::Option2_Click() {
  Frame2.SetVisible(false);
  Frame3.SetVisible(true);
}

// Puts in the 888 marker that the record needs before showing the band table.
void frmqtfy::Option5_Click() {
  if (!Option5.Value()) return;
  Text1.SetText("888");
  SSTab1.SetTabEnabled(3, true);
  SSTab1.SetTab(3);
}

void frmqtfy::SSTab1_Click(int /*previousTab*/) {
  try {
    if (SSTab1.Tab() == 0) {
      if (Option1.Value() && Text1.Visible()) Text1.SetFocus();
      else if (Option2.Value() && Text2.Visible()) Text2.SetFocus();
    } else if (SSTab1.Tab() == 2 && Text4.Visible()) {
      Text4.SetFocus();
    }
    Command3.SetEnabled(false);
    Command4.SetEnabled(false);
  } catch (const std::exception&) {
  }
}

void frmqtfy::Combo1_Click() {
  const int i = Combo1.ListIndex();
  // The index is -1 when nothing is selected, so it is checked at both ends.
  if (i >= 0 && i < static_cast<int>(std::size(kRatePresets))) Text1.SetText(kRatePresets[i].rate);
}

void frmqtfy::VSFlexGrid2_Click() {
  try {
    VSFlexGrid2.SetComboList("");
    // Only the base column offers a drop-down; the limits and rates are typed.
    if (VSFlexGrid2.Col() == 2) VSFlexGrid2.SetComboList(std::string(otherfees::kProgressiveBaseList));
  } catch (const std::exception&) {
  }
}

// Keeps the text of cell (1, 2), whichever cell is edited, so that AfterEdit can tell whether the
// base itself has changed.
void frmqtfy::VSFlexGrid2_BeforeEdit(int /*row*/, int /*col*/, bool& /*cancel*/) {
  baseBeforeEdit_ = text::Trim(VSFlexGrid2.TextMatrix(1, 2));
}

void frmqtfy::VSFlexGrid2_AfterEdit(int row, int c) {
  try {
    grid::Grid& g = VSFlexGrid2;
    const std::string base = text::Trim(g.TextMatrix(1, 2));
    // Without this test, editing any limit would wrap the base again: "≤X<" would become "≤≤X<<".
    if (base != baseBeforeEdit_) {
      g.SetTextMatrix(0, 2, base);
      for (int r = 1; r <= kBands; ++r) g.SetTextMatrix(r, 2, "≤" + base + "<");
    }
    // Editing the base cell discards typed bands and fills in the built-in ones. The base name
    // comes from the header, because cell (1, 2) already has the signs around it.
    if (row == 1 && c == 2) {
      for (int r = 1; r <= kBands; ++r)
        for (int k : {1, 3, 4}) g.SetTextMatrix(r, k, "");
      int r = 1;
      // Nothing here limits r, so a built-in table may have at most kBands bands.
      for (const otherfees::BandTexts& band : otherfees::BuiltInBands(text::Trim(g.TextMatrix(0, 2)))) {
        g.SetTextMatrix(r, 1, band.lower);
        g.SetTextMatrix(r, 3, band.upper);
        g.SetTextMatrix(r, 4, band.rate);
        ++r;
      }
    }
  } catch (const std::exception&) {
  }
}

void frmqtfy::VSFlexGrid2_AfterRowColChange(int /*oldRow*/, int /*oldCol*/, int newRow, int newCol) {
  // The base is chosen in row 1 alone; column 2 of the rows below only repeats it and stays
  // locked.
  const bool editable = Option5.Value() && !(newCol == 2 && newRow >= 2);
  VSFlexGrid2.SetEditable(editable ? grid::kEditKeyboardMouse : grid::kEditNone);
}

// Adds a reference to the clicked cell to the formula, but only in pick mode and with the formula
// tab open; otherwise the click is ignored.
void frmqtfy::PickCell(int row, int c) {
  if (program_.ModPubVar.ProjectState.OtherFeePickMode != 8 || SSTab1.Tab() != 2) return;
  worksheet::InsertReference(Text4, worksheet::CellReferenceText(program_.frmzhuct->VSFlexGrid1, row, c));
  Show();
}

}  // namespace hyd
