// Subgljtj: what one quota row of the worksheet consumes, resource by resource, for its quantity.
#include <string_view>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/RowResources.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

constexpr int kLastField = 200;
constexpr int16_t kEndMark = -1;
constexpr int16_t kLastMachine = 2499;

}  // namespace

void frmdywj::Subgljtj() {
  ItemResourceTotals.Clear();
  ResourceTotalsFailed = false;
  try {
    ModPubVar& pub = Program().ModPubVar;
    const grid::Grid& ws = Program().frmzhuct->VSFlexGrid1;
    const int32_t r = ResourceTotalsRow;
    const double quantity = tables::Value(ws.TextMatrix(r, col::Quantity));
    const double quotaQuantity = tables::Value(ws.TextMatrix(r, col::QuotaQuantity));
    const int first = tables::Value(ws.TextMatrix(r, col::RowKind)) > 0 ? 1 : 2;
    // The fields as the long-record splitter cuts them (199 at most; field 200 stays empty).
    thread_local std::vector<std::string_view> fields;
    const grid::TextRef composition = ws.TextMatrix(r, col::QuotaComposition);
    SplitRecordViews(composition, Splitter::LongRecord, fields);
    const auto field = [](int k) -> std::string_view {
      return k >= 1 && k <= static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(k - 1)] : std::string_view{};
    };
    if (quotaQuantity == 0) return;

    const tables::ClassFactors k = tables::ClassFactors::Of(pub);
    const vb::Array<double>& limitPrice = pub.ResourceTables.ResourceLimitPrice;
    double rowBaseAmount = 0;
    // Past the last field every pair reads as code 0, which nothing counts: the walk ends there.
    const int fieldCount = static_cast<int>(fields.size());
    for (int i = first; i <= kLastField && i <= fieldCount; i += 2) {
      const int16_t code = vb::CInt(tables::Value(field(i)));
      const double c = tables::Value(field(i + 1));
      if (code == kEndMark) break;
      double coefficient = 0;
      if (tables::ClassFactorOf(code, k, coefficient)) {
        ItemResourceTotals.Add(code, c * coefficient * quantity / quotaQuantity);
        rowBaseAmount += c * limitPrice[code] * coefficient * quantity / quotaQuantity;
      }
      if (code == kLastMachine) {
        if (k.AllOne())
          ItemResourceTotals.Add(code, c * quantity / quotaQuantity);
        else
          ItemResourceTotals.Add(code, tables::Cents(rowBaseAmount));
        break;
      }
    }
  } catch (const std::exception&) {
    ResourceTotalsFailed = true;
    GetHost().MsgBox("在对分项工料机数量统计时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd
