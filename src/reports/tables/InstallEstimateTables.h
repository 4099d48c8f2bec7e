#pragma once
// Registers the builders of the estimate tables 01, 03, 04, 05, 06, 08, 09, 10 and 附11 in the
// report window's builder table.
namespace hyd {

class HydBudget;

void InstallEstimateTables(HydBudget& program);

}  // namespace hyd
