#include "calc/RowCosting.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <span>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "shared/CellReferences.h"
#include "shared/Evaluator.h"
#include "shared/FeeTokens.h"
#include "shared/TextRecordBuffer.h"
#include "shared/WorksheetColumns.h"
#include "shared/records/ProjectCostTotals.h"
#include "shared/records/ProjectState.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

// Raised inside the costing for the cases the costing reports as its own failure.
struct CostingFailure {};

// The fee classes whose indirect fee is charged on labour.
bool IsLabourBasedClass(double feeClass) {
  // Most rows' classes lie outside 4 to 14: one comparison each.
  return feeClass >= 4 && feeClass <= 14 && (feeClass == 4 || feeClass == 9 || feeClass == 14);
}

// Codes a composition or an override may name: the resource tables' bounds.
int32_t ResourceCodeOf(double value) {
  const int32_t c = WholeNumber(value);
  if (c > ResourceTables::kMaxCode) throw CostingFailure{};
  return c;
}

void Require(bool ok) {
  if (!ok) throw CostingFailure{};
}

void NoteOnce(std::vector<int>& codes, int c) {
  if (std::find(codes.begin(), codes.end(), c) == codes.end()) codes.push_back(c);
}

}  // namespace

inline const CompositionWalks::Walked* CompositionWalks::Find(const Key& key) const {
  const std::size_t i = key.composition->Index();
  if (i >= byComposition_.size()) return nullptr;
  for (const Entry& e : byComposition_[i]) {
    // The factors bit for bit: a -0 or a NaN is not "the same" by ==.
    if (e.key.composition == key.composition && e.key.adjusted == key.adjusted &&
        SameBits(e.key.materialFactor, key.materialFactor) && SameBits(e.key.machineFactor, key.machineFactor))
      return &e.walked;
  }
  return nullptr;
}

namespace {

class RowCoster {
 public:
  RowCoster(const RowCostingInputs& in, int32_t row, RowCostOutcome& out)
      : in_(in), sheet_(in.sheet), res_(in.resources), row_(row), out_(out) {}

  void Run() {
    RowCostResult& r = out_.cost;
    // The rates by index, in place: CostWorksheetRow has made sure the vector holds 0 to 20.
    double* const R = &out_.rates[0];
    const FeeRateSet& fees = in_.fees;
    const double stage = in_.properties.StageCoefficient;
    // The row's texts at once for what is read before the fee chain (the caller checked the row
    // and the columns); the cells read before the first message can show, into locals at once.
    cells_ = sheet_.RowTexts(row_);
    readCells_ = true;
    const std::size_t columns = cells_.size();
    const auto cell = [&](int c) {
      return static_cast<std::size_t>(c) < columns ? cells_[static_cast<std::size_t>(c)] : grid::TextRef();
    };
    const std::string_view measures = cell(col::MeasuresRate), site = cell(col::SiteFundsRate),
                           indirect = cell(col::IndirectRate), switches = cell(col::FeeSwitches),
                           feeClassText = cell(col::FeeClass), overrides = cell(col::PriceOverrides),
                           quotaQuantity = cell(col::QuotaQuantity);

    // Rates, then the row's fee switches.
    R[1] = NumberOf(measures);
    R[2] = NumberOf(site);
    R[3] = NumberOf(indirect);
    R[4] = fees.NewFeeRate;
    R[5] = fees.ProfitRate;
    R[6] = fees.TaxRate;
    R[7] = stage;
    if (!switches.empty() && NumberOf(switches) == 222) ApplySwitches(switches, stage, R);
    const double feeClass = NumberOf(feeClassText);
    const bool labourBased = IsLabourBasedClass(feeClass);

    // Price overrides: kept aside, never written into the tables.
    if (!overrides.empty()) KeepOverrides(overrides);

    // r is as CostWorksheetRow emptied it: nothing before here writes it.
    PriceAdjustment& factors = in_.factors;
    if (factors.LabourFactor == 0) factors.LabourFactor = 1.0;
    if (factors.MaterialFactor == 0) factors.MaterialFactor = 1.0;
    if (factors.MachineFactor == 0) factors.MachineFactor = 1.0;

    double N = NumberOf(quotaQuantity);
    if (N == 0) {
      Message("定额为 " + Text(col::Name) + " " + Text(col::QuotaNumber) + " 的单位为零，" + "现按100计算。" +
              "\r\n \r\n" + "请删除该定额号，然后再添加试试。（" + "第" + RowText() + " 行）");
      N = 100;
    }
    // The row's numbers as the pass read them, where it did (the same reading of the same texts).
    const RowNumbers* numbers = in_.numbers && static_cast<std::size_t>(row_) < in_.numbers->size() &&
                                        !(*in_.numbers)[static_cast<std::size_t>(row_)].unreadable
                                    ? &(*in_.numbers)[static_cast<std::size_t>(row_)]
                                    : nullptr;
    const double quantity = numbers ? numbers->quantity : Value(col::Quantity);
    const double Q = quantity == 0 ? 0.000000001 : quantity;

    // The composition walk.
    const std::string_view composition = Text(col::QuotaComposition);
    const bool adjusted = (numbers ? numbers->kind : Value(col::RowKind)) > 0;
    Sums sums;
    if (in_.compositions) {
      const ParsedComposition& f = in_.compositions->OfRow(row_, composition);
      if (in_.walks && overlay_.empty()) WalkOnce(f, adjusted, sums);
      else Walk(f, f.EmptyHead(), adjusted, sums);
    } else {
      const FieldList f(composition, kLongRecordFields);
      Walk(f, f[1].empty() && f[2].empty() && f[3].empty() && f[4].empty(), adjusted, sums);
    }
    const double L = sums.L, M = sums.M, S = sums.S, J = sums.J, D = sums.D;
    UnpricedResources& unpriced = out_.unpriced;

    unpriced.noResources = !sums.anyResource;
    // The fee class as read above unless a message showed since (the cells are then read anew).
    unpriced.noFeeClass = IsBlankText(readCells_ ? grid::TextRef(feeClassText) : Text(col::FeeClass));

    r.RowLabourCost = L * Q * factors.LabourFactor / N;
    r.RowMaterialCost = M * Q * factors.MaterialFactor / N;
    r.RowMachineCost = (S + J) * Q * factors.MachineFactor / N;
    r.RowPriceDifference = D * Q / N;
    const double B = r.RowMaterialCost + r.RowLabourCost + r.RowMachineCost;
    r.RowQuotaBasePrice = B;
    const bool charged = feeClass > 0 || fees.ChargeUnclassedQuotas == 1;

    // The formulas' tokens may read and write cells: from here on each cell is asked of the grid.
    readCells_ = false;
    if (fees.CustomFormulaMode == 8) {
      r.RowDirectWorksCost = B;
      r.RowMeasuresFee = Formula(3);
      r.RowSiteFee = r.RowDirectWorksCost * R[2] / 100;
      r.RowDirectCost = r.RowMeasuresFee + r.RowDirectWorksCost + r.RowSiteFee;
      if (Blank(7)) r.RowIndirectFee = 0;
      else r.RowIndirectFee = labourBased ? r.RowLabourCost * R[3] / 100 : Formula(7);
      if (charged) {
        r.RowNewFee = (r.RowIndirectFee + r.RowDirectCost) * R[4] / 100;
        r.RowProfit = Formula(9);
        r.RowTax = Formula(10);
      }
      r.RowInstallTotal = Formula(12);
    } else if (fees.CustomFormulaMode == 0) {
      r.RowDirectWorksCost = B;
      r.RowMeasuresFee = B * R[1] / 100;
      r.RowSiteFee = B * R[2] / 100;
      r.RowQuotaDirectCost = r.RowMeasuresFee + B + r.RowSiteFee;
      r.RowDirectCost = r.RowMeasuresFee + B + r.RowSiteFee;
      r.RowIndirectFee = labourBased ? r.RowLabourCost * R[3] / 100 : r.RowDirectCost * R[3] / 100;
      if (charged) {
        r.RowNewFee = (r.RowIndirectFee + r.RowDirectCost) * R[4] / 100;
        r.RowProfit = (r.RowIndirectFee + r.RowDirectCost) * R[5] / 100;
        r.RowTax = (r.RowIndirectFee + r.RowDirectCost + r.RowProfit + r.RowPriceDifference) * R[6] / 100;
      }
      r.RowQuotaInstallTotal =
          r.RowIndirectFee + r.RowQuotaDirectCost + r.RowNewFee + r.RowProfit + r.RowTax + r.RowPriceDifference;
      r.RowInstallTotal =
          r.RowIndirectFee + r.RowDirectCost + r.RowNewFee + r.RowProfit + r.RowTax + r.RowPriceDifference;
    }

    if (R[7] != 1) {
      r.RowQuotaInstallTotal = r.RowQuotaInstallTotal * R[7];
      r.RowInstallTotal = r.RowInstallTotal * R[7];
    }
    // A sum beyond a double is an overflow of the costing, whichever member it reached: a member
    // times 0 is 0 but for an infinity or a NaN, which make the sum of them all a NaN.
    Require(r.RowQuotaBasePrice * 0 + r.RowDirectWorksCost * 0 + r.RowMeasuresFee * 0 + r.RowSiteFee * 0 +
                r.RowQuotaDirectCost * 0 + r.RowDirectCost * 0 + r.RowIndirectFee * 0 + r.RowNewFee * 0 +
                r.RowProfit * 0 + r.RowTax * 0 + r.RowQuotaInstallTotal * 0 + r.RowInstallTotal * 0 +
                r.RowLabourCost * 0 + r.RowMaterialCost * 0 + r.RowMachineCost * 0 + r.RowPriceDifference * 0 ==
            0);
    if (quantity == 0) out_.zeroQuantityInstallTotal = r.RowInstallTotal;
  }

  // The fee switches of a row whose switches record begins with 222: the fees it turns off, and
  // the stage coefficient it keeps or drops.
  [[gnu::noinline]] static void ApplySwitches(std::string_view switches, double stage, double* R) {
    const FieldList f(switches, kFields20);
    for (int i = 1; i <= 7; ++i) {
      if (f.Value(i + 1) == 0) R[i] = 0;
    }
    if (f.Blank(8) || !f.Blank(13)) R[7] = stage;
    else if (f.Value(8) == 0) R[7] = 1;
  }

  // The row's price overrides into the overlay, in their order.
  [[gnu::noinline]] void KeepOverrides(std::string_view overrides) {
    const FieldList f(overrides, kLongRecordFields);
    bool applied = false;
    for (int k = 1; k <= 199; k += 2) {
      const int32_t c = ResourceCodeOf(f.Value(k));
      if (c == 0) {
        if (applied) break;
        continue;
      }
      Require(c >= 1);
      overlay_.emplace_back(c, f.Value(k + 1));
      applied = true;
    }
  }

  // The result text of the last compiled formula evaluated, where the evaluator leaves it, or owed
  // where the caller writes it once it is done.
  void LeaveResultText() {
    if (!pendingResult_) return;
    const CompiledFeeFormulas* compiled = in_.compiledFormulas;
    if (compiled && compiled->defersResultText) compiled->resultOwed = *pendingResult_;
    else vb::AssignStrTrim(*pendingResult_, in_.formulas->evaluatorResultText);
    pendingResult_.reset();
  }

  void Fail() {
    LeaveResultText();
    out_.priced = false;
    if (row_ >= 1 && row_ < sheet_.Rows() && sheet_.Cols() > col::QuotaNumber) {
      Message("在计算以下定额号时出错\r\n \r\n" + Text(col::Name) + "    " + Text(col::QuotaNumber) + "    " + "第" +
              RowText() + " 行");
    } else {
      Message("在计算时出错，请您点击单价后再试试。");
    }
  }

 private:
  // What the composition's pairs add up to, before quantity and factors.
  struct Sums {
    double L = 0, M = 0, S = 0, J = 0, D = 0;
    bool anyResource = false;
  };

  // The walk of f as the pass walked it before for a row of the same kind and section factors,
  // else walked now and kept. What a walk adds to the outcome starts empty for every row (the
  // costing resets it), so the kept sums, counts and lists are what walking again would give.
  void WalkOnce(const ParsedComposition& f, bool adjusted, Sums& sums) {
    const CompositionWalks::Key key{&f, adjusted, in_.factors.MaterialFactor, in_.factors.MachineFactor};
    if (const CompositionWalks::Walked* w = in_.walks->Find(key)) {
      sums.L = w->L;
      sums.M = w->M;
      sums.S = w->S;
      sums.J = w->J;
      sums.D = w->D;
      sums.anyResource = w->anyResource;
      out_.cost.PriceDifferenceLineCount = w->priceDifferenceLines;
      out_.unreplacedMixCode = w->unreplacedMixCode;
      if (!w->placeholders.empty()) [[unlikely]] out_.unpriced.placeholders = w->placeholders;
      if (!w->zeroPriced.empty()) [[unlikely]] out_.unpriced.zeroPriced = w->zeroPriced;
      return;
    }
    WalkAndKeep(f, adjusted, sums, key);
  }
  // The first row of its composition, kind and factors (out of line: once a handful of rows).
  [[gnu::noinline]] void WalkAndKeep(const ParsedComposition& f, bool adjusted, Sums& sums,
                                     const CompositionWalks::Key& key) {
    Walk(f, f.EmptyHead(), adjusted, sums);
    // A walk that failed has thrown: only whole walks are kept.
    in_.walks->Keep(key, {sums.L, sums.M, sums.S, sums.J, sums.D, sums.anyResource, out_.cost.PriceDifferenceLineCount,
                          out_.unreplacedMixCode, out_.unpriced.placeholders, out_.unpriced.zeroPriced});
  }

  // Walks the pairs of the composition's fields f (FieldList or ParsedComposition); emptyHead:
  // its first four fields are empty; adjusted: the row's composition is its adjusted one.
  template <class Fields>
  void Walk(const Fields& f, bool emptyHead, bool adjusted, Sums& sums) {
    double& L = sums.L;
    double& M = sums.M;
    double& S = sums.S;
    double& J = sums.J;
    double& D = sums.D;
    bool& anyResource = sums.anyResource;
    RowCostResult& r = out_.cost;
    const PriceAdjustment& factors = in_.factors;
    UnpricedResources& unpriced = out_.unpriced;
    const double buildingLabour = in_.properties.BuildingLabourFactor;
    for (int k = adjusted ? 1 : 2; k <= 200; k += 2) {
      if (emptyHead) break;  // empty composition
      // The pairs end at the first negative code, or where the record ends: the shipped libraries
      // end a line after its last pair, without the closing -1.
      if (k > f.Count()) break;
      const double codeValue = f.Value(k);
      Require(std::abs(codeValue) < 32767.5);  // a code is a 16-bit whole number
      const int32_t c = ResourceCodeOf(codeValue);
      if (c < 0) break;
      // Field 201 does not exist: a library-form walk that finds no end fails here.
      Require(k + 1 <= 200);
      const double A = f.Value(k + 1);
      const double budget = Budget(c);
      const double limit = res_.ResourceLimitPrice[c];
      const double P = limit > 0 && budget - limit > 0 ? limit : budget;
      const bool costed = quota::IsResource(c);
      if (A != 0 && costed) {
        anyResource = true;
        // A placeholder stands for the mix to be chosen; any other resource without a price is
        // simply missing from the row's cost.
        if (quota::IsMixPlaceholder(c)) NoteOnce(unpriced.placeholders, c);
        else if (budget == 0) NoteOnce(unpriced.zeroPriced, c);
      }
      if (quota::IsLabour(c)) {
        if (c == 1) L += A * buildingLabour * budget;
        else if (c == 3) L += A * NumberOf(in_.properties.InstallLabourFactorText) * budget;
        else L += A * budget;
      } else if (quota::IsMaterialOrComposite(c)) {
        if (quota::IsCostedWithMachines(c)) S += A * P;
        else M += A * P;
        const double over = res_.OverLimitDifference[c];
        const double extra = res_.ExtraPriceDifference[c];
        if (over != 0 || extra != 0) {
          D += A * over * factors.MaterialFactor;
          D += A * extra * factors.MaterialFactor;
          if (A != 0) ++r.PriceDifferenceLineCount;
        }
        if (A != 0 && (c == 269 || c == 274)) out_.unreplacedMixCode = c;
      } else if (quota::IsMachine(c)) {
        if (limit > 0 && budget - limit > 0) {
          J += A * limit;
          D += (budget - limit) * A * factors.MachineFactor;
        } else {
          J += A * budget;
        }
        const double over = res_.OverLimitDifference[c];
        if (over != 0) {
          D += A * over * factors.MachineFactor;
          if (A != 0) ++r.PriceDifferenceLineCount;
        }
      }
    }

  }

  // Inline: a row's costing asks it of ten cells.
  [[gnu::always_inline]] grid::TextRef Text(int c) const {
    if (readCells_) return static_cast<std::size_t>(c) < cells_.size() ? cells_[static_cast<std::size_t>(c)] : grid::TextRef();
    return sheet_.TextMatrix(row_, c);
  }
  [[gnu::always_inline]] double Value(int c) const { return NumberOf(Text(c)); }
  std::string RowText() const { return " " + std::to_string(row_); }
  void Message(const std::string& text) const {
    readCells_ = false;  // whatever the message leads to, the cells are read anew after it
    if (in_.message) in_.message(text);
  }

  // ResourceBudgetPrice as this row sees it: the last override of the code, else the table's.
  double Budget(int32_t c) const {
    for (auto it = overlay_.rbegin(); it != overlay_.rend(); ++it) {
      if (it->first == c) return it->second;
    }
    return res_.ResourceBudgetPrice[c];
  }

  // Custom formula k of the run, compiled (its text is not blank), or nothing.
  const CompiledFeeFormula* Compiled(int k) const {
    if (!in_.compiledFormulas) return nullptr;
    const std::optional<CompiledFeeFormula>& f = in_.compiledFormulas->formulas[static_cast<std::size_t>(k)];
    return f ? &*f : nullptr;
  }
  bool Blank(int k) const { return !Compiled(k) && IsBlankText(in_.fees.CustomFormulas[k]); }

  // The value of custom formula k, evaluated on the members as they stand; 0 when blank.
  double Formula(int k) {
    const CompiledFeeFormula* compiled = Compiled(k);
    if (compiled && in_.formulas) {
      in_.formulas->state.FormulaContextRow = row_;
      FeeReadBacks& reads = in_.compiledFormulas->readBacks;
      if (const std::optional<double> value = compiled->Evaluate(out_.cost, out_.rates, reads)) {
        // The result goes through its text, as the evaluator hands it over; the text itself is
        // written once the row is done or another way reads it (LeaveResultText), as the next
        // formula's result would replace it.
        pendingResult_ = *value;
        const double read = TrimmedTextValue(*value);
        reads.Remember(read, in_.compiledFormulas->resultTokens[static_cast<std::size_t>(k)]);  // named next
        return read;
      }
    }
    return FormulaAsText(k, compiled != nullptr);
  }

  // Formula k evaluated as text (`compiled`: it is not blank). Apart from Formula, which most
  // rows leave compiled, so that its way needs no more registers than its own.
  [[gnu::noinline]] double FormulaAsText(int k, bool compiled) {
    if (!compiled && IsBlankText(in_.fees.CustomFormulas[k])) return 0;
    Require(in_.formulas != nullptr);
    const CustomFormulaServices& s = *in_.formulas;
    s.state.FormulaContextRow = row_;
    // The result texts of the rows before are written first, as they stood, and the cells left
    // unwritten, which the tokens may name.
    LeaveResultText();
    if (in_.compiledFormulas) in_.compiledFormulas->PayResultText(s.evaluatorResultText);
    if (in_.beforeCellsRead) in_.beforeCellsRead();
    const std::string& text = in_.fees.CustomFormulas[k];
    FormulaContext ctx{in_.sheet, s.records, s.state, s.costTotals, out_.cost, out_.rates,
                       res_.ResourceBudgetPrice[1], s.feeAmountDecimals, in_.formulaMessage};
    s.records.LineBuffer = std::string(TrimmedView(text));
    ResolveFeeTokens(ctx);
    s.evaluator.Evaluate(s.records.LineBuffer, false);
    if (s.evaluator.Error() != 0) out_.failedFormulas.push_back(k);
    return NumberOf(s.evaluatorResultText);
  }

  const RowCostingInputs& in_;
  const grid::Grid& sheet_;
  grid::RowTextsView cells_;  // the row's texts while readCells_
  mutable bool readCells_ = false;
  const ResourceTables& res_;
  int32_t row_;
  RowCostOutcome& out_;
  std::vector<std::pair<int32_t, double>> overlay_;
  std::optional<double> pendingResult_;
};

}  // namespace

namespace {

// The walks a composition keeps at most: beyond them (a quota under many items of their own
// factors) the rows are walked as they come.
constexpr std::size_t kWalksKept = 8;

}  // namespace

void CompositionWalks::Keep(const Key& key, Walked walked) {
  const std::size_t i = key.composition->Index();
  if (i >= byComposition_.size()) byComposition_.resize(i + 1);
  std::vector<Entry>& entries = byComposition_[i];
  if (entries.size() < kWalksKept) entries.push_back({key, std::move(walked)});
}

// The member each custom formula's result becomes in the costing (RowCoster::Run).
constexpr std::pair<int, double RowCostResult::*> kFormulaResults[] = {{3, &RowCostResult::RowMeasuresFee},
                                                                       {7, &RowCostResult::RowIndirectFee},
                                                                       {9, &RowCostResult::RowProfit},
                                                                       {10, &RowCostResult::RowTax},
                                                                       {12, &RowCostResult::RowInstallTotal}};

CompiledFeeFormulas::CompiledFeeFormulas(const FeeRateSet& fees) {
  resultTokens.fill(-1);
  for (const auto& [k, member] : kFormulaResults) resultTokens[static_cast<std::size_t>(k)] = FeeTokenOfMember(member);
  for (long k = 0; k < static_cast<long>(formulas.size()) && k <= fees.CustomFormulas.UBound(); ++k) {
    const std::string& text = fees.CustomFormulas[k];
    if (!IsBlankText(text)) formulas[static_cast<std::size_t>(k)] = CompiledFeeFormula::Compile(TrimmedView(text));
  }
}

void CompiledFeeFormulas::PayResultText(std::string& resultText) const {
  if (!resultOwed) return;
  vb::AssignStrTrim(*resultOwed, resultText);
  resultOwed.reset();
}

bool EveryFormulaCompiled(const FeeRateSet& fees, const CompiledFeeFormulas* compiled) {
  if (!compiled) return false;
  const vb::Array<std::string>& formulas = fees.CustomFormulas;
  for (long k = formulas.LBound(); k <= formulas.UBound(); ++k) {
    if (IsBlankText(formulas[k])) continue;
    if (k < 0 || static_cast<std::size_t>(k) >= compiled->formulas.size()) return false;
    const std::optional<CompiledFeeFormula>& f = compiled->formulas[static_cast<std::size_t>(k)];
    if (!f || f->Source() != TrimmedView(formulas[k])) return false;
  }
  return true;
}

RowCostOutcome CostWorksheetRow(const RowCostingInputs& in, int32_t row) {
  RowCostOutcome out;
  CostWorksheetRow(in, row, out);
  return out;
}

void CostWorksheetRow(const RowCostingInputs& in, int32_t row, RowCostOutcome& out) {
  out.cost = RowCostResult{};
  // At once where it has its indexes 0 to 20 (any other shape raises at its first index missing).
  if (out.rates.LBound() == 0 && out.rates.UBound() == 20) out.rates.Fill(0);
  else
    for (long i = 0; i <= 20; ++i) out.rates[i] = 0;
  out.unreplacedMixCode = 0;
  out.zeroQuantityInstallTotal.reset();
  out.priced = true;
  out.failedFormulas.clear();
  // Emptied, not made anew: a caller costing many rows keeps the lists' room.
  out.unpriced.placeholders.clear();
  out.unpriced.zeroPriced.clear();
  out.unpriced.noResources = false;
  out.unpriced.noFeeClass = false;
  RowCoster coster(in, row, out);
  try {
    if (row < 1 || row >= in.sheet.Rows() || in.sheet.Cols() <= col::FeeSwitches) throw CostingFailure{};
    coster.Run();
    coster.LeaveResultText();
  } catch (const CostingFailure&) {
    coster.Fail();
  } catch (const std::bad_alloc&) {
    throw;  // no fault of the row: the whole run stops and says so
  } catch (const std::exception&) {
    coster.Fail();
  }
}

}  // namespace hyd::calc
