// deps: hyd_insertion hyd_test_support
// The quota library browser on generated libraries in the started program: opening it afresh
// (its load reads the budget library) and showing a chapter of 500 quotas; and a keyword search
// of two keywords in each of the five libraries (about 4,000 names lines each). Targets: at most
// 50 ms and 100 ms. Each also reports its time as a multiple of reading and decoding the names
// files it touches, measured in the same run (x_read_decode).
#include <benchmark/benchmark.h>

#include "Instructions.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "insertion/QuotaBrowserCommands.h"
#include "insertion/frmgcxm.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/TextFile.h"
#include "quota/QuotaLibraries.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace {

constexpr int kChapters = 8;
constexpr int kSections = 10;
constexpr int kQuotasPerSection = 50;  // 500 a chapter
const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八"};

// Names and data lines of one generated library; every tenth quota is a 墙体混凝土 one.
void WriteLibrary(const test::TempProgramFolder& folder, const hyd::QuotaLibrary& library, long base) {
  std::vector<std::string> names, data;
  for (int c = 1; c <= kChapters; ++c) {
    names.push_back(std::string(kNumerals[c - 1]) + "、生成的第" + std::to_string(c) + "章");
    for (int s = 0; s < kSections; ++s) {
      names.push_back("节" + std::to_string(c) + "-" + std::to_string(s) + ",生成的节");
      for (int i = 1; i <= kQuotasPerSection; ++i) {
        const std::string number = std::to_string(base * c + s * 100 + i);
        const char* kind = i % 10 == 0 ? "墙体混凝土 厚≤1m" : "土方开挖 Ⅲ类土";
        names.push_back(number + ",生成的" + kind + " " + number + ",100,m3");
        std::string line = number;
        for (int k = 0; k < 10; ++k) line += "," + std::to_string(1 + k * 97) + "," + std::to_string(k + 1) + ".25";
        data.push_back(line + ",-1");
      }
    }
  }
  text::WriteLines(folder.File(library.namesFile), names);
  text::WriteLines(folder.File(library.dataFile), data);
}

struct Program {
  Program() {
    const long bases[] = {10000, 100000, 100000, 10000, 10000};
    for (std::size_t k = 0; k < hyd::kQuotaLibraries.size(); ++k) WriteLibrary(folder, hyd::kQuotaLibraries[k], bases[k]);
    program = std::make_unique<hyd::HydBudget>(host, folder.Path());
    program->Services.RegisterFileType = [](std::string_view) {};
    program->Run();
    host.AdvanceTime(500);
    program->ModPubVar.ProjectState.ProjectKind = 1;
  }
  // Reading and decoding the names files from disk, with nothing cached: the fastest of five.
  double ReadAndDecodeSeconds(const std::vector<std::string_view>& files) const {
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
      const auto start = std::chrono::steady_clock::now();
      for (std::string_view file : files) {
        hyd::LibraryFileCache cache;
        benchmark::DoNotOptimize(cache.Read(folder.File(file)));
      }
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  }

  test::TempProgramFolder folder;
  test::ScriptedHost host;
  std::unique_ptr<hyd::HydBudget> program;
};

void BM_BrowserChapter(benchmark::State& state) {
  Program p;
  hyd::HydBudget& program = *p.program;
  hyd::QuotaBrowser(program);  // the library files are cached from here on, as in a session
  std::size_t listed = 0;
  double seconds = 0;
  for (auto _ : state) {
    bench::Counted counted;
    const auto start = std::chrono::steady_clock::now();
    // A fresh window: its load reads the budget library and lists chapter 1.
    hyd::QuotaBrowser(program).Unload();
    p.host.OnModal<hyd::frmgcxm>("frmgcxm", [&](hyd::frmgcxm& w) {
      w.Combo2.UserSelect(1);  // chapter 2 with its notes
      listed = static_cast<std::size_t>(w.List2.ListCount());
      w.Command3.UserClick();
    });
    program.Commands.Run("dell");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (listed != kSections * kQuotasPerSection) state.SkipWithError("the chapter was not listed");
  state.counters["quotas"] = static_cast<double>(listed);
  const double yardstick = p.ReadAndDecodeSeconds({hyd::kQuotaLibraries[0].namesFile});
  state.counters["x_read_decode"] = seconds / static_cast<double>(state.iterations()) / yardstick;
}
BENCHMARK(BM_BrowserChapter)->Unit(benchmark::kMillisecond);

void BM_KeywordSearchAllLibraries(benchmark::State& state) {
  Program p;
  hyd::HydBudget& program = *p.program;
  hyd::frmgcxm& w = hyd::QuotaBrowser(program);
  std::vector<std::string_view> files;
  for (const hyd::QuotaLibrary& library : hyd::kQuotaLibraries) files.push_back(library.namesFile);
  std::size_t hits = 0;
  double seconds = 0;
  for (auto _ : state) {
    bench::Counted counted;
    const auto start = std::chrono::steady_clock::now();
    hits = 0;
    for (const std::string& library : w.Combo1.Items()) {
      w.Combo1.SetText(library);
      w.Text3.SetText("混凝土 墙体");
      w.Command4.UserClick();
      hits += static_cast<std::size_t>(w.List2.ListCount());
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (hits != 5u * kChapters * kSections * kQuotasPerSection / 10) state.SkipWithError("the search missed quotas");
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["x_read_decode"] = seconds / static_cast<double>(state.iterations()) / p.ReadAndDecodeSeconds(files);
}
BENCHMARK(BM_KeywordSearchAllLibraries)->Unit(benchmark::kMillisecond);

}  // namespace
