#pragma once
// The report builders by report number: the one extension point through which the estimate
// tables, the bill and analysis tables and the cover fill the report window's grid. A report of
// the catalogue without a registered builder is listed but not offered (its title is disabled in
// the report list and choosing it builds nothing).
//
// Registration, in the install function of the part that provides the builder:
//
//   auto& table = program.Module<hyd::ReportWindows>().Builders;
//   hyd::ReportBuilder b;
//   b.Build = [](hyd::frmdywj& w) { BuildTable03(w); };   // xd03bg
//   table.Register(3, std::move(b));
//
// The hooks are called with the open report window; each clears and refills VSFlexGrid1, writes
// the title into Label2 and Text7, and sets the sheet count and labels (frmdywj::SetSheetLabels,
// with SheetCountOf of ReportSheets.h for the row-cut reports). A builder traps its own failures
// and shows its own message.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace hyd {

class frmdywj;

struct ReportBuilder {
  using Hook = std::function<void(frmdywj&)>;
  // The whole report (xdNNbg); run by the report choice and by the options that rebuild it. A
  // report with layout variants reads Combo1 itself (the choice puts the default variant there
  // before it runs).
  Hook Build;
  // The sheet of the item shown in the report's navigator (xd12bg1, xd28bg81, xd41bg1 …): run by
  // the navigator's change and by the options that redraw the current item. Empty for the
  // reports that are not item by item.
  Hook BuildItemSheet;
  // The recalculation after a cell of the report grid was edited (B1ydbh); may be empty.
  Hook Recalculate;
  // The workbook export of this report (dexcelNN); empty: the window's plain export of the grid.
  Hook Export;
};

class ReportBuilderTable {
 public:
  // A second registration for the same number replaces the first.
  void Register(int16_t reportNo, ReportBuilder builder);
  bool Has(int16_t reportNo) const { return Find(reportNo) != nullptr; }
  // nullptr when none is registered (or the entry has no Build).
  const ReportBuilder* Find(int16_t reportNo) const;
  std::vector<int16_t> Numbers() const;

 private:
  std::map<int16_t, ReportBuilder> builders_;
};

}  // namespace hyd
