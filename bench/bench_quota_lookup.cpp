// deps: hyd_quota
// Quota-number lookups in a generated library of 5,000 quotas once its files are cached: the record
// lookup of the main window and the names lookup of a typed number. Target: at most 5 µs each.
#include <benchmark/benchmark.h>

#include "Instructions.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/TextFile.h"
#include "quota/DataFolder.h"
#include "quota/QuotaLibraries.h"
#include "quota/QuotaNamesFile.h"
#include "quota/QuotaRecordLookup.h"

namespace {

constexpr int kQuotas = 5000;

// Quota number of the i-th generated quota: chapters of 1,000 quotas, no multiple of 10000.
long QuotaNumber(int i) { return 10001 + (i / 1000) * 10000 + i % 1000; }

class GeneratedLibrary {
 public:
  GeneratedLibrary() {
    root_ = std::filesystem::temp_directory_path() / ("hyd_bench_quota_" + std::to_string(::getpid()));
    const std::filesystem::path dir = root_ / "sjwjb" / "dhsjz";
    std::filesystem::create_directories(dir);
    std::vector<std::string> names, data;
    for (int i = 0; i < kQuotas; ++i) {
      if (i % 1000 == 0) names.push_back("一、第" + std::to_string(i / 1000 + 1) + "部分");
      if (i % 50 == 0) names.push_back("节" + std::to_string(i / 50) + ",生成的节");
      const std::string number = std::to_string(QuotaNumber(i));
      names.push_back(number + ",生成的定额 " + number + ",100,m3");
      std::string line = number;
      for (int k = 0; k < 12; ++k) line += "," + std::to_string(1 + k * 97) + "," + std::to_string(k + 1) + ".25";
      data.push_back(line);
    }
    text::WriteLines(dir / "debhmc.dpp", names);
    text::WriteLines(dir / "desjwj.dpp", data);
  }
  ~GeneratedLibrary() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string ProgramFolder() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

void BM_QuotaRecordLookupCached(benchmark::State& state) {
  GeneratedLibrary library;
  hyd::LibraryFileCache cache;
  hyd::DataFolder folder(library.ProgramFolder(), cache);
  hyd::QuotaRecordLookup lookup;
  lookup.QuotaLookupTag = "预算";
  lookup.QuotaLookupNumber = QuotaNumber(0);
  hyd::LookUpQuotaRecord(lookup, folder);  // first read fills the cache
  int i = 0;
  for (auto _ : state) {
    bench::Counted counted;
    lookup.QuotaLookupNumber = QuotaNumber((i += 7919) % kQuotas);
    const hyd::QuotaLookupOutcome outcome = hyd::LookUpQuotaRecord(lookup, folder);
    if (outcome != hyd::QuotaLookupOutcome::Found) state.SkipWithError("quota not found");
    benchmark::DoNotOptimize(lookup.QuotaDataLine);
  }
}
BENCHMARK(BM_QuotaRecordLookupCached)->Unit(benchmark::kMicrosecond);

void BM_QuotaNameLookupCached(benchmark::State& state) {
  GeneratedLibrary library;
  hyd::LibraryFileCache cache;
  hyd::DataFolder folder(library.ProgramFolder(), cache);
  const std::string_view namesFile = hyd::FindQuotaLibrary("预算")->namesFile;
  folder.Read(namesFile);
  int i = 0;
  for (auto _ : state) {
    bench::Counted counted;
    const auto names = folder.Read(namesFile);  // checks the file's stamp every time
    const auto record = hyd::FindQuotaName(*names, QuotaNumber((i += 7919) % kQuotas));
    if (!record) state.SkipWithError("quota not found");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_QuotaNameLookupCached)->Unit(benchmark::kMicrosecond);

}  // namespace
