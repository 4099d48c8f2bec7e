#pragma once
// Registers the builders of the estimate tables 01 to 13 and 附11 in the report window's builder
// table, with the workbook exports of 01 to 13.
namespace hyd {

class HydBudget;

void InstallEstimateTables(HydBudget& program);

}  // namespace hyd
