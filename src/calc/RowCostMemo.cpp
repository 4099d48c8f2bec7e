#include "calc/RowCostMemo.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <utility>
#include <string_view>

#include "calc/CalcCells.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {

namespace {

namespace col = worksheet_columns;

// Every cell the costing of a row reads but for those its messages name.
constexpr int kCostedColumns[] = {col::Quantity,      col::FeeClass,         col::RowKind,
                                  col::MeasuresRate,  col::SiteFundsRate,    col::IndirectRate,
                                  col::QuotaQuantity, col::QuotaComposition, col::PriceOverrides,
                                  col::FeeSwitches};

std::vector<double> Copy(const vb::Array<double>& a) {
  if (a.UBound() < a.LBound()) return {};
  // The elements lie one after another: copied at once.
  const double* const first = &a[a.LBound()];
  return std::vector<double>(first, first + (a.UBound() - a.LBound() + 1));
}

bool Equal(const std::vector<double>& v, const vb::Array<double>& a) {
  if (static_cast<long>(v.size()) != a.UBound() - a.LBound() + 1) return false;
  // Bit for bit, all at once: a price of -0 or NaN is not "the same" by ==.
  return v.empty() || std::memcmp(&a[a.LBound()], v.data(), v.size() * sizeof(double)) == 0;
}

}  // namespace

RowCostMemo::Shared RowCostMemo::SharedOf(const RowCostingInputs& in) {
  Shared s;
  s.sheet = &in.sheet;
  s.cols = in.sheet.Cols();
  s.newFee = in.fees.NewFeeRate;
  s.profit = in.fees.ProfitRate;
  s.tax = in.fees.TaxRate;
  s.chargeUnclassed = in.fees.ChargeUnclassedQuotas;
  s.mode = in.fees.CustomFormulaMode;
  s.stage = in.properties.StageCoefficient;
  s.buildingLabour = in.properties.BuildingLabourFactor;
  s.installLabour = in.properties.InstallLabourFactorText;
  if (s.mode == 8)
    for (long k = in.fees.CustomFormulas.LBound(); k <= in.fees.CustomFormulas.UBound(); ++k)
      s.formulas.push_back(in.fees.CustomFormulas[k]);
  return s;
}

bool RowCostMemo::Keepable(const RowCostingInputs& in) {
  if (in.sheet.Cols() <= col::FeeSwitches) return false;
  if (in.fees.CustomFormulaMode != 8) return true;
  return EveryFormulaCompiled(in.fees, in.compiledFormulas);
}

constexpr uint64_t CostedMask() {
  uint64_t mask = 0;
  for (int c : kCostedColumns) mask |= uint64_t{1} << c;
  return mask;
}

const uint64_t RowCostMemo::kCostedMask = CostedMask();

void RowCostMemo::Reset(const RowCostingInputs& in) {
  sealedVersion_ = 0;
  index_.clear();
  kept_.clear();
  open_ = Keepable(in);
  if (!open_) return;
  shared_ = SharedOf(in);
  budget_ = Copy(in.resources.ResourceBudgetPrice);
  limit_ = Copy(in.resources.ResourceLimitPrice);
  overLimit_ = Copy(in.resources.OverLimitDifference);
  extra_ = Copy(in.resources.ExtraPriceDifference);
}

void RowCostMemo::Begin(const RowCostingInputs& in) {
  ++pass_;
  if (!Usable(in)) Reset(in);
  // A seal holds for the pass it was made for; the pass now beginning seals anew or not at all.
  // (Its caller asked Trusted before.)
  sealedVersion_ = 0;
  if (!open_) return;
  // Rows kept by index: a row that moved is costed again (its stamp is not the kept one where it
  // stands now), and so is one beyond the worksheet's end.
  index_.resize(static_cast<std::size_t>(in.sheet.Rows()), -1);
}

void RowCostMemo::Seal(uint64_t version) {
  sealedVersion_ = version;
  if (!open_ || shared_.sheet == nullptr) return;
  // The grid the pass costed (Usable compared it): its rows are the pass's, none added or removed.
  const grid::Grid& sheet = *shared_.sheet;
  const std::size_t rows = std::min(index_.size(), static_cast<std::size_t>(sheet.Rows()));
  for (std::size_t r = 0; r < rows; ++r) {
    const int32_t at = index_[r];
    if (at < 0) continue;
    Kept& k = kept_[static_cast<std::size_t>(at)];
    if (k.pass == pass_ && !k.forgotten) k.stamp = sheet.RowStamp(static_cast<int>(r));
  }
}

const RowCostMemo::Outcome* RowCostMemo::Keep(const RowCostingInputs& in, int32_t row, Factors factors,
                                              const RowCostOutcome& out) {
  if (!open_ || row < 0 || static_cast<std::size_t>(row) >= index_.size()) return nullptr;
  int32_t& at = index_[static_cast<std::size_t>(row)];
  // Most rows lack nothing; those that lack something mostly lack what the row before lacked.
  std::shared_ptr<const UnpricedResources> unpriced;
  if (!out.unpriced.Any()) {
  } else if (lastUnpriced_ && *lastUnpriced_ == out.unpriced) {
    unpriced = lastUnpriced_;
  } else {
    unpriced = lastUnpriced_ = std::make_shared<const UnpricedResources>(out.unpriced);
  }
  // Found by its stamp once the pass is sealed, not before (stamp 0): the pass may write its
  // cells yet. A row costed for the first time (every row of a first pass) is made in its place.
  if (at < 0) {
    at = static_cast<int32_t>(kept_.size());
    return &kept_.emplace_back(factors, out, std::move(unpriced), pass_).outcome;
  }
  Kept& kept = kept_[static_cast<std::size_t>(at)];
  kept = Kept(factors, out, std::move(unpriced), pass_);
  return &kept.outcome;
}

bool RowCostMemo::Usable(const RowCostingInputs& in) const {
  return open_ && Keepable(in) && SharedOf(in) == shared_ &&
         Equal(budget_, in.resources.ResourceBudgetPrice) && Equal(limit_, in.resources.ResourceLimitPrice) &&
         Equal(overLimit_, in.resources.OverLimitDifference) && Equal(extra_, in.resources.ExtraPriceDifference);
}

void RowCostMemo::Follow(std::span<const int32_t> from) {
  if (!open_) return;
  std::vector<int32_t> index(from.size(), -1);
  std::vector<bool> used(kept_.size(), false);
  std::size_t count = 0;
  for (std::size_t r = 0; r < from.size(); ++r) {
    const int32_t was = from[r];
    if (was < 0 || static_cast<std::size_t>(was) >= index_.size()) continue;
    const int32_t at = index_[static_cast<std::size_t>(was)];
    if (at < 0 || used[static_cast<std::size_t>(at)]) continue;
    used[static_cast<std::size_t>(at)] = true;
    index[r] = at;
    ++count;
  }
  index_ = std::move(index);
  // The costings of rows gone, once they are the most: the rest moved together.
  if (kept_.size() > 2 * count + 1024) {
    std::vector<Kept> kept;
    kept.reserve(count);
    for (int32_t& at : index_) {
      if (at < 0) continue;
      kept.push_back(std::move(kept_[static_cast<std::size_t>(at)]));
      at = static_cast<int32_t>(kept.size() - 1);
    }
    kept_ = std::move(kept);
  }
}

void RowCostMemo::Forget(int32_t row) {
  if (row < 0 || static_cast<std::size_t>(row) >= index_.size()) return;
  const int32_t at = index_[static_cast<std::size_t>(row)];
  // The entry stays the row's, for its next costing kept; its cells no longer find it.
  if (at >= 0) kept_[static_cast<std::size_t>(at)].forgotten = true;
}

const RowCostMemo::Outcome* RowCostMemo::Find(const RowCostingInputs& in, int32_t row, bool trusted) const {
  if (row < 1 || static_cast<std::size_t>(row) >= index_.size() || row >= in.sheet.Rows()) return nullptr;
  const int32_t at = index_[static_cast<std::size_t>(row)];
  if (at < 0) return nullptr;
  const Kept& k = kept_[static_cast<std::size_t>(at)];
  if (k.forgotten) return nullptr;
  const PriceAdjustment& f = in.factors;
  if (!SameBits(k.factors.labour, f.LabourFactor) || !SameBits(k.factors.material, f.MaterialFactor) ||
      !SameBits(k.factors.machine, f.MachineFactor))
    return nullptr;
  // A stamp no other row holds, and a new one with every text of the row written: the row the
  // seal saw, its cells as they were.
  if (!trusted && (k.stamp == 0 || k.stamp != in.sheet.RowStamp(row))) return nullptr;
  k.pass = pass_;
  return &k.outcome;
}

}  // namespace hyd::calc
