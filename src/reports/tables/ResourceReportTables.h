#pragma once
// The builders of the resource-price and resource-summary tables, each run with the open report
// window after the report choice has set CurrentReportNo: machine-shift analysis, budget prices,
// the concrete and mortar analyses, the main materials, the main resource usage, the resource
// summary and the electricity, water and air prices.
namespace hyd {
class frmdywj;
class HydBudget;
}  // namespace hyd

namespace hyd::tables {

void BuildTableA13(frmdywj& w);       // 附13 机械台班单价分析表 (xd40bg)
void BuildTableA17(frmdywj& w);       // 附17 工料机预算价格表 (xd47bg)
void BuildTableA18(frmdywj& w);       // 附18 混凝土砂浆单价分析表 (xd48bg)
void BuildTableA19(frmdywj& w);       // 附19 砼及砂浆配合比单价分析表 (xd49bg)
void BuildTableA21(frmdywj& w);       // 附21 主要材料需求数量及单价 (xd51bg)
void BuildTableA22(frmdywj& w);       // 附22 主要工料机用量分析表: the resource list and sheet 1 (xd52bg)
void BuildTableA22Sheet(frmdywj& w);  // the sheet of Combo9's resource (xd52bg1)
void BuildTableA23(frmdywj& w);       // 附23 工料机用量费用汇总表 (xd53bg)
void BuildTableA24(frmdywj& w);       // 附24 电、水、风价计算表 (Xd54bg)

// Registers the builders above in the report builder table.
void InstallResourceTables(HydBudget& program);

}  // namespace hyd::tables
