/*
 * Registers the bill-side tables with the report window. A static list pairs each table number
 * with its build function and, for tables 21 and 22, a recalculation; one loop turns each entry
 * into a ReportBuilder and moves it into the builder table.
 */
#include <cstdint>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "reports/excel/TenderWorkbook.h"
#include "reports/tables/BillTables.h"
#include "reports/window/ReportWindows.h"

namespace hyd::tables {

void InstallBillTables(HydBudget& program) {
  struct Entry {
    int16_t number;
    void (*build)(frmdywj&);
    void (*recalculate)(frmdywj&);
  };
  static constexpr Entry kTables[] = {
      {21, BuildBillTable21, RecalculateBill},          {22, BuildTotalPriceTable22, RecalculateBill},
      {29, BuildProvisionalSumTable29, nullptr},        {30, BuildDayWorkTable30, nullptr},
      {44, BuildDayWorkLabour, nullptr},                {45, BuildDayWorkMaterials, nullptr},
      {46, BuildDayWorkMachines, nullptr},              {24, BuildCheckTable24, nullptr},
      {25, BuildBillForm25, nullptr},                   {60, BuildCover60, nullptr},
  };
  ReportBuilderTable& builders = program.Module<ReportWindows>().Builders;
  for (const Entry& e : kTables) {
    ReportBuilder b;
    b.Build = e.build;
    if (e.recalculate) b.Recalculate = e.recalculate;
    // The lookup yields null for a number that has no tender layout, and Export then stays unset.
    if (const excel::AppendixLayout* l = excel::TenderWorkbookLayoutOf(e.number)) b.Export = excel::AppendixExport(*l);
    builders.Register(e.number, std::move(b));
  }
}

}  // namespace hyd::tables
