#pragma once
// A new project as the program makes one (defaults and the standard rows of its kind), for tests
// that write their own rows under those standard rows and price them.
#include <cstdint>
#include <string_view>

#include "mainwindow/ModPubVar.h"
#include "project/ProjectDefaults.h"
#include "project/StandardRows.h"

namespace test {

// The defaults and standard rows of kind (1 estimate, 3 bill) and sub-kind, not calculated.
inline void NewProjectRows(hyd::ModPubVar& pub, grid::Grid& sheet, std::string_view programFolder,
                           int kind, int subKind = 0) {
  pub.ProjectState.ProjectKind = static_cast<int16_t>(kind);
  pub.ProjectState.ProjectSubKind = static_cast<int16_t>(subKind);
  const hyd::ProjectData data{sheet, pub.ProjectState, pub.DisplaySettings, pub.ResourceTables, pub.ProjectRecords};
  hyd::ResetProjectDefaults(data, programFolder);
  hyd::BuildNewProjectRows(data);
  pub.ProjectState.ProjectSubKind = static_cast<int16_t>(subKind);  // the defaults reset it
  pub.ProjectState.ProjectCalculated = 0;
}

// The rates of fee class 1 the pricing tests work by hand with: measures 2 %, site 1 %, indirect 8 %.
inline void SetClassOneRates(hyd::ModPubVar& pub) {
  hyd::FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 2;
  fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)] = 1;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 8;
}

// The built-in fee chain written as custom fee formulas (mode 8): measures, indirect fee, profit,
// tax and the installation total computed as the built-in chain computes them.
inline void SetBuiltInChainAsFormulas(hyd::FeeRateSet& fees) {
  fees.CustomFormulaMode = 8;
  fees.CustomFormulas[3] = "[gxfy2]*[sgxfl(1)]/100";
  fees.CustomFormulas[7] = "[gxfy6]*[sgxfl(3)]/100";
  fees.CustomFormulas[9] = "([gxfy7]+[gxfy6])*[sgxfl(5)]/100";
  fees.CustomFormulas[10] = "([gxfy7]+[gxfy6]+[gxfy9]+[gxfybc])*[sgxfl(6)]/100";
  fees.CustomFormulas[12] = "[gxfy7]+[gxfy6]+[gxfy8]+[gxfy9]+[gxfy10]+[gxfybc]";
}

}  // namespace test
