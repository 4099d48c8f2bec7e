// Subgljtj: what one quota row of the worksheet consumes, resource by resource, for its quantity.
#include <vector>

#include "calc/CalcCells.h"

#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/RowResources.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ResourceTotalsWalk.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

constexpr int kLastField = 200;
constexpr int16_t kEndMark = -1;
constexpr int16_t kLastMachine = 2499;

// A composition's pairs as the walk takes them, from field `first` to the end mark or through
// 2499; `overflows` where a code does not fit 16 bits, the walk failing there.
struct CompositionPairs {
  struct Pair {
    int16_t code;
    double use;
  };
  std::vector<Pair> pairs;
  bool overflows = false;
};

CompositionPairs PairsOf(const calc::ParsedComposition& f, int first) {
  CompositionPairs out;
  // Past the last field every pair reads as code 0, which nothing counts: the walk ends there.
  for (int i = first; i <= kLastField && i <= f.Count(); i += 2) {
    int16_t code;
    try {
      code = vb::CInt(f.Value(i));
    } catch (const vb::Error&) {
      out.overflows = true;
      break;
    }
    if (code == kEndMark) break;
    out.pairs.push_back({code, f.Value(i + 1)});
    if (code == kLastMachine) break;
  }
  return out;
}

}  // namespace

struct ResourceTotalsWalk::Compositions {
  tables::PerComposition<CompositionPairs> pairs;
  double installLabour;
};

ResourceTotalsWalk::ResourceTotalsWalk(frmdywj& w)
    : w_(w),
      compositions_(new Compositions{
          {}, vb::Val(w.Program().ModPubVar.ProjectRecords.ProjectProperties.InstallLabourFactorText)}) {}

ResourceTotalsWalk::~ResourceTotalsWalk() = default;

void ResourceTotalsWalk::Total(int32_t r) {
  w_.ResourceTotalsRow = r;
  w_.ItemResourceTotals.Clear();
  w_.ResourceTotalsFailed = false;
  try {
    ModPubVar& pub = w_.Program().ModPubVar;
    const grid::Grid& ws = w_.Program().frmzhuct->VSFlexGrid1;
    const double quantity = tables::Value(ws.TextMatrix(r, col::Quantity));
    const double quotaQuantity = tables::Value(ws.TextMatrix(r, col::QuotaQuantity));
    const int first = tables::Value(ws.TextMatrix(r, col::RowKind)) > 0 ? 1 : 2;
    // The fields as the long-record splitter cuts them (199 at most; field 200 stays empty).
    const CompositionPairs& read = compositions_->pairs.Of(ws.TextMatrix(r, col::QuotaComposition), first, PairsOf);
    if (quotaQuantity == 0) return;

    const PriceAdjustment& section = pub.ProjectRecords.PriceAdjustment;
    const tables::ClassFactors k{pub.ProjectRecords.ProjectProperties.BuildingLabourFactor, compositions_->installLabour,
                                 section.LabourFactor, section.MaterialFactor, section.MachineFactor};
    const vb::Array<double>& limitPrice = pub.ResourceTables.ResourceLimitPrice;
    ItemResourceTotalsArray& totals = w_.ItemResourceTotals;
    double rowBaseAmount = 0;
    for (const CompositionPairs::Pair& p : read.pairs) {
      const int16_t code = p.code;
      const double c = p.use;
      double coefficient = 0;
      if (tables::ClassFactorOf(code, k, coefficient)) {
        totals.Add(code, c * coefficient * quantity / quotaQuantity);
        rowBaseAmount += c * limitPrice[code] * coefficient * quantity / quotaQuantity;
      }
      if (code == kLastMachine) {
        if (k.AllOne())
          totals.Add(code, c * quantity / quotaQuantity);
        else
          totals.Add(code, tables::Cents(rowBaseAmount));
        break;
      }
    }
    if (read.overflows) vb::Raise(vb::kOverflow);
  } catch (const std::exception&) {
    w_.ResourceTotalsFailed = true;
    w_.GetHost().MsgBox("在对分项工料机数量统计时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdywj::Subgljtj() { ResourceTotalsWalk(*this).Total(ResourceTotalsRow); }

}  // namespace hyd
