#pragma once
// A stand-in for the report window as the preview reads it: a report grid, the options, the sheet
// counters and the item boxes (the choices are recorded; onChoose may rebuild the grid).
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/Grid.h"
#include "reports/preview/ReportPageSource.h"

namespace test {

class FakeReportWindow : public hyd::ReportPageSource {
 public:
  FakeReportWindow() { Fill(46, 6); }

  // A grid of `rows` rows: captions "列0"… in row 0, cells "r,c" below.
  void Fill(int rows, int cols) {
    grid.SetRows(rows);
    grid.SetCols(cols);
    for (int c = 0; c < cols; ++c) {
      grid.SetColWidth(c, 1200);
      grid.SetTextMatrix(0, c, "列" + std::to_string(c));
      for (int r = 1; r < rows; ++r) grid.SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
    }
  }

  int CurrentReportNo() const override { return report; }
  int CurrentSheetNo() const override { return sheet; }
  void SetCurrentSheetNo(int s) override { sheet = s; }
  int SheetCount() const override { return sheets; }
  const grid::Grid& ReportGrid() const override { return grid; }
  hyd::ReportPageOptions Options() const override { return options; }
  void ChooseItem(hyd::ItemBox box, int index) override {
    chosen.emplace_back(box, index);
    if (onChoose) onChoose(box, index);
  }
  std::string CompileDate() const override { return compileDate; }
  std::string ResourceName(int code) const override { return "资源" + std::to_string(code); }
  std::string ResourceUnit(int code) const override { return "吨"; }
  double ResourceBudgetPrice(int code) const override {
    const auto at = budgetPrices.find(code);
    return at == budgetPrices.end() ? 0 : at->second;
  }
  ui::Form* OwnerForm() override { return nullptr; }

  int report = 1, sheet = 1, sheets = 2;
  grid::Grid grid{"VSFlexGrid1"};
  hyd::ReportPageOptions options;
  std::vector<std::pair<hyd::ItemBox, int>> chosen;
  std::function<void(hyd::ItemBox, int)> onChoose;
  std::string compileDate;
  std::map<int, double> budgetPrices;
};

}  // namespace test
