#pragma once
// The estimate tables built in the started program's report window: the sample estimate opened
// and calculated, or a new project whose worksheet a test writes itself; a report grid as text
// and its comparison, cell by cell, with a golden file of tests/reports/golden.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/Str.h"
#include "project/ProjectCommands.h"
#include "reports/ReportWindowFixture.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"
#include "support/WorkbookDump.h"
#include "platform/text/PathText.h"

namespace test {

class TableFixture : public ReportWindowFixture {
 protected:
  using Cells = std::map<int, std::string>;

  // The sample estimate 示例概算.qpj, opened and calculated (F5).
  void OpenSample() {
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例概算.qpj"));
    hyd::Subdkwj(Main());
    Calculate();
  }

  // A sample of the program folder (示例概算.qpj, 示例清单.qpj) made to charge every step of the cost
  // ladder, calculated: after one calculation to fill the compositions, the three quota rows in fee
  // class 1 at measures 5 %, site fee 2 % and indirect fee 8 %; 施工技术装备费 2 %; the stage
  // coefficient 1.05; labour 1 at 90, above its limit 85 (labour is still costed at its budget
  // price); 其他材料费 999 with an extra difference of 0.2; and quota 10001 also using 0.5 of machine
  // 1001 with a limit of 800 under its machine-table budget of 878.2 (520 + 2.7 of 机上人工 2 at 26 +
  // 72 of 柴油 91, priced here at 4), so that 材料补差 holds both a material's and a machine's
  // difference.
  void OpenChargingEveryStep(const std::string& sample) {
    namespace col = hyd::worksheet_columns;
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / text::PathOf(sample)));
    hyd::Subdkwj(Main());
    Calculate();
    hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
    fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 5;
    fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)] = 2;
    fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 8;
    fees.NewFeeRate = 2;
    Pub().ProjectRecords.ProjectProperties.StageCoefficient = 1.05;
    for (int id : {201, 202, 203}) {
      const int r = RowOf(id);
      for (const auto& [c, t] : Cells{{col::FeeClass, "1"}, {col::MeasuresRate, "5"}, {col::SiteFundsRate, "2"},
                                      {col::IndirectRate, "8"}})
        Sheet().SetTextMatrix(r, c, t);
    }
    hyd::ResourceTables& res = Pub().ResourceTables;
    res.ResourceBudgetPrice[1] = 90;
    res.ResourceBudgetPrice[91] = 4;
    res.ResourceLimitPrice[1001] = 800;
    AllowCrewAtTheDefault();
    res.ExtraPriceDifference[999] = 0.2;
    const int r = RowOf(201);
    Sheet().SetTextMatrix(r, col::QuotaComposition, Sheet().TextMatrix(r, col::QuotaComposition) + ",1001,0.5");
    Calculate();
    ASSERT_DOUBLE_EQ(res.ResourceBudgetPrice[1001], 878.2);
  }

  // The machine crews of a sample's machines are left at the program's default of 26 (the
  // samples price only the labour they use), which the end of every run then says.
  void AllowCrewAtTheDefault() {
    host.AllowMsgBox("计算完成，但机上人工（限价85元）的预算单价是程序默认的26元，不是输入的单价；"
                     "请在“预算单价”中输入，或点“参考价”。",
                     ui::kAnswerOk);
  }

  // A new project of the kind (1 estimate, 3 bill) with its standard rows, counted as calculated.
  void NewProject(int kind, int subKind = 0) {
    test::NewProjectRows(Pub(), Sheet(), ProgramFolder().Path(), kind, subKind);
    Pub().ProjectState.ProjectCalculated = 1;
  }

  void Calculate() {
    Pub().ProjectState.ProjectCalculated = 0;
    ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
    ASSERT_EQ(Pub().ProjectState.ProjectCalculated, 1);
  }

  grid::Grid& Sheet() { return Main().VSFlexGrid1; }

  int RowOf(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, hyd::worksheet_columns::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }

  // Inserts a row with RowId `id` right below the row with RowId `below`; returns its row.
  int Insert(int below, int id, const Cells& cells) {
    int r = RowOf(below) + 1;
    Sheet().AddItem("", r);
    Sheet().SetTextMatrix(r, hyd::worksheet_columns::RowId, std::to_string(id));
    for (const auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
    return r;
  }

  // Chooses the report by its title in the open report window, as the user does.
  hyd::frmdywj& Choose(const std::string& title) {
    hyd::frmdywj& w = Open();
    w.Combo11.SetText(title);
    w.Combo11_Click();
    return w;
  }

  // 到Excel on the open report window: the workbook it opened, read back (WorkbookDump.h) and
  // removed.
  std::vector<std::string> ExportedWorkbook(hyd::frmdywj& w) {
    const std::size_t opened = host.ShellOpened().size();
    w.Command6.UserClick();
    if (host.ShellOpened().size() != opened + 1) {
      ADD_FAILURE() << "no workbook opened";
      return {};
    }
    const std::string file = host.ShellOpened().back();
    std::vector<std::string> lines = test::DumpWorkbook(text::PathOf(file));
    std::filesystem::remove(text::PathOf(file));
    return lines;
  }

  // The grid as lines: the title, the sheet labels, then one line per row, cells joined by "|",
  // a line break inside a cell written as the four characters \r\n.
  static std::vector<std::string> Dump(hyd::frmdywj& w) {
    std::vector<std::string> lines{"title=" + w.Text7.Text(), "sheets=" + w.Label1.Caption() + "/" + w.Label3.Caption()};
    const grid::Grid& g = w.VSFlexGrid1;
    for (int r = 0; r < g.Rows(); ++r) {
      std::string line;
      for (int c = 0; c < g.Cols(); ++c) line += (c ? "|" : "") + g.TextMatrix(r, c);
      // A cell of several lines (captions, the cover's lines) keeps to one line of the file.
      for (std::size_t at; (at = line.find("\r\n")) != std::string::npos;) line.replace(at, 2, "\\r\\n");
      lines.push_back(line);
    }
    return lines;
  }

  // Compares the dump cell by cell with golden/<name>.txt (lines starting with "#" are notes).
  // With HYD_UPDATE_GOLDEN set, writes the file instead, to be checked by hand.
  static void ExpectGolden(hyd::frmdywj& w, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".txt");
    const std::vector<std::string> actual = Dump(w);
    std::vector<std::string> notes;
    std::vector<std::string> expected;
    {
      std::ifstream in(file);
      for (std::string line; std::getline(in, line);) (line.rfind("#", 0) == 0 ? notes : expected).push_back(line);
    }
    if (std::getenv("HYD_UPDATE_GOLDEN")) {
      std::ofstream out(file);
      for (const std::string& n : notes) out << n << "\n";
      for (const std::string& l : actual) out << l << "\n";
      return;
    }
    ASSERT_FALSE(expected.empty()) << "no golden file " << file;
    EXPECT_EQ(actual.size(), expected.size()) << name << ": line count";
    for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
      const std::vector<std::string> a = Cut(actual[i]), e = Cut(expected[i]);
      EXPECT_EQ(a.size(), e.size()) << name << " line " << i << ": " << actual[i];
      for (std::size_t c = 0; c < a.size() && c < e.size(); ++c)
        EXPECT_EQ(a[c], e[c]) << name << " line " << i << " cell " << c;
    }
  }

  static std::vector<std::string> Cut(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '|')) cells.push_back(cell);
    if (!line.empty() && line.back() == '|') cells.emplace_back();
    return cells;
  }
};

}  // namespace test
