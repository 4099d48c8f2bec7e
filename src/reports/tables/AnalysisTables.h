#pragma once
// The builders of the unit-price analysis tables: 附03 work item budget sheets (two quota rows a
// sheet, item selector Combo3), 附06 unit-price analysis in the form of table 03, 附07 analysis by
// bill item (Combo8), 附08 analysis in totals form (Combo9), 附12 unit-price composition.
namespace hyd {
class frmdywj;
class HydBudget;
}  // namespace hyd

namespace hyd::tables {

// The cost ladder of each work item of a 附03 sheet, the sheet's last rows: 直接工程费, every fee
// step, the total and the unit price.
inline constexpr int kSubitemBudgetLadderRows = 11;

void BuildTableA03(frmdywj& w);       // xd23bg
void BuildTableA03Sheet(frmdywj& w);  // Combo3's change
void BuildTableA06(frmdywj& w);       // xd26bg
void BuildTableA07(frmdywj& w);       // xd27bg
void BuildTableA07Sheet(frmdywj& w);  // Combo8's change
void BuildTableA08(frmdywj& w);       // xd28bg
void BuildTableA08Sheet(frmdywj& w);  // xd28bg81
void BuildTableA12(frmdywj& w);       // xd32bg

// Registers the builders, their item sheets and their workbook exports.
void InstallAnalysisTables(HydBudget& program);

}  // namespace hyd::tables
