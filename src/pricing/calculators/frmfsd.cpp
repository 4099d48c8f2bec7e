/*
 * Builds and runs the dialog that works out the site prices of electricity, water and compressed
 * air from three tables of 17 rows each. Loading lays out the built-in rows, puts the stored
 * records over them, prices the chosen machines again and recomputes the results. Confirming
 * writes figures, shares and machine codes back as comma-joined records, then passes the row 17
 * results to the budget prices and the price window. Row numbers tie it together: the constant
 * tables, the formulas and the positions of the stored fields depend on the same row order.
 */
#include "pricing/calculators/frmfsd.h"

#include <array>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/frmysdj.h"
#include "properties/DialogFrame.h"
#include "quota/FieldNumbers.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace utility_tables;

namespace {

// Packs a colour with red in the lowest byte: 240, 255, 255 becomes 240 + 65280 + 16711680 =
// 16777200.
constexpr int32_t Rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// Selects the cells LayOut colours: columns 1 to 5 for kSection and kResult, the remark cell alone
// for kRemarkCell, the figure cell alone for kDataCell.
enum Tint { kNone, kSection, kRemarkCell, kDataCell, kResult };

// The six texts go into columns 0 to 5 in this order, so value, share and remark must stay at the
// positions kValue, kShare and kRemark name.
struct TableRow {
  const char* serial;
  const char* name;
  const char* unit;
  const char* value;
  const char* share;
  const char* remark;
  Tint tint;
};
using Table = std::array<TableRow, kRows>;

constexpr Table kElectricity{{
    {"一", "电网供电价格", "元", "", "100", "%[比例] ", kSection},
    {"1", "基本电价", "元", "0.815", "", "", kNone},
    {"2", "高压变电损耗率", "%", "3", "", "3%", kNone},
    {"3", "场内输变电损耗率", "%", "9", "", "8%～10%", kNone},
    {"4", "场内输变电维护费", "元", "0.02", "", "0.015～0.025元/度", kNone},
    {"二", "柴油发电机供电价格", "元", "", "0", "%[比例]", kSection},
    {"1", "发电机台班使用费D", "元/台班", "", "", "", kRemarkCell},
    {"2", "水泵台班使用费E", "元/台班", "", "", "", kRemarkCell},
    {"3", "发电机容量N", "千瓦", "", "", "", kDataCell},
    {"4", "台班时间δ", "小时", "8", "", "8小时", kNone},
    {"5", "时间利用系数K1", "", "0.75", "", "0.75", kNone},
    {"6", "发电能量利用系数K2", "", "0.70", "", "0.70", kNone},
    {"7", "厂用电率α", "%", "4", "", "4%", kNone},
    {"8", "场内输变电损耗率β", "%", "9", "", "8%～10%", kNone},
    {"9", "场内输变电维护费C", "元", "0.02", "", "0.015～0.025元/度", kNone},
    {"10", "单位循环冷却水费", "元", "0.03", "", "0.03元/度", kNone},
    {"三", "施工用电价格A", "元", "", "", "", kResult},
}};

// Row 1 is the sum of rows 2 to 6, row 12 the price of one point, rows 13 to 16 the points with
// their shares, and row 17 the weighted result. The default 4.2 in row 9 is the product its remark
// shows, 8 × 0.75 × 0.70.
constexpr Table kWater{{
    {"(一)", "水泵台班总费用", "元", "", "", "", kSection},
    {"1", "1号 水泵台班费用", "元", "", "", "", kRemarkCell},
    {"2", "2号 水泵台班费用", "元", "", "", "", kRemarkCell},
    {"3", "3号 水泵台班费用", "元", "", "", "", kRemarkCell},
    {"4", "4号 水泵台班费用", "元", "", "", "", kRemarkCell},
    {"5", "5号 水泵台班费用", "元", "", "", "", kRemarkCell},
    {"(二)", "其他系数或费用", "元", "", "", "", kSection},
    {"1", "各单机台班出水量之和", "m3", "", "", "", kDataCell},
    {"2", "能量利用系数K", "", "4.2", "", "8×0.75×0.70", kNone},
    {"3", "管路水量损失", "%", "12.5", "", "10%～15%", kNone},
    {"4", "管路维护摊销费及其他费用", "元/m3", "0.02", "", "0.02", kNone},
    {"(三)", "某取水点 施工用水价格", "元/m3", "", "", "", kSection},
    {"(四)", "取水点1 施工用水价格", "元/m3", "", "100", "%[比例]", kNone},
    {"(五)", "取水点2 施工用水价格", "元/m3", "", "", "%[比例]", kNone},
    {"(六)", "取水点3 施工用水价格", "元/m3", "", "", "%[比例]", kNone},
    {"(七)", "取水点4 施工用水价格", "元/m3", "", "", "%[比例]", kNone},
    {"", "各取水点综合施工用水价格", "元/m3", "", "", "", kResult},
}};

// Keeps the water table's positions for rows 8 to 17, so both tables share the storing and
// point-price code. Rows 2 to 6 differ: compressors in 2 and 3, a heading in 4, pumps in 5 and 6.
constexpr Table kAir{{
    {"(一)", "空气压缩机台班总费用", "元", "", "", "", kSection},
    {"1", "1号 空气压缩机台班费用", "元", "", "", "", kRemarkCell},
    {"2", "2号 空气压缩机台班费用", "元", "", "", "", kRemarkCell},
    {"(二)", "水泵台班总费用", "元", "", "", "循环冷却水费应计入管路摊销费内", kSection},
    {"1", "1号 水泵台班费用", "元", "", "", "", kRemarkCell},
    {"2", "2号 水泵台班费用", "元", "", "", "", kRemarkCell},
    {"(三)", "其他系数或费用", "元", "", "", "", kSection},
    {"1", "各单机台班出风量之和", "立方米/分", "", "", "", kDataCell},
    {"2", "能量利用系数K", "", "4.8", "", "8×0.75×0.80", kNone},
    {"3", "管路风量损耗", "%", "12.5", "", "10%～15%", kNone},
    {"4", "管路维护摊销费", "元/m3", "0.0015", "", "0.001～0.002", kNone},
    {"(四)", "某供风点 施工用风价格", "元/m3", "", "", "", kSection},
    {"(五)", "供风点1 施工用风价格", "元/m3", "", "100", "%[比例]", kNone},
    {"(六)", "供风点2 施工用风价格", "元/m3", "", "", "%[比例]", kNone},
    {"(七)", "供风点3 施工用风价格", "元/m3", "", "", "%[比例]", kNone},
    {"(八)", "供风点4 施工用风价格", "元/m3", "", "", "%[比例]", kNone},
    {"", "各供风点综合施工用风价格", "元/m3", "", "", "", kResult},
}};

// Sets the grid back to its built-in texts, so it must run before RestoreTable, whose figures it
// would otherwise overwrite.
void LayOut(grid::Grid& g, const Table& rows, const HydBudget& program) {
  g.SetRows(kRows + 1);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  const calculators::ColumnSpec columns[] = {
      {"序号", 600, grid::kAlignCenterCenter}, {"项目名称", 2600, grid::kAlignLeftCenter},
      {"单位", 900, grid::kAlignCenterCenter}, {"数据或金额", 1200, grid::kAlignRightCenter},
      {"比例", 700, grid::kAlignRightCenter},  {"备注", 1800, grid::kAlignLeftCenter}};
  calculators::SetColumns(g, columns);
  for (int r = 1; r <= kRows; ++r) {
    // Grid row 0 holds the headings, so data row r comes from array element r - 1.
    const TableRow& row = rows[static_cast<std::size_t>(r - 1)];
    g.SetRowTexts(r, {row.serial, row.name, row.unit, row.value, row.share, row.remark});
    switch (row.tint) {
      case kSection: g.SetCell(grid::CellBackColor, r, 1, r, 5, Rgb(240, 255, 255)); break;
      case kRemarkCell: g.SetCell(grid::CellBackColor, r, kRemark, Rgb(255, 225, 225)); break;
      case kDataCell: g.SetCell(grid::CellBackColor, r, kValue, Rgb(225, 225, 255)); break;
      case kResult: g.SetCell(grid::CellBackColor, r, 1, r, 5, Rgb(192, 255, 255)); break;
      case kNone: break;
    }
  }
  calculators::TakeGridColours(g, program);
}

using pricing::Num;

// The display form of a stored number: plain, the zero before the point kept.
std::string Shown(std::string_view field) { return vb::CStr(vb::Val(field)); }
// The stored form of a cell: its number without the zero before the point.
std::string Stored(const grid::Grid& g, int r, int c) { return vb::StrTrim(Num(g, r, c)); }

}  // namespace

// Creates the controls and connects the handlers; no figures are filled in until Form_Load runs.
// 取消 only unloads, without writing the input records.
frmfsd::frmfsd(HydBudget& program) : Form(program.App, "frmfsd"), program_(program) {
  // Tall enough that the row of buttons under the tabs lies inside the window below its caption.
  properties::SetFixedDialogFrame(*this, "风水电计算", 8460, 7020);
  Add(SSTab1);
  SSTab1.Move(0, 0, 8415, 6015);
  SSTab1.SetToolTipText("按电、水、风价顺序计算");
  SSTab1.SetTabs(4);
  const char* tabs[] = {"电价计算", "水价计算", "风价计算", "Tab 3"};
  for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);
  grid::Grid* grids[] = {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3};
  for (int t = 0; t < 3; ++t) {
    Add(*grids[t], &SSTab1);
    SSTab1.Place(*grids[t], t);
    grids[t]->Move(120, 480, 8175, 5415);
  }
  VSFlexGrid1.SetToolTipText("水泵台班费与冷却水费必须有一个为0");
  VSFlexGrid3.SetToolTipText("采用循环冷却水时,水泵费用为0/管路摊销费增加0.005元");
  Add(Label1);
  Label1.Move(120, 6195, 3960, 255);
  Label1.SetCaption("在台班费用的备注列，选择机械；请手工输入容量。");
  Label1.SetAutoSize(true);
  Add(Check1);
  Check1.Move(4200, 6160, 2175, 255);
  Check1.SetCaption("水风价采用简化法公式");
  Add(Command1);
  Command1.Move(6360, 6120, 975, 375);
  Command1.SetCaption("确定");
  Add(Command2);
  Command2.Move(7440, 6120, 975, 375);
  Command2.SetCaption("取消");

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Check1.Click.Connect([this] { Check1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
  SSTab1.Click.Connect([this](int previous) { SSTab1_Click(previous); });
  // The cell's content is remembered before the edit starts, because TakeFigure needs it
  // afterwards to put back a refused entry.
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3})
    g->BeforeEdit.Connect([this, g](int r, int c, bool&) { numberCells_.Remember(*g, r, c); });
  // Edit mode and drop-down list belong to the whole grid, not to a cell, so they are set anew
  // both on a click and whenever the current cell changes.
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_EditorSetUp(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid1_EditorSetUp(); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid2.Click.Connect([this] { VSFlexGrid2_EditorSetUp(); });
  VSFlexGrid2.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid2_EditorSetUp(); });
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) { VSFlexGrid2_AfterEdit(r, c); });
  VSFlexGrid3.Click.Connect([this] { VSFlexGrid3_EditorSetUp(); });
  VSFlexGrid3.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid3_EditorSetUp(); });
  VSFlexGrid3.AfterEdit.Connect([this](int r, int c) { VSFlexGrid3_AfterEdit(r, c); });
}

ResourceTables& frmfsd::Tables() const { return program_.ModPubVar.ResourceTables; }

// The code comes first so that reading the cell as a number gives the code back; storing and
// pricing both rely on this.
std::string frmfsd::MachineCellText(long code) const {
  return vb::CStr(static_cast<double>(code)) + ", " + text::Trim(Tables().ResourceName[pricing::CheckedCode(code)]);
}

// Fills a table from its two records. An empty inputs record leaves the built-in defaults
// standing. Figures go in before the machines are priced, because Subbg3bj fills the air output
// only where row 8 is still zero, so a restored output survives.
void frmfsd::RestoreTable(grid::Grid& g, int inputsElement, int machinesElement, const int* machineRows, int machines,
                          void (frmfsd::*price)()) {
  ResourceTables& t = Tables();
  const std::string inputs = text::Trim(t.UtilityPriceInputs[inputsElement]);
  if (!inputs.empty()) {
    // Fields 1 to 17 are the figures of rows 1 to 17; what follows differs by table and must match
    // the order Command1_Click writes.
    const std::vector<std::string> f = SplitRecord(inputs, Splitter::Fields50);
    for (int r = 1; r <= kRows; ++r) {
      const double x = vb::Val(FieldOf(f, static_cast<std::size_t>(r)));
      pricing::SetNumberOrEmpty(g, r, kValue, x);
    }
    // Electricity adds the shares of rows 1 and 6 in fields 18 and 19 and the check box in field
    // 20. The other two tables add the shares of rows 13 to 16 in fields 18 to 21.
    if (&g == &VSFlexGrid1) {
      g.SetTextMatrix(1, kShare, Shown(FieldOf(f, 18)));
      g.SetTextMatrix(6, kShare, Shown(FieldOf(f, 19)));
      Check1.SetValue(vb::Val(FieldOf(f, 20)) != 0 ? ui::kChecked : ui::kUnchecked);
    } else {
      for (int k = 0; k < 4; ++k) g.SetTextMatrix(13 + k, kShare, Shown(FieldOf(f, 18 + static_cast<std::size_t>(k))));
    }
  }
  const std::string chosen = text::Trim(t.UtilityPriceInputs[machinesElement]);
  if (chosen.empty()) return;
  const std::vector<std::string> f = SplitRecord(chosen, Splitter::QuotaRecord);
  bool any = false;
  for (int k = 0; k < machines; ++k) {
    const double code = vb::Val(FieldOf(f, static_cast<std::size_t>(k + 1)));
    // Field k + 1 belongs to row machineRows[k]. A row of 0 marks a field that has no machine cell
    // and is passed over.
    if (code > 0 && machineRows[k] > 0) {
      g.SetTextMatrix(machineRows[k], kRemark, MachineCellText(WholeNumber(code)));
      any = true;
    }
  }
  // The chosen machines are priced at the present resource prices, replacing the restored shift
  // costs. Without a chosen machine the restored costs stay.
  if (any) (this->*price)();
}

// Each table is restored and then computed, electricity first. An exception anywhere ends the
// loading with a message, and the remaining tables stay as laid out.
void frmfsd::Form_Load() {
  try {
    LayOut(VSFlexGrid1, kElectricity, program_);
    LayOut(VSFlexGrid2, kWater, program_);
    LayOut(VSFlexGrid3, kAir, program_);
    SSTab1.SetTab(0);
    SSTab1.SetTabVisible(3, false);
    // Simplified mode is the starting state. It must be set before the electricity table is
    // restored, whose stored flag may turn it off.
    Check1.SetValue(ui::kChecked);
    const int electricity[] = {7, 8};
    RestoreTable(VSFlexGrid1, 1, 2, electricity, 2, &frmfsd::Subbg1bj);
    Subdjjs();
    const int pumps[] = {2, 3, 4, 5, 6};
    RestoreTable(VSFlexGrid2, 4, 5, pumps, 5, &frmfsd::Subbg2bj);
    Subsjjs();
    // The 0 stands for row 4, a heading between the compressors and the pumps; its stored field
    // keeps the later codes in position.
    const int air[] = {2, 3, 0, 5, 6};
    RestoreTable(VSFlexGrid3, 7, 8, air, 5, &frmfsd::Subbg3bj);
    Subfjjs();
    // Brings the tabs into line with the check box as the restored record left it.
    Check1_Click();
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动窗体时出错,请与编者联系1", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmfsd::Form_KeyPress(int& keyAscii) {
  try {
    properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
  } catch (const std::exception&) {
  }
}

// In simplified mode water and air follow from the electricity price, so their tabs are disabled
// and the first tab is shown in case one of them was current.
void frmfsd::Check1_Click() {
  try {
    const bool simplified = Check1.Value() == ui::kChecked;
    SSTab1.SetTabEnabled(1, !simplified);
    SSTab1.SetTabEnabled(2, !simplified);
    if (simplified) SSTab1.SetTab(0);
  } catch (const std::exception&) {
  }
}

void frmfsd::SSTab1_Click(int) {
  try {
    const double price = Num(VSFlexGrid1, 17, kValue);
    // A zero result leaves the price already held for code 500 untouched.
    if (SSTab1.Tab() != 0 && price != 0) {
      // The pumps and compressors price their electricity at code 500's budget price.
      Tables().ResourceBudgetPrice[500] = price;
      program_.ModPubVar.ProjectState.ProjectModified = 1;
    }
  } catch (const std::exception&) {
  }
}

// Joins the 17 figures without a trailing comma, so what a caller appends starts at field 18. A
// cell without a number is stored as zero.
std::string frmfsd::StoredTable(const grid::Grid& g) const {
  std::string stored;
  for (int r = 1; r <= kRows; ++r) {
    if (r > 1) stored += ",";
    stored += Stored(g, r, kValue);
  }
  return stored;
}

// Stores the inputs, sets the three prices and closes the window. It also runs from
// CheckNewResources, not only from the button.
void frmfsd::Command1_Click() {
  try {
    ResourceTables& t = Tables();
    // Elements that are not written again below stay empty: electricity uses 1 and 2, water 4 and
    // 5, air 7 and 8.
    for (long e = 1; e <= 20; ++e) t.UtilityPriceInputs[e].clear();
    if (Check1.Value() == ui::kChecked) {
      const double e = Num(VSFlexGrid1, 17, kValue);
      if (e != 0) t.ResourceBudgetPrice[500] = e;
      // When the table gives no price, the formulas fall back on the price code 500 already has.
      // At 0.943, water is (0.6601 + 0.04) × 1.15 + 0.02 = 0.825 and air (0.12259 + 0.02) × 1.15 +
      // 0.002 = 0.166, to three places.
      const double p = t.ResourceBudgetPrice[500];
      // The simplified formulas take the water and air prices from the electricity price alone.
      const double water = vb::RoundUp(((p * 0.7 + 0.04) * 1.15 + 0.02), 3, 0.500001);
      const double air = vb::RoundUp(((p * 0.13 + 0.02) * 1.15 + 0.002), 3, 0.500001);
      // The simplified price becomes point 1 at 100 percent, so the table agrees with its own
      // weighting. It also goes into row 17, where the price transfer below reads it. This has to
      // happen before the tables are stored.
      for (auto [g, price] : {std::pair{&VSFlexGrid2, water}, std::pair{&VSFlexGrid3, air}}) {
        for (int r = 13; r <= 16; ++r) {
          g->SetTextMatrix(r, kValue, "");
          g->SetTextMatrix(r, kShare, "");
        }
        g->SetTextMatrix(13, kShare, "100");
        g->SetTextMatrix(13, kValue, vb::CStr(price));
        g->SetTextMatrix(17, kValue, g->TextMatrix(13, kValue));
      }
    }
    const grid::Grid& e = VSFlexGrid1;
    t.UtilityPriceInputs[1] = StoredTable(e) + "," + Stored(e, 1, kShare) + "," + Stored(e, 6, kShare) + "," +
                              (Check1.Value() == ui::kChecked ? "1" : "0");
    t.UtilityPriceInputs[2] = Stored(e, 7, kRemark) + "," + Stored(e, 8, kRemark);
    for (auto [g, inputs] : {std::pair{&VSFlexGrid2, 4L}, std::pair{&VSFlexGrid3, 7L}}) {
      std::string stored = StoredTable(*g);
      for (int r = 13; r <= 16; ++r) stored += "," + Stored(*g, r, kShare);
      t.UtilityPriceInputs[inputs] = stored;
      std::string machines;
      // Five codes are written for rows 2 to 6. In the air table row 4 contributes a zero, its
      // remark being text, which matches the gap in Form_Load's row list.
      for (int r = 2; r <= 6; ++r) machines += (r > 2 ? "," : "") + Stored(*g, r, kRemark);
      t.UtilityPriceInputs[inputs + 1] = machines;
    }
    for (auto [g, code] : {std::pair{&VSFlexGrid1, 500L}, std::pair{&VSFlexGrid2, 502L}, std::pair{&VSFlexGrid3, 501L}}) {
      const double price = Num(*g, 17, kValue);
      // A result of zero is taken as not computed, and the earlier budget price remains.
      if (price != 0) t.ResourceBudgetPrice[code] = price;
    }
    if (frmysdj* prices = calculators::OpenPriceWindow(program_)) {
      grid::Grid& g = prices->VSFlexGrid1;
      for (int r = 1; r < g.Rows(); ++r) {
        const long code = pricing::CodeAt(g, r, pricing::g1::Code);
        // The search stops at the first code above 502, so it depends on the price window listing
        // its codes in ascending order.
        if (code > 502) break;
        if (code >= 500 && t.ResourceBudgetPrice[code] != 0)
          g.SetTextMatrix(r, pricing::g1::Budget, vb::CStr(t.ResourceBudgetPrice[code]));
      }
    }
    // The entry holds the code itself; ShiftCost treats zero as not in use. The three resources
    // are marked even if their price stayed unchanged.
    for (long code : {500L, 502L, 501L}) t.ResourceInUse[code] = static_cast<int16_t>(code);
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
    GetHost().MsgBox("在保存风水电价格时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd
