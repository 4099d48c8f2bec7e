#pragma once
// The analysis of one worksheet row for the row analyser: what each of its quota rows costs
// (freshly costed), their totals, and the labour, materials and machines they consume.
#include <array>
#include <string>

#include "platform/grid/Grid.h"
#include "platform/vb/Array.h"

namespace hyd {
class HydBudget;
}

namespace hyd::calc {

// The boxes of the tab 摘要: index k is Textk (1 to 16; 0 unused).
using AnalysisBoxes = std::array<std::string, 17>;

// The three grids of the analyser and the analysis state the window keeps.
struct CostAnalysisView {
  grid::Grid& costs;      // VSFlexGrid1, 建安费
  grid::Grid& materials;  // VSFlexGrid2, 工料费
  grid::Grid& machines;   // VSFlexGrid3, 机械费
  AnalysisBoxes& boxes;
  vb::Array<double>& quantities;  // AnalysedResourceQuantities, 0..6010
};

// Captions, widths, fixed rows and alignment of the three grids, with empty data rows.
void SetUpAnalysisGrids(CostAnalysisView& view);
// Empties VSFlexGrid1 from row 2 down (2 data rows left: an empty row 2 and nothing else).
void ClearCostGrid(grid::Grid& costs);

// fxQjs: analyses the row ProjectState.CurrentRow into the view. Each quota row is costed with
// the section multipliers of the item row above it, as the project calculation costs it.
// Failures end it silently, what was written staying.
void AnalyseCurrentRow(HydBudget& program, CostAnalysisView& view);

// Rgcljxtj: adds the resources the quota row `row` consumes to `quantities`.
void AddRowResources(HydBudget& program, int row, vb::Array<double>& quantities);

// R2 and R3 of the analysis: Int(x × 10^n + 0.5) / 10^n.
double AnalysisRound(double x, int decimals);

}  // namespace hyd::calc
