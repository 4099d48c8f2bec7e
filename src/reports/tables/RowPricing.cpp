#include "reports/tables/RowPricing.h"

#include <stdexcept>

#include "calc/Calculation.h"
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
              calc::FormulaMessage(w.Program())} {
  // Custom fee formulas are read once for the table, not once a row.
  if (pub_.ProjectRecords.FeeRateSet.CustomFormulaMode == 8) {
    compiled_.emplace(pub_.ProjectRecords.FeeRateSet);
    inputs_.compiledFormulas = &*compiled_;
  }
  const calc::RowCostMemo& memo = w.Program().Module<calc::CalculationState>().RowCosts;
  if (memo.Usable(inputs_)) memo_ = &memo;
}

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

FactorsKept::FactorsKept(PriceAdjustment& factors)
    : factors_(factors), labour_(factors.LabourFactor), material_(factors.MaterialFactor), machine_(factors.MachineFactor) {}

FactorsKept::~FactorsKept() {
  factors_.LabourFactor = labour_;
  factors_.MaterialFactor = material_;
  factors_.MachineFactor = machine_;
}

void RowPricing::SetFactorsFrom(std::string_view cell) { SetSectionFactors(pub_.ProjectRecords.PriceAdjustment, cell); }

const RowCostResult& RowPricing::Cost(int32_t row) {
  costed_ = true;
  if (memo_) {
    // While the worksheet is at the text version the calculation sealed, every kept row's cells
    // are as they were when it was costed: they are not compared again.
    const bool trusted = memo_->Trusted(inputs_.sheet.TextVersion());
    if (const calc::RowCostMemo::Outcome* kept = memo_->Find(inputs_, row, trusted)) {
      PriceAdjustment& f = inputs_.factors;
      memoRow_ = row;
      memoFactors_ = {f.LabourFactor, f.MaterialFactor, f.MachineFactor};
      // What the costing does to the factors, it does here too.
      if (f.LabourFactor == 0) f.LabourFactor = 1.0;
      if (f.MaterialFactor == 0) f.MaterialFactor = 1.0;
      if (f.MachineFactor == 0) f.MachineFactor = 1.0;
      return kept->cost;
    }
  }
  memoRow_ = -1;
  calc::CostWorksheetRow(inputs_, row, outcome_);
  if (!outcome_.priced) throw std::runtime_error("row costing failed");
  return outcome_.cost;
}

void RowPricing::Finish(int32_t lastRow) {
  pub_.ProjectState.CostRow = lastRow;
  if (costed_ && memoRow_ >= 0) {
    // The shared records are left as the last row's costing leaves them: that row is costed
    // once more with the factors it was costed with (it showed no message when it was kept).
    PriceAdjustment& f = inputs_.factors;
    const calc::RowCostMemo::Factors now{f.LabourFactor, f.MaterialFactor, f.MachineFactor};
    f.LabourFactor = memoFactors_.labour;
    f.MaterialFactor = memoFactors_.material;
    f.MachineFactor = memoFactors_.machine;
    calc::CostWorksheetRow(inputs_, memoRow_, outcome_);
    f.LabourFactor = now.labour;
    f.MaterialFactor = now.material;
    f.MachineFactor = now.machine;
  }
  if (costed_) {
    pub_.RowCostResult = outcome_.cost;
    pub_.RowRateVector = outcome_.rates;
  }
}

}  // namespace hyd::tables
