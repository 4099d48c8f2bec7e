// Table 附17, the budget prices of the project's resources: every labour, material, mix, machine
// and composite resource with a budget price one row, in code order, with a remark on its price
// differences, limit price or machine road tax.
#include <array>
#include <string>

#include "mainwindow/HydBudget.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/tables/ResourceTableFrame.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {
namespace {

constexpr std::array<ColumnSpec, 5> kColumns{{
    {"代号", 800, kCentre},
    {"工料机名称及规格", 1900, kLeft},
    {"单位", 700, kCentre},
    {"预算价（元）", 900, kCentre},
    {"备注", 1300, kCentre},
}};

using quota::IsMachine;
using quota::IsMix;
// Labour shows its limit price as materials do.
bool IsMaterial(long c) { return quota::IsLabour(c) || quota::IsMaterialOrComposite(c); }

// For materials the difference shown is the extra one; a mix's over-limit difference replaces
// it; machines show their road tax and over-limit difference.
std::string RemarkOf(const ResourceTables& res, long c) {
  std::string remark;
  if (IsMaterial(c)) remark = MaterialRemark(res, c);
  if (IsMix(c) && res.OverLimitDifference[c] != 0) remark = "补差:" + Short(res.OverLimitDifference[c]) + "元";
  if (IsMachine(c)) remark = MachineRemark(res, c);
  return remark;
}

}  // namespace

void BuildTableA17(frmdywj& w) {
  RunTrapped(w, "附表17发生错误，请点击计算按钮后再预览或打印", [&] {
    const ResourceTables& res = Pub(w).ResourceTables;
    w.Combo6.SetText("9");
    SetTitle(w, "工料机预算价格表");
    grid::Grid& g = w.VSFlexGrid1;
    ShapeGrid(g, 20, 5, 1, 1);
    g.SetRowHeight(0, 400);
    WriteHeaders(g, kColumns);
    int r = 1;
    for (long c = 1; c <= 6000; ++c) {
      const double price = res.ResourceBudgetPrice[c];
      if (price == 0) continue;
      g.SetTextMatrix(r, 0, std::to_string(c));
      g.SetTextMatrix(r, 1, res.ResourceName[c]);
      g.SetTextMatrix(r, 2, res.ResourceUnit[c]);
      g.SetTextMatrix(r, 3, Short(price));
      g.SetTextMatrix(r, 4, RemarkOf(res, c));
      g.SetRows(r + 2);
      ++r;
    }
    g.SetRows(g.Rows() - 1);
    const bool format = FormatTicked(w);
    for (int row = 1; row < g.Rows(); ++row) {
      const std::string cell = g.TextMatrix(row, 3);
      g.SetTextMatrix(row, 3, ZeroEmptied(format ? Formatted(cell, "##0.00") : WithLeadingZero(cell)));
    }
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(47), g.Rows()));
  });
}

}  // namespace hyd::tables
