// The tender tables read from the lists of the other-fee window: the provisional sums 附09 (the
// list on the RowId 9 row), the day-work summary 附10 (the day-work rows' amounts) and the three
// day-work unit-price tables 附10-1 to 附10-3 (the list on the RowId 12, 13 or 14 row). A list is
// stored as "3", five fields a line, then "合计", an empty field and the total.
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "platform/text/Str.h"
#include "platform/ui/CheckBox.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr int kListForm = 3;
constexpr int kFieldSlots = 200;  // the record buffer's slots; a list must close within them

double Val(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

// Field k (from 1) of the split list. Slot 200 and later do not exist: reading there fails the
// build, as a list that never reaches "合计" within the kept fields must.
const std::string& Field(const std::vector<std::string>& fields, int k) {
  if (k > kFieldSlots) throw std::out_of_range("list field beyond the record buffer");
  return FieldOf(fields, static_cast<std::size_t>(k));
}

// The list of the first row of RowKind 9 with this RowId whose list is in the list form; none:
// empty. `firstOnly`: only the first such row with a record is looked at.
std::vector<std::string> ListOf(const grid::Grid& ws, int rowId, bool firstOnly) {
  for (int r = 1; r < ws.Rows(); ++r) {
    if (Val(ws, r, col::RowKind) != 9 || Val(ws, r, col::RowId) != rowId) continue;
    const grid::TextRef record = ws.TextMatrix(r, col::QuotaComposition);
    if (record.empty()) continue;
    std::vector<std::string> fields = SplitRecord(record, Splitter::LongRecord);
    if (vb::Val(FieldOf(fields, 1)) == kListForm) return fields;
    if (firstOnly) return {};
  }
  return {};
}

void LeadZero(grid::Grid& g, int c) {
  for (int i = 1; i < g.Rows(); ++i) FinishNumber(g, i, c);
}

struct DayWorkTable {
  int rowId;
  std::string_view title;
  int firstNumber;
  bool showsUnit;
  std::string_view subtotal;
  std::span<const ColumnSpec> columns;
  std::string_view failure;
};

constexpr std::array<ColumnSpec, 5> kLabourColumns{{
    {"项目号", 1000, kCentre},
    {"名  称", 2200, kCentre},
    {"估计数量（小时）", 1000, kCentre},
    {"单价（元/小时）", 1000, kCentre},
    {"合计（元）", 1000, kCentre},
}};
constexpr std::array<ColumnSpec, 6> kMaterialColumns{{
    {"项目号", 800, kCentre},
    {"名  称", 1900, kCentre},
    {"单  位", 800, kCentre},
    {"估算数量", 900, kCentre},
    {"单价（元）", 800, kCentre},
    {"合计（元）", 1000, kCentre},
}};
constexpr std::array<ColumnSpec, 5> kMachineColumns{{
    {"项目号", 1000, kCentre},
    {"名  称", 2200, kCentre},
    {"估计数量（小时）", 1000, kCentre},
    {"租价（元/小时）", 1000, kCentre},
    {"合计（元）", 1000, kCentre},
}};

// All three name 附10-1 in their message, as the window always has.
const DayWorkTable kLabour{12, "计 日 工 劳 务 单 价 表", 100, false, "计日工劳务小计（结转计日工汇总表）", kLabourColumns,
                           "在显示附10-1 计日工劳务单价时出错，"};
const DayWorkTable kMaterials{13, "计 日 工 材 料 单 价 表", 200, true, "计日工材料小计（结转计日工汇总表）",
                              kMaterialColumns, "在显示附10-1 计日工材料单价时出错，"};
const DayWorkTable kMachines{14, "计 日 工 施 工 机 械 单 价 表", 300, false, "计日工施工机械小计（结转计日工汇总表）",
                             kMachineColumns, "在显示附10-1 计日工施工机械单价时出错，"};

constexpr int kDayWorkRows = 31;  // 29 lines and the subtotal in the last row, 30

void BuildDayWork(frmdywj& w, const DayWorkTable& t) {
  RunTrapped(w, std::string(t.failure) + "\r\n" + "请点击计算按钮后再试试。", [&] {
    grid::Grid& g = w.VSFlexGrid1;
    w.Text8.SetVisible(false);
    w.Combo6.SetText("10");
    SetTitle(w, t.title);
    LayOut(g, kDayWorkRows, t.columns, 0);
    g.SetRowHeight(0, 400);
    const int amount = static_cast<int>(t.columns.size()) - 1;
    const std::vector<std::string> fields = ListOf(Worksheet(w), t.rowId, false);
    if (!fields.empty()) {
      int n = 1, f = 2;
      do {
        // A list longer than the table's 29 lines (a file from before the list was capped)
        // grows the grid: its last lines are neither dropped nor written over by the subtotal.
        if (n + 2 > g.Rows()) g.SetRows(n + 2);
        g.SetTextMatrix(n, 0, std::to_string(t.firstNumber + n));
        int c = 1;
        g.SetTextMatrix(n, c++, Field(fields, f));
        if (t.showsUnit) g.SetTextMatrix(n, c++, Field(fields, f + 1));
        for (int k = 2; k <= 4; ++k) g.SetTextMatrix(n, c++, Field(fields, f + k));
        ++n;
        f += 5;
      } while (Field(fields, f) != "合计");
      const int last = g.Rows() - 1;
      g.SetTextMatrix(last, 0, "");
      g.SetTextMatrix(last, 1, std::string(t.subtotal));
      g.SetTextMatrix(last, amount, Plain(vb::Val(Field(fields, f + 2))));
    }
    LeadZero(g, amount);
    w.SetSheetLabels(1, 1);
  });
}

constexpr std::array<ColumnSpec, 4> kProvisionalColumns{{
    {"清单编号", 1000, kCentre},
    {"项目号", 1000, kCentre},
    {"名    称", 2500, kCentre},
    {"估计金额（元）", 1500, kCentre},
}};

constexpr std::array<ColumnSpec, 2> kSummaryColumns{{
    {"名  称", 5000, kCentre},
    {"金额（元）", 1200, kCentre},
}};

}  // namespace

void BuildProvisionalSumTable29(frmdywj& w) {
  RunTrapped(w, "在显示附09 专项暂定金额数据时出错，请点击计算按钮后再试试。", [&] {
    grid::Grid& g = w.VSFlexGrid1;
    w.Text8.SetVisible(false);
    w.Combo6.SetText("10");
    SetTitle(w, "专项暂定金额汇总表");
    LayOut(g, 100, kProvisionalColumns, 0);
    g.SetRowHeight(0, 400);
    const std::vector<std::string> fields = ListOf(Worksheet(w), 9, false);
    int rows = 2;
    if (!fields.empty()) {
      int n = 1, f = 2;
      do {
        if (n + 1 >= g.Rows()) g.SetRows(n + 2);
        g.SetTextMatrix(n, 0, Field(fields, f));
        g.SetTextMatrix(n, 1, Field(fields, f + 1));
        g.SetTextMatrix(n, 2, Field(fields, f + 2));
        g.SetTextMatrix(n, 3, Short(vb::Val(Field(fields, f + 4))));
        ++n;
        f += 5;
      } while (Field(fields, f) != "合计");
      g.SetTextMatrix(n, 2, "合计");
      g.SetTextMatrix(n, 3, Short(vb::Val(Field(fields, f + 2))));
      rows = n + 1;
    }
    g.SetRows(rows);
    LeadZero(g, 3);
    const int sheets = (rows - 2) / 31 + 1;
    w.SetSheetLabels(w.Report().CurrentSheetNo, sheets);
  });
}

void BuildDayWorkTable30(frmdywj& w) {
  RunTrapped(w, "在显示附10 计日工数据时出错，请点击计算按钮后再试试。", [&] {
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    w.Text8.SetVisible(false);
    w.Combo6.SetText("10");
    SetTitle(w, "计 日 工 汇 总 表");
    LayOut(g, 6, kSummaryColumns, 0);
    g.SetRowHeight(0, 400);
    const char* names[] = {"  计日工：", "    1.劳务", "    2.材料", "    3.施工机械", "    计日工合计（结转工程项目总价表）"};
    for (int i = 0; i < 5; ++i) g.SetTextMatrix(i + 1, 0, names[i]);
    // The amounts follow the rows around the labour row by place, not by their RowIds; each as
    // 附02 prints the day work it carries over (whole yuan, or cents with 保留2位小数).
    const bool cents = w.Check12.Value() == ui::kChecked;
    const auto amount = [&](int r) {
      const grid::TextRef text = ws.TextMatrix(r, col::BuildInstallCost);
      return text::Trim(text).empty() ? std::string() : Plain(TenderAmount(vb::Val(text), cents));
    };
    for (int r = 1; r < ws.Rows(); ++r) {
      if (Val(ws, r, col::RowId) != 12) continue;
      for (int k = 0; k < 3; ++k)
        if (r + k < ws.Rows()) g.SetTextMatrix(2 + k, 1, amount(r + k));
      // The total as the sum of the lines printed above it.
      const std::string total = amount(r - 1);
      g.SetTextMatrix(5, 1, total.empty() ? total : Plain(DayWorkTotal(ws, r - 1, cents)));
    }
    LeadZero(g, 1);
    w.SetSheetLabels(1, 1);
  });
}

void BuildDayWorkLabour(frmdywj& w) { BuildDayWork(w, kLabour); }
void BuildDayWorkMaterials(frmdywj& w) { BuildDayWork(w, kMaterials); }
void BuildDayWorkMachines(frmdywj& w) { BuildDayWork(w, kMachines); }

}  // namespace hyd::tables
