#pragma once
// The builders of the estimate tables, each run with the open report window after the report
// choice has set CurrentReportNo. Each rewrites the report grid, the title (Label2, Text7), the
// sheet count and labels, traps its own failures and shows its own message.
#include <string_view>

namespace hyd {
class frmdywj;
class HydBudget;
struct ModPubVar;
}  // namespace hyd

namespace hyd::tables {

void BuildTable01(frmdywj& w);   // 01表 总概（预）算表 and 01-1表 汇总概（估）算表 (xd01bg)
void BuildTable02(frmdywj& w);   // 02表 人工、主要材料、机械台班数量汇总表 (xd02bg)
void BuildTable03(frmdywj& w);   // 03表 建筑安装工程费计算表 (xd03bg)
// Table 03's grid columns: number, name, unit, quantity, the thirteen costs from 人工费 to
// 定额阶段系数, the total, the unit price, the row's place in the sums (hidden) and the quota-row
// mark.
inline constexpr int kCostTable03Columns = 21;
// The hidden column tells the page layout how the rows add up, so that it prints every figure in
// whole yuan as the sum of the printed figures it is made of, whatever rows the grid still holds.
// Its code is the row's place, then "=x" where the row's 合计 prints the whole-yuan figure x (the
// one the summary tables print for it) when its figures allow:
// - "" a quota row: its figures add into the groups it stands in;
// - "n" (a whole number, 1 or more) the head of a group of level n: it holds the sums of the rows
//   below it up to the first row whose code is n or less;
// - "n.5" a row of its own figures of level n + 1 (a unit-price row; a row of level 0 or a
//   standard row, 第一部分 … 静态总投资, is "-0.5"): it closes the groups of its level and deeper;
// - "-1" the total row: the sum of every row above that stands in no group.
inline constexpr int kCostTable03SumsColumn = 19;
void BuildTable04(frmdywj& w);   // 04表 措施费及间接费综合费率计算表 (xd04bg)
void BuildTable05(frmdywj& w);   // 05表 建筑工程概算表 (xd05bg)
void BuildTable06(frmdywj& w);   // 06表 设备及安装工程概算表 (xd06bg)
void BuildTable07(frmdywj& w);   // 07表 人工、材料、机械单价汇总表 (xd07bg)
void BuildTable08(frmdywj& w);   // 08表 临时工程概算表 (xd08bg)
void BuildTable09(frmdywj& w);   // 09表 独立费用概算表 (xd09bg)
void BuildTable10(frmdywj& w);   // 10表 淹没或场地征用概算表 (xd10bg)
void BuildTable11(frmdywj& w);   // 11表 机械台班单价计算表 (xd11bg)
void BuildTable12(frmdywj& w);   // 12表 单位估价表: the item box and the first sheet (xd12bg)
void BuildTable12Sheet(frmdywj& w);  // the sheet of the item box's entry (xd12bg1)
// The rows of a table-12 sheet's cost ladder in a format (Combo1's text), from its first fee to
// the unit price, the price-difference lines not counted: the sheet's last rows.
int Table12LadderRows(std::string_view format);
void BuildTable13(frmdywj& w);   // 13表 材料预算单价计算表 (xd13bg)
void BuildTableA11(frmdywj& w);  // 附11 综合费率计算表 (xd31bg)

// The title of a summary estimate by the project's kind and stage. A stage the tables do not
// know gets the budget title, as an empty stage does, instead of keeping the title of the report
// shown before.
std::string_view SummaryTitle(const ModPubVar& pub);

}  // namespace hyd::tables
