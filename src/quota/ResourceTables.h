#pragma once
// The program-wide resource tables: per resource code, what the library says of a labour, material,
// machine, mix or composite resource, what the project has made of it, and the compositions and
// price build-ups of materials, machines and mixes. One instance, owned by the program object.
//
// Every array keeps its legacy bounds and raises vb::Error 9 on an index outside them, so a code
// read from a file or a cell is never trusted: the reader's own failure path handles the error.
#include <cstdint>
#include <string>

#include "platform/vb/Array.h"

namespace hyd {

class ResourceTables {
 public:
  static constexpr long kMaxCode = 6010;       // per-code arrays span 0..6010
  static constexpr long kMachineBase = 1000;   // machine arrays are indexed by code - 1000
  static constexpr long kMaxMachineIndex = 1510;
  static constexpr long kMixBase = 549;        // mix arrays are indexed by code - 549
  static constexpr long kMaxMixIndex = 401;    // mix codes 550..950
  static constexpr long kMaxMaterialBuildUp = 1010;
  static constexpr long kMaxPriceRows = 1000;

  ResourceTables();

  static bool IsCode(long code) { return code >= 0 && code <= kMaxCode; }
  // Index of a machine into MachineRoadTax, MachineComposition and MachineRoadTaxRow (2499 -> 1499).
  static long MachineIndex(long code) { return code - kMachineBase; }
  // Index of a mix into MixComposition (950 -> 401).
  static long MixIndex(long code) { return code - kMixBase; }

  bool IsDefined(long code) const { return IsCode(code) && ResourceCodes[code] == code; }
  bool IsSupplementary(long code) const { return IsCode(code) && ResourceSupplementMark[code] < 0; }
  bool IsInUse(long code) const { return IsCode(code) && ResourceInUse[code] == code; }

  // What a new or opened project starts from: the shipped unit and limit price of every code
  // 1..2500 that is not supplementary, and the shipped name where the library has one.
  void RestoreLibraryValues();
  // The code defined no more: its name, unit and limit price cleared and its supplementary mark
  // taken off, as when a supplementary resource is dropped.
  void Undefine(long code);

  // Indexed by the code itself, 0..6010.
  vb::Array<int16_t> ResourceCodes;            // the code where a table defines it, else 0
  vb::Array<int16_t> ResourceSupplementMark;   // -1 supplementary, 0 library
  vb::Array<std::string> ResourceName;
  vb::Array<std::string> ResourceUnit;
  vb::Array<double> ResourceLimitPrice;        // 限价
  vb::Array<double> ResourceBudgetPrice;       // 预算价
  vb::Array<std::string> LibraryResourceName;  // as shipped; changed only at start
  vb::Array<std::string> LibraryResourceUnit;
  vb::Array<double> LibraryLimitPrice;
  vb::Array<double> OverLimitDifference;       // 补差
  vb::Array<double> ExtraPriceDifference;      // 另补差
  vb::Array<int16_t> ResourceInUse;            // the code where the project uses it, else 0

  vb::Array<std::string> MaterialPriceBuildUp;  // material code 0..1010, cells joined by "┊"
  vb::Array<double> MachineRoadTax;             // machine code - 1000, 0..1510
  vb::Array<std::string> MachineComposition;    // machine code - 1000, machine table layout
  vb::Array<std::string> MachineRoadTaxRow;     // machine code - 1000, comma-joined
  vb::Array<std::string> MixComposition;        // mix code - 549, 1..401, mix table layout
  vb::Array<std::string> SelfProducedRows;      // 0..1000, rows 1..998 used
  vb::Array<std::string> TransportCostRows;     // material code 0..1000
  vb::Array<std::string> OriginalPriceRows;     // material code 0..1000
  vb::Array<std::string> UtilityPriceInputs;    // 1..20

  std::string MainMaterialCodes;
  std::string MainMachineCodes;
  double SelfProducedSiteFeeRate = 0;
  double FixedCostFactor = 1;
  double ShipCrewLabourPrice = 26;
  double DiverLabourPrice = 26;
  int16_t SelfProducedExtraDifference = 1;

  // Labour 1..3 without a price is priced at the default 26, so a price of 0 the user stored on
  // purpose is kept apart from no price at all: these codes keep their 0. The project file writes
  // such a code as a line of price 0, which a reader without this knowledge takes as no price.
  static constexpr long kLastDefaultedLabour = 3;
  static constexpr double kDefaultLabourPrice = 26;
  static bool IsDefaultedLabour(long code) { return code >= 1 && code <= kLastDefaultedLabour; }
  bool KeepsZeroPrice(long code) const { return IsDefaultedLabour(code) && zeroKept_[code]; }
  void SetKeepsZeroPrice(long code, bool keep) {
    if (IsDefaultedLabour(code)) zeroKept_[code] = keep;
  }

 private:
  bool zeroKept_[kLastDefaultedLabour + 1] = {};
};

}  // namespace hyd
