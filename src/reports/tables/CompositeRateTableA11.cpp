// Table 附11, the composite fee rates of the items: the measures and indirect fees of every priced
// quota row broken into the components of its fee class, summed per item and for the project.
#include <array>
#include <stdexcept>
#include <string>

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

double Hundredths(double x) { return vb::Int(x + 0.50001) / 100; }

}  // namespace

void BuildTableA11(frmdywj& w) {
  RunTrapped(w, "附11发生错误，请点击计算按钮后再预览或打印", [&] {
    ModPubVar& pub = Pub(w);
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const RateTable table(pub.ProjectRecords.FeeRateSet);
    SetTitle(w, "综  合  费  率  计  算  表");
    LayOut(g, ws.Rows(), kColumns, 1);
    ShadeSums(g);

    const bool bill = pub.ProjectState.ProjectKind == 3;
    const bool hideQuotaNumbers = w.Check7.Value() == ui::kChecked;
    RowPricing pricing(w);
    int r = 1;
    const int last = ws.Rows() - 1;
    int k = 1;
    for (; k <= last; ++k) {
      const double quota = vb::Val(ws.TextMatrix(k, col::QuotaNumber));
      const bool item = quota < 10000 && k < last && vb::Val(ws.TextMatrix(k + 1, col::QuotaNumber)) >= 10000;
      if (item) {
        const std::string number = text::Trim(ws.TextMatrix(k, col::ItemNumber));
        const long level = LevelOf(ws.TextMatrix(k, col::Level));
        const std::string_view word = LevelWord(level);
        g.SetTextMatrix(r, 0, bill ? number : word.empty() ? std::string() : std::string(word) + number);
        g.SetTextMatrix(r, 1, text::Trim(ws.TextMatrix(k, col::Name)));
        pricing.SetFactorsFrom(ws.TextMatrix(k, kSectionCoefficients));
        ++r;
      } else if (quota > 10000) {
        g.SetTextMatrix(r, 1, text::Trim(ws.TextMatrix(k, col::Name)));
        g.SetTextMatrix(r, 0, hideQuotaNumbers ? std::string() : ws.TextMatrix(k, col::QuotaNumber));
        g.SetTextMatrix(r, kMarkColumn, "18");
        if (vb::Val(ws.TextMatrix(k, col::BuildInstallCost)) != 0) {
          const RowCostResult& cost = pricing.Cost(k);
          const auto& rate = table.Of(vb::Val(ws.TextMatrix(k, col::FeeClass)));
          for (int c = 2; c <= 8; ++c) g.SetTextMatrix(r, c, Plain(Hundredths(cost.RowDirectWorksCost * rate[static_cast<std::size_t>(c - 1)])));
          for (int c = 10; c <= 12; ++c) g.SetTextMatrix(r, c, Plain(Hundredths(cost.RowDirectCost * rate[static_cast<std::size_t>(c - 1)])));
          g.SetTextMatrix(r, kMeasuresSumColumn, Plain(Cents(cost.RowMeasuresFee)));
          g.SetTextMatrix(r, kIndirectSumColumn, Plain(Cents(cost.RowIndirectFee)));
        }
        ++r;
      }
    }
    pricing.Finish(k);
    g.SetRows(r + 2);

    auto isQuota = [&](int i) { return g.TextMatrix(i, kMarkColumn) == "18"; };
    const int totals = g.Rows() - 1;
    for (int c = kFirstFeeColumn; c <= kLastFeeColumn; ++c) {
      for (int i = 1; i < g.Rows(); ++i) {
        if (vb::Val(g.TextMatrix(i, kMarkColumn)) != 0) continue;
        double s = 0;
        for (int j = i + 1; j < g.Rows(); ++j) {
          if (isQuota(j)) {
            s += vb::Val(g.TextMatrix(j, c));
          } else if (vb::Val(g.TextMatrix(j, kMarkColumn)) == 0) {
            g.SetTextMatrix(i, c, Plain(Cents(s)));
            break;
          }
        }
      }
      double all = 0;
      for (int i = 1; i < g.Rows(); ++i)
        if (isQuota(i)) all += vb::Val(g.TextMatrix(i, c));
      g.SetTextMatrix(totals, c, Plain(Cents(all)));
    }
    FeeNumberPass(g, FormatTicked(w), "##0.00");
    g.SetTextMatrix(totals, 1, "合  计");
    CountSheets(w, 32);
  });
}

}  // namespace hyd::tables
