// deps: hyd_worksheet
// Hiding and showing one level and the quota rows of a generated 50,000-row worksheet, in the
// table form (row heights) and the outline form (collapsed nodes), a search over columns 0 to 6
// that finds nothing, and the two project checks of the menu 取费. Target: at most 50 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/grid/Grid.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/ProjectChecks.h"
#include "worksheet/RowVisibility.h"
#include "worksheet/SheetSearch.h"

namespace {

namespace col = hyd::worksheet_columns;

constexpr int kRows = 50000;

// Items of levels 1 to 3 in turn, each followed by four quota rows.
void FillWorksheet(grid::Grid& sheet, bool outline) {
  sheet.SetCols(hyd::kWorksheetColumnCount);
  sheet.SetRows(kRows + 1);
  for (int row = 1; row <= kRows; ++row) {
    sheet.SetTextMatrix(row, col::RowId, std::to_string(100 + row));
    sheet.SetRowHeight(row, 300);
    if (row % 5 == 1) {
      const int level = row / 5 % 3 + 1;
      sheet.SetTextMatrix(row, col::Level, std::to_string(level));
      sheet.SetTextMatrix(row, col::Name, "生成的项目");
      if (outline) {
        sheet.SetIsSubtotal(row, true);
        sheet.SetRowOutlineLevel(row, level);
      }
    } else {
      sheet.SetTextMatrix(row, col::QuotaNumber, "10001");
      sheet.SetTextMatrix(row, col::Name, "人工挖一般土方");
    }
  }
  if (outline) sheet.SetOutlineBar(grid::kOutlineBarComplete);
}

void BM_HideAndShowLevel(benchmark::State& state) {
  const bool outline = state.range(0) != 0;
  grid::Grid sheet;
  FillWorksheet(sheet, outline);
  const hyd::worksheet::VisibilityForm form{outline, 300};
  for (auto _ : state) {
    hyd::worksheet::ShowLevel(sheet, 2, false, form);
    benchmark::DoNotOptimize(sheet.IsRowShown(kRows / 2));
    hyd::worksheet::ShowLevel(sheet, 2, true, form);
    benchmark::DoNotOptimize(sheet.IsRowShown(kRows / 2));
  }
}
BENCHMARK(BM_HideAndShowLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HideAndShowQuotaRows(benchmark::State& state) {
  const bool outline = state.range(0) != 0;
  grid::Grid sheet;
  FillWorksheet(sheet, outline);
  const hyd::worksheet::VisibilityForm form{outline, 300};
  for (auto _ : state) {
    hyd::worksheet::ShowQuotaRows(sheet, false, form);
    benchmark::DoNotOptimize(sheet.IsRowShown(kRows / 2));
    hyd::worksheet::ShowEveryRow(sheet, form);
    benchmark::DoNotOptimize(sheet.IsRowShown(kRows / 2));
  }
}
BENCHMARK(BM_HideAndShowQuotaRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchFindingNothing(benchmark::State& state) {
  grid::Grid sheet;
  FillWorksheet(sheet, false);
  for (auto _ : state) benchmark::DoNotOptimize(hyd::worksheet::FindInSheet(sheet, "混凝土", 1, 0));
}
BENCHMARK(BM_SearchFindingNothing)->Unit(benchmark::kMillisecond);

// Arg 0: 检查空行和错误行 of an estimate; 1: 检查定额数量取费 (every quota row is listed: no
// quantities, no fee classes).
void BM_ProjectCheck(benchmark::State& state) {
  grid::Grid sheet;
  FillWorksheet(sheet, false);
  for (auto _ : state) {
    if (state.range(0) == 0) benchmark::DoNotOptimize(hyd::worksheet::RowErrorReport(sheet, 1, 0));
    else benchmark::DoNotOptimize(hyd::worksheet::QuotaQuantityAndFeeReport(sheet));
  }
}
BENCHMARK(BM_ProjectCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
