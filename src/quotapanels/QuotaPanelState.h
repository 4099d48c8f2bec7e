#pragma once
// What the lower quota panes remember of the worksheet row they show.
#include <cstdint>
#include <string>

#include "quota/QuotaRecordLookup.h"

namespace hyd {

class HydBudget;

struct QuotaPanelState {
  explicit QuotaPanelState(HydBudget&) {}

  // The worksheet row whose quota the panes show (0: none), and the column current then.
  int32_t PanelRow = 0;
  int32_t PanelColumn = 0;
  // The identity of that row when the panes were filled: a store goes only into a row that still
  // carries them, so rows inserted, deleted or moved meanwhile never receive another row's panes.
  std::string PanelRowId;
  std::string PanelQuotaNumber;
  // The text a property cell held when its edit began: a factor typed as no number goes back
  // to it.
  std::string PropertyTextAtEditStart;
  // The lookup variables of the panes' record lookups.
  QuotaRecordLookup Lookup;
  // The mix or machine whose composition window the panes open (frmphbzc reads it).
  int16_t CompositionCode = 0;
  // Who opened the quota-number picker: 6 the properties pane's 定额组合.
  int16_t QuotaPickerCaller = 0;
};

}  // namespace hyd
