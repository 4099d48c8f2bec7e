// deps: hyd_worksheet hyd_test_support
// Moving the current row through generated worksheets of 1,000 to 50,000 rows in the started
// main window: each move fires the row change and the whole current-row refresh (hints, row
// data, information box, quota data list). Target: under 1 ms a move on average.
// BM_DragBlock: in multi-row drag (拖动多行), a block of 100 selected rows two fifths down dragged
// by its fixed cell 600 rows further down (500 at 1,000 rows), as a person drags it, the block
// on show (the drag back is not counted). Target: independent of the worksheet's length.
#include <benchmark/benchmark.h>

#include "Instructions.h"

#include <algorithm>
#include <memory>
#include <string>

#include "mainwindow/HydBudget.h"
#include "shared/WorksheetColumns.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace {

namespace col = hyd::worksheet_columns;

// Items of level 2 each followed by four budget quotas with their compositions filled in.
void FillWorksheet(grid::Grid& sheet, int rows) {
  sheet.SetRows(rows + 1);
  for (int row = 1; row <= rows; ++row) {
    sheet.SetTextMatrix(row, col::RowId, std::to_string(100 + row));
    if (row % 5 == 1) {
      sheet.SetTextMatrix(row, col::Level, "2");
      sheet.SetTextMatrix(row, col::ItemNumber, std::to_string(row));
      sheet.SetTextMatrix(row, col::Name, "生成的项目");
      sheet.SetTextMatrix(row, col::Unit, "m3");
      sheet.SetTextMatrix(row, col::Quantity, "100");
    } else {
      sheet.SetTextMatrix(row, col::QuotaNumber, "10001");
      sheet.SetTextMatrix(row, col::Name, "人工挖一般土方");
      sheet.SetTextMatrix(row, col::Unit, "m3");
      // The quota's own unit quantity, as a quota row taken from the library holds it (without
      // it every costing of the row warns that the unit is zero).
      sheet.SetTextMatrix(row, col::QuotaQuantity, "100");
      sheet.SetTextMatrix(row, col::Quantity, "12.5");
      sheet.SetTextMatrix(row, col::LibraryTag, "预算");
      sheet.SetTextMatrix(row, col::QuotaComposition, "10001,1,18.6,999,8");
      sheet.SetTextMatrix(row, col::QuantityFormula, "10*1.25: 2位");
    }
  }
}

// The started estimator with an estimate of `rows` generated rows in its worksheet.
struct Estimator {
  explicit Estimator(int count) : rows(count) {
    program->Services.RegisterFileType = [](std::string_view) {};
    program->Run();
    host.AdvanceTime(500);
    Main().Pub().ProjectState.ProjectKind = 1;
    FillWorksheet(Main().VSFlexGrid1, rows);
  }
  hyd::frmzhuct& Main() { return program->frmzhuct.Get(); }

  test::TempProgramFolder folder;
  test::ScriptedHost host;
  std::unique_ptr<hyd::HydBudget> program = std::make_unique<hyd::HydBudget>(host, folder.Path());
  int rows;
};

void BM_CurrentRowMove(benchmark::State& state) {
  Estimator started(static_cast<int>(state.range(0)));
  hyd::frmzhuct& main = started.Main();
  grid::Grid& sheet = main.VSFlexGrid1;
  const int rows = started.rows;
  int row = 1;
  int column = col::QuotaNumber;
  for (auto _ : state) {
    bench::Counted counted;
    row = row % rows + 1;
    column = column == col::QuotaNumber ? col::Quantity : col::QuotaNumber;
    sheet.Select(row, column);
    benchmark::DoNotOptimize(main.Text1.Text().size());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CurrentRowMove)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_DragBlock(benchmark::State& state) {
  Estimator started(static_cast<int>(state.range(0)));
  hyd::frmzhuct& main = started.Main();
  grid::Grid& sheet = main.VSFlexGrid1;
  const int rows = started.rows;
  main.cdtddoh_Click();
  constexpr int kBlock = 100;
  const int distance = std::min(600, rows / 2), top = rows * 2 / 5 + 1;
  sheet.Select(top, col::Name);
  for (int row = 1; row <= rows; ++row) sheet.SetIsSelected(row, row >= top && row < top + kBlock);
  const std::string first(sheet.TextMatrix(top, col::RowId));
  // The block lands with its last row on the target row: its first row then stands at
  // top + distance - kBlock + 1.
  const int landed = top + distance - kBlock + 1;
  bool moved = true;
  for (auto _ : state) {
    {
      // The block on show, as where a person drags it.
      sheet.SetTopRow(top - 10);
      bench::Counted counted;
      sheet.UserDragRow(top, top + distance);
    }
    state.PauseTiming();
    moved = moved && sheet.TextMatrix(landed, col::RowId) == first;
    sheet.Select(landed, col::Name);
    sheet.SetTopRow(landed - 10);
    sheet.UserDragRow(landed, top);
    sheet.Select(top, col::Name);
    moved = moved && sheet.TextMatrix(top, col::RowId) == first;
    state.ResumeTiming();
  }
  if (!moved) state.SkipWithError("the block did not move");
}
BENCHMARK(BM_DragBlock)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
