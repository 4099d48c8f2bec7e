/*
 * Works out the fees and totals of one worksheet row as numbered slots, later ones built on
 * earlier ones. The row's rates go into the shared RowRateVector, the row's own switches then drop
 * or replace some, and only after that are the amounts computed, by fixed arithmetic in mode 0 or
 * from the project's formulas in mode 8. A separate routine divides an amount by a quantity
 * written as one or two numbers.
 */
#include "reports/tables/ItemFeeChain.h"

#include <exception>

#include "calc/CalcProgram.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/CellReferences.h"
#include "shared/Evaluator.h"
#include "shared/FeeTokens.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

class FeeChain {
 public:
  FeeChain(frmdywj& w, ItemFeeChainState& s) : w_(w), s_(s), pub_(Pub(w)), fees_(pub_.ProjectRecords.FeeRateSet) {}

  void Run() {
    const grid::Grid& ws = Worksheet(w_);
    const int row = s_.AnalysedRow;
    const double feeClass = vb::Val(ws.TextMatrix(row, col::FeeClass));
    // These classes charge the indirect fee on labour cost in place of the base used for the other
    // classes.
    const bool labourBased = feeClass == 4 || feeClass == 9 || feeClass == 14;
    RowRateVector& r = pub_.RowRateVector;
    r[1] = vb::Val(ws.TextMatrix(row, col::MeasuresRate));
    r[2] = vb::Val(ws.TextMatrix(row, col::SiteFundsRate));
    r[3] = vb::Val(ws.TextMatrix(row, col::IndirectRate));
    r[4] = fees_.NewFeeRate;
    r[5] = fees_.ProfitRate;
    r[6] = fees_.TaxRate;
    ApplySwitches(ws.TextMatrix(row, col::FeeSwitches));

    vb::Array<double>& a = s_.ItemFeeChain;
    // Slots skipped below, for a blank formula or an uncharged class, must read 0 and not the
    // figure of the row analysed before.
    for (long i = 1; i <= 20; ++i) a[i] = 0;
    a[1] = s_.ItemQuotaBasePrice;
    a[2] = s_.ItemDirectWorksCost;
    const bool charged = feeClass > 0 || fees_.ChargeUnclassedQuotas == 1;
    const double d = s_.ItemPriceDifference;
    if (fees_.CustomFormulaMode == 0) {
      // With quota base 100, direct works 120 and rates 2, 3 and 10, slots 3 to 7 become 2.4, 3.6,
      // 106, 126 and, unless labour based, 10.6.
      a[3] = a[2] * r[1] / 100;
      a[4] = a[2] * r[2] / 100;
      a[5] = a[3] + a[1] + a[4];
      a[6] = a[3] + a[2] + a[4];
      a[7] = (labourBased ? s_.ItemLabourCost : a[5]) * r[3] / 100;
      if (charged) {
        a[8] = (a[7] + a[6]) * r[4] / 100;
        a[9] = (a[7] + a[6]) * r[5] / 100;
        a[10] = (a[7] + a[6] + a[9] + d) * r[6] / 100;
      }
      // The two totals differ only in their direct cost, so slot 12 less slot 11 equals slot 2
      // less slot 1.
      a[11] = a[7] + a[5] + a[8] + a[9] + a[10] + d;
      a[12] = a[7] + a[6] + a[8] + a[9] + a[10] + d;
    } else if (fees_.CustomFormulaMode == 8) {
      const RowCostResult& shared = pub_.RowCostResult;
      // Formulas 3, 7, 9 and 10 give the base that a rate is applied to, while formula 12 gives
      // the total itself.
      if (IsSet(3)) a[3] = Formula(3) * r[1] / 100;
      a[4] = a[2] * r[2] / 100;
      a[5] = a[3] + a[1] + a[4];
      a[6] = a[3] + a[2] + a[4];
      if (IsSet(7)) a[7] = (labourBased ? shared.RowLabourCost : Formula(7)) * r[3] / 100;
      if (charged) {
        a[8] = (shared.RowIndirectFee + shared.RowQuotaDirectCost) * r[4] / 100;
        if (IsSet(9)) a[9] = Formula(9) * r[5] / 100;
        if (IsSet(10)) a[10] = Formula(10) * r[6] / 100;
      }
      if (IsSet(12)) a[12] = Formula(12);
    }
  }

 private:
  // "222", the six switches (0: not charged), then the rates that replace the charged ones.
  void ApplySwitches(const std::string& switches) {
    // Val stops at the first comma, so it sees just the leading marker. Rate j has its switch in
    // field j + 1 and its replacement in field j + 7: for the indirect rate, j = 3, these are
    // fields 4 and 10. A blank replacement keeps the rate already loaded.
    if (vb::Val(switches) != 222) return;
    TextRecordBuffer& buffer = pub_.TextRecordBuffer;
    buffer.LineBuffer = switches;
    buffer.SplitFields20();
    RowRateVector& r = pub_.RowRateVector;
    for (long j = 1; j <= 6; ++j) {
      const std::string rate = text::Trim(buffer.FieldArray[j + 7]);
      if (vb::Val(buffer.FieldArray[j + 1]) == 0) r[j] = 0;
      else if (!rate.empty() && rate != ",") r[j] = vb::Val(rate);
    }
  }

  bool IsSet(long k) const { return !text::Trim(fees_.CustomFormulas[k]).empty(); }

  // The formula's value through the fee tokens and the window's evaluator; an expression the
  // evaluator rejects leaves its error word, which reads 0.
  double Formula(long k) {
    // The evaluator outlives this object, kept in the module state for later runs, so its clock
    // captures the host and not this.
    if (!s_.FormulaEvaluator) {
      ui::Host& host = w_.GetHost();
      s_.FormulaEvaluator =
          std::make_unique<Evaluator>(pub_.EvaluatorResultText, [&host] { return host.Now(); }, s_.Random);
    }
    pub_.TextRecordBuffer.LineBuffer = text::Trim(fees_.CustomFormulas[k]);
    FormulaContext ctx{Worksheet(w_), pub_.TextRecordBuffer, pub_.ProjectState, pub_.ProjectCostTotals,
                       pub_.RowCostResult, pub_.RowRateVector, pub_.ResourceTables.ResourceBudgetPrice[1],
                       pub_.DisplaySettings.FeeAmountDecimals, calc::FormulaMessage(w_.Program())};
    ResolveFeeTokens(ctx);
    s_.FormulaEvaluator->Evaluate(pub_.TextRecordBuffer.LineBuffer, false);
    return vb::Val(pub_.EvaluatorResultText);
  }

  frmdywj& w_;
  ItemFeeChainState& s_;
  // Must stay declared before fees_, which is initialised through it.
  ModPubVar& pub_;
  const FeeRateSet& fees_;
};

}  // namespace

ItemFeeChainState::ItemFeeChainState(HydBudget&) {}
ItemFeeChainState::~ItemFeeChainState() = default;

void Subzdyjs(frmdywj& w) {
  try {
    FeeChain(w, w.Program().Module<ItemFeeChainState>()).Run();
  } catch (const std::exception&) {
    // The chain ends where it failed, silently, as a routine of the window without a caller.
  }
}

void subssljs(frmdywj& w) {
  QuantitySplitState& s = w.Program().Module<QuantitySplitState>();
  try {
    s.SplitUnitPriceText.clear();
    const std::u32string t = text::ToU32(s.SplitQuantityText);
    const std::size_t n = t.size();
    if (n == 0) return;
    std::size_t p = 0;  // from 0: the first slash, or the last character
    while (p + 1 < n && t[p] != U'/' && t[p] != U'／') ++p;
    double a = 0, b = 0;
    // A slash in the last place counts as no split: "4/" goes whole to Val, which reads 4. "/8"
    // leaves a at 0.
    if (p + 1 < n) {
      a = vb::Val(text::FromU32(t.substr(0, p)));
      b = vb::Val(text::FromU32(t.substr(p + 1)));
    } else {
      a = vb::Val(s.SplitQuantityText);
    }
    auto perUnit = [&](double q) { return vb::StrTrim(Cents(s.SplitQuantityAmount / q)); };
    // Only a nonzero quantity is divided by. Amount 100 with "4/8" gives "25/12.5", and with "/8"
    // it gives "/12.5".
    if (a != 0 && b != 0) s.SplitUnitPriceText = perUnit(a) + "/" + perUnit(b);
    else if (b != 0) s.SplitUnitPriceText = "/" + perUnit(b);
    else if (a != 0) s.SplitUnitPriceText = perUnit(a);
  } catch (const std::exception&) {
    // Silently, with the text as last given.
  }
}

}  // namespace hyd::tables
