#pragma once
// The resources one quota row consumes for its whole quantity, scaled by the section factors in
// force: what tables 02 and 12 count of a row.
#include <optional>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "platform/grid/Grid.h"
#include "platform/vb/Array.h"

namespace hyd {
struct ModPubVar;
}

namespace hyd::tables {

// The codes a table has added to since it last cleared them, each noted once however often it
// was added to: a table that sums item by item clears only what the item summed.
class TouchedCodes {
 public:
  explicit TouchedCodes(long lastCode) : seen_(static_cast<std::size_t>(lastCode) + 1, 0) {}
  // Inline for a code noted already, the common case: a table notes every pair it adds.
  void Note(long code) {
    if (static_cast<std::size_t>(code) < seen_.size() && seen_[static_cast<std::size_t>(code)]) return;
    NoteNew(code);
  }
  // In the order first noted.
  const std::vector<long>& Codes() const { return codes_; }
  void Clear() {
    for (long c : codes_) seen_[c] = 0;
    codes_.clear();
  }

 private:
  void NoteNew(long code);

  std::vector<unsigned char> seen_;
  std::vector<long> codes_;
};

// The factors a composition code is scaled by, by its class: the section factors in force and
// the building and installation labour factors.
struct ClassFactors {
  double buildingLabour, installLabour, labour, material, machine;
  static ClassFactors Of(const ModPubVar& pub);
  bool AllOne() const { return labour == 1 && material == 1 && machine == 1; }
};
// The factor of a code's class: labour 1 (building × labour), 3 (installation × labour), 2 to 9
// (labour); material 10 to 999 and 4001 to 5999; machine 1000 to 2498. False for any other code.
bool ClassFactorOf(long code, const ClassFactors& k, double& factor);

// The units a quota row's consumptions cover, as the row costing divides by them: its
// QuotaQuantity, or 100 when that reads 0 (the costing then says so and prices 100 units).
double QuotaDivisor(const grid::Grid& worksheet, int row);

// Adds, code by code, consumption × factor × Quantity ÷ QuotaQuantity of worksheet row `row` to
// `quantities` (nothing when QuotaQuantity reads 0). The factor is the section factor of the
// code's class (labour codes 1 and 3 also by the building and installation labour factors); code
// 2499 ends the walk, with its own consumption when every factor is 1, else the limit-price value
// of the pairs walked before it, to cents. Each code added to is noted in `touched` when given, so
// that a table can clear what it summed without going over every code.
void AddQuotaRowResources(const ModPubVar& pub, const grid::Grid& worksheet, int row, vb::Array<double>& quantities,
                          TouchedCodes* touched = nullptr);
// The same over `units` quota units: a table that shows what the costing priced passes
// QuotaDivisor.
void AddQuotaRowResources(const ModPubVar& pub, const grid::Grid& worksheet, int row, vb::Array<double>& quantities,
                          double units, TouchedCodes* touched = nullptr);

// What a table works out of a quota row's composition from field `first` (1 or 2), once for
// each distinct composition of a walk over many rows: a project repeats its quotas.
template <class T>
class PerComposition {
 public:
  // make(the composition's fields, first) the first time it is asked for; a make that fails
  // leaves nothing behind and is tried again the next time.
  template <class Make>
  const T& Of(std::string_view composition, int first, Make make) {
    const calc::ParsedComposition& f = compositions_.Of(composition);
    std::vector<std::optional<T>>& made = made_[first == 1 ? 0 : 1];
    if (made.size() <= f.Index()) made.resize(f.Index() + 1);
    std::optional<T>& slot = made[f.Index()];
    if (!slot) slot.emplace(make(f, first));
    return *slot;
  }

 private:
  calc::ParsedCompositions compositions_;
  std::vector<std::optional<T>> made_[2];  // by the composition's index, for field 1 and 2
};

// The same for a table that walks many rows: a project repeats its quotas, so each distinct
// composition is read once; the labour factors of the project once. The section factors are
// read for each row, as the walk sets them.
class QuotaRowResources {
 public:
  explicit QuotaRowResources(const ModPubVar& pub);
  void Add(const grid::Grid& worksheet, int row, vb::Array<double>& quantities, TouchedCodes* touched = nullptr);
  void Add(const grid::Grid& worksheet, int row, vb::Array<double>& quantities, double units,
           TouchedCodes* touched = nullptr);

 private:
  // A pair of a composition: its code, its consumption and which factor scales it (0 none, 1
  // building labour, 2 installation labour, 3 labour, 4 material, 5 machine).
  struct Pair {
    long code;
    double use;
    int factor;
  };
  // The pairs from field `first` (1 or 2) up to the first without a code, or to 2499.
  static std::vector<Pair> PairsOf(const calc::ParsedComposition& f, int first);

  const ModPubVar& pub_;
  double buildingLabour_, installLabour_;
  PerComposition<std::vector<Pair>> pairs_;
};

}  // namespace hyd::tables
