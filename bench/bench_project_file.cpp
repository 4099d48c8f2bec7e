// deps: hyd_project hyd_test_support
// Opening and saving generated projects of 1,000, 10,000 and 50,000 quota rows, next to reading and
// decoding the same file's bytes (and opening 500,000). Targets: open and save each at most 3 times the read-and-decode
// time of the same run; the opened worksheet at most 2 KB a row (counter bytes_per_row). The
// two-program check (the stamp an open keeps, the check before a save and the save's own stamp)
// costs open and save at most 5 % each: OpenChecked against Open, SaveChecked against
// SaveUnchecked; CheckTouched is the check's worst case, a file whose time changed, hashed whole.
#include <benchmark/benchmark.h>

#include "HeapInUse.h"
#include "Instructions.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/grid/Grid.h"
#include "platform/sys/FileClaim.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

namespace {

struct Document {
  Document() {
    sheet.SetCols(31);
    sheet.SetRows(35);
    sheet.SetFixedRows(1);
  }
  hyd::ProjectData Data() { return {sheet, state, display, resources, records}; }
  grid::Grid sheet{"VSFlexGrid1"};
  hyd::ProjectState state;
  hyd::DisplaySettings display;
  hyd::ResourceTables resources;
  hyd::ProjectRecords records;
};

const hyd::ProjectFileStamp kStamp{"1.0.0", "2026-12-16", "12:00:00"};

// A project of `quotas` quota rows, an item row before every 20 of them.
class GeneratedProject {
 public:
  explicit GeneratedProject(int quotas) {
    path_ = std::filesystem::temp_directory_path() /
            ("hyd_bench_project_" + std::to_string(::getpid()) + "_" + std::to_string(quotas) + ".qpj");
    Document d;
    d.display.QuotaNamePrefix = "  ";
    d.sheet.SetRows(quotas + quotas / 20 + 2);
    int r = 1;
    for (int q = 0; q < quotas; ++q) {
      if (q % 20 == 0) {
        d.sheet.SetTextMatrix(r, 3, "生成的项目节 " + std::to_string(q / 20));
        d.sheet.SetTextMatrix(r, 9, std::to_string(100 + r));
        ++r;
      }
      d.sheet.SetTextMatrix(r, 3, "  人工挖一般土方 Ⅲ类土");
      d.sheet.SetTextMatrix(r, 4, std::to_string(10001 + q % 100));
      d.sheet.SetTextMatrix(r, 5, "m3");
      d.sheet.SetTextMatrix(r, 6, std::to_string(q * 3 % 997) + ".5");
      d.sheet.SetTextMatrix(r, 7, "1");
      d.sheet.SetTextMatrix(r, 9, std::to_string(100 + r));
      d.sheet.SetTextMatrix(r, 11, "预算");
      d.sheet.SetTextMatrix(r, 16, "123.45");
      d.sheet.SetTextMatrix(r, 20, "12.5*3+4");
      d.sheet.SetTextMatrix(r, 26, "222,1,1,1,1,1,1,1");
      ++r;
    }
    d.sheet.SetRows(r);
    rows_ = r - 1;
    hyd::SaveProjectFile(path_, d.Data(), kStamp);
  }
  ~GeneratedProject() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }
  int Rows() const { return rows_; }

 private:
  std::filesystem::path path_;
  int rows_ = 0;
};

GeneratedProject& Project(int quotas) {
  static std::map<int, std::unique_ptr<GeneratedProject>> projects;
  std::unique_ptr<GeneratedProject>& p = projects[quotas];
  if (!p) p = std::make_unique<GeneratedProject>(quotas);
  return *p;
}

void BM_ReadAndDecode(benchmark::State& state) {
  const GeneratedProject& p = Project(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench::Counted counted;
    const std::string text = text::DecodeGb18030(text::ReadFileBytes(p.Path()));
    benchmark::DoNotOptimize(text::SplitLines(text));
  }
}

void BM_Open(benchmark::State& state) {
  const GeneratedProject& p = Project(static_cast<int>(state.range(0)));
  double bytesPerRow = 0;
  for (auto _ : state) {
    bench::Counted counted;
    bench::Pause(state);
    auto d = std::make_unique<Document>();
    d->display.QuotaNamePrefix = "  ";
    const size_t before = bench::HeapInUse();
    bench::Resume(state);
    const hyd::ProjectFileReadResult result =
        hyd::ReadProjectBytes(text::ReadFileBytes(p.Path()), d->Data(), {});
    bench::Pause(state);
    if (result.Reason != hyd::ProjectFileReason::kRead) state.SkipWithError("not read");
    bytesPerRow = static_cast<double>(bench::HeapInUse() - before) / p.Rows();
    d.reset();
    bench::Resume(state);
  }
  state.counters["bytes_per_row"] = bytesPerRow;
}

void BM_Save(benchmark::State& state) {
  const GeneratedProject& p = Project(static_cast<int>(state.range(0)));
  Document d;
  d.display.QuotaNamePrefix = "  ";
  hyd::ReadProjectBytes(text::ReadFileBytes(p.Path()), d.Data(), {});
  const std::filesystem::path target = p.Path().string() + ".saved.qpj";
  for (auto _ : state) {
    bench::Counted counted;
    hyd::SaveProjectFile(target, d.Data(), kStamp);
  }
  std::error_code ignored;
  std::filesystem::remove(target, ignored);
}

void BM_OpenChecked(benchmark::State& state) {
  const GeneratedProject& p = Project(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench::Counted counted;
    bench::Pause(state);
    auto d = std::make_unique<Document>();
    d->display.QuotaNamePrefix = "  ";
    bench::Resume(state);
    const std::string bytes = text::ReadFileBytes(p.Path());
    benchmark::DoNotOptimize(sys::StampOfRead(p.Path(), bytes));
    const hyd::ProjectFileReadResult result = hyd::ReadProjectBytes(bytes, d->Data(), {});
    bench::Pause(state);
    if (result.Reason != hyd::ProjectFileReason::kRead) state.SkipWithError("not read");
    d.reset();
    bench::Resume(state);
  }
}

// The save as the program runs it (streamed, checked, stamped), and the file composed and encoded
// whole and written without the check and without a stamp.
void Save(benchmark::State& state, bool checked) {
  const GeneratedProject& p = Project(static_cast<int>(state.range(0)));
  Document d;
  d.display.QuotaNamePrefix = "  ";
  hyd::ReadProjectBytes(text::ReadFileBytes(p.Path()), d.Data(), {});
  const std::filesystem::path target = p.Path().string() + ".saved.qpj";
  sys::FileStamp stamp = hyd::SaveProjectFile(target, d.Data(), kStamp);
  for (auto _ : state) {
    bench::Counted counted;
    if (checked) {
      if (sys::ChangedSince(target, stamp)) state.SkipWithError("taken as changed");
      stamp = hyd::SaveProjectFile(target, d.Data(), kStamp);
    } else {
      text::WriteFileAtomic(target, hyd::ProjectFileBytes(d.Data(), kStamp));
    }
  }
  std::error_code ignored;
  std::filesystem::remove(target, ignored);
}
void BM_SaveChecked(benchmark::State& state) { Save(state, true); }
void BM_SaveUnchecked(benchmark::State& state) { Save(state, false); }

void BM_CheckTouched(benchmark::State& state) {
  const GeneratedProject& p = Project(static_cast<int>(state.range(0)));
  const sys::FileStamp stamp = sys::StampOf(p.Path());
  sys::FileStamp touched = stamp;
  touched.modifiedNs -= 1;  // as if the file's time had moved since: the bytes decide
  for (auto _ : state) {
    bench::Counted counted;
    if (sys::ChangedSince(p.Path(), touched)) state.SkipWithError("taken as changed");
  }
}

// 500,000 rows: a long project opens in the same proportion (target 2.5 times at that size).
BENCHMARK(BM_ReadAndDecode)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChecked)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChecked)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveUnchecked)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTouched)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
