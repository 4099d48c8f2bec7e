#pragma once
// The builders of the tender tables of a bill of quantities, each run with the open report window
// after the report choice has set CurrentReportNo; the recalculation of the bill in the report
// grid after the user has changed prices there; and the tables both kinds of project print with
// them: the raw-data check table, the worksheet in the shape of table 01, and the cover.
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
void BuildCheckTable24(frmdywj& w);        // 附04 原始数据核对表 (xd24bg)
// 附05 工程量清单（01表格式） in the layout Combo1 names (xd25bg), and its layouts 1 单价分析表
// (xd25bg1) and 2 总概预算表 (xd25bg2).
void BuildBillForm25(frmdywj& w);
void BuildBillFormAnalysis(frmdywj& w);
void BuildBillFormSummary(frmdywj& w);
void BuildCover60(frmdywj& w);             // 附30 封面 in the format Combo1 names (xd60bg)

// Registers the builders above in the report builder table, which offers their titles.
void InstallBillTables(HydBudget& program);

}  // namespace hyd::tables
