#include "reports/tables/RowPricing.h"

#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"

namespace hyd::tables {

RowPricing::RowPricing(frmdywj& w)
    : pub_(Pub(w)),
      formulas_(calc::FormulaServices(w.Program())),
      inputs_{Worksheet(w),
              pub_.ResourceTables,
              pub_.ProjectRecords.FeeRateSet,
              pub_.ProjectRecords.ProjectProperties,
              pub_.ProjectRecords.PriceAdjustment,
              &formulas_,
              calc::CostingMessage(w.Program()),
              calc::FormulaMessage(w.Program())} {}

void SetSectionFactors(PriceAdjustment& f, std::string_view cell) {
  f.LabourFactor = f.MaterialFactor = f.MachineFactor = 1;
  const double v = vb::Val(cell);
  if (v != 3322) {
    if (v != 0 && v != 1) f.LabourFactor = f.MaterialFactor = f.MachineFactor = v;
    return;
  }
  const std::vector<std::string> fields = SplitRecord(text::Trim(cell), Splitter::ResourceFactors);
  double* factors[] = {&f.LabourFactor, &f.MaterialFactor, &f.MachineFactor};
  for (std::size_t i = 0; i < 3; ++i) {
    const double x = fields.size() > i + 1 ? vb::Val(fields[i + 1]) : 0;
    if (x != 0) *factors[i] = x;
  }
}

void RowPricing::SetFactorsFrom(std::string_view cell) { SetSectionFactors(pub_.ProjectRecords.PriceAdjustment, cell); }

const RowCostResult& RowPricing::Cost(int32_t row) {
  calc::CostWorksheetRow(inputs_, row, outcome_);
  costed_ = true;
  if (!outcome_.priced) throw std::runtime_error("row costing failed");
  return outcome_.cost;
}

void RowPricing::Finish(int32_t lastRow) {
  pub_.ProjectState.CostRow = lastRow;
  if (costed_) {
    pub_.RowCostResult = outcome_.cost;
    pub_.RowRateVector = outcome_.rates;
  }
}

}  // namespace hyd::tables
