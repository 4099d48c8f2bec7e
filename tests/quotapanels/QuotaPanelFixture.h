#pragma once
// A started program whose worksheet holds quota rows shown in the lower quota panes.
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelState.h"
#include "worksheet/WorksheetFixture.h"

namespace test {

namespace qp = hyd::quotapanels;

// A composition line: code, library consumption, typed quantity.
struct Line3 {
  long code;
  const char* consumption;
  const char* typed;
};

class QuotaPanelFixture : public WorksheetFixture {
 protected:
  grid::Grid& Composition() { return Main().VSFlexGrid5; }
  grid::Grid& Properties() { return Main().VSFlexGrid6; }
  hyd::QuotaPanelState& Panel() { return Main().Program().Module<hyd::QuotaPanelState>(); }

  // A quota row with its own RowId, typed in and shown in the panes.
  void TypeQuota(int row, const char* number, const char* quantity = "10") {
    Fill(row, {{col::RowId, std::to_string(100 + row).c_str()}, {col::Quantity, quantity}});
    Type(row, col::QuotaNumber, number);
    Show(row);
  }
  // Makes the row current and shows it in the panes, as the worksheet's row change does.
  void Show(int row) {
    Sheet().Select(row, col::Name);
    State().CurrentRow = row;
    Main().Subydde();
  }
  // The composition line of a code; 0 when none.
  int Line(long code) { return qp::FindLine(Composition(), code); }
  std::string At(long code, int column) { return Composition().TextMatrix(Line(code), column); }

  // Replaces the composition by these lines.
  void SetLines(const std::vector<Line3>& lines, const char* unit = "m3") {
    grid::Grid& g = Composition();
    g.SetRows(1);
    for (const Line3& l : lines) {
      g.AddItem("");
      const int r = g.Rows() - 1;
      g.SetTextMatrix(r, qp::kCode, std::to_string(l.code));
      g.SetTextMatrix(r, qp::kUnit, unit);
      g.SetTextMatrix(r, qp::kQuotaConsumption, l.consumption);
      g.SetTextMatrix(r, qp::kQuantityAdjustment, l.typed);
    }
  }
  void SetProperty(int row, const char* value) { Properties().SetTextMatrix(row, 1, value); }
};

}  // namespace test
