#pragma once
// The builders of the tender tables of a bill of quantities, each run with the open report window
// after the report choice has set CurrentReportNo; and the recalculation of the bill in the
// report grid after the user has changed prices there.
namespace hyd {
class frmdywj;
class HydBudget;
}  // namespace hyd

namespace hyd::tables {

void BuildBillTable21(frmdywj& w);         // 附01 工程量清单 (xd21bg)
void RecalculateBill(frmdywj& w);          // 附01, and 附02 in its layout 3, after an edit (B1ydbh)
void BuildTotalPriceTable22(frmdywj& w);   // 附02 工程项目总价表 (xd22bg)
void BuildProvisionalSumTable29(frmdywj& w);  // 附09 专项暂定金额汇总表 (xd29bg)
void BuildDayWorkTable30(frmdywj& w);      // 附10 计日工汇总表 (xd30bg)
void BuildDayWorkLabour(frmdywj& w);       // 附10-1 计日工劳务单价表 (xd301bg)
void BuildDayWorkMaterials(frmdywj& w);    // 附10-2 计日工材料单价表 (xd302bg)
void BuildDayWorkMachines(frmdywj& w);     // 附10-3 计日工施工机械单价表 (xd303bg)

// Registers the builders above in the report builder table, which offers their titles.
void InstallBillTables(HydBudget& program);

}  // namespace hyd::tables
