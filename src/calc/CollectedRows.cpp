/*
 * Carries what the last collection found in each row over to the rows as they now stand, so that
 * unchanged rows need not be read again. The kept stamps and findings are parallel, one entry a
 * row, and the text version tells when the stamps were those of the worksheet. Following moves the
 * findings along with their rows, stamping after a collection seals them with the fee rates, and
 * settling renews them when a calculation ends. A count of rows that does not match drops the
 * findings altogether.
 */
#include "calc/CollectedRows.h"

#include <cstring>
#include <utility>

#include "shared/WorksheetColumns.h"

namespace hyd::calc {

namespace col = worksheet_columns;

// The walks stay: they are keyed by composition text, not by row.
void CollectedRows::Clear() {
  stamps_.clear();
  found_.clear();
  feeRates_.clear();
  version_ = 0;
}

void CollectedRows::Follow(const grid::Grid& sheet) {
  const auto rows = static_cast<std::size_t>(sheet.Rows());
  if (found_.empty()) {
    stamps_ = sheet.RowStamps();
    found_.assign(rows, kUnknown);
    version_ = sheet.TextVersion();
    return;
  }
  // No text changed since the stamps were kept: every row stands where it was.
  if (version_ == sheet.TextVersion() && rows == stamps_.size()) return;
  Follow(sheet, FollowStamps(sheet, stamps_, version_));
}

// A row written or made since is collected again; every other takes what the row it is found.
bool CollectedRows::Follow(const grid::Grid& sheet, const RowsSince& since) {
  if (found_.empty() || !since.Of(sheet, version_, stamps_.size())) return false;
  if (since.inPlace) {
    for (const int32_t r : since.written) found_[static_cast<std::size_t>(r)] = kUnknown;
  } else {
    // Built apart from found_, whose old entries are still being read: from = {0, -1, 1} gives the
    // first finding, kUnknown, then the second.
    std::vector<int32_t> found(since.now.size(), kUnknown);
    for (std::size_t r = 0; r < found.size(); ++r)
      if (const int32_t from = since.from[r]; from >= 0) found[r] = found_[static_cast<std::size_t>(from)];
    found_ = std::move(found);
  }
  stamps_ = since.now;
  version_ = since.at;
  return true;
}

void CollectedRows::Stamp(const grid::Grid& sheet, const vb::Array<double>& feeRates) {
  if (static_cast<std::size_t>(sheet.Rows()) != found_.size()) {
    Clear();
    return;
  }
  // The stamps kept are the rows' while no text changed since they were taken.
  if (version_ != sheet.TextVersion() || stamps_.size() != found_.size()) {
    stamps_ = sheet.RowStamps();
    version_ = sheet.TextVersion();
  }
  // Stored from position 0 whatever the table's lower bound; RatesOf adds the bound back.
  feeRates_.clear();
  for (long i = feeRates.LBound(); i <= feeRates.UBound(); ++i) feeRates_.push_back(feeRates[i]);
}

bool CollectedRows::RatesOf(const vb::Array<double>& feeRates) const {
  if (static_cast<long>(feeRates_.size()) != feeRates.UBound() - feeRates.LBound() + 1) return false;
  for (std::size_t i = 0; i < feeRates_.size(); ++i) {
    const double x = feeRates[feeRates.LBound() + static_cast<long>(i)];
    // Bit for bit: the texts written from them are the same then.
    if (std::memcmp(&x, &feeRates_[i], sizeof x) != 0) return false;
  }
  return true;
}

namespace {

constexpr uint64_t ReadMask() {
  uint64_t mask = 0;
  // One bit a column, which Reads tests; a column of 64 or more would not fit the mask.
  for (int c : {col::QuotaNumber, col::FeeClass, col::RowKind, col::LibraryTag, col::MeasuresRate, col::SiteFundsRate,
                col::IndirectRate, col::QuotaComposition})
    mask |= uint64_t{1} << c;
  return mask;
}

}  // namespace

const uint64_t CollectedRows::kReadMask = ReadMask();

void CollectedRows::Settle(std::span<const uint64_t> stamps, uint64_t version, bool onlyToldWrites) {
  if (stamps.size() != found_.size()) {
    Clear();
    return;
  }
  // Told writes have already set their rows to kUnknown through Written, so the comparison is
  // needed only when another writer may have changed texts.
  if (!onlyToldWrites)
    for (std::size_t r = 0; r < stamps.size(); ++r)
      if (stamps_[r] != stamps[r]) found_[r] = kUnknown;
  stamps_.assign(stamps.begin(), stamps.end());
  version_ = version;
}

std::string CollectedRows::Key(std::string_view composition, bool adjusted) {
  std::string key;
  key.reserve(composition.size() + 1);
  // The leading digit keeps the adjusted and unadjusted walks of one composition apart.
  key += adjusted ? '1' : '0';
  key += composition;
  return key;
}

int32_t CollectedRows::WalkOf(std::string_view composition, bool adjusted) const {
  const auto it = walkIndex_.find(Key(composition, adjusted));
  return it == walkIndex_.end() ? -1 : it->second;
}

int32_t CollectedRows::AddWalk(std::string_view composition, bool adjusted, std::vector<int32_t> codes) {
  // The index offered is the place push_back fills next, so the third walk gets 2. For a key
  // already present the new codes are dropped and the first index is returned.
  const auto [it, added] = walkIndex_.emplace(Key(composition, adjusted), static_cast<int32_t>(walks_.size()));
  if (added) walks_.push_back(std::move(codes));
  return it->second;
}

}  // namespace hyd::calc
