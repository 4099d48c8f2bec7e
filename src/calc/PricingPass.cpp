// The preparation and pricing passes of the project calculation: amounts emptied, unit price ×
// quantity rows priced, every quota row costed with the section multipliers of its item and
// summed into ProjectCostTotals, and the rows priced without part of their cost listed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "calc/CalculationRun.h"
#include "calc/UnpricedRows.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

constexpr const char* kBaseCheckHeading = " 一）、基价与直接费相差1.5倍以上，请检查以下各行定额：";

// The words for what a row was priced without, made once per distinct set of resources: the rows
// of a long project that all lack the same prices would otherwise name them again for every row.
class UnpricedReasons {
 public:
  explicit UnpricedReasons(const ResourceTables& tables) : tables_(tables) {}
  // `kept`: the set is a kept costing's, which rows that lack the same share and which stays as it
  // is for the pass (the memo keeps a row's costing until the row comes again, in the next pass):
  // the one asked last is known by its address.
  // Inline: a call a row that lacks a price, mostly for the set the row before lacked.
  [[gnu::always_inline]] const SharedReason& Of(const UnpricedResources& unpriced, bool adjusted, bool kept) {
    if (last_ && last_->first.adjusted == adjusted && kept && &unpriced == lastKept_) return last_->second;
    return Find(unpriced, adjusted, kept);
  }

 private:
  [[gnu::noinline]] const SharedReason& Find(const UnpricedResources& unpriced, bool adjusted, bool kept) {
    if (last_ && last_->first.adjusted == adjusted && last_->first.unpriced == unpriced) {
      lastKept_ = kept ? &unpriced : nullptr;
      return last_->second;
    }
    lastKept_ = kept ? &unpriced : nullptr;
    Key key{unpriced, adjusted};
    auto found = reasons_.find(key);
    if (found == reasons_.end())
      found = reasons_.emplace(std::move(key), UnpricedReason(unpriced, adjusted, tables_)).first;
    last_ = &*found;  // an element stays where it is as the map grows
    return last_->second;
  }

  struct Key {
    UnpricedResources unpriced;
    bool adjusted = false;
    bool operator==(const Key&) const = default;  // every member of the set, whatever it holds
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = (k.adjusted ? 1u : 0u) | (k.unpriced.noResources ? 2u : 0u) | (k.unpriced.noFeeClass ? 4u : 0u);
      for (const std::vector<int>* codes : {&k.unpriced.placeholders, &k.unpriced.zeroPriced}) {
        h = h * 1000003u + codes->size();
        for (int c : *codes) h = h * 1000003u + static_cast<std::size_t>(c);
      }
      return h;
    }
  };
  const ResourceTables& tables_;
  std::unordered_map<Key, SharedReason, KeyHash> reasons_;
  const std::pair<const Key, SharedReason>* last_ = nullptr;
  const UnpricedResources* lastKept_ = nullptr;  // the kept set last asked, when it was one
};

// A "DJ" row's unit price: its library tag, with the fees its substitution record adds, times
// its quantity.
[[gnu::noinline]] void PrepareDJ(RunContext& run, int r) {
  const FeeRateSet& fees = run.pub.ProjectRecords.FeeRateSet;
  const grid::TextRef substitution = run.Text(r, col::QuotaSubstitution);
  if (NumberOf(substitution) == 1) {
    // Fees added to the bare unit price: new fee, profit and tax, the tax also on the profit.
    const FieldList f(substitution, kQuotaRecordFields);
    const double b = f.Value(5);
    const double n = f.Value(2) == 1 ? fees.NewFeeRate : 0;
    const double p = f.Value(3) == 1 ? fees.ProfitRate : 0;
    const double t = f.Value(4) == 1 ? fees.TaxRate : 0;
    run.SetNumber(r, col::LibraryTag, b * (1 + n / 100 + p / 100 + t / 100 + p * t / 10000));
  }
  run.SetNumber(r, col::BuildInstallCost, run.Value(r, col::Quantity) * run.Value(r, col::LibraryTag));
  run.Set(r, col::UnitPrice, run.Text(r, col::LibraryTag));
}

// A row whose unit price the roll-up writes over in any case: a quantity, no insurance row, no
// "DJ" row (which the preparation prices).
inline bool RollUpWritesUnitPrice(const RunContext::RowNumbers& n) {
  return !n.dj && n.kind != 8001 && n.kind != 8002 && n.quantity != 0;
}

// The preparation of a row that is no quota row, or whose numbers are read from its cells (out of
// line: the quota rows read through their numbers are the many).
[[gnu::noinline]] void PrepareFromCells(RunContext& run, int r, bool deferUnitPrices, RunContext::RowNumbers* n,
                                        bool priced) {
  if (!priced) run.EmptyAmount(r, deferUnitPrices);  // written by the roll-up or the final pass where nothing reads it
  if (deferUnitPrices && priced && n && !n->unreadable && RollUpWritesUnitPrice(*n) &&
      !run.Text(r, col::UnitPrice).empty())
    n->unitPriceOwed = true;
  else
    run.Set(r, col::UnitPrice, "");
  // Set writes only when the text changes: an empty cell, as nearly every row's is, is not
  // handed to it.
  if (!run.Text(r, col::EstimateAmount).empty()) run.Set(r, col::EstimateAmount, "");
  if (n) n->estimateAmountEmpty = true;
  if (!priced) run.Set(r, col::MaterialPriceDifference, "");
  if (run.IsDJ(r)) PrepareDJ(run, r);
  if (run.Value(r, col::QuotaNumber) < 10000) {
    const std::string_view tag = TrimmedView(run.Text(r, col::LibraryTag));
    if (tag == "预算" || tag == "补充" || tag == "企业") run.Set(r, col::QuotaQuantity, "");
    const bool unlabelled = run.Blank(r, col::Fixed) && run.Blank(r, col::Level) && run.Blank(r, col::ItemNumber);
    if (unlabelled) run.Set(r, col::QuotaQuantity, "");
    if (run.Value(r, col::RowId) > 80 && run.Blank(r, col::Level) && run.Blank(r, col::ItemNumber) &&
        run.Blank(r, col::Name))
      run.Set(r, col::Level, "99");
  }
}

// `deferUnitPrices`: the unit price of a quota row that the roll-up writes over in any case
// (a quantity, no insurance row) is left to it, unless custom formulas evaluated as text, which
// may read any cell, price the rows. Inline: a call a row.
[[gnu::always_inline]] inline void Prepare(RunContext& run, int r, bool deferUnitPrices) {
  RunContext::RowNumbers* n = static_cast<std::size_t>(r) < run.cache.size() ? &run.cache[static_cast<std::size_t>(r)] : nullptr;
  // The quota number once: nothing the preparation writes is read into it.
  const double number = n && !n->unreadable ? n->quotaNumber : run.Value(r, col::QuotaNumber);
  // A quota row's amount and price difference are written by the pricing pass right after.
  const bool priced = number > 10000;
  if (!priced || !n || n->unreadable) {
    PrepareFromCells(run, r, deferUnitPrices, n, priced);
    return;
  }
  // A quota row read through its numbers, its two cells at once: the preparation writes neither
  // before it reads them (Set writes only the cell it is given).
  const grid::RowTextsView cells = run.sheet.RowTexts(r);
  const auto empty = [&cells](int c) {
    return static_cast<std::size_t>(c) >= cells.size() || cells[static_cast<std::size_t>(c)].empty();
  };
  const bool noUnitPrice = empty(col::UnitPrice), noEstimateAmount = empty(col::EstimateAmount);
  // Set writes only when the text changes: an empty cell, as nearly every row's is, is not
  // handed to it.
  if (deferUnitPrices && RollUpWritesUnitPrice(*n) && !noUnitPrice)
    n->unitPriceOwed = true;
  else if (!noUnitPrice)
    run.Set(r, col::UnitPrice, "");
  if (!noEstimateAmount) run.Set(r, col::EstimateAmount, "");
  n->estimateAmountEmpty = true;
  if (n->dj) PrepareDJ(run, r);
}

// An item row sets the section multipliers of the quota rows below it.
void SetSectionFactors(RunContext& run, int r) {
  PriceAdjustment& f = run.pub.ProjectRecords.PriceAdjustment;
  f.LabourFactor = f.MaterialFactor = f.MachineFactor = 1.0;
  const grid::TextRef cell = run.Text(r, col::QuotaQuantity);
  const double v = NumberOf(cell);
  if (v == 3322) {
    const FieldList fields(TrimmedView(cell), 6);
    if (fields.Value(2) != 0) f.LabourFactor = fields.Value(2);
    if (fields.Value(3) != 0) f.MaterialFactor = fields.Value(3);
    if (fields.Value(4) != 0) f.MachineFactor = fields.Value(4);
  } else if (v != 0 && v != 1) {
    f.LabourFactor = f.MaterialFactor = f.MachineFactor = v;
  }
}

std::string ListLine(int counter, RunContext& run, int r) {
  return "\r\n  " + std::to_string(counter) + "、" + run.Trimmed(r, col::Name) + "  第" + std::to_string(r) + "行";
}

}  // namespace

void RunPricingPass(RunContext& run) {
  ModPubVar& pub = run.pub;
  const int rows = run.Rows();
  // The last pass sealed its kept costings at the version of the rows the run takes as the last
  // completed run left them: the cells of each such row, unchanged since, are its costing's.
  const bool sealed = run.state.KeptRowNumbersVersion != 0 && run.state.RowCosts.Trusted(run.state.KeptRowNumbersVersion);
  run.LoadRowCache();
  // The kept costings go with their rows, wherever rows were inserted, removed or moved.
  if (sealed && !run.rowsFrom.empty()) run.state.RowCosts.Follow(run.rowsFrom);
  ProjectRecords& records = pub.ProjectRecords;
  // Custom fee formulas are read once for the run, not once a row.
  std::optional<CompiledFeeFormulas> compiled;
  if (records.FeeRateSet.CustomFormulaMode == 8) {
    compiled.emplace(records.FeeRateSet);
    compiled->defersResultText = true;  // written as the pass ends (owedRates)
  }
  const bool deferUnitPrices = records.FeeRateSet.CustomFormulaMode != 8 ||
                               EveryFormulaCompiled(records.FeeRateSet, compiled ? &*compiled : nullptr);
  for (int r = 1; r < rows; ++r) Prepare(run, r, deferUnitPrices);

  run.LabourCostSum = run.MaterialCostSum = run.MachineCostSum = 0;
  // Every total starts from 0, also those only an estimate or a bill fills, so that a formula
  // never sees a figure of an earlier run or of another kind of project.
  ProjectCostTotals& t = pub.ProjectCostTotals;
  t = ProjectCostTotals{};
  run.UnpricedRows.clear();
  int baseCounter = 1;
  PriceAdjustment& factors = pub.ProjectRecords.PriceAdjustment;
  factors.LabourFactor = factors.MaterialFactor = factors.MachineFactor = 1.0;

  // A row whose costing showed a message is not kept for the tables: costing it again shows it again.
  bool messaged = false;
  const auto message = [&run, &messaged](std::string_view prompt) {
    messaged = true;
    run.FlushLevelMarks();  // the worksheet as the run has it, behind the message
    if (run.costingMessage) run.costingMessage(prompt);
  };
  // Custom formulas evaluated as text may read any cell: the level marks are written before
  // (beforeCellsRead), as before a message. Compiled ones read none.
  const auto writeLevelMarks = [&run] { run.FlushLevelMarks(); };
  // Rows of one composition and kind under the same factors sum alike: each such walk once.
  CompositionWalks walks;
  // The row numbers stay the cells' under custom formulas too: a formula writes no text (a cell
  // it names is only coloured).
  const RowCostingInputs in{run.sheet,         pub.ResourceTables, records.FeeRateSet, records.ProjectProperties,
                            records.PriceAdjustment, &run.formulas,     message,            run.formulaMessage,
                            compiled ? &*compiled : nullptr, run.compositions, run.compositions ? &walks : nullptr,
                            &run.cache, writeLevelMarks};
  RowCostMemo& memo = run.state.RowCosts;
  memo.Begin(in);
  // Nothing kept when the pass begins (the first pass, or the memo forgot all): a row is kept
  // only once it is costed, and each row comes once, so no row of this pass is found.
  const bool findable = !memo.KeepsNone();
  if (!findable) {
    std::size_t quotaRows = 0;
    for (const RunContext::RowNumbers& n : run.cache) quotaRows += n.quotaNumber > 10000 ? 1 : 0;
    memo.Reserve(quotaRows);
  }
  RowCostOutcome out;
  UnpricedReasons reasons(pub.ResourceTables);
  // The last row priced from the memo, whose rates RowRateVector still lacks. However the pass
  // ends, RowRateVector (and under custom formulas the evaluator's result) is left as the last
  // row's costing leaves it: that row is costed once more, on a copy of the factors it had.
  int ratesOwed = -1;
  RowCostMemo::Factors factorsOwed;  // the factors in force for that row
  const auto payRates = [&] {
    if (ratesOwed < 0) return;
    PriceAdjustment scratch = factors;
    scratch.LabourFactor = factorsOwed.labour;
    scratch.MaterialFactor = factorsOwed.material;
    scratch.MachineFactor = factorsOwed.machine;
    const RowCostingInputs again{run.sheet, pub.ResourceTables, records.FeeRateSet, records.ProjectProperties,
                                 scratch,   &run.formulas,      message,            run.formulaMessage,
                                 in.compiledFormulas, in.compositions, in.walks, nullptr, writeLevelMarks};
    RowCostOutcome last;
    CostWorksheetRow(again, ratesOwed, last);
    pub.RowRateVector = last.rates;
  };
  // The rates owed, then the result text of the last compiled formula the pass evaluated.
  const auto payOwed = [&] {
    payRates();
    if (compiled) compiled->PayResultText(run.formulas.evaluatorResultText);
  };
  struct AtEnd {
    const std::function<void()> pay;
    ~AtEnd() { pay(); }
  } owedRates{payOwed};
  for (int r = 1; r < rows; ++r) {
    pub.ProjectState.CostRow = r;
    const double number = run.Value(r, col::QuotaNumber);
    if (number < 10000) {
      if (!run.Blank(r, col::Fixed) || !run.Blank(r, col::Level) || !run.Blank(r, col::ItemNumber))
        SetSectionFactors(run, r);
      continue;
    }
    if (number == 10000) continue;

    run.MarkQuotaLevel(r, true);
    run.state.UnreplacedMixCode = 0;
    const RowCostMemo::Factors factorsInForce{factors.LabourFactor, factors.MaterialFactor, factors.MachineFactor};
    messaged = false;
    // What the row was priced without: the kept costing's own, not copied for every row (one
    // set the rows that lack the same share).
    const UnpricedResources* lacking = &out.unpriced;
    const bool trusted = sealed && run.cache[static_cast<std::size_t>(r)].unchanged;
    if (const RowCostMemo::Outcome* kept = findable ? memo.Find(in, r, trusted) : nullptr) {
      // A row the last pass priced, as it was then: its costing gives what it gave.
      out.cost = kept->cost;
      out.unreplacedMixCode = kept->unreplacedMixCode;
      if (kept->hasZeroQuantityTotal) out.zeroQuantityInstallTotal = kept->zeroQuantityInstallTotal;
      else out.zeroQuantityInstallTotal.reset();
      out.priced = true;
      out.failedFormulas.clear();
      lacking = &kept->Unpriced();
      if (factors.LabourFactor == 0) factors.LabourFactor = 1.0;
      if (factors.MaterialFactor == 0) factors.MaterialFactor = 1.0;
      if (factors.MachineFactor == 0) factors.MachineFactor = 1.0;
      ratesOwed = r;
      factorsOwed = factorsInForce;
    } else {
      CostWorksheetRow(in, r, out);
      const RowCostMemo::Outcome* k = nullptr;
      // What the row lacks, as the memo now keeps it for the rest of the pass.
      if (out.priced && !messaged && out.failedFormulas.empty()) k = memo.Keep(in, r, factorsInForce, out);
      if (k) lacking = &k->Unpriced();
      else memo.Forget(r);
      // Handed over rather than copied: the next costing sets every rate of out anew (the
      // program's vector has the shape the costing gives it, which no one else changes).
      if (pub.RowRateVector.LBound() == out.rates.LBound() && pub.RowRateVector.UBound() == out.rates.UBound())
        std::swap(pub.RowRateVector, out.rates);
      else
        pub.RowRateVector = out.rates;
      ratesOwed = -1;
    }
    pub.RowCostResult = out.cost;
    if (out.unreplacedMixCode != 0) run.state.UnreplacedMixCode = static_cast<int16_t>(out.unreplacedMixCode);
    if (out.zeroQuantityInstallTotal) run.state.ZeroQuantityInstallTotal = *out.zeroQuantityInstallTotal;
    if (!out.priced) {
      // What the costing got before it failed is no price: the row keeps no amount, adds nothing
      // to the totals and is left out of the checks. Its quantity is still read, as for every
      // quota row, so a quantity no number can hold ends the run here, naming this row.
      run.AddUnpriced(r, "计算出错，未计入");
      run.Set(r, col::BuildInstallCost, "");
      run.Set(r, col::MaterialPriceDifference, "");
      static_cast<void>(run.Value(r, col::Quantity));
      continue;
    }
    if (!out.failedFormulas.empty()) run.AddProblem(r, "自定义费用公式出错");
    if (lacking->Any()) run.AddUnpriced(r, reasons.Of(*lacking, run.Value(r, col::RowKind) > 0, lacking != &out.unpriced));

    const RowCostResult& c = out.cost;
    t.TotalLabourCost += c.RowLabourCost;
    t.CostBase01 += c.RowQuotaBasePrice;
    t.CostBase02 += c.RowDirectWorksCost;
    t.TotalMeasuresFee += c.RowMeasuresFee;
    t.TotalSiteFee += c.RowSiteFee;
    t.CostBase03 += c.RowQuotaDirectCost;
    t.CostBase04 += c.RowDirectCost;
    t.CostBase05 += c.RowIndirectFee;
    t.CostBase10 += c.RowNewFee;
    t.TotalPriceDifference += c.RowPriceDifference;
    t.CostBase11 += c.RowProfit;
    t.CostBase12 += c.RowTax;
    run.LabourCostSum += c.RowLabourCost;
    run.MaterialCostSum += c.RowMaterialCost;
    run.MachineCostSum += c.RowMachineCost;

    run.SetAmount(r, c.RowInstallTotal);
    run.SetFeeAmount(r, col::MaterialPriceDifference, c.RowPriceDifference);

    if (c.RowDirectWorksCost * 1.5 < c.RowQuotaBasePrice || c.RowQuotaBasePrice * 1.5 < c.RowDirectWorksCost) {
      if (t.CalculationReport.empty()) t.CalculationReport = kBaseCheckHeading;
      t.CalculationReport += ListLine(baseCounter++, run, r);
    }
    if (run.Value(r, col::Quantity) == 0) {
      run.SetNumber(r, col::UnitPrice, run.state.ZeroQuantityInstallTotal / 0.000000001);
      run.Set(r, col::BuildInstallCost, "0");
    }
  }
  pub.ProjectState.CostRow = rows;

  t.CostBase06 = t.CostBase05 + t.CostBase03 + t.CostBase10 + t.CostBase11 + t.TotalPriceDifference + t.CostBase12;
  t.CostBase07 = t.CostBase05 + t.CostBase04 + t.CostBase10 + t.CostBase11 + t.TotalPriceDifference + t.CostBase12;
}

}  // namespace hyd::calc
