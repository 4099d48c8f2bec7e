#pragma once
// The builders of the item unit-price analyses, one priced item a sheet: the item lists (xd41bg,
// xd42bg, xd43bg) that fill Combo9 and build the first item, and the sheets of the item that
// Combo9's text names (xd41bg1, xd42bg1 with the layout of Combo1, xd43bg1).
namespace hyd {
class frmdywj;
class HydBudget;
}  // namespace hyd

namespace hyd::tables {

void BuildItemList14(frmdywj& w);   // 附14 单价分析表（01）
void BuildItemSheet14(frmdywj& w);
void BuildItemList15(frmdywj& w);   // 附15 单价分析表（02）
void BuildItemSheet15(frmdywj& w);
void BuildItemList16(frmdywj& w);   // 附16 单价分析表（03）
void BuildItemSheet16(frmdywj& w);

// Registers the three reports in the report builder table, which offers their titles.
void InstallItemAnalysisTables(HydBudget& program);

}  // namespace hyd::tables
