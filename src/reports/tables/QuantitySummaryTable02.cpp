// Table 02, the labour, main material and machine-shift quantity summary: every resource with a
// budget price one row, in code order, and for each first-level item of the worksheet a column of
// what its quota rows consume of it (concrete and mortar mixes and machine shifts also counted
// into their components), the total over the items, and the two loss columns left empty.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Array.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/DataFolder.h"
#include "quota/MachineTableFile.h"
#include "quota/MixTableFile.h"
#include "quota/QuotaLibraries.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/RowResources.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr int kFirstItemColumn = 4;
constexpr int kItemColumns = 9;            // the table's own item columns, 4 to 12
constexpr int kLastCode = 6000;
constexpr int32_t kSupplementBlue = 192 << 16;  // RGB(0, 0, 192)

// The columns of a table of `items` item columns (nine, or more for a project of more
// first-level items, so that no item is written over another).
std::vector<ColumnSpec> Columns(int items) {
  std::vector<ColumnSpec> c{{"代号", 500, kCentre}, {"规 格 名 称", 2800, kLeft}, {" 单位", 600, kCentre},
                            {" 总数量", 900, kCentre}};
  for (int i = 0; i < items; ++i) c.push_back({"", 900, kCentre});
  c.push_back({"损耗率%", 800, kCentre});
  c.push_back({"损耗数量", 850, kCentre});
  return c;
}

// A resource without a name is shown by its kind and code.
std::string ShownName(const std::string& name, long code) {
  if (!text::Trim(name).empty()) return name;
  if (code < 1000 || (code > 4000 && code < 6000)) return "补充材料" + std::to_string(code);
  if (code <= 2500) return "补充机械" + std::to_string(code);
  return name;
}

bool InTonnes(const std::string& unit) {
  const std::string u = text::Trim(unit);
  return u == "t" || u == "T" || u == "吨";
}

class QuantityWalk {
 public:
  QuantityWalk(frmdywj& w, int32_t& lastRow)
      : pub_(Pub(w)),
        res_(pub_.ResourceTables),
        ws_(Worksheet(w)),
        data_(w.Program().Data),
        factors_(pub_.ProjectRecords.PriceAdjustment),
        lastRow_(lastRow),
        quantities_(0, ResourceTables::kMaxCode),
        touched_(ResourceTables::kMaxCode),
        rows_(pub_) {}

  void Build(grid::Grid& g, bool formatted) {
    // The last worksheet row, or the last four standard rows, are the summary rows; a free table
    // has none, so all its rows count.
    const ProjectState& state = pub_.ProjectState;
    const int skipped = state.ProjectSubKind == 88 ? 0 : state.ProjectKind == 3 ? 1 : 4;
    const int last = ws_.Rows() - 1 - skipped;

    std::vector<int> openers;
    for (int r = 1; r <= last; ++r)
      if (Value(ws_.TextMatrix(r, col::Level)) == 1) openers.push_back(r);
    const bool byItems = !openers.empty();
    if (!byItems && last >= 1) openers.push_back(1);
    const int items = std::max(kItemColumns, static_cast<int>(openers.size()));

    const std::vector<ColumnSpec> columns = Columns(items);
    LayOut(g, 15, columns, 1);
    ListResources(g);

    for (std::size_t s = 0; s < openers.size(); ++s) {
      const int from = openers[s];
      const int to = s + 1 < openers.size() ? openers[s + 1] - 1 : last;
      for (long c : touched_.Codes()) quantities_[c] = 0;  // what the last item summed
      touched_.Clear();
      Walk(from, to);
      const int column = kFirstItemColumn + static_cast<int>(s);
      g.SetTextMatrix(0, column, byItems ? ws_.TextMatrix(from, col::Name) : std::string("分项数量"));
      ExpandMixes();
      ExpandMachines();
      Write(g, column);
    }

    g.SetRows(g.Rows() - 1);  // the spare row after the last resource
    const int lossRate = kFirstItemColumn + items;
    for (int r = g.Rows() - 1; r >= 1; --r) {
      double s = 0;
      bool used = false;
      for (int c = kFirstItemColumn; c < lossRate; ++c) {
        s += Value(g.TextMatrix(r, c));
        used = used || !g.TextMatrix(r, c).empty();
      }
      // A priced resource that no item uses (a pump of the water price, say) is no quantity of
      // this table.
      if (!used && !g.TextMatrix(r, 0).empty()) {
        g.RemoveItem(r);
        continue;
      }
      g.SetTextMatrix(r, 3, s != 0 ? Plain(Thousandths(s)) : std::string());
      g.SetTextMatrix(r, lossRate, "");
    }
    for (int r = 1; r < g.Rows(); ++r) {
      const std::string unit = text::Trim(g.TextMatrix(r, 2));
      const bool money = unit == "元" || unit == "工日";
      for (int c = 3; c < g.Cols(); ++c) {
        // An empty cell stays empty: whatever it is formatted to reads as zero, and zero is
        // emptied. Most cells of the item columns are empty.
        const std::string& text = g.TextMatrix(r, c);
        if (text.empty()) continue;
        if (!money && !formatted) {
          // The leading zero and the emptied zero below, the cell read once: a cell of 0 is
          // emptied, one between 0 and 1 gets its "0" before the point, any other stays.
          const double v = Value(text);
          if (v == 0) g.SetTextMatrix(r, c, "");
          else if (v > 0 && v < 1) g.SetTextMatrix(r, c, "0" + vb::StrTrim(v));
          continue;
        }
        std::string cell = text;
        if (money) cell = Plain(Cents(Value(cell)));
        cell = formatted ? Formatted(cell, "##0.00") : WithLeadingZero(cell);
        g.SetTextMatrix(r, c, ZeroEmptied(cell));
      }
    }
  }

 private:
  void ListResources(grid::Grid& g) {
    int p = 1;
    for (long c = 1; c <= kLastCode; ++c) {
      if (res_.ResourceCodes[c] == 0 || res_.ResourceBudgetPrice[c] == 0) continue;
      g.SetTextMatrix(p, 0, std::to_string(c));
      const std::string& name = res_.ResourceName[c];
      g.SetTextMatrix(p, 1, ShownName(name, c));
      if (text::Trim(name).empty()) g.SetCell(grid::CellForeColor, p, 1, kSupplementBlue);
      g.SetTextMatrix(p, 2, res_.ResourceUnit[c]);
      listed_.emplace_back(c, p);
      ++p;
      g.SetRows(p + 1);
    }
  }

  // Rows from..to: the item rows set the factors for the quota rows under them. The row that
  // opens the section is read as an item row too, so its first quota rows never take the
  // previous section's factors.
  void Walk(int from, int to) {
    for (int r = from; r <= to; ++r) {
      lastRow_ = r;
      const double quota = Value(ws_.TextMatrix(r, col::QuotaNumber));
      if (quota < 10000) {
        SetSectionFactors(factors_, ws_.TextMatrix(r, col::QuotaQuantity));
      } else if (quota > 10000) {
        AddQuotaRow(r);
      }
    }
  }

  void AddQuotaRow(int r) { rows_.Add(ws_, r, quantities_, &touched_); }

  // Adds m units of each component of the pairs from field 3 on, at most `pairs` of them.
  void AddComponents(const std::string& line, int limit, int pairs, double m) {
    const calc::FieldList f(line, limit);
    for (int i = 0, k = 3; i < pairs; ++i, k += 2) {
      const double codeValue = f.Value(k);
      if (!(codeValue > 0)) break;
      const long c = calc::WholeNumber(codeValue);
      quantities_[c] += m * f.Value(k + 1);
      touched_.Note(c);
    }
  }

  // Calls expand(c) for each code from `lo` to `hi` the item has summed, in code order, each as it
  // stands when reached: a code an expansion adds to above the one expanded is reached in turn,
  // one below it is not (it was passed), as a walk over every code would have it.
  template <typename Expand>
  void InCodeOrder(long lo, long hi, Expand expand) {
    std::set<long> ahead;
    const std::vector<long>& codes = touched_.Codes();
    for (long c : codes)
      if (c >= lo && c <= hi) ahead.insert(c);
    while (!ahead.empty()) {
      const long c = *ahead.begin();
      ahead.erase(ahead.begin());
      const std::size_t before = codes.size();
      expand(c);
      // An expansion that adds to a code already summed notes nothing new: that code is in
      // `ahead` already, or passed.
      for (std::size_t i = before; i < codes.size(); ++i)
        if (codes[i] > c && codes[i] <= hi) ahead.insert(codes[i]);
    }
  }

  // Concrete mixes 550 to 940 (not the mortars above), in code order, so that a mix made of a
  // higher mix is counted into that one before it is expanded in turn.
  void ExpandMixes() {
    InCodeOrder(550, 940, [this](long c) {
      const double m = quantities_[c];
      if (!(m > 0)) return;
      std::string& stored = res_.MixComposition[ResourceTables::MixIndex(c)];
      if (stored.empty()) {
        if (!mixes_) mixes_ = Required(kMixTableFile);
        if (auto line = FindMixLine(*mixes_, c)) stored = *line;
      }
      if (!text::Trim(stored).empty()) AddComponents(stored, calc::kFields20, 8, m);
    });
  }

  // Machines 1001 to 2499: the labour, fuel and power of their shifts.
  void ExpandMachines() {
    InCodeOrder(1001, 2499, [this](long c) {
      const double m = quantities_[c];
      if (!(m > 0)) return;
      std::string& stored = res_.MachineComposition[ResourceTables::MachineIndex(c)];
      if (stored.empty()) {
        if (!machinesRead_) {
          // A missing supplementary table holds no machine; the library's table must be there.
          supplementary_ = data_.Read(kSupplementaryMachineTableFile);
          standard_ = Required(kMachineTableFile);
          machinesRead_ = true;
        }
        if (auto line = FindMachineLine(supplementary_.get(), standard_.get(), c)) stored = *line;
      }
      if (!stored.empty()) AddComponents(stored, calc::kFields50, 19, m);
    });
  }

  std::shared_ptr<const LineTable> Required(std::string_view file) const {
    auto table = data_.Read(file);
    if (!table) throw vb::Error(vb::kFileNotFound);
    return table;
  }

  void Write(grid::Grid& g, int column) {
    // Only the listed codes have a row (those with a budget price).
    for (const auto& [c, row] : listed_) {
      const double x = quantities_[c];
      if (x == 0) continue;
      const double shown = InTonnes(res_.ResourceUnit[c]) ? Thousandths(x) : Cents(x);
      g.SetTextMatrix(row, column, x < 0 ? std::string("0") : Plain(shown));
    }
  }

  ModPubVar& pub_;
  ResourceTables& res_;
  const grid::Grid& ws_;
  const DataFolder& data_;
  PriceAdjustment& factors_;
  int32_t& lastRow_;
  vb::Array<double> quantities_;  // SectionQuantities, by resource code
  TouchedCodes touched_;          // the codes added to since the item began
  std::vector<std::pair<long, int>> listed_;  // the listed codes in code order, with their rows
  std::shared_ptr<const LineTable> mixes_, supplementary_, standard_;
  bool machinesRead_ = false;
  QuotaRowResources rows_;
};

}  // namespace

void BuildTable02(frmdywj& w) {
  int32_t lastRow = 0;
  try {
    SetTitle(w, "人工、主要材料、机械台班数量汇总表");
    QuantityWalk(w, lastRow).Build(w.VSFlexGrid1, FormatTicked(w));
    // A table of more than nine items prints each block of rows on several pages, a sheet each.
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(2), w.VSFlexGrid1.Rows(), w.VSFlexGrid1.Cols()));
  } catch (const std::exception&) {
    const grid::Grid& ws = Worksheet(w);
    const std::string name = lastRow >= 0 && lastRow < ws.Rows() ? ws.TextMatrix(lastRow, col::Name) : std::string();
    w.GetHost().MsgBox("表02发生错误，请点击计算按钮后再预览或打印  " + Short(lastRow) + name, ui::kOkOnly,
                       ui::kInformation, "问题提示");
  }
}

}  // namespace hyd::tables
