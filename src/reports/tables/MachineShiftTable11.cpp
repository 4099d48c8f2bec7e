// Table 11, the machine-shift unit price calculation: every machine with a budget price one row,
// its first-class cost from the machine-shift table with the project's factor applied, the
// consumption and amount of each of the eight labour, fuel and power components, the road fee and
// vehicle tax, the total of the components and that fee, and the machine's price difference.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "quota/DataFolder.h"
#include "quota/MachineTableFile.h"
#include "quota/QuotaLibraries.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {
namespace {

constexpr int kCols = 25;
constexpr int32_t kSupplementBlue = 192 << 16;  // RGB(0, 0, 192)

// The eight components that have columns: code, caption label, quantity column (the amount
// column is the next one).
struct Component {
  long code;
  std::string_view label;
  int column;
};
constexpr std::array<Component, 8> kComponents{{
    {2, "人工：", 6},   {92, "汽油：", 8}, {91, "柴油：", 10}, {500, "电：", 12},
    {501, "风：", 14}, {502, "水：", 16}, {98, "煤：", 18},    {300, "木柴：", 20},
}};

constexpr std::array<double, kCols> kWidths = {550, 700, 2700, 850, 650, 700, 600, 700, 600, 700, 600, 700, 600,
                                               700, 600, 700, 600, 700, 600, 700, 600, 700, 1000, 700, 700};

// The columns whose two caption cells hold one caption, merged down the column.
constexpr std::array<int, 7> kTallCaptions = {0, 1, 2, 3, 22, 23, 24};

const Component* ComponentOf(long code) {
  for (const Component& c : kComponents)
    if (c.code == code) return &c;
  return nullptr;
}

class MachineTable {
 public:
  explicit MachineTable(frmdywj& w) : res_(Pub(w).ResourceTables), data_(w.Program().Data) {}

  void Build(grid::Grid& g) {
    SetUp(g);
    int row = 2;
    for (long code = quota::kFirstMachineCode; code <= quota::kLastMachineCode; ++code) {
      const long defined = res_.ResourceCodes[code];
      if (!(res_.ResourceBudgetPrice[code] > 0) || !quota::IsMachine(defined)) continue;
      if (row >= g.Rows()) g.SetRows(row + 1);
      Fill(g, row, row - 1, code);
      ++row;
    }
    g.SetRows(row > 2 ? row : 3);
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 3; c < kCols; ++c) FinishNumber(g, r, c);
  }

 private:
  double PriceOf(long code) const {
    const double limit = res_.ResourceLimitPrice[code];
    return limit != 0 ? limit : res_.ResourceBudgetPrice[code];
  }

  void SetUp(grid::Grid& g) {
    g.Clear();
    g.SetRows(4);
    g.SetCols(kCols);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetFontSize(9);
    g.SetRowHeight(0, 300);
    g.SetRowHeight(1, 300);
    g.SetRowHeightMin(300);
    g.SetWordWrap(true);
    auto both = [&](int c, const std::string& text) {
      g.SetTextMatrix(0, c, text);
      g.SetTextMatrix(1, c, text);
    };
    both(0, "序号");
    both(1, "定额号");
    both(2, "机 械 规 格 名 称");
    both(3, "台班单价(元)");
    const std::string factor = "调整系数：" + Short(res_.FixedCostFactor);
    g.SetTextMatrix(0, 4, factor);
    g.SetTextMatrix(0, 5, factor);
    g.SetTextMatrix(1, 4, "定额");
    g.SetTextMatrix(1, 5, "调整值");
    for (const Component& k : kComponents) {
      std::string caption(k.label);
      if (k.code == 2) {
        caption += vb::Str(res_.ResourceBudgetPrice[2]);
      } else if (res_.ResourceLimitPrice[k.code] != 0 || res_.ResourceBudgetPrice[k.code] != 0) {
        caption += vb::Str(PriceOf(k.code));
      }
      g.SetTextMatrix(0, k.column, caption);
      g.SetTextMatrix(0, k.column + 1, caption);
      g.SetTextMatrix(1, k.column, "定额");
      g.SetTextMatrix(1, k.column + 1, "金 额");
    }
    both(22, "养路费及车船使用税");
    both(23, "合计(元)");
    both(24, "补差(元)");
    g.SetMergeRow(0, true);
    for (int c : kTallCaptions) g.SetMergeCol(c, true);
    for (int c = 0; c < kCols; ++c) {
      g.SetColWidth(c, kWidths[c]);
      const int align = c == 2 ? kLeft : kCentre;
      g.SetColAlignment(c, align);
      g.SetFixedAlignment(c, align);
    }
    g.SetCell(grid::CellAlignment, 0, 0, 1, kCols - 1, grid::kAlignCenterCenter);
  }

  void Fill(grid::Grid& g, int row, int serial, long code) {
    const long m = ResourceTables::MachineIndex(code);
    g.SetTextMatrix(row, 0, std::to_string(serial));
    g.SetTextMatrix(row, 1, std::to_string(code));
    const std::string& name = res_.ResourceName[code];
    if (text::Trim(name).empty()) {
      g.SetTextMatrix(row, 2, "补充机械" + std::to_string(code));
      g.SetCell(grid::CellForeColor, row, 2, kSupplementBlue);
    } else {
      g.SetTextMatrix(row, 2, name);
    }
    g.SetTextMatrix(row, 3, Plain(Cents(res_.ResourceBudgetPrice[code])));
    const double roadTax = res_.MachineRoadTax[m];
    const std::string roadTaxText = roadTax != 0 ? Plain(roadTax) : std::string();
    g.SetTextMatrix(row, 22, roadTaxText);

    const std::string line = LineOf(code);
    if (LineTable::LeadingNumber(line) != static_cast<double>(code)) return;  // no composition of its own
    const calc::FieldList f(line, calc::kFields50);
    const double fixedCost = f.Value(2);
    g.SetTextMatrix(row, 4, Plain(fixedCost));
    const double adjusted = Cents(fixedCost * res_.FixedCostFactor);
    g.SetTextMatrix(row, 5, adjusted != 0 ? Plain(adjusted) : std::string());
    double sum = 0;
    for (int k = 3; k + 1 <= calc::kFields50; k += 2) {
      const double codeValue = f.Value(k);
      if (!(codeValue > 0)) break;
      const long c = calc::WholeNumber(codeValue);
      if (!ResourceTables::IsCode(c)) throw vb::Error(vb::kSubscriptOutOfRange);
      const double u = f.Value(k + 1);
      const double amount = u * PriceOf(c);
      if (const Component* shown = ComponentOf(c)) {
        g.SetTextMatrix(row, shown->column, Plain(u));
        g.SetTextMatrix(row, shown->column + 1, Plain(Cents(amount)));
      }
      // The other machines' line shows its components without adding them up.
      if (quota::IsMachine(code) && code != quota::kOtherMachinesCode) sum += amount;
    }
    g.SetTextMatrix(row, 23, Plain(Cents(calc::NumberOf(roadTaxText) + sum)));
    const double difference = res_.OverLimitDifference[code];
    g.SetTextMatrix(row, 24, difference != 0 ? Plain(Cents(difference)) : std::string());
  }

  // The machine's own stored composition, else its line in the supplementary table (a missing
  // table holds none), else in the library's table, which must be there.
  std::string LineOf(long code) {
    const std::string& stored = res_.MachineComposition[ResourceTables::MachineIndex(code)];
    if (!stored.empty()) return stored;
    if (!read_) {
      supplementary_ = data_.Read(kSupplementaryMachineTableFile);
      standard_ = data_.Read(kMachineTableFile);
      read_ = true;
    }
    if (auto line = FindMachineLine(supplementary_.get(), standard_.get(), code)) return *line;
    if (!standard_) throw vb::Error(vb::kFileNotFound);
    return {};
  }

  const ResourceTables& res_;
  const DataFolder& data_;
  std::shared_ptr<const LineTable> supplementary_, standard_;
  bool read_ = false;
};

}  // namespace

void BuildTable11(frmdywj& w) {
  RunTrapped(w, "表11发生错误，请点击计算按钮后再预览或打印", [&] {
    SetTitle(w, "机 械 台 班 单 价 计 算 表");
    MachineTable(w).Build(w.VSFlexGrid1);
    const ReportSheetRule rule{31, 2};
    w.SetSheetLabels(1, SheetCountOf(rule, w.VSFlexGrid1.Rows()));
  });
}

}  // namespace hyd::tables
