// deps: hyd_reports hyd_project hyd_test_support
// 附01 工程量清单 built in the open report window for a generated bill of 10,000 and 50,000
// worksheet rows: items priced over a quota row each (every tenth a "DJ" item instead), a chapter
// every 2,000 rows, one all-risks insurance row. Target: 50,000 rows in at most 200 ms, read as at
// most 10 times reading and decoding the bill's own project file (BM_ReadBill, about 20 ms at
// 50,000 rows) in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedEstimate.h"
#include "Instructions.h"
#include "reports/tables/BillTables.h"
#include "reports/window/ReportWindows.h"
#include "support/NewProject.h"

namespace {

namespace col = hyd::worksheet_columns;

class GeneratedBill {
 public:
  explicit GeneratedBill(int rows) : program_(bench::GeneratedEstimate::Empty{}) {
    hyd::ModPubVar& pub = program_.Pub();
    grid::Grid& sheet = program_.Program().frmzhuct->VSFlexGrid1;
    test::NewProjectRows(pub, sheet, program_.FolderPath(), 3);
    // The standard rows below chapter 一 move below the generated rows.
    const int standard = sheet.Rows();
    std::vector<std::vector<std::string>> moved;
    for (int r = 2; r < standard; ++r) {
      moved.emplace_back();
      for (int c = 0; c < sheet.Cols(); ++c) moved.back().push_back(sheet.TextMatrix(r, c));
    }
    sheet.SetRows(standard + rows);
    for (std::size_t k = 0; k < moved.size(); ++k)
      for (int c = 0; c < sheet.Cols(); ++c) {
        sheet.SetTextMatrix(2 + rows + static_cast<int>(k), c, moved[k][static_cast<std::size_t>(c)]);
        sheet.SetTextMatrix(2 + static_cast<int>(k), c, "");
      }
    int r = 2;
    for (int k = 0; r < 2 + rows; ++k) {
      if (k % 1000 == 999) {
        Row(sheet, r++, "1", "第" + std::to_string(k / 1000 + 2) + "章", "", "", "");
        continue;
      }
      if (k == 500) {
        Row(sheet, r, "2", "按合同条款规定提供建筑工程一切险", "3", "", "8001");
        ++r;
        continue;
      }
      const std::string quantity = std::to_string(k * 7 % 997 + 1) + ".5";
      const std::string price = std::to_string(k % 89 + 10) + ".25";
      if (k % 10 == 9 || r + 1 >= 2 + rows) {
        Row(sheet, r++, "2", "单价项目", quantity, price, "DJ");
        continue;
      }
      Row(sheet, r++, "2", "生成的项目", quantity, price, "");
      sheet.SetTextMatrix(r, col::Name, "生成的定额");
      sheet.SetTextMatrix(r, col::QuotaNumber, std::to_string(10001 + k % 3));
      sheet.SetTextMatrix(r, col::Quantity, quantity);
      sheet.SetTextMatrix(r, col::BuildInstallCost, "1234.56");
      ++r;
    }
    pub.ProjectState.ProjectCalculated = 1;
  }

  hyd::frmdywj& Window() { return program_.Program().Module<hyd::ReportWindows>().frmdywj.Get(); }
  bench::GeneratedEstimate& Program() { return program_; }

 private:
  void Row(grid::Grid& sheet, int r, const char* level, const std::string& name, const std::string& quantity,
           const std::string& price, const char* kind) {
    sheet.SetTextMatrix(r, col::Level, level);
    sheet.SetTextMatrix(r, col::ItemNumber, std::to_string(r));
    sheet.SetTextMatrix(r, col::Name, name);
    sheet.SetTextMatrix(r, col::Unit, "m3");
    sheet.SetTextMatrix(r, col::Quantity, quantity);
    sheet.SetTextMatrix(r, col::UnitPrice, price);
    sheet.SetTextMatrix(r, col::RowKind, kind);
    sheet.SetTextMatrix(r, col::RowId, std::to_string(100 + r));
  }

  bench::GeneratedEstimate program_;
};

GeneratedBill& Bill(int64_t rows) {
  static std::map<int64_t, std::unique_ptr<GeneratedBill>> bills;
  std::unique_ptr<GeneratedBill>& b = bills[rows];
  if (!b) b = std::make_unique<GeneratedBill>(static_cast<int>(rows));
  return *b;
}

void BM_ReadBill(benchmark::State& state) { bench::ReadAndDecode(state, Bill(state.range(0)).Program()); }

void BM_BillTable21(benchmark::State& state) {
  GeneratedBill& bill = Bill(state.range(0));
  hyd::frmdywj& w = bill.Window();
  for (auto _ : state) {
    bench::Counted counted;
    hyd::tables::BuildBillTable21(w);
  }
  if (w.VSFlexGrid1.Rows() < state.range(0) / 2) state.SkipWithError("the bill is short of its items");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ReadBill)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillTable21)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
