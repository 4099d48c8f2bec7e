#pragma once
// The generated bill of quantities of the benchmarks: a started main window on the standard bill
// rows with `rows` worksheet rows above them: items priced over a quota row each (a generated quota
// of the estimate's, for the item's quantity), every tenth a "DJ" item instead, a chapter every
// 1,000 items, one all-risks insurance row; calculated once (F5).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedEstimate.h"
#include "reports/window/ReportWindows.h"
#include "support/NewProject.h"

namespace bench {

class GeneratedBill {
 public:
  explicit GeneratedBill(int rows) : program_(GeneratedEstimate::Empty{}) {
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
      GeneratedEstimate::QuotaRow(sheet, r, k);
      sheet.SetTextMatrix(r, col::Quantity, quantity);
      ++r;
    }
    program_.Calculate();
  }

  hyd::frmdywj& Window() { return program_.Program().Module<hyd::ReportWindows>().frmdywj.Get(); }
  GeneratedEstimate& Program() { return program_; }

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

  GeneratedEstimate program_;
};

// One generated bill per size.
inline GeneratedBill& Bill(int64_t rows) {
  static std::map<int64_t, std::unique_ptr<GeneratedBill>> bills;
  std::unique_ptr<GeneratedBill>& b = bills[rows];
  if (!b) b = std::make_unique<GeneratedBill>(static_cast<int>(rows));
  return *b;
}

}  // namespace bench
