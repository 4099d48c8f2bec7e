#pragma once
// What the collection of resources in use found in each worksheet row, kept from one collection to
// the next with the row's stamp (grid::Grid::RowStamp): a row whose texts did not change since,
// wherever it now stands, marks what it marked and holds the rates it was given, so a collection
// after an edit reads only the rows written or made since. What a row finds depends on its own
// texts alone (its quota number, fee class, kind, composition and library tag), and its rates on
// the fee table, kept beside.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/RowsSince.h"
#include "platform/grid/Grid.h"
#include "platform/vb/Array.h"

namespace hyd::calc {

class CollectedRows {
 public:
  // What a row found, else the index of the walk of its composition (Walk).
  static constexpr int32_t kUnknown = -1;   // not known: the row is collected again
  static constexpr int32_t kNotQuota = -2;  // no quota row (its number below 10000)
  static constexpr int32_t kNoMarks = -3;   // a quota row whose composition marks nothing

  bool Empty() const { return found_.empty(); }
  void Clear();
  // Onto the rows of `sheet` as they stand: a row that holds a stamp a kept row held takes what
  // that row found, every other row kUnknown.
  void Follow(const grid::Grid& sheet);
  // The same by a walk over the stamps made for all that is kept: false, nothing done, when
  // `since` does not walk from the stamps kept here.
  bool Follow(const grid::Grid& sheet, const RowsSince& since);
  int32_t Found(int r) const {
    return r >= 0 && static_cast<std::size_t>(r) < found_.size() ? found_[static_cast<std::size_t>(r)] : kUnknown;
  }
  void SetFound(int r, int32_t found) {
    if (r >= 0 && static_cast<std::size_t>(r) < found_.size()) found_[static_cast<std::size_t>(r)] = found;
  }
  // After a collection: the rows' stamps now (which its own writes gave), and the fee table their
  // rates were written from.
  void Stamp(const grid::Grid& sheet, const vb::Array<double>& feeRates);
  // Whether the rows found kept hold their rates for `feeRates`.
  bool RatesOf(const vb::Array<double>& feeRates) const;

  // The text version at which the stamps kept are the rows' (Follow, Stamp, Settle).
  uint64_t Version() const { return version_; }
  // A column the collection reads was written in row r: the row is collected again.
  void Written(int r) { SetFound(r, kUnknown); }
  // At the end of a calculation, the rows' stamps and the text version then: `onlyToldWrites`,
  // every text written since Version was told (Written or not, for a column the collection does not
  // read), so what each row found still holds; otherwise a row whose stamp changed is collected
  // again.
  void Settle(std::span<const uint64_t> stamps, uint64_t version, bool onlyToldWrites);

  // The walks of the compositions: the codes a composition marks (with a consumption), in order.
  int32_t WalkOf(std::string_view composition, bool adjusted) const;
  int32_t AddWalk(std::string_view composition, bool adjusted, std::vector<int32_t> codes);
  const std::vector<int32_t>& Walk(int32_t w) const { return walks_[static_cast<std::size_t>(w)]; }
  std::size_t Walks() const { return walks_.size(); }

  // Whether the collection reads column c of a row. Inline: the calculation asks it of every
  // cell it writes.
  static bool Reads(int c) { return c >= 0 && c < 64 && ((kReadMask >> static_cast<unsigned>(c)) & 1u) != 0; }

 private:
  static const uint64_t kReadMask;
  static std::string Key(std::string_view composition, bool adjusted);
  std::vector<uint64_t> stamps_;
  std::vector<int32_t> found_;
  std::vector<double> feeRates_;
  uint64_t version_ = 0;
  std::vector<std::vector<int32_t>> walks_;
  std::unordered_map<std::string, int32_t> walkIndex_;
};

}  // namespace hyd::calc
