// Table 04, the composite rates of the measures and indirect fees: the twelve component rates of
// fee classes 1 to 29 as the project's fee-rate set holds them.
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/FeeRateColumns.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"

namespace hyd::tables {
namespace {

constexpr auto kColumns = FeeRateColumns<14>({"序号", 300, kCentre}, {"项  目", 2000, kLeft});
constexpr int kClasses = 29;

}  // namespace

// Fills the rates first, then the names, and runs the number pass last, when every rate cell has
// its text.
void BuildTable04(frmdywj& w) {
  RunTrapped(w, "表04发生错误，请点击计算按钮后再预览或打印", [&] {
    const FeeRateSet& fees = Pub(w).ProjectRecords.FeeRateSet;
    grid::Grid& g = w.VSFlexGrid1;
    SetTitle(w, "措施费及间接费综合费率计算表");
    LayOut(g, kClasses + 1, kColumns, 1);
    ShadeSums(g);
    for (int k = 1; k <= kClasses; ++k) {
      g.SetTextMatrix(k, 0, vb::CStr(k));
      // Field 0 goes to column 2 and field 11 to column 13; a record with fewer fields gives 0 for
      // the rest, which the number pass then empties.
      const std::vector<std::string> fields = SplitRecord(fees.FeeClassLines[k], Splitter::Fields20);
      for (int c = kFirstFeeColumn; c <= kLastFeeColumn; ++c) {
        const std::size_t f = static_cast<std::size_t>(c - 2);
        g.SetTextMatrix(k, c, vb::CStr(f < fields.size() ? vb::Val(fields[f]) : 0));
      }
    }
    for (int k = 1; k <= kClasses; ++k) {
      const std::string& name = fees.FeeClassNames[k];
      // A name longer than three characters loses its first three, so one of five keeps its last
      // two; a shorter name is shown whole.
      const std::string shown = text::Trim(text::Len(name) > 3 ? text::Mid(name, 4) : name);
      g.SetTextMatrix(k, 1, shown);
      // A class without a name loses its number but keeps its row and rates.
      if (shown.empty()) g.SetTextMatrix(k, 0, "");
    }
    FeeNumberPass(g, FormatTicked(w), "##0.000");
    // Counts all 29 rows, unnamed classes included.
    CountSheets(w, kClasses);
  });
}

}  // namespace hyd::tables
