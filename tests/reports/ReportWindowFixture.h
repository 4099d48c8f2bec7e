#pragma once
// A started program whose project counts as calculated, with small test builders in the report
// builder table, and the report window opened on it (loaded without being shown).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/ProgramFixture.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace test {

class ReportWindowFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
    Pub().ProjectState.ProjectCalculated = 1;
    Pub().ProjectState.ProjectKind = 1;
  }

  hyd::ReportBuilderTable& Builders() { return Program().Module<hyd::ReportWindows>().Builders; }
  hyd::ReportSettings& Report() { return Pub().ProjectRecords.ReportSettings; }
  hyd::frmdywj& Open() { return Program().Module<hyd::ReportWindows>().frmdywj.Get(); }
  bool IsOpen() { return Program().Module<hyd::ReportWindows>().frmdywj.IsLoaded(); }

  // A builder that writes `rows` (cells separated by "|") under the title and counts the sheets
  // with the report's own rule.
  void RegisterTable(int16_t number, std::string title, std::vector<std::string> rows) {
    hyd::ReportBuilder b;
    b.Build = [number, title, rows](hyd::frmdywj& w) {
      ++w.Program().Module<Counts>().builds[number];
      grid::Grid& g = w.VSFlexGrid1;
      g.Clear();
      g.SetRows(static_cast<int>(rows.size()));
      int cols = 1;
      for (const std::string& r : rows) cols = std::max(cols, 1 + static_cast<int>(std::count(r.begin(), r.end(), '|')));
      g.SetCols(cols);
      g.SetFixedRows(1);
      g.SetFixedCols(0);
      for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        std::string line = rows[r];
        int c = 0;
        for (std::size_t at; (at = line.find('|')) != std::string::npos; line = line.substr(at + 1))
          g.SetTextMatrix(r, c++, line.substr(0, at));
        g.SetTextMatrix(r, c, line);
      }
      w.Label2.SetCaption(title);
      w.Text7.SetText(title);
      const auto rule = hyd::SheetRuleOf(number, w.Combo1.Text());
      w.SetSheetLabels(1, rule ? hyd::SheetCountOf(*rule, g.Rows()) : int16_t{1});
    };
    Builders().Register(number, std::move(b));
  }

  // How often each test builder ran, per program.
  struct Counts {
    explicit Counts(hyd::HydBudget&) {}
    std::map<int16_t, int> builds;
  };
  int Builds(int16_t number) { return Program().Module<Counts>().builds[number]; }
};

}  // namespace test
