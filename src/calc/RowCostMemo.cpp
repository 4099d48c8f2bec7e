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
  std::vector<double> v;
  v.reserve(static_cast<std::size_t>(a.UBound() - a.LBound() + 1));
  for (long i = a.LBound(); i <= a.UBound(); ++i) v.push_back(a[i]);
  return v;
}

bool Equal(const std::vector<double>& v, const vb::Array<double>& a) {
  if (static_cast<long>(v.size()) != a.UBound() - a.LBound() + 1) return false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double x = a[a.LBound() + static_cast<long>(i)];
    // Bit for bit: a price of -0 or NaN is not "the same" by ==.
    if (std::memcmp(&x, &v[i], sizeof x) != 0) return false;
  }
  return true;
}

constexpr std::size_t kCostedCount = std::size(kCostedColumns);
constexpr std::size_t kLastCostedColumn = *std::max_element(std::begin(kCostedColumns), std::end(kCostedColumns));

// A row's costed cells are kept in one of two ways, at the end of `key`:
// - as the row holds them (Way::kEntries), when each is empty or of the row's own bytes, as
//   nearly every cell is: the first byte copied, each column's entry, then the stretch of the
//   row's bytes from the first costed text to the end of the last, in one copy;
// - else each as its length and bytes (Way::kTexts).
// Both give back each cell's text (CellsOf); as every quota row of a run comes here, the first
// way is the quick one.
enum class Way : uint8_t { kTexts, kEntries };

template <std::size_t... I>
void TakeEntries(const grid::RowTextsView& texts, uint32_t* entries, std::index_sequence<I...>) {
  ((entries[I] = texts.Entry(static_cast<std::size_t>(kCostedColumns[I]))), ...);
}

Way AppendCells(RowCostMemo::Bytes& key, const grid::RowTextsView& texts) {
  namespace cell_text = grid::cell_text;
  uint32_t head[1 + kCostedCount];
  uint32_t* const entries = head + 1;
  if (texts.size() > kLastCostedColumn) {
    TakeEntries(texts, entries, std::make_index_sequence<kCostedCount>());
  } else {
    for (std::size_t i = 0; i < kCostedCount; ++i) {
      const auto c = static_cast<std::size_t>(kCostedColumns[i]);
      entries[i] = c < texts.size() ? texts.Entry(c) : 0;
    }
  }
  uint32_t any = 0;  // every entry or'ed: the pooled bit is set when one is pooled
  std::size_t from = cell_text::kMaxOffset + 1, to = 0;
  for (std::size_t i = 0; i < kCostedCount; ++i) {
    const uint32_t e = entries[i];
    any |= e;
    if (e != 0) {
      from = std::min(from, cell_text::Offset(e));
      to = std::max(to, cell_text::Offset(e) + cell_text::Length(e));
    }
  }
  if (!cell_text::IsPooled(any)) {
    if (to == 0) from = 0;  // no text at all
    head[0] = static_cast<uint32_t>(from);
    char* const at = key.Extend(sizeof head + (to - from));
    std::memcpy(at, head, sizeof head);
    std::memcpy(at + sizeof head, texts.OwnBytes() + from, to - from);
    return Way::kEntries;
  }
  for (std::size_t i = 0; i < kCostedCount; ++i) {
    const auto c = static_cast<std::size_t>(kCostedColumns[i]);
    const std::string_view cell = c < texts.size() ? std::string_view(texts[c]) : std::string_view();
    const auto n = static_cast<uint32_t>(cell.size());
    char* const at = key.Extend(sizeof n + n);
    std::memcpy(at, &n, sizeof n);
    if (n != 0) std::memcpy(at + sizeof n, cell.data(), n);
  }
  return Way::kTexts;
}

// The texts of the costed cells kept as `key`, in kCostedColumns' order; false when the key is
// not whole.
bool CellsOf(std::string_view key, Way way, std::string_view (&cells)[kCostedCount]) {
  if (way == Way::kEntries) {
    uint32_t head[1 + kCostedCount];
    if (key.size() < sizeof head) return false;
    std::memcpy(head, key.data(), sizeof head);
    const std::string_view bytes = key.substr(sizeof head);
    for (std::size_t i = 0; i < kCostedCount; ++i) {
      const uint32_t e = head[1 + i];
      if (e == 0) {
        cells[i] = {};
        continue;
      }
      const std::size_t at = grid::cell_text::Offset(e);
      if (at < head[0] || at - head[0] + grid::cell_text::Length(e) > bytes.size()) return false;
      cells[i] = bytes.substr(at - head[0], grid::cell_text::Length(e));
    }
    return true;
  }
  std::size_t at = 0;
  for (std::string_view& cell : cells) {
    uint32_t n = 0;
    if (at + sizeof n > key.size()) return false;
    std::memcpy(&n, key.data() + at, sizeof n);
    at += sizeof n;
    if (at + n > key.size()) return false;
    cell = key.substr(at, n);
    at += n;
  }
  return at == key.size();
}

bool SameCells(std::string_view key, Way way, const grid::Grid& sheet, int32_t row) {
  std::string_view kept[kCostedCount];
  if (!CellsOf(key, way, kept)) return false;
  // The row's texts at once, as AppendCells takes them.
  const grid::RowTextsView texts = sheet.RowTexts(row);
  for (std::size_t i = 0; i < kCostedCount; ++i) {
    const auto c = static_cast<std::size_t>(kCostedColumns[i]);
    const std::string_view cell = c < texts.size() ? std::string_view(texts[c]) : std::string_view();
    // An empty cell's view may hold no pointer at all, which memcmp must not be given.
    if (cell.size() != kept[i].size() || (!cell.empty() && std::memcmp(cell.data(), kept[i].data(), cell.size()) != 0))
      return false;
  }
  return true;
}

bool SameFactors(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

RowCostMemo::Bytes::Bytes(const Bytes& o) {
  Reserve(o.size_);
  if (o.size_ != 0) std::memcpy(room_.get(), o.room_.get(), o.size_);
  size_ = o.size_;
}

RowCostMemo::Bytes& RowCostMemo::Bytes::operator=(const Bytes& o) {
  if (this != &o) *this = Bytes(o);
  return *this;
}

void RowCostMemo::Bytes::Reserve(std::size_t n) {
  if (n <= roomSize_) return;
  std::unique_ptr<char[]> room(new char[n]);  // left unfilled: only what is put in is read
  if (size_ != 0) std::memcpy(room.get(), room_.get(), size_);
  room_ = std::move(room);
  roomSize_ = n;
}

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
  cells_.Clear();
  liveCells_ = 0;
  open_ = Keepable(in);
  if (!open_) return;
  shared_ = SharedOf(in);
  budget_ = Copy(in.resources.ResourceBudgetPrice);
  limit_ = Copy(in.resources.ResourceLimitPrice);
  overLimit_ = Copy(in.resources.OverLimitDifference);
  extra_ = Copy(in.resources.ExtraPriceDifference);
}

void RowCostMemo::Begin(const RowCostingInputs& in) {
  if (!Usable(in)) Reset(in);
  // A seal holds for the pass it was made for; the pass now beginning seals anew or not at all.
  // (Its caller asked Trusted before.)
  sealedVersion_ = 0;
  if (!open_) return;
  // Rows kept by index: a row that moved is costed again (its cells no longer match), and so is
  // one beyond the worksheet's end.
  index_.resize(static_cast<std::size_t>(in.sheet.Rows()), -1);
  if (cells_.size() > 2 * liveCells_ + 4096) {
    // Rows costed anew leave their old cells behind: copy out the ones still used.
    Bytes live;
    live.Reserve(liveCells_);
    for (int32_t& at : index_) {
      if (at < 0) continue;
      Kept& k = kept_[static_cast<std::size_t>(at)];
      const std::string_view cells = cells_.View(k.cells, k.size);
      k.cells = live.size();
      if (!cells.empty()) std::memcpy(live.Extend(cells.size()), cells.data(), cells.size());
    }
    cells_ = std::move(live);
  }
}

const RowCostMemo::Outcome* RowCostMemo::Keep(const RowCostingInputs& in, int32_t row, Factors factors,
                                              const RowCostOutcome& out) {
  if (!open_ || row < 0 || static_cast<std::size_t>(row) >= index_.size()) return nullptr;
  int32_t& at = index_[static_cast<std::size_t>(row)];
  if (at < 0) {
    at = static_cast<int32_t>(kept_.size());
    kept_.emplace_back();
  } else {
    liveCells_ -= kept_[static_cast<std::size_t>(at)].size;
  }
  Kept& k = kept_[static_cast<std::size_t>(at)];
  k.forgotten = false;
  k.cells = cells_.size();
  // Keep is asked only where the grid has every costed column; a row may hold fewer texts (its
  // last ones never written).
  k.way = static_cast<uint8_t>(AppendCells(cells_, in.sheet.RowTexts(row)));
  k.size = cells_.size() - k.cells;
  // The first row a pass keeps with room made for as many rows (Reserve): room for their cells at
  // its size and a quarter more, so that the cells are not copied again and again as they grow.
  // (A row of unusual length makes no such room.)
  if (k.cells == 0 && k.size <= 512 && kept_.capacity() > 1)
    cells_.Reserve(k.size * kept_.capacity() + k.size * kept_.capacity() / 4);
  liveCells_ += k.size;
  k.factors = factors;
  k.outcome.cost = out.cost;
  k.outcome.unreplacedMixCode = out.unreplacedMixCode;
  k.outcome.hasZeroQuantityTotal = out.zeroQuantityInstallTotal.has_value();
  k.outcome.zeroQuantityInstallTotal = out.zeroQuantityInstallTotal.value_or(0);
  // Most rows lack nothing; those that lack something mostly lack what the row before lacked.
  if (!out.unpriced.Any()) k.outcome.unpriced.reset();
  else if (lastUnpriced_ && *lastUnpriced_ == out.unpriced) k.outcome.unpriced = lastUnpriced_;
  else k.outcome.unpriced = lastUnpriced_ = std::make_shared<const UnpricedResources>(out.unpriced);
  return &k.outcome;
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
  std::size_t live = 0, count = 0;
  for (std::size_t r = 0; r < from.size(); ++r) {
    const int32_t was = from[r];
    if (was < 0 || static_cast<std::size_t>(was) >= index_.size()) continue;
    const int32_t at = index_[static_cast<std::size_t>(was)];
    if (at < 0 || used[static_cast<std::size_t>(at)]) continue;
    used[static_cast<std::size_t>(at)] = true;
    index[r] = at;
    live += kept_[static_cast<std::size_t>(at)].size;
    ++count;
  }
  index_ = std::move(index);
  liveCells_ = live;
  // The costings of rows gone, once they are the most: the rest moved together (Begin then copies
  // out their cells).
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
  if (!SameFactors(k.factors.labour, f.LabourFactor) || !SameFactors(k.factors.material, f.MaterialFactor) ||
      !SameFactors(k.factors.machine, f.MachineFactor))
    return nullptr;
  if (!trusted && !SameCells(cells_.View(k.cells, k.size), static_cast<Way>(k.way), in.sheet, row))
    return nullptr;
  return &k.outcome;
}

}  // namespace hyd::calc
