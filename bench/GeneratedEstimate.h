#pragma once
// The generated estimate of the benchmarks: a started main window on the standard estimate rows
// with `quotas` quota rows of ten resource pairs each, an item row before every 20 quotas, under
// part one; calculated once (F5) when it is made, the resources in use collected. With custom
// formulas, the fee chain is given as custom fee formulas (mode 8) that compute what the built-in
// chain computes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Instructions.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "project/ProjectDefaults.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/StandardRows.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace bench {

namespace col = hyd::worksheet_columns;

// Ten pairs: labour, four materials, other materials, three machines, diesel.
constexpr const char* kCompositions[] = {
    "10001,1,18.6,30,3,31,2.5,32,1.2,20,4,91,1.5,999,8,1001,.5,1023,.3,1101,.2",
    "10002,1,28.3,10,1.1,30,4,32,2.2,40,6,91,2.5,999,10,1001,.7,1023,.4,1101,.6",
    "10003,1,42.5,11,.8,31,3,33,1.8,20,2,92,1.4,999,12,1010,.3,1022,.2,1101,.5",
};

inline const hyd::ProjectFileStamp kStamp{"1.0.0", "2026-12-16", "12:00:00"};

class GeneratedEstimate {
 public:
  enum class Fees { kBuiltIn, kCustomFormulas };
  explicit GeneratedEstimate(int quotas, Fees chain = Fees::kBuiltIn) {
    Start();
    hyd::frmzhuct& main = program_->frmzhuct.Get();
    hyd::ModPubVar& pub = program_->ModPubVar;
    pub.ProjectState.ProjectKind = 1;
    pub.ProjectState.ProjectSubKind = 0;
    grid::Grid& sheet = main.VSFlexGrid1;
    const hyd::ProjectData data = Data();
    hyd::ResetProjectDefaults(data, folder_.Path());
    hyd::BuildNewProjectRows(data);

    // The standard rows after part head one move below the generated rows.
    const int headOne = 2;
    const int standard = sheet.Rows();
    std::vector<std::vector<std::string>> moved;
    for (int r = headOne + 1; r < standard; ++r) {
      moved.emplace_back();
      for (int c = 0; c < sheet.Cols(); ++c) moved.back().push_back(sheet.TextMatrix(r, c));
    }
    const int users = quotas + quotas / 20;
    sheet.SetRows(standard + users);
    int r = headOne + 1;
    for (const auto& cells : moved) {
      for (int c = 0; c < sheet.Cols(); ++c) sheet.SetTextMatrix(r + users, c, cells[static_cast<std::size_t>(c)]);
      for (int c = 0; c < sheet.Cols(); ++c) sheet.SetTextMatrix(r, c, "");
      ++r;
    }
    r = headOne + 1;
    for (int q = 0; q < quotas; ++q) {
      if (q % 20 == 0) {
        sheet.SetTextMatrix(r, col::Level, "1");
        sheet.SetTextMatrix(r, col::ItemNumber, std::to_string(q / 20 + 1));
        sheet.SetTextMatrix(r, col::Name, "生成的项目");
        sheet.SetTextMatrix(r, col::RowId, std::to_string(100 + r));
        ++r;
      }
      QuotaRow(sheet, r++, q);
    }
    if (chain == Fees::kCustomFormulas) test::SetBuiltInChainAsFormulas(pub.ProjectRecords.FeeRateSet);
    Calculate();
  }

  // Quota row r as the q-th generated quota: one of the three compositions, quantity q × 7 mod 997
  // + 1.5, fee class 1.
  static void QuotaRow(grid::Grid& sheet, int r, int q) {
    sheet.SetTextMatrix(r, col::Name, "生成的定额");
    sheet.SetTextMatrix(r, col::QuotaNumber, std::to_string(10001 + q % 3));
    sheet.SetTextMatrix(r, col::Unit, "m3");
    sheet.SetTextMatrix(r, col::Quantity, std::to_string(q * 7 % 997 + 1) + ".5");
    sheet.SetTextMatrix(r, col::FeeClass, "1");
    sheet.SetTextMatrix(r, col::RowId, std::to_string(100 + r));
    sheet.SetTextMatrix(r, col::LibraryTag, "预算");
    sheet.SetTextMatrix(r, col::QuotaQuantity, "100");
    sheet.SetTextMatrix(r, col::QuotaComposition, kCompositions[q % 3]);
  }

  // A quota row half-way down the generated rows (an item row before every 20 quotas, from row 3).
  static int MiddleQuotaRow(int quotas) { return 3 + 21 * (quotas / 40) + 5; }
  // The quantity of that row of an estimate of `quotas` quota rows typed anew, one of two
  // figures in turn: one cell's edit.
  void EditOneQuantity(int quotas) {
    grid::Grid& sheet = program_->frmzhuct->VSFlexGrid1;
    const int r = MiddleQuotaRow(quotas);
    sheet.SetTextMatrix(r, col::Quantity, sheet.TextMatrix(r, col::Quantity) == "12.5" ? "13.5" : "12.5");
  }

  // The quota number of that row typed anew (the same number), which makes the next F5 collect the
  // resources in use again, as the worksheet does after such an edit.
  void TypeOneQuotaNumber(int quotas) {
    grid::Grid& sheet = program_->frmzhuct->VSFlexGrid1;
    const int r = MiddleQuotaRow(quotas);
    sheet.SetTextMatrix(r, col::QuotaNumber, std::string(sheet.TextMatrix(r, col::QuotaNumber)));
    program_->ModPubVar.ProjectState.ProjectCalculated = 0;
  }
  // One empty row put in above that row, or the one put in before taken out again, in turn: the
  // rows below move, and the next F5 collects the resources in use again.
  void InsertOrRemoveOneRow(int quotas) {
    grid::Grid& sheet = program_->frmzhuct->VSFlexGrid1;
    const int r = MiddleQuotaRow(quotas);
    if (sheet.TextMatrix(r, col::Name) == "插入的行") {
      sheet.RemoveItem(r);
    } else {
      sheet.AddItem("", r);
      sheet.SetTextMatrix(r, col::RowId, std::to_string(100 + sheet.Rows()));
      sheet.SetTextMatrix(r, col::Name, "插入的行");
    }
    program_->ModPubVar.ProjectState.ProjectCalculated = 0;
  }

  // The class-one fee rates (the chain as it is), the limit prices as budget prices, then F5 once,
  // which collects the resources in use.
  void Calculate() {
    hyd::ModPubVar& pub = program_->ModPubVar;
    test::SetClassOneRates(pub);
    for (long c = 1; c <= 6000; ++c) {
      if (pub.ResourceTables.ResourceLimitPrice[c] > 0)
        pub.ResourceTables.ResourceBudgetPrice[c] = pub.ResourceTables.ResourceLimitPrice[c];
    }
    pub.ProjectState.ProjectCalculated = 0;
    Run();
  }

  // A started program with an empty worksheet, to open a file into.
  struct Empty {};
  explicit GeneratedEstimate(Empty) { Start(); }

  void Run() { program_->Commands.Run("Gcxmjs"); }
  hyd::ProjectData Data() {
    hyd::ModPubVar& pub = program_->ModPubVar;
    return {program_->frmzhuct->VSFlexGrid1, pub.ProjectState, pub.DisplaySettings, pub.ResourceTables,
            pub.ProjectRecords};
  }
  // The estimate saved as a project file (once): the yardstick reads and decodes it.
  const std::filesystem::path& File() {
    if (file_.empty()) {
      file_ = std::filesystem::path(folder_.Path()) / "generated.qpj";
      hyd::SaveProjectFile(file_, Data(), kStamp);
    }
    return file_;
  }
  int Rows() { return program_->frmzhuct->VSFlexGrid1.Rows(); }
  std::string FolderPath() const { return folder_.Path(); }
  hyd::ModPubVar& Pub() { return program_->ModPubVar; }
  hyd::HydBudget& Program() { return *program_; }
  // What the program asked or showed (a builder's failure message among it).
  test::ScriptedHost& Host() { return host_; }
  bool Completed() { return program_->frmzhuct->StatusBar1.Panels()("stazt2").Text() == "计算完成"; }

 private:
  void Start() {
    program_ = std::make_unique<hyd::HydBudget>(host_, folder_.Path());
    program_->Services.RegisterFileType = [](std::string_view) {};
    program_->Run();
    host_.AdvanceTime(500);
  }

  std::filesystem::path file_;
  test::TempProgramFolder folder_;
  test::ScriptedHost host_;
  std::unique_ptr<hyd::HydBudget> program_;
};

// One generated and calculated estimate of `quotas` quota rows per size, made on first use.
inline GeneratedEstimate& Estimate(int64_t quotas) {
  static std::map<int64_t, std::unique_ptr<GeneratedEstimate>> estimates;
  std::unique_ptr<GeneratedEstimate>& e = estimates[quotas];
  if (!e) e = std::make_unique<GeneratedEstimate>(static_cast<int>(quotas));
  return *e;
}

// The yardstick of the benchmarks over an estimate: reading and decoding its project file, the
// least that opening it takes.
inline void ReadAndDecode(benchmark::State& state, GeneratedEstimate& estimate) {
  const std::filesystem::path& file = estimate.File();
  for (auto _ : state) {
    Counted counted;
    const std::string text = text::DecodeGb18030(text::ReadFileBytes(file));
    benchmark::DoNotOptimize(text::SplitLines(text));
  }
}

}  // namespace bench
