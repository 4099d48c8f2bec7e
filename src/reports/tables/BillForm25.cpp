// 附05, the worksheet in the shape of table 01, in three layouts chosen by the number in front of
// Combo1's text: 0 every row with its item number in the column of its level, 1 a unit-price
// analysis of each item over its quota rows, 2 the summary estimate of the item rows with each
// row's share of the project total.
#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/tables/WholeYuanTotals.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr int kFreeTable = 88;

double Val(const grid::Grid& g, int r, int c) { return calc::CellValue(g, r, c); }
bool IsQuotaRow(const grid::Grid& ws, int r) { return Val(ws, r, col::QuotaNumber) >= 10000; }

// The worksheet rows a layout reads, and the rows its grid starts with, by the project's kind:
// an estimate ends `estimateTail` rows early; a bill of quantities leaves out its closing rows
// after the bill total (RowId 8); a free table its tender price row.
struct Range {
  int last;       // last worksheet row read
  int gridRows;   // rows of the report grid before the lines are counted
};

Range RangeOf(const ModPubVar& pub, int R, int estimateTail, int estimateGridRows) {
  if (pub.ProjectState.ProjectKind != 3) return {R - 1 - estimateTail, estimateGridRows};
  if (pub.ProjectState.ProjectSubKind == kFreeTable) return {R - 2, R - 1};
  return {R - 9, R - 8};
}

// The failure text with the number of the row the row costing last worked on.
std::string Failure(frmdywj& w, std::string_view text) {
  return std::string(text) + vb::Str(static_cast<double>(Pub(w).ProjectState.CostRow));
}

// Columns first..last of rows 1 to rows − 1: without 格式化数据 a "0" is emptied and a number
// between 0 and 1 gets its "0"; with it each column takes its pattern and zeros are emptied.
void ShowNumbers(frmdywj& w, int rows, int first, int last, const std::string_view* patterns) {
  grid::Grid& g = w.VSFlexGrid1;
  const bool formatted = FormatTicked(w);
  for (int r = 1; r < rows && r < g.Rows(); ++r)
    for (int c = first; c <= last; ++c) {
      const grid::TextRef cell = g.TextMatrix(r, c);
      if (formatted) g.SetTextMatrix(r, c, ZeroEmptied(Formatted(cell, patterns[c - first])));
      else FinishNumber(g, r, c);
    }
}

void FinishSheets(frmdywj& w) {
  if (w.VSFlexGrid1.Rows() == 1) w.VSFlexGrid1.SetRows(2);
  CountSheets(w, 31);
}

// Layout 0: the three number columns are the levels of an estimate (项, 目, 节) or of a bill
// (章, 节, 小节).
std::array<ColumnSpec, 9> ItemColumns(bool bill) {
  return {{
      {bill ? "章" : "项", 800, kCentre},
      {bill ? "节" : "目", 700, kCentre},
      {bill ? "小节" : "节", 600, kCentre},
      {"定额", 800, kCentre},
      {"工程或费用名称", 2400, kLeft},
      {"单位", 900, kCentre},
      {"数量", 1200, kCentre},
      {"综合单价", 1000, kCentre},
      {"金额（元）", 1500, kCentre},
  }};
}

// Layout 1.
constexpr std::array<ColumnSpec, 9> kAnalysisColumns{{
    {"", 0, kCentre},
    {"", 0, kCentre},
    {"", 0, kCentre},
    {"编号", 800, kCentre},
    {"项 目 名 称", 2400, kLeft},
    {"单位", 900, kCentre},
    {"数量", 1200, kCentre},
    {"单价", 1000, kCentre},
    {"合计（元）", 1500, kCentre},
}};

// Layout 2; the amount caption follows the stage.
std::array<ColumnSpec, 9> SummaryColumns(std::string_view amountCaption) {
  return {{
      {"编号", 800, kCentre},
      {"工程或费用名称", 2400, kLeft},
      {"单位", 900, kCentre},
      {"数量", 900, kCentre},
      {amountCaption, 900, kCentre},
      {"技  术\r\n经  济\r\n指  标", 1200, kCentre},
      {"各项费\r\n用比例\r\n（%）", 1000, kCentre},
      {"备  注", 1500, kCentre},
      {"", 0, kCentre},
  }};
}

// The feasibility stage has no amount caption; every other stage of an estimate, and a bill,
// are budgets unless they are estimates at the 概算 stage.
std::string_view AmountCaption(const ModPubVar& pub) {
  if (pub.ProjectState.ProjectKind == 3) return "预  算\r\n金  额\r\n（元）";
  const std::string stage = text::Trim(pub.ProjectRecords.ProjectProperties.ProjectStage);
  if (stage == "可行性研究估算") return "";
  if (stage == "概算项目") return "概  算\r\n金  额\r\n（元）";
  return "预  算\r\n金  额\r\n（元）";
}

void Prepare(frmdywj& w, std::string_view fontSize, std::string_view title, int rows,
             std::span<const ColumnSpec> columns) {
  w.Combo6.SetText(std::string(fontSize));
  SetTitle(w, title);
  LayOut(w.VSFlexGrid1, rows, columns, 1);
  w.VSFlexGrid1.SetRowHeight(0, 400);
}

}  // namespace

void BuildBillForm25(frmdywj& w) {
  const int variant = w.VariantNumber();
  if (variant == 1) return BuildBillFormAnalysis(w);
  if (variant == 2) return BuildBillFormSummary(w);
  RunTrapped(w, Failure(w, "单价分析表01发生错误，请点击计算按钮后再预览或打印"), [&] {
    const ModPubVar& pub = Pub(w);
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const int R = ws.Rows();
    const Range range = RangeOf(pub, R, 0, R);
    const bool bill = pub.ProjectState.ProjectKind == 3;
    Prepare(w, "8", "工 程 量 清 单 报 表", std::max(range.gridRows, 1), ItemColumns(bill));
    // Whole yuan: every total as the sum of the figures printed above it, an estimate's quota rows
    // their shares of their item's; a bill's quota rows each rounded, its items being their
    // quantities times their unit prices.
    const std::vector<double> whole = WholeYuanFigures(ws, pub.ProjectState.ProjectKind, pub.ProjectState.ProjectSubKind);
    // Each row composed, then written whole; unformatted, its numbers as the closing pass shows
    // them, which then need no pass of their own (every row the pass would go over is written here).
    const bool formatted = FormatTicked(w);
    ComposedLine<9> cells;
    for (int i = 1; i <= range.last; ++i) {
      cells.Clear();
      const double level = Val(ws, i, col::Level);
      const std::string_view number = calc::TrimmedView(ws.TextMatrix(i, col::ItemNumber));
      if (level == 1) cells.Put(0, number);
      else if (level == 2) cells.Put(1, number);
      else if (level >= 3) cells.Put(2, number);
      const double quotaNumber = Val(ws, i, col::QuotaNumber);
      const bool quota = quotaNumber >= 10000;
      if (quota) AssignPlain(cells.Own(3), quotaNumber);
      cells.Put(4, calc::TrimmedView(ws.TextMatrix(i, col::Name)));
      cells.Put(5, ws.TextMatrix(i, col::Unit));
      cells.Put(6, ws.TextMatrix(i, col::Quantity));
      cells.Put(7, ws.TextMatrix(i, col::UnitPrice));
      AssignPlain(cells.Own(8), bill && quota ? WholeYuan(Val(ws, i, col::BuildInstallCost)) : whole[static_cast<std::size_t>(i)]);
      if (!formatted)
        for (int c = 6; c <= 8; ++c) cells.Finish(c);
      cells.WriteTo(g, i);
    }
    static constexpr std::string_view kPatterns[] = {"###0.00", "###0.00", "#,###,###,##0"};
    if (formatted) ShowNumbers(w, g.Rows(), 6, 8, kPatterns);
    FinishSheets(w);
  });
}

void BuildBillFormAnalysis(frmdywj& w) {
  RunTrapped(w, Failure(w, "单价分析表01发生错误，请点击计算按钮后再预览或打印"), [&] {
    const ModPubVar& pub = Pub(w);
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const int R = ws.Rows();
    const Range range = RangeOf(pub, R, 2, R);
    const int startRows = std::max(range.gridRows, 1);
    Prepare(w, "9", "单 价 分 析 表", startRows, kAnalysisColumns);
    const bool quotaNumbers = w.Check5.Value() == ui::kChecked;

    int n = 1, k = 1;
    double q = 1;
    for (int i = 1; i <= range.last; ++i) {
      if (!IsQuotaRow(ws, i) && i + 1 < R - 1 && IsQuotaRow(ws, i + 1)) {
        g.SetTextMatrix(n, 3, text::Trim(ws.TextMatrix(i, col::ItemNumber)));
        g.SetTextMatrix(n, 4, text::Trim(ws.TextMatrix(i, col::Name)));
        g.SetTextMatrix(n, 5, ws.TextMatrix(i, col::Unit));
        q = Val(ws, i, col::Quantity);
        if (q == 0) q = 1;
        g.SetTextMatrix(n, 8, Plain(vb::Int(Val(ws, i, col::BuildInstallCost) / q * 100 + 0.500001) / 100));
        k = 1;
        ++n;
      } else if (IsQuotaRow(ws, i)) {
        std::string label = vb::StrTrim(k) + ")";
        if (quotaNumbers)
          label = Val(ws, i, col::RowKind) <= 0 ? ws.TextMatrix(i, col::QuotaNumber)
                                                : Plain(Val(ws, i, col::QuotaNumber)) + "H";
        g.SetTextMatrix(n, 3, label);
        g.SetTextMatrix(n, 4, text::Trim(ws.TextMatrix(i, col::Name)));
        g.SetTextMatrix(n, 5, ws.TextMatrix(i, col::Unit));
        g.SetTextMatrix(n, 6, Plain(vb::Int(Val(ws, i, col::Quantity) / q * 1000 + 0.500001) / 1000));
        g.SetTextMatrix(n, 7, ws.TextMatrix(i, col::UnitPrice));
        g.SetTextMatrix(n, 8, Plain(vb::Int(Val(ws, i, col::BuildInstallCost) / q * 100 + 0.500001) / 100));
        ++k;
        ++n;
      }
    }
    static constexpr std::string_view kPatterns[] = {"###0.000", "###0.00", "###0.00"};
    ShowNumbers(w, startRows, 6, 8, kPatterns);
    g.SetRows(n);
    FinishSheets(w);
  });
}

void BuildBillFormSummary(frmdywj& w) {
  RunTrapped(w, Failure(w, "附表05发生错误，请点击计算按钮后再预览或打印"), [&] {
    const ModPubVar& pub = Pub(w);
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const int R = ws.Rows();
    const Range range = RangeOf(pub, R, 0, R);
    Prepare(w, "8", SummaryTitle(pub), 10, SummaryColumns(AmountCaption(pub)));

    double total = R > 0 ? Val(ws, R - 1, col::BuildInstallCost) : 0;
    if (total == 0) total = 1;
    const std::vector<double> whole = WholeYuanFigures(ws, pub.ProjectState.ProjectKind, pub.ProjectState.ProjectSubKind);
    int n = 1;
    for (int i = 1; i <= range.last; ++i) {
      if (IsQuotaRow(ws, i)) continue;
      const long level = LevelOf(ws.TextMatrix(i, col::Level));
      if (level < 0 || level > 101) throw std::out_of_range("level without an indent");
      const std::string& prefix = LevelPrefix(pub, level);
      const double amount = Val(ws, i, col::BuildInstallCost);
      g.SetTextMatrix(n, 0, prefix + text::Trim(ws.TextMatrix(i, col::ItemNumber)));
      g.SetTextMatrix(n, 1, prefix + text::Trim(ws.TextMatrix(i, col::Name)));
      g.SetTextMatrix(n, 2, ws.TextMatrix(i, col::Unit));
      g.SetTextMatrix(n, 3, ws.TextMatrix(i, col::Quantity));
      g.SetTextMatrix(n, 4, Plain(whole[static_cast<std::size_t>(i)]));
      g.SetTextMatrix(n, 5, ws.TextMatrix(i, col::UnitPrice));
      g.SetTextMatrix(n, 6, Plain(vb::Int(amount / total * 10000 + 0.50001) / 100));
      ++n;
      g.SetRows(n + 1);
    }
    g.SetRows(g.Rows() - 1);
    static constexpr std::string_view kPatterns[] = {"###0.00", "###0.00", "###0.00", "###0.00"};
    ShowNumbers(w, g.Rows(), 3, 6, kPatterns);
    FinishSheets(w);
  });
}

}  // namespace hyd::tables
