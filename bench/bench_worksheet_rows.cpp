// deps: hyd_worksheet hyd_test_support
// Row operations on a generated worksheet of 50,000 rows in the started main window: deleting a
// block of 1,000 rows (删除多行), inserting a block of 1,000 rows (行块插入), and undoing the
// deletion (the ten rows the history keeps). Target: each under 50 ms.
#include <benchmark/benchmark.h>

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

constexpr int kRows = 50000;
constexpr int kBlock = 1000;
constexpr int kBlockTop = 20001;

struct Program {
  test::TempProgramFolder folder;
  test::ScriptedHost host;
  std::unique_ptr<hyd::HydBudget> program;
  hyd::frmzhuct* main = nullptr;

  Program() {
    program = std::make_unique<hyd::HydBudget>(host, folder.Path());
    program->Services.RegisterFileType = [](std::string_view) {};
    program->Run();
    host.AdvanceTime(500);
    main = &program->frmzhuct.Get();
    main->Pub().ProjectState.ProjectKind = 1;
    test::FillGeneratedWorksheet(main->VSFlexGrid1, kRows);
  }
  grid::Grid& Sheet() { return main->VSFlexGrid1; }
  // Puts rows back at the block's place, so every run starts from 50,000 rows.
  void Refill(int count) {
    Sheet().AddItems(kBlockTop, count);
    for (int i = 0; i < count; ++i) test::FillGeneratedRow(Sheet(), kBlockTop + i, 60000 + i);
  }
};

void BM_DeleteBlock(benchmark::State& state) {
  Program p;
  for (auto _ : state) {
    p.Sheet().Select(kBlockTop, col::Name);
    benchmark::DoNotOptimize(p.main->DeleteRows(kBlock));
    state.PauseTiming();
    p.Refill(kBlock);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteBlock)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_InsertBlock(benchmark::State& state) {
  Program p;
  std::vector<hyd::worksheet::RowCells>& block = p.main->Worksheet().BlockClipboard;
  for (int row = kBlockTop; row < kBlockTop + kBlock; ++row) block.push_back(hyd::worksheet::ReadRowCells(p.Sheet(), row));
  for (auto _ : state) {
    p.Sheet().Select(kBlockTop - 1, col::Name);
    p.main->Subhknt();
    state.PauseTiming();
    p.Sheet().RemoveItems(kBlockTop, kBlock);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InsertBlock)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UndoBlockDeletion(benchmark::State& state) {
  Program p;
  for (auto _ : state) {
    state.PauseTiming();
    p.Sheet().Select(kBlockTop, col::Name);
    p.main->DeleteRows(kBlock);
    state.ResumeTiming();
    while (!p.main->Worksheet().History.UndoList.Empty()) p.main->Subchex();
    state.PauseTiming();
    p.Refill(kBlock - hyd::worksheet::RowHistoryList::kSlots);
    p.main->Worksheet().History.RedoList.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoBlockDeletion)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
