// Table 附11, the composite fee rates of the items: the measures and indirect fees of every priced
// quota row broken into the components of its fee class, summed per item and for the project.
#include <array>
#include <cmath>
#include <vector>
#include <stdexcept>
#include <string>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/FeeRateColumns.h"
#include "reports/tables/RowPricing.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr auto kColumns = FeeRateColumns<15>({"序号", 900, kCentre}, {"项  目", 2800, kLeft});
constexpr int kMarkColumn = 14;
constexpr int kSectionCoefficients = 18;

// The component rates (percent) by fee class and field 1 to 12. Every class the fee-rate set can
// hold has its place, so that classes 20 to 29 are broken down like the others.
struct RateTable {
  static constexpr int kFirstFilled = 1, kLastFilled = 29;
  std::array<std::array<double, 13>, FeeRateSet::kMaxClass + 1> rates{};

  explicit RateTable(const FeeRateSet& fees) {
    for (int k = kFirstFilled; k <= kLastFilled; ++k) {
      const std::vector<std::string> fields = SplitRecord(fees.FeeClassLines[k], Splitter::Fields20);
      for (std::size_t f = 1; f <= 12 && f <= fields.size(); ++f) rates[static_cast<std::size_t>(k)][f] = vb::Val(fields[f - 1]);
    }
  }
  const std::array<double, 13>& Of(double feeClass) const {
    if (feeClass < 0 || feeClass > FeeRateSet::kMaxClass) throw std::out_of_range("fee class");
    return rates[static_cast<std::size_t>(vb::CInt(feeClass))];
  }
};

std::string_view LevelWord(long level) {
  if (level == 1) return "项";
  if (level == 2) return "目";
  if (level >= 3) return "节";
  return {};
}

// vb::Int(x + 0.50001) / 100, its floor inline: twelve figures a quota row.
double Hundredths(double x) { return std::floor(x + 0.50001) / 100; }

constexpr int kFeeFigures = kLastFeeColumn - kFirstFeeColumn + 1;

// The fee figures of the grid rows as numbers, and which rows are quota rows, so that the sums
// need not read the cells back.
class FeeFigures {
 public:
  explicit FeeFigures(int rows) : figures_(static_cast<std::size_t>(rows) * kFeeFigures), quota_(static_cast<std::size_t>(rows)) {}
  void MarkQuota(int row) { quota_[static_cast<std::size_t>(row)] = 1; }
  bool IsQuota(int row) const { return quota_[static_cast<std::size_t>(row)] != 0; }
  void Set(int row, int c, double x) { figures_[Index(row, c - kFirstFeeColumn)] = x; }
  double Of(int row, int f) const { return figures_[Index(row, f)]; }

 private:
  static std::size_t Index(int row, int f) { return static_cast<std::size_t>(row) * kFeeFigures + static_cast<std::size_t>(f); }
  std::vector<double> figures_;
  std::vector<char> quota_;
};

}  // namespace

void BuildTableA11(frmdywj& w) {
  RunTrapped(w, "附11发生错误，请点击计算按钮后再预览或打印", [&] {
    ModPubVar& pub = Pub(w);
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const RateTable table(pub.ProjectRecords.FeeRateSet);
    SetTitle(w, "综  合  费  率  计  算  表");
    LayOut(g, ws.Rows(), kColumns, 1);
    // The sum columns of the rows LayOut made are shaded once the walk has written them (their
    // styles then go into the room the texts made), the rows the table drops at its end never; a
    // walk that fails shades them all before it ends the build.
    const int shadedRows = ws.Rows();

    const bool bill = pub.ProjectState.ProjectKind == 3;
    const bool hideQuotaNumbers = w.Check7.Value() == ui::kChecked;
    const bool formatted = FormatTicked(w);
    FeeFigures figures(ws.Rows() + 2);
    // A fee cell goes into the grid as the number pass shows it, and its figure is kept for the sums
    // as its unformatted text reads. Every figure here is whole hundredths (Hundredths, Cents),
    // which below 10^13 that 15-digit text holds exactly: the figure is then the value itself, and
    // unformatted, zero shows empty and a figure between 0 and 1 gets its "0" before the point,
    // without reading the text back.
    const auto put = [&](int row, int c, double x) {
      std::string shown;
      if (std::abs(x) < 1e13) {
        figures.Set(row, c, x);
        if (formatted) {
          shown = FeeCellText(Plain(x), true, "##0.00");
        } else if (x > 0 && x < 1) {
          shown = "0" + vb::StrTrim(x);
        } else if (x != 0) {
          // The plain text straight from the figure's digits, with no string made for it.
          PlainRoom room;
          if (const std::string_view digits = PlainInto(room, x); !digits.empty()) return g.SetTextMatrix(row, c, digits);
          shown = Plain(x);
        }
      } else {
        const std::string text = Plain(x);
        figures.Set(row, c, vb::Val(text));
        shown = FeeCellText(text, formatted, "##0.00");
      }
      if (!shown.empty()) g.SetTextMatrix(row, c, shown);
    };
    int r = 1;
    const int last = ws.Rows() - 1;
    int k = 1;
    try {
      RowPricing pricing(w);
      double quota = last >= 1 ? Value(ws.TextMatrix(1, col::QuotaNumber)) : 0;
      for (; k <= last; ++k) {
        const double next = k < last ? Value(ws.TextMatrix(k + 1, col::QuotaNumber)) : 0;
        const bool item = quota < 10000 && k < last && next >= 10000;
        if (item) {
          // The worksheet's texts go in as views of its cells, trimmed without a copy.
          const std::string_view number = calc::TrimmedView(ws.TextMatrix(k, col::ItemNumber));
          const long level = LevelOf(ws.TextMatrix(k, col::Level));
          const std::string_view word = LevelWord(level);
          if (bill) g.SetTextMatrix(r, 0, number);
          else g.SetTextMatrix(r, 0, word.empty() ? std::string() : std::string(word).append(number));
          g.SetTextMatrix(r, 1, calc::TrimmedView(ws.TextMatrix(k, col::Name)));
          pricing.SetFactorsFrom(ws.TextMatrix(k, kSectionCoefficients));
          ++r;
        } else if (quota > 10000) {
          g.SetTextMatrix(r, 1, calc::TrimmedView(ws.TextMatrix(k, col::Name)));
          g.SetTextMatrix(r, 0, hideQuotaNumbers ? std::string_view() : std::string_view(ws.TextMatrix(k, col::QuotaNumber)));
          g.SetTextMatrix(r, kMarkColumn, "18");
          figures.MarkQuota(r);
          if (Value(ws.TextMatrix(k, col::BuildInstallCost)) != 0) {
            const RowCostResult& cost = pricing.Cost(k);
            const auto& rate = table.Of(Value(ws.TextMatrix(k, col::FeeClass)));
            for (int c = 2; c <= 8; ++c) put(r, c, Hundredths(cost.RowDirectWorksCost * rate[static_cast<std::size_t>(c - 1)]));
            for (int c = 10; c <= 12; ++c) put(r, c, Hundredths(cost.RowDirectCost * rate[static_cast<std::size_t>(c - 1)]));
            put(r, kMeasuresSumColumn, Cents(cost.RowMeasuresFee));
            put(r, kIndirectSumColumn, Cents(cost.RowIndirectFee));
          }
          ++r;
        }
        quota = next;
      }
      pricing.Finish(k);
    } catch (...) {
      ShadeSums(g, shadedRows);
      throw;
    }
    g.SetRows(r + 2);
    ShadeSums(g, shadedRows);

    // Every other row takes the sums of the quota rows right below it, down to the next such row;
    // the last row the sums of every quota row. One pass down the grid for all twelve columns.
    const int totals = g.Rows() - 1;
    std::array<double, kFeeFigures> below{}, all{};
    int open = 0;  // the row that takes the sums running now, 0 before the first
    for (int i = 1; i < g.Rows(); ++i) {
      if (figures.IsQuota(i)) {
        for (int f = 0; f < kFeeFigures; ++f) {
          below[f] += figures.Of(i, f);
          all[f] += figures.Of(i, f);
        }
        continue;
      }
      if (open)
        for (int f = 0; f < kFeeFigures; ++f) put(open, kFirstFeeColumn + f, Cents(below[f]));
      below.fill(0);
      open = i;
    }
    for (int f = 0; f < kFeeFigures; ++f) put(totals, kFirstFeeColumn + f, Cents(all[f]));
    g.SetTextMatrix(totals, 1, "合  计");
    CountSheets(w, 32);
  });
}

}  // namespace hyd::tables
