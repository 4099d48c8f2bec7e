// Table 01, the summary estimate: every row that carries an amount (or, condensed, every standard
// row) with its amount in the column of its part and the row total.
#include <array>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/tables/WholeYuanTotals.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

// Cells are written by position: 2 to 4 hold the parts and 5 the row total, so a new order here
// must be matched in RunningColumn and in the summing loop.
constexpr std::array<ColumnSpec, 6> kColumns{{
    {"编号", 850, kLeft},
    {"工程或费用名称", 3000, kLeft},
    {"建安工程费", 1200, kRight},
    {"设备购置费", 1200, kRight},
    {"独立费用", 1200, kRight},
    {"合  计", 1400, kRight},
}};

// The column of the estimate part the walk is in, after the row with this RowId.
int RunningColumn(int current, double id) {
  int c = current;
  // This broad case has to come first, since the tests below overwrite it for 82 to 86. An id of
  // 98 or more matches nothing and keeps the current column: after 82 gives 2, a row with id 120
  // stays in 2, while one with id 90 goes to 5.
  if (id < 98) c = 5;
  if (id == 82) c = 2;
  if (id == 83 || id == 84) c = 3;
  if (id == 85) c = 5;
  if (id == 86) c = 4;
  return c;
}

}  // namespace

std::string_view SummaryTitle(const ModPubVar& pub) {
  constexpr std::string_view kBudgetTitle = "总     预     算     表";
  // Project kind 3 is settled before the stage is read; a stage matching neither text below gets
  // the same title.
  if (pub.ProjectState.ProjectKind == 3) return kBudgetTitle;
  const std::string stage = text::Trim(pub.ProjectRecords.ProjectProperties.ProjectStage);
  if (stage == "可行性研究估算") return "总 可 行 性 研 究 估 算 表";
  if (stage == "概算项目") return "总     概     算     表";
  return kBudgetTitle;
}

void BuildTable01(frmdywj& w) {
  RunTrapped(w, "表1发生错误，请点击计算按钮后再预览或打印", [&] {
    const ModPubVar& pub = Pub(w);
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    w.Combo6.SetText("9");
    SetTitle(w, SummaryTitle(pub));
    LayOut(g, ws.Rows() <= 2 ? 3 : ws.Rows() + 1, kColumns, 0);

    const bool bill = pub.ProjectState.ProjectKind == 3;
    const bool condensed = text::Trim(w.Combo11.Text()) == "01-1表  汇总概（估）算表";
    // The table prints whole yuan: an estimate's totals as the sums of the figures printed above them.
    const std::vector<double> whole = bill ? std::vector<double>() : EstimateWholeYuanFigures(ws);
    int c = 4;
    int r = 1;
    for (int k = 1; k < ws.Rows(); ++k) {
      const double quota = vb::Val(ws.TextMatrix(k, col::QuotaNumber));
      const double id = vb::Val(ws.TextMatrix(k, col::RowId));
      // Runs before the listed test, because a row left out of the table can still move the column
      // for the rows after it.
      c = RunningColumn(c, id);
      const grid::TextRef amount = ws.TextMatrix(k, col::BuildInstallCost);
      bool listed;
      int into;
      if (bill) {
        listed = condensed ? id <= 50 : quota < 1;
        into = 2;
      } else {
        listed = condensed ? id <= 99 : vb::Val(amount) > 0 && quota < 1;
        into = c;
        // Only this row is diverted; c stays 3 for the rows that follow.
        if (c == 3 && text::Trim(ws.TextMatrix(k, col::RowKind)) != "DJ") into = 2;
      }
      if (!listed) continue;
      const std::string& prefix = LevelPrefix(pub, LevelOf(ws.TextMatrix(k, col::Level)));
      g.SetTextMatrix(r, 0, prefix + text::Trim(ws.TextMatrix(k, col::ItemNumber)));
      g.SetTextMatrix(r, 1, prefix + ws.TextMatrix(k, col::Name));
      const double figure = whole.empty() ? 0 : whole[static_cast<std::size_t>(k)];
      // The figures are indexed by worksheet row k, not by output row r. With no figures, the
      // worksheet's own text is copied.
      g.SetTextMatrix(r, into, whole.empty() || (figure == 0 && vb::Val(amount) == 0) ? amount : Plain(figure));
      ++r;
    }
    // Drops the spare rows, so the loops below and the sheet count see only filled ones.
    g.SetRows(r);

    for (int i = 1; i < g.Rows(); ++i) {
      const double s = vb::Val(g.TextMatrix(i, 2)) + vb::Val(g.TextMatrix(i, 3)) + vb::Val(g.TextMatrix(i, 4));
      // A sum of 0 leaves column 5 alone, which keeps an amount placed there directly.
      if (s != 0) g.SetTextMatrix(i, 5, Plain(s));
    }
    const std::string_view pattern = FormatTicked(w) ? "#,###,###,##0" : "####0";
    // Formatting follows the summing because Val stops at a comma and would read "1,234" as 1.
    for (int i = 1; i < g.Rows(); ++i)
      for (int j = 2; j <= 5; ++j) g.SetTextMatrix(i, j, ZeroEmptied(Formatted(g.TextMatrix(i, j), pattern)));
    CountSheets(w, 30);
  });
}

}  // namespace hyd::tables
