// Every figure printed whole: the sample estimate and the sample bill made to carry figures of
// one to twelve digits in every column (each item's quantities times 10^0 … 10^6 in turn, the
// materials' prices times 1 … 1000 in turn, above their limit prices so that 材料补差 carries
// seven digits), every report of the catalogue in every variant printed as a user prints it, and
// every figure of the report grid's visible cells read back from the PDF's text (pdftotext) as
// the grid holds it. A figure cut on paper ("177074" for 1770742.15) is not found.
// Text that is not drawn (a hidden column, 13表's hidden 代号 header) is not in the text either.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/text/PathText.h"
#include "TablePdfFixture.h"
#include "platform/print/Page.h"
#include "platform/vb/Numbers.h"
#include "reports/window/ReportCatalogue.h"
#include "reports/tables/TableFrame.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class FiguresReadBackPdf : public test::TablePdfFixture {
 protected:
  // The sample, calculated; its first priced item (the item row and its quota rows) copied six
  // times below it, copy k with every quantity times 10^k × (1 + 0.137k); the materials' prices times 1 … 1000
  // in turn, every fourth above its limit price; calculated again.
  void Generate(const char* sample) {
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / text::PathOf(sample)));
    hyd::Subdkwj(Main());
    Calculate();
    grid::Grid& ws = Sheet();
    auto quota = [&](int r) { return r < ws.Rows() && vb::Val(ws.TextMatrix(r, col::QuotaNumber)) >= 10000; };
    int item = 1;
    while (item + 1 < ws.Rows() && !(quota(item + 1) && !quota(item))) ++item;
    ASSERT_LT(item + 1, ws.Rows()) << "no priced item";
    int last = item;
    while (quota(last + 1)) ++last;
    const int size = last - item + 1;
    double id = 0;
    for (int r = 1; r < ws.Rows(); ++r) id = std::max(id, vb::Val(ws.TextMatrix(r, col::RowId)));
    for (int k = 6; k >= 1; --k)
      for (int i = size - 1; i >= 0; --i) {
        const int from = item + i, at = last + 1;
        ws.AddItem("", at);
        const int src = from;  // rows above `at` keep their places
        for (int c = 0; c < ws.Cols(); ++c) ws.SetTextMatrix(at, c, ws.TextMatrix(src, c));
        ws.SetTextMatrix(at, col::RowId, hyd::tables::Plain(++id));
        const double q = vb::Val(ws.TextMatrix(at, col::Quantity));
        // Times 10^k and a little more, so that no copy's figure starts like another's.
        if (q != 0) ws.SetTextMatrix(at, col::Quantity, hyd::tables::Plain(q * std::pow(10.0, k) * (1 + 0.137 * k)));
        if (i == 0) ws.SetTextMatrix(at, col::Name, ws.TextMatrix(at, col::Name) + std::to_string(k));
      }
    hyd::ResourceTables& res = Pub().ResourceTables;
    for (long code = 10; code <= 999; ++code) {
      if (res.ResourceBudgetPrice[code] == 0) continue;
      res.ResourceBudgetPrice[code] *= std::pow(10.0, code % 4);
      if (code % 4 == 3) res.ResourceLimitPrice[code] = res.ResourceBudgetPrice[code] / 1000;
    }
    Calculate();
  }

  // The texts of the grid's cells as the sheet shows them: `figures` of the visible cells that
  // read as numbers, `hidden` the texts of columns of width 0, `shown` every visible text.
  static void CellsOf(const grid::Grid& g, std::vector<std::string>& figures, std::set<std::string>& hidden,
                      std::set<std::string>& shown) {
    for (int r = 0; r < g.Rows(); ++r) {
      if (g.RowHeight(r) == 0) continue;
      for (int c = 0; c < g.Cols(); ++c) {
        const std::string t = WithoutBlanks(g.TextMatrix(r, c));
        if (t.empty()) continue;
        if (g.ColWidth(c) == 0) {
          hidden.insert(t);
          continue;
        }
        shown.insert(t);
        if (IsFigure(t)) figures.push_back(t);
      }
    }
  }

  static bool IsFigure(const std::string& t) {
    return vb::IsNumericText(t) && t.find_first_of("0123456789") != std::string::npos;
  }
  static std::string WithoutCommas(std::string t) {
    std::erase(t, ',');
    return t;
  }
  // The figure `t` as drawn prints the grid's figure `g`: the same text, or g rounded to the
  // decimals t shows (the layouts print some columns in whole yuan or to fewer decimals).
  static bool Prints(const std::string& t, const std::string& g) {
    if (t == g) return true;
    const std::string a = WithoutCommas(t), b = WithoutCommas(g);
    const std::size_t point = a.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(a.size() - point - 1);
    const double scale = std::pow(10.0, decimals), x = vb::Val(b);
    const double rounded = (x < 0 ? -1 : 1) * std::floor(std::fabs(x) * scale + 0.5 + 1e-9) / scale;
    return std::fabs(vb::Val(a) - rounded) < 0.5 / scale;
  }
  // `t` is `g` with characters lost: most of g's text from its start, with digits lost before the
  // point ("177074" for 1770742.15), or with a point and no rounding of g ("25720.0" for
  // 25720.08). A whole figure without its cents is a whole-yuan figure, not a cut: a printed total
  // may differ from its own rounding (the sum of the printed figures it adds).
  static bool CutOf(const std::string& t, const std::string& g) {
    if (t.size() < 4 || 2 * t.size() < g.size() || t.size() >= g.size() || g.compare(0, t.size(), t) != 0) return false;
    auto wholeDigits = [](const std::string& x) { return x.substr(0, x.find('.')).size(); };
    return wholeDigits(t) < wholeDigits(g) || (t.find('.') != std::string::npos && !Prints(t, g));
  }

  // The figures the printed pages draw in their table cells, each cell's lines joined.
  std::vector<std::string> DrawnFigures(std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < host.Printed().size(); ++i)
      for (const print::Page& page : host.Printed()[i].pages)
        for (const print::PageCell& cell : page.cells) {
          std::string t;
          for (const std::string& line : cell.lines) t += line;
          t = WithoutBlanks(t);
          if (IsFigure(t)) out.push_back(t);
        }
    return out;
  }

  // Every report in every layout: each figure the pages draw is in the PDF's text as drawn; no
  // drawn figure is a grid figure with characters lost; no hidden column's text is in the file.
  void ReadBackEveryReport(const std::string& kind) {
    hyd::frmdywj& w = Open();
    for (int i = 0; i < w.Combo11.ListCount(); ++i) {
      if (!w.Combo11.ItemEnabled(i)) continue;
      const std::string title = w.Combo11.List(i);
      Choose(title);
      // A report without layouts hides the box, which keeps the last report's list.
      const bool layouts = !hyd::VariantsOf(w.Report().CurrentReportNo, Pub().ProjectState.ProjectKind).empty();
      const int variants = layouts ? w.Combo1.ListCount() : 1;
      for (int v = 0; v < variants; ++v) {
        if (layouts) w.Combo1.UserSelect(v);
        SCOPED_TRACE(title + (layouts ? " / " + w.Combo1.Text() : std::string()));
        host.ClearPrompts();
        std::vector<std::string> figures;
        std::set<std::string> hidden, shown;
        CellsOf(w.VSFlexGrid1, figures, hidden, shown);
        const std::size_t before = host.Printed().size();
        w.Command2.UserClick();  // 打印
        for (const auto& prompt : host.Prompts()) ADD_FAILURE() << prompt.text;
        ASSERT_GT(host.Printed().size(), before);
        const std::filesystem::path pdf =
            test::GrabPath("readback-" + kind + "-" + std::to_string(i) + "-" + std::to_string(v)).replace_extension(".pdf");
        std::filesystem::remove(pdf);
        WritePdf(pdf, before);
        const std::string text = WithoutBlanks(test::CommandOutput("pdftotext '" + pdf.string() + "' - 2>/dev/null"));
        ASSERT_FALSE(text.empty());
        const std::vector<std::string> drawn = DrawnFigures(before);
        const std::set<std::string> known(figures.begin(), figures.end());
        int faults = 0;
        for (const std::string& t : drawn)
          if (text.find(t) == std::string::npos && ++faults <= 5) ADD_FAILURE() << "drawn figure not in the PDF's text: " << t;
        for (const std::string& t : std::set<std::string>(drawn.begin(), drawn.end())) {
          if (known.count(t)) continue;
          for (const std::string& g : known)
            if (CutOf(t, g) && ++faults <= 10) ADD_FAILURE() << "printed " << t << " for " << g;
        }
        // A hidden column's text is on no page, unless a visible cell says the same.
        for (const std::string& h : hidden)
          if (!shown.count(h) && !IsFigure(h) && text.find(h) != std::string::npos && ++faults <= 10)
            ADD_FAILURE() << "hidden text in the PDF: " << h;
        // Kept to be looked at where something was wrong.
        if (faults == 0) std::filesystem::remove(pdf);
      }
    }
  }
};

TEST_F(FiguresReadBackPdf, EveryReportOfAnEstimate) {
  Generate("示例概算.qpj");
  ReadBackEveryReport("estimate");
}

TEST_F(FiguresReadBackPdf, EveryReportOfABill) {
  Generate("示例清单.qpj");
  ReadBackEveryReport("bill");
}

// 13表's print layout hides its 代号 column (a column 1 twip wide): neither its header nor the
// codes under it are drawn, so neither is in the file's text.
TEST_F(FiguresReadBackPdf, HiddenColumnOfTable13IsNotInTheText) {
  OpenSample();
  hyd::frmdywj& w = Choose("13表  材料预算单价计算表");
  const grid::Grid& g = w.VSFlexGrid1;
  ASSERT_EQ(g.TextMatrix(0, 2), "代号");
  const std::string text = WithoutBlanks(PrintToPdf(w, "table13-hidden"));
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find("代号"), std::string::npos);
  // The materials' names are drawn, their codes beside them are not.
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    const std::string name = WithoutBlanks(g.TextMatrix(r, 1)), code = WithoutBlanks(g.TextMatrix(r, 2));
    if (name.empty() || code.empty()) continue;
    EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_EQ(text.find(name + code), std::string::npos) << name << code;
  }
}

}  // namespace
