// deps: hyd_calc hyd_project hyd_test_support
// The project calculation (F5) in the started main window on generated estimates of 1,000, 10,000
// and 50,000 quota rows, ten resource pairs each, an item row before every 20 quotas, under part one
// of the standard estimate rows. BM_Calculation runs with the resources in use already collected
// (the usual F5 after the first); BM_CalculationWithCollection collects them every time, as the
// first F5 after an edit does, no row written since (BM_CalculationWithCollectionAfresh with nothing kept either, the first
// F5 after opening a project); BM_CalculationAfterEdit runs after one quantity was typed anew;
// BM_CalculationAfterQuotaNumber and BM_CalculationAfterRowInserted after an edit that makes F5
// collect the resources in use again (a quota number typed anew, a row put in or taken out);
// BM_CalculationCustomFormulas prices through custom fee formulas
// that compute the built-in chain. The Afresh ones drop the costings, row numbers and collected rows the run before kept, as the
// first run after opening a project has none. BM_OpenAndCalculate opens the estimate's file into a started
// program and calculates it, and counts the heap it then holds a worksheet row.
// BM_CollectionRowsUnchanged is the collection 预算单价 runs as it opens, after F5 (no row changed).
// Targets on 50,000 rows, against figures of the same run: F5 at most 2 times reading and decoding
// the estimate's file (BM_ReadAndDecode) in time; custom formulas at most 1.5 times the built-in
// chain (each against its own kind of run); at most 2 KB a row after open and F5; with every quota
// row priced without part of its cost (BM_CalculationIncomplete: the machine 1101 that every
// composition uses has no price) at most 1.1 times the same kind of run with none.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <memory>

#include "GeneratedEstimate.h"
#include "calc/Calculation.h"
#include "HeapInUse.h"
#include "Instructions.h"

namespace {

using bench::GeneratedEstimate;

GeneratedEstimate& Estimate(int quotas, GeneratedEstimate::Fees chain = GeneratedEstimate::Fees::kBuiltIn) {
  // One generated and calculated estimate per size and fee chain, kept for the benchmarks that follow.
  static std::map<std::pair<int, GeneratedEstimate::Fees>, std::unique_ptr<GeneratedEstimate>> estimates;
  std::unique_ptr<GeneratedEstimate>& e = estimates[{quotas, chain}];
  if (!e) e = std::make_unique<GeneratedEstimate>(quotas, chain);
  return *e;
}

void BM_ReadAndDecode(benchmark::State& state) { bench::ReadAndDecode(state, Estimate(static_cast<int>(state.range(0)))); }

constexpr long kUnpricedMachine = 1101;  // in every generated composition

// The estimate with every quota row incomplete: the machine's price 0 after the collection.
GeneratedEstimate& IncompleteEstimate(int quotas) {
  static std::map<int, std::unique_ptr<GeneratedEstimate>> estimates;
  std::unique_ptr<GeneratedEstimate>& e = estimates[quotas];
  if (!e) {
    e = std::make_unique<GeneratedEstimate>(quotas);
    e->Pub().ResourceTables.ResourceBudgetPrice[kUnpricedMachine] = 0;
    e->Host().AnswerMsgBox(ui::kAnswerOk);  // the run ends saying that rows are incomplete
    e->Run();
  }
  return *e;
}

// Nothing kept from the run before: neither its costings nor its rows' numbers nor its report's list.
void DropKept(GeneratedEstimate& estimate) {
  auto& state = estimate.Program().Module<hyd::calc::CalculationState>();
  state.RowCosts = {};
  state.Collected.Clear();
  state.KeptRowNumbers.clear();
  state.KeptRowStamps.clear();
  state.UnpricedSection = {};
  state.KeptRowNumbersVersion = 0;
}

// `afresh`: with nothing kept from the run before, every row costed, as in the first run after
// opening a project.
void Calculate(benchmark::State& state, GeneratedEstimate& estimate, bool afresh = false, bool incomplete = false) {
  for (auto _ : state) {
    bench::Counted counted;
    if (afresh || incomplete) {
      bench::Pause(state);
      if (afresh) DropKept(estimate);
      if (incomplete) {
        estimate.Host().ClearPrompts();
        estimate.Host().AnswerMsgBox(ui::kAnswerOk);
      }
      bench::Resume(state);
    }
    estimate.Run();
  }
  if (!estimate.Completed()) state.SkipWithError("the calculation did not complete");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Calculation(benchmark::State& state) { Calculate(state, Estimate(static_cast<int>(state.range(0)))); }

void BM_CalculationCustomFormulas(benchmark::State& state) {
  Calculate(state, Estimate(static_cast<int>(state.range(0)), GeneratedEstimate::Fees::kCustomFormulas));
}

void BM_CalculationAfresh(benchmark::State& state) { Calculate(state, Estimate(static_cast<int>(state.range(0))), true); }

void BM_CalculationCustomFormulasAfresh(benchmark::State& state) {
  Calculate(state, Estimate(static_cast<int>(state.range(0)), GeneratedEstimate::Fees::kCustomFormulas), true);
}

void BM_CalculationIncomplete(benchmark::State& state) {
  Calculate(state, IncompleteEstimate(static_cast<int>(state.range(0))), false, true);
}

void BM_CalculationIncompleteAfresh(benchmark::State& state) {
  Calculate(state, IncompleteEstimate(static_cast<int>(state.range(0))), true, true);
}

// F5 after one cell's edit: the quantity of a quota row half-way down typed anew (the resources
// in use stay collected, as after any edit of a quantity).
void BM_CalculationAfterEdit(benchmark::State& state) {
  const int quotas = static_cast<int>(state.range(0));
  GeneratedEstimate& estimate = Estimate(quotas);
  for (auto _ : state) {
    bench::Counted counted;
    bench::Pause(state);
    estimate.EditOneQuantity(quotas);
    bench::Resume(state);
    estimate.Run();
  }
  if (!estimate.Completed()) state.SkipWithError("the calculation did not complete");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// F5 after an edit that makes it collect the resources in use again: the quota number of a quota
// row half-way down typed anew (BM_CalculationAfterQuotaNumber), or one row put in above it or
// taken out again (BM_CalculationAfterRowInserted).
void CalculateAfter(benchmark::State& state, void (GeneratedEstimate::*edit)(int)) {
  const int quotas = static_cast<int>(state.range(0));
  GeneratedEstimate& estimate = Estimate(quotas);
  for (auto _ : state) {
    bench::Counted counted;
    bench::Pause(state);
    (estimate.*edit)(quotas);
    bench::Resume(state);
    estimate.Run();
  }
  if (!estimate.Completed()) state.SkipWithError("the calculation did not complete");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_CalculationAfterQuotaNumber(benchmark::State& state) { CalculateAfter(state, &GeneratedEstimate::TypeOneQuotaNumber); }
void BM_CalculationAfterRowInserted(benchmark::State& state) { CalculateAfter(state, &GeneratedEstimate::InsertOrRemoveOneRow); }

// `afresh`: nothing kept from the run before either, as in the first F5 after opening a project.
void CollectAndCalculate(benchmark::State& state, bool afresh) {
  GeneratedEstimate& estimate = Estimate(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench::Counted counted;
    if (afresh) {
      bench::Pause(state);
      DropKept(estimate);
      bench::Resume(state);
    }
    estimate.Pub().ProjectState.ProjectCalculated = 0;
    estimate.Run();
  }
  if (!estimate.Completed()) state.SkipWithError("the calculation did not complete");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CalculationWithCollection(benchmark::State& state) { CollectAndCalculate(state, false); }
void BM_CalculationWithCollectionAfresh(benchmark::State& state) { CollectAndCalculate(state, true); }

// The collection of the resources in use that 预算单价 runs as it opens, after F5 with no row
// changed since: only the tables' derived prices are worked out again, whatever the length.
void BM_CollectionRowsUnchanged(benchmark::State& state) {
  GeneratedEstimate& estimate = Estimate(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench::Counted counted;
    estimate.Program().Commands.Run("Ysdjsx");
  }
  if (estimate.Pub().ProjectState.ProjectCalculated != 1) state.SkipWithError("the collection did not complete");
}

void BM_OpenAndCalculate(benchmark::State& state) {
  GeneratedEstimate& source = Estimate(static_cast<int>(state.range(0)));
  const std::string bytes = text::ReadFileBytes(source.File());
  double bytesPerRow = 0;
  bool completed = true;
  for (auto _ : state) {
    bench::Pause(state);
    auto e = std::make_unique<GeneratedEstimate>(GeneratedEstimate::Empty{});
    const size_t before = bench::HeapInUse();
    bench::Resume(state);
    bench::Counted counted;
    const hyd::ProjectFileReadResult read = hyd::ReadProjectBytes(bytes, e->Data(), {});
    e->Run();
    bench::Pause(state);
    if (read.Reason != hyd::ProjectFileReason::kRead) state.SkipWithError("not read");
    completed = completed && e->Completed();
    bytesPerRow = static_cast<double>(bench::HeapInUse() - before) / e->Rows();
    e.reset();
    bench::Resume(state);
  }
  if (!completed) state.SkipWithError("the calculation did not complete");
  state.counters["bytes_per_row"] = bytesPerRow;
}

BENCHMARK(BM_ReadAndDecode)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculation)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationCustomFormulas)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationAfterEdit)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationAfterQuotaNumber)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationAfterRowInserted)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationAfresh)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationCustomFormulasAfresh)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationIncomplete)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationIncompleteAfresh)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationWithCollection)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationWithCollectionAfresh)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionRowsUnchanged)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndCalculate)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);
// A long project: the heap a row holds after open and F5 stays as at 50,000 (target 2 KB).
BENCHMARK(BM_ReadAndDecode)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndCalculate)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
