#pragma once
// The row costs of the last calculation, kept for the next calculation and for the report tables
// that show them (03, 附11): each takes a row's costs from here instead of costing the row again.
// The costing of a row is
// a function of the row's own cells, its item's section factors and the project's prices, rates
// and factors, so a kept cost is handed out only where all of these are exactly what they were
// when the row was priced; anything else is costed afresh, as it always was. The cells are known
// to be as they were by the row's stamp (grid::Grid::RowStamp), which changes with any of its
// texts: the stamp each row held when a pass that found every costed cell as costed ended. Rows whose costing
// failed or showed a message are not kept (costing them again shows the message again), nor is
// anything under custom fee formulas, which may read other rows' cells.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calc/RowCosting.h"

namespace hyd::calc {

class RowCostMemo {
 public:
  // The section factors in force when a row's costing began.
  struct Factors {
    double labour = 1, material = 1, machine = 1;
  };

  // What a kept costing gave besides the costs (RowCostOutcome's members but the rates).
  struct Outcome {
    RowCostResult cost;
    int unreplacedMixCode = 0;
    bool hasZeroQuantityTotal = false;
    double zeroQuantityInstallTotal = 0;
    // What the row was priced without; rows that lack the same share one set, most rows none.
    std::shared_ptr<const UnpricedResources> unpriced;
    const UnpricedResources& Unpriced() const { return unpriced ? *unpriced : kPricedInFull; }
  };

  // At the start of a pricing pass: keeps the rows of the last pass when what every row's
  // costing shares is as it was then, else forgets them all.
  void Begin(const RowCostingInputs& in);
  // No row kept (the first pass, or after Begin forgot them): then Reserve makes room for the
  // rows the pass may keep at once.
  bool KeepsNone() const { return kept_.empty(); }
  void Reserve(std::size_t rows) { kept_.reserve(rows); }
  // Row `row` was priced with `factors` (the section factors as the costing found them) into out.
  // The costing as kept, nothing when it is not.
  const Outcome* Keep(const RowCostingInputs& in, int32_t row, Factors factors, const RowCostOutcome& out);

  // True when what every row's costing shares is as it was in the pass: then Find may be asked.
  bool Usable(const RowCostingInputs& in) const;
  // The kept costing of row `row`, when its cells and the factors in force are as they were.
  // `trusted`: the cells are known to be as they were (Trusted); else the row must hold the stamp
  // it held when the pass that last costed or found it was sealed.
  const Outcome* Find(const RowCostingInputs& in, int32_t row, bool trusted = false) const;
  // Row `row` was costed and its costing not kept: nothing is found for it until it is kept again.
  void Forget(int32_t row);

  // Whether the costing reads column c of a row (the cells a kept costing stands for). Inline:
  // every cell the calculation writes asks it.
  static bool Costed(int column) {
    return column >= 0 && column < 64 && ((kCostedMask >> static_cast<unsigned>(column)) & 1u) != 0;
  }
  // The pass ended, and no costed cell of a row was written after the row was costed, nor a row
  // added or removed: every kept row's cells are the worksheet's at text version `version`. Each
  // row the pass costed or found takes its stamp as it is now.
  void Seal(uint64_t version);
  // The worksheet is at the version sealed: Find may trust the cells of every kept row.
  bool Trusted(uint64_t version) const { return sealedVersion_ != 0 && sealedVersion_ == version; }
  // Before Begin, when the pass was sealed at the version whose rows the worksheet's rows now
  // follow: the kept costing of row from[r] (r's own before rows were inserted, removed or moved,
  // or the one it stands in place of) becomes row r's, -1 none. Find may then trust the cells of
  // a row whose texts did not change since that version.
  void Follow(std::span<const int32_t> from);

 private:
  struct Shared {
    const grid::Grid* sheet = nullptr;
    int cols = 0;
    double newFee = 0, profit = 0, tax = 0, stage = 0, buildingLabour = 0;
    int16_t chargeUnclassed = 0, mode = 0;
    std::string installLabour;
    std::vector<std::string> formulas;  // the custom fee formulas, under mode 8
    bool operator==(const Shared&) const = default;
  };
  struct Kept {
    Kept() = default;
    // Row costed with `factors` into out in pass `pass`, not yet sealed; made in its place.
    Kept(Factors f, const RowCostOutcome& out, std::shared_ptr<const UnpricedResources> lacking, uint32_t inPass)
        : factors(f),
          outcome{out.cost, out.unreplacedMixCode, out.zeroQuantityInstallTotal.has_value(),
                  out.zeroQuantityInstallTotal.value_or(0), std::move(lacking)},
          pass(inPass) {}
    Factors factors;
    Outcome outcome;
    // The row's stamp when a pass that costed or found it was sealed; 0 none yet.
    uint64_t stamp = 0;
    mutable uint32_t pass = 0;  // the pass that last costed or found it (pass_)
    bool forgotten = false;     // costed since without being kept
  };
  void Reset(const RowCostingInputs& in);
  static Shared SharedOf(const RowCostingInputs& in);
  static bool Keepable(const RowCostingInputs& in);

  static const uint64_t kCostedMask;
  static inline const UnpricedResources kPricedInFull;
  bool open_ = false;
  Shared shared_;
  std::vector<double> budget_, limit_, overLimit_, extra_;
  std::vector<int32_t> index_;  // by worksheet row: its place in kept_, -1 none
  std::vector<Kept> kept_;
  uint32_t pass_ = 0;  // counts the passes begun
  std::shared_ptr<const UnpricedResources> lastUnpriced_;  // the set kept last
  uint64_t sealedVersion_ = 0;  // 0: not sealed
};

}  // namespace hyd::calc
