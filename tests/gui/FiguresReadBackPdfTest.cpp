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

#include "TablePdfFixture.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/TableFrame.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class FiguresReadBackPdf : public test::TablePdfFixture {
 protected:
  // The sample, calculated, its figures spread over one to twelve digits, calculated again.
  void Generate(const char* sample) {
    host.AnswerOpenFile((ProgramFolder().Folder() / u8"示例文件夹" / sample).string());
    hyd::Subdkwj(Main());
    Calculate();
    grid::Grid& ws = Sheet();
    int item = 0;
    double factor = 1;
    for (int r = 1; r < ws.Rows(); ++r) {
      const bool quota = vb::Val(ws.TextMatrix(r, col::QuotaNumber)) >= 10000;
      if (!quota && !ws.TextMatrix(r, col::Level).empty()) factor = std::pow(10.0, item++ % 7);
      const double q = vb::Val(ws.TextMatrix(r, col::Quantity));
      if (q != 0 && ws.TextMatrix(r, col::RowId) != "16") ws.SetTextMatrix(r, col::Quantity, hyd::tables::Plain(q * factor));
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
  // read as numbers, `hidden` the texts of columns of width 0.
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
        if (vb::IsNumericText(t) && t.find_first_of("0123456789") != std::string::npos) figures.push_back(t);
      }
    }
  }

  void ReadBackEveryReport(const std::string& kind) {
    hyd::frmdywj& w = Open();
    for (int i = 0; i < w.Combo11.ListCount(); ++i) {
      if (!w.Combo11.ItemEnabled(i)) continue;
      const std::string title = w.Combo11.List(i);
      Choose(title);
      const int variants = std::max(w.Combo1.ListCount(), 1);
      for (int v = 0; v < variants; ++v) {
        if (w.Combo1.ListCount() > 0) w.Combo1.UserSelect(v);
        SCOPED_TRACE(title + " / " + w.Combo1.Text());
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
        int missing = 0;
        for (const std::string& f : figures)
          if (text.find(f) == std::string::npos && ++missing <= 5) ADD_FAILURE() << "figure not printed whole: " << f;
        // A hidden column's text is on no page, unless a visible cell says the same.
        for (const std::string& h : hidden)
          if (!shown.count(h) && !vb::IsNumericText(h) && text.find(h) != std::string::npos)
            ADD_FAILURE() << "hidden text in the PDF: " << h;
        std::filesystem::remove(pdf);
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

// 13表 hides its 代号 column: the header is on no page and in no text of the file.
TEST_F(FiguresReadBackPdf, HiddenHeaderOfTable13IsNotInTheText) {
  OpenSample();
  hyd::frmdywj& w = Choose("13表  材料预算单价计算表");
  const grid::Grid& g = w.VSFlexGrid1;
  int hidden = -1;
  for (int c = 0; c < g.Cols(); ++c)
    if (g.ColWidth(c) == 0 && g.TextMatrix(0, c) == "代号") hidden = c;
  ASSERT_GE(hidden, 0) << "13表 has no hidden 代号 column";
  const std::string text = PrintToPdf(w, "table13-hidden");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(WithoutBlanks(text).find("代号"), std::string::npos);
}

}  // namespace
