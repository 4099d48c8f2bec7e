#pragma once

namespace hyd {

class HydBudget;

// The composition window, the reverse lookup, the sand-kind adjustment and the road-fee and
// utility-price calculators, each registered by its window name.
void InstallUtilityCalculators(HydBudget& program);

}  // namespace hyd
