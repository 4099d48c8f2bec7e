// deps: hyd_worksheet hyd_test_support
// Row operations on generated worksheets of 1,000, 10,000 and 50,000 rows in the started main
// window: deleting a block of rows (删除多行), inserting a block (行块插入), and undoing the
// deletion (the ten rows the history keeps); the block is 1,000 rows, a tenth of the worksheet
// below 10,000 rows. Target on 50,000 rows: each under 50 ms; independent of the length.
#include <benchmark/benchmark.h>

#include "Instructions.h"

#include <algorithm>
#include <memory>
#include <string>

#include "mainwindow/HydBudget.h"
#include "shared/WorksheetColumns.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"
#include "worksheet/GeneratedWorksheet.h"
#include "worksheet/RowHistory.h"
#include "worksheet/WorksheetWindowState.h"

namespace {

namespace col = hyd::worksheet_columns;


struct Program {
  test::TempProgramFolder folder;
  test::ScriptedHost host;
  std::unique_ptr<hyd::HydBudget> program;
  hyd::frmzhuct* main = nullptr;
  const int rows, block, top;  // the worksheet's rows, the block's size and its first row

  explicit Program(int rowCount)
      : rows(rowCount), block(std::min(1000, rowCount / 10)), top(rowCount * 2 / 5 + 1) {
    program = std::make_unique<hyd::HydBudget>(host, folder.Path());
    program->Services.RegisterFileType = [](std::string_view) {};
    program->Run();
    host.AdvanceTime(500);
    main = &program->frmzhuct.Get();
    main->Pub().ProjectState.ProjectKind = 1;
    test::FillGeneratedWorksheet(main->VSFlexGrid1, rows);
  }
  grid::Grid& Sheet() { return main->VSFlexGrid1; }
  // Puts rows back at the block's place, so every run starts from the same rows.
  void Refill(int count) {
    Sheet().AddItems(top, count);
    for (int i = 0; i < count; ++i) test::FillGeneratedRow(Sheet(), top + i, rows + 10000 + i);
  }
};

void BM_DeleteBlock(benchmark::State& state) {
  Program p(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench::Counted counted;
    p.Sheet().Select(p.top, col::Name);
    benchmark::DoNotOptimize(p.main->DeleteRows(p.block));
    bench::Pause(state);
    p.Refill(p.block);
    bench::Resume(state);
  }
}
BENCHMARK(BM_DeleteBlock)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_InsertBlock(benchmark::State& state) {
  Program p(static_cast<int>(state.range(0)));
  std::vector<hyd::worksheet::RowCells>& block = p.main->Worksheet().BlockClipboard;
  for (int row = p.top; row < p.top + p.block; ++row) block.push_back(hyd::worksheet::ReadRowCells(p.Sheet(), row));
  // The first insertion after an open reads every row's RowId once (the grid keeps the largest
  // from then on): made here, uncounted, so that each run is one of the insertions that follow.
  p.Sheet().Select(p.top - 1, col::Name);
  p.main->Subhknt();
  p.Sheet().RemoveItems(p.top, p.block);
  for (auto _ : state) {
    bench::Counted counted;
    p.Sheet().Select(p.top - 1, col::Name);
    p.main->Subhknt();
    bench::Pause(state);
    p.Sheet().RemoveItems(p.top, p.block);
    bench::Resume(state);
  }
}
BENCHMARK(BM_InsertBlock)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UndoBlockDeletion(benchmark::State& state) {
  Program p(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench::Counted counted;
    bench::Pause(state);
    p.Sheet().Select(p.top, col::Name);
    p.main->DeleteRows(p.block);
    bench::Resume(state);
    while (!p.main->Worksheet().History.UndoList.Empty()) p.main->Subchex();
    bench::Pause(state);
    p.Refill(p.block - hyd::worksheet::RowHistoryList::kSlots);
    p.main->Worksheet().History.RedoList.Clear();
    bench::Resume(state);
  }
}
BENCHMARK(BM_UndoBlockDeletion)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
