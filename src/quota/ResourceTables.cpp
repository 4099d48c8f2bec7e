#include "quota/ResourceTables.h"

#include "platform/text/Str.h"

namespace hyd {

ResourceTables::ResourceTables()
    : ResourceCodes(0, kMaxCode),
      ResourceSupplementMark(0, kMaxCode),
      ResourceName(0, kMaxCode),
      ResourceUnit(0, kMaxCode),
      ResourceLimitPrice(0, kMaxCode),
      ResourceBudgetPrice(0, kMaxCode),
      LibraryResourceName(0, kMaxCode),
      LibraryResourceUnit(0, kMaxCode),
      LibraryLimitPrice(0, kMaxCode),
      OverLimitDifference(0, kMaxCode),
      ExtraPriceDifference(0, kMaxCode),
      ResourceInUse(0, kMaxCode),
      MaterialPriceBuildUp(0, kMaxMaterialBuildUp),
      MachineRoadTax(0, kMaxMachineIndex),
      MachineComposition(0, kMaxMachineIndex),
      MachineRoadTaxRow(0, kMaxMachineIndex),
      MixComposition(1, kMaxMixIndex),
      SelfProducedRows(0, kMaxPriceRows),
      TransportCostRows(0, kMaxPriceRows),
      OriginalPriceRows(0, kMaxPriceRows),
      UtilityPriceInputs(1, 20) {}

void ResourceTables::RestoreLibraryValues() {
  for (long code = 1; code <= 2500; ++code) {
    if (ResourceSupplementMark[code] < 0) continue;
    ResourceUnit[code] = LibraryResourceUnit[code];
    ResourceLimitPrice[code] = LibraryLimitPrice[code];
    if (!text::Trim(LibraryResourceName[code]).empty()) ResourceName[code] = LibraryResourceName[code];
  }
}

void ResourceTables::Undefine(long code) {
  ResourceCodes[code] = 0;
  ResourceName[code].clear();
  ResourceUnit[code].clear();
  ResourceLimitPrice[code] = 0;
  ResourceSupplementMark[code] = 0;
}

}  // namespace hyd
