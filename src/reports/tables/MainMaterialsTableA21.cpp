// Table 附21, the main materials the whole project needs: for a fixed list of cement, steel,
// asphalt, timber, fuel, sand, crushed stone, rubble and quicklime, the quantity and the delivered
// price. The quantity counts the materials the quota rows consume directly, those of the concrete
// mixes they consume, and the fuel and power of the machine shifts they consume.
#include <array>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Array.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "quota/LineTable.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/CompositionLines.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/tables/ResourceTableFrame.h"
#include "reports/tables/RowResources.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 5> kColumns{{
    {"材  料  名  称", 2500, kLeft},
    {"单  位", 1000, kCentre},
    {"数  量", 1000, kCentre},
    {"运至工地单价（元）", 1500, kCentre},
    {"备注", 800, kCentre},
}};

// A row of the fixed list: its text and unit; code 0 is a heading without figures.
struct ListRow {
  std::string_view text, unit;
  long code;
};
constexpr std::array<ListRow, 20> kFixedRows{{
    {"1、水泥", "", 0},       {"  水泥", "吨", 10},    {"  425#", "吨", 11},     {"  525#", "吨", 12},
    {"2、钢材", "", 0},       {"  钢绞线", "米", 163}, {"  一级钢筋", "吨", 15}, {"  二级钢筋", "吨", 16},
    {"  型钢", "kg", 30},     {"  钢板", "kg", 18},    {"  钢管", "米", 31},     {"3、沥青", "吨", 96},
    {"4、木材", "", 0},       {"  原木", "立方米", 70}, {"  锯材", "立方米", 76}, {"  轨枕", "立方米", 75},
    {"5、燃油料", "", 0},     {"  汽油", "kg", 92},    {"  柴油", "kg", 91},     {"6、砂", "", 0},
}};
constexpr std::array<long, 4> kSandCodes{107, 325, 326, 327};

class MaterialDemand {
 public:
  explicit MaterialDemand(frmdywj& w)
      : res_(Pub(w).ResourceTables), ws_(Worksheet(w)), lines_(res_, w.Program().Data), demand_(0, ResourceTables::kMaxCode) {}

  void Count() {
    for (int r = 1; r < ws_.Rows(); ++r)
      if (calc::CellValue(ws_, r, col::QuotaNumber) > 10000) AddQuotaRow(r);
    ExpandMixes();
    ExpandMachines();
  }

  double operator[](long code) const { return demand_[code]; }

 private:
  struct Pair {
    long code;
    double use;
  };
  // A composition's pairs from field `first` up to the end mark (-1) or through 2499. The scan
  // ends at the last field the splitter fills, whether or not the composition ends with either:
  // the pairs past it read code 0 and use 0, which add nothing.
  static std::vector<Pair> PairsOf(const calc::ParsedComposition& f, int first) {
    std::vector<Pair> pairs;
    for (int k = first; k < calc::kLongRecordFields && k <= f.Count(); k += 2) {
      const long code = calc::WholeNumber(f.Value(k));
      if (code == -1) break;
      pairs.push_back({code, f.Value(k + 1)});
      if (code == 2499) break;
    }
    return pairs;
  }

  // The row's own quantity counts unchanged: no section factor enters a demand.
  void AddQuotaRow(int r) {
    const double q = calc::CellValue(ws_, r, col::Quantity);
    const double u = calc::CellValue(ws_, r, col::QuotaQuantity);
    const int first = calc::CellValue(ws_, r, col::RowKind) > 0 ? 1 : 2;
    const std::vector<Pair>& pairs = pairs_.Of(ws_.TextMatrix(r, col::QuotaComposition), first, PairsOf);
    if (u == 0) return;
    for (const Pair& p : pairs) demand_[p.code] += q * p.use / u;
  }

  // Concrete mixes in code order, each with the demand reached when it comes up; the mortars
  // 941 to 950 are not broken down.
  void ExpandMixes() {
    for (long c = 550; c <= 940; ++c) {
      const double m = demand_[c];
      if (!(m > 0)) continue;
      const std::string& line = lines_.Mix(c);
      if (text::Trim(line).empty()) continue;
      const calc::FieldList f(line, calc::kFields20);
      for (int k = 3; k <= 17; k += 2) {
        const double v = f.Value(k);
        if (!(v > 0)) break;
        demand_[calc::WholeNumber(v)] += m * f.Value(k + 1);
      }
    }
  }

  void ExpandMachines() {
    for (long c = quota::kFirstMachineCode; c <= quota::kLastMachineCode; ++c) {
      const double m = demand_[c];
      if (!(m > 0)) continue;
      const std::string line = lines_.Machine(c);
      if (line.empty() || LineTable::LeadingNumber(line) != static_cast<double>(c)) continue;
      const calc::FieldList f(line, calc::kLongRecordFields);
      for (int k = 3; k < calc::kLongRecordFields; k += 2) {
        const double v = f.Value(k);
        if (!(v > 0)) break;
        demand_[calc::WholeNumber(v)] += f.Value(k + 1) * m;
      }
    }
  }

  ResourceTables& res_;
  const grid::Grid& ws_;
  CompositionLines lines_;
  vb::Array<double> demand_;
  PerComposition<std::vector<Pair>> pairs_;
};

class MainMaterials {
 public:
  MainMaterials(const ResourceTables& res, const MaterialDemand& demand, grid::Grid& g) : res_(res), demand_(demand), g_(g) {}

  void Write() {
    for (const ListRow& row : kFixedRows) Row(row.text, row.unit, row.code);
    for (long c : kSandCodes) Optional(c);
    Row("7、碎石", "", 0);
    for (long c = 305; c <= 319; ++c) Optional(c);
    Row("8、块石", "立方米", 121);
    Row("9、生石灰", "吨", 129);
    g_.SetRows(r_);
  }

 private:
  void Optional(long code) {
    if (demand_[code] != 0) Row("  " + res_.ResourceName[code], "立方米", code);
  }

  void Row(std::string_view text, std::string_view unit, long code) {
    if (r_ >= g_.Rows()) g_.SetRows(r_ + 1);
    g_.SetTextMatrix(r_, 0, text);
    if (code != 0) {
      g_.SetTextMatrix(r_, 1, unit);
      g_.SetTextMatrix(r_, 2, Short(Cents(demand_[code])));
      g_.SetTextMatrix(r_, 3, Short(res_.ResourceBudgetPrice[code]));
      g_.SetTextMatrix(r_, 4, MaterialRemark(res_, code));
    }
    ++r_;
  }

  const ResourceTables& res_;
  const MaterialDemand& demand_;
  grid::Grid& g_;
  int r_ = 1;
};

}  // namespace

void BuildTableA21(frmdywj& w) {
  RunTrapped(w, "在写入数据时出错，请再试试。", "信息提示", [&] {
    w.Combo6.SetText("10");
    SetTitle(w, "主要材料需求数量及单价");
    grid::Grid& g = w.VSFlexGrid1;
    ShapeGrid(g, 50, 5, 1, 0);
    g.SetRowHeight(0, 400);
    WriteHeaders(g, kColumns);
    MaterialDemand demand(w);
    demand.Count();
    MainMaterials(Pub(w).ResourceTables, demand, g).Write();
    FinishNumbers(g, 1, g.Rows() - 1, 2, 3);
    const auto count = static_cast<int16_t>(vb::Int((g.Rows() - 2) / 31.0) + 1);
    w.SetSheetLabels(1, count);
    // This table writes its sheet numbers without blanks.
    w.Label1.SetCaption("第1页  共" + std::to_string(count) + "页");
  });
}

}  // namespace hyd::tables
