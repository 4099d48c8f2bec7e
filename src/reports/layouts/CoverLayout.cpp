// The cover's page: column 1 of the cover grid printed line by line as paragraphs, each format
// with its own sizes, alignment and spacing on A4 and on A3. No table, no page frame.
#include <exception>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/print/Document.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/BillLayouts.h"
#include "reports/layouts/BillPageParts.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;

std::string Breaks(int k) {
  std::string s;
  for (int i = 0; i < k; ++i) s += "\r\n";
  return s;
}

// One paragraph of the cover: its text, size on A4 and A3, alignment.
struct CoverParagraph {
  std::string text;
  double a4, a3;
  int align;
};

// The date paragraph of format 1 and of format 2 of an estimate; none for an option that prints
// none. With 打印编制日期 a date without a blank is printed whole.
bool DateParagraph(const ReportPageOptions& o, const std::string& compileDate, const vb::DateTime& now,
                   std::string& text) {
  const std::string& choice = o.dateChoice;
  const std::string trimmed = text::Trim(compileDate);
  if (choice == "打印当前日期") text = "\r\n" + vb::ShortDateText(now);
  else if (choice == "打印编制日期" && !trimmed.empty()) text = "\r\n" + trimmed.substr(0, trimmed.find(' '));
  else if (choice == "打印当前日期时间") text = "\r\n" + vb::ShortDateText(now) + "  " + vb::TimeText(now);
  else if (choice == "打印编制日期时间") text = "\r\n" + compileDate;
  else if (choice == "不打印日期时间") text.clear();
  else return false;
  return true;
}

std::vector<CoverParagraph> ParagraphsOf(int format, bool bill, const grid::Grid& g, const ReportPageOptions& o,
                                         const std::string& compileDate, const vb::DateTime& now) {
  const auto row = [&g](int r) { return GridCell(g, r, 1); };
  const std::string blanks28(28, ' '), blanks17(17, ' ');
  std::vector<CoverParagraph> p;
  const auto date = [&](double a4, double a3) {
    std::string text;
    if (DateParagraph(o, compileDate, now, text)) p.push_back({text, a4, a3, kAlignCenter});
  };
  const bool a3 = o.paperA3 && !o.paperA4;
  switch (format) {
    case 0: {
      const int rows = g.Rows();
      p.push_back({Breaks(2) + row(1) + Breaks(2), 28, 34, kAlignCenter});
      for (int r = 2; r <= rows - 3; ++r) p.push_back({Breaks(3) + row(r), 16, 22, kAlignLeft});
      for (int r = rows - 2; r <= rows - 1; ++r) p.push_back({Breaks(4) + row(r), 16, 22, kAlignCenter});
      break;
    }
    case 1:
      p.push_back({Breaks(2) + row(1) + Breaks(1), 26, 32, kAlignCenter});
      p.push_back({Breaks(1) + row(2) + Breaks(1), 22, 28, kAlignCenter});
      p.push_back({Breaks(1) + row(3) + Breaks(1), 18, 24, kAlignCenter});
      p.push_back({Breaks(1) + row(4) + Breaks(a3 ? 4 : 2), 22, 28, kAlignCenter});
      p.push_back({Breaks(1) + row(5) + Breaks(1), 22, 28, kAlignLeft});
      p.push_back({Breaks(1) + row(6) + Breaks(1), 22, 28, kAlignLeft});
      p.push_back({Breaks(1) + blanks28 + row(7) + Breaks(1), 22, 28, kAlignLeft});
      p.push_back({Breaks(1) + blanks28 + row(8) + Breaks(1), 22, 28, kAlignLeft});
      p.push_back({Breaks(1) + row(9) + Breaks(1), 22, 28, kAlignCenter});
      date(22, 28);
      break;
    case 2:
      if (bill) {
        p.push_back({Breaks(2) + row(1) + Breaks(1), 24, 30, kAlignCenter});
        p.push_back({Breaks(1) + row(2) + Breaks(1), 28, 34, kAlignCenter});
        p.push_back({row(3) + Breaks(1), 18, 24, kAlignCenter});
        p.push_back({Breaks(1), 18, 24, kAlignLeft});
        for (int r = 4; r <= 8; ++r) p.push_back({Breaks(3) + row(r), 18, 24, kAlignLeft});
        p.push_back({Breaks(2) + row(9), 18, 24, kAlignLeft});
      } else {
        p.push_back({Breaks(2) + row(1) + Breaks(1), 26, 32, kAlignCenter});
        p.push_back({Breaks(1) + row(2) + Breaks(1), 22, 28, kAlignCenter});
        p.push_back({Breaks(1) + row(3) + Breaks(1), 16, 22, kAlignCenter});
        p.push_back({Breaks(1) + row(4) + Breaks(a3 ? 3 : 1), 16, 22, kAlignLeft});
        p.push_back({Breaks(1) + row(5) + Breaks(1), 16, 22, kAlignLeft});
        p.push_back({Breaks(1) + row(6) + Breaks(1), 16, 22, kAlignLeft});
        p.push_back({Breaks(1) + blanks17 + row(7) + Breaks(1), 18, 24, kAlignLeft});
        p.push_back({Breaks(1) + blanks17 + row(8) + Breaks(1), 18, 24, kAlignLeft});
        p.push_back({Breaks(1) + row(9) + Breaks(1), 18, 24, kAlignCenter});
        date(18, 24);
      }
      break;
    case 3:
      if (!bill) break;  // an estimate has no tender cover
      // The title is smaller on A3 than on A4.
      p.push_back({Breaks(2) + row(1) + Breaks(1), 28, 24, kAlignCenter});
      p.push_back({Breaks(3), 18, 24, kAlignLeft});
      for (int r = 3; r <= 9; ++r) p.push_back({Breaks(3) + row(r), 18, 24, kAlignLeft});
      break;
    default:
      break;
  }
  return p;
}

}  // namespace

void CoverLayout::Draw(frmdyyl& preview) const {
  print::Document& doc = preview.vp.Doc();
  ReportPageSource& source = preview.Source();
  try {
    const ReportPageOptions o = source.Options();
    const int format = vb::FixTo<int>(vb::Val(o.variant));
    const bool a3 = o.paperA3 && !o.paperA4;
    const std::vector<CoverParagraph> paragraphs =
        ParagraphsOf(format, o.projectKind == 3, source.ReportGrid(), o, source.CompileDate(), preview.GetHost().Now());
    const auto draw = [&](double scale) {
      doc.Clear();
      if (format == 0 || format == 2 || format == 3) doc.SetOrientation(print::kPortrait);
      if (format == 1) doc.SetOrientation(print::kLandscape);
      preview.Text1.SetText(std::to_string(source.CurrentSheetNo()));
      doc.StartDoc();
      doc.font.name = o.titleFontName;
      // Regular weight whatever a table drawn before left set.
      doc.font.bold = false;
      doc.font.italic = false;
      doc.textAlign = kAlignCenter;
      for (std::size_t k = 0; k < paragraphs.size(); ++k) {
        const CoverParagraph& p = paragraphs[k];
        doc.font.size = (a3 ? p.a3 : p.a4) * scale;
        doc.textAlign = p.align;
        // Only the title of the default cover is underlined.
        if (format == 0) doc.font.underline = k == 0;
        doc.Paragraph(p.text);
      }
      doc.EndDoc();
    };
    // The cover is one sheet: where the lines and their spacing would run onto a second page
    // (our line height is the font's, a little taller than the sizes were chosen for), every
    // size shrinks by the same step until they fit.
    double scale = 1;
    draw(scale);
    while (doc.PageCount() > 1 && scale > 0.55) {
      scale -= 0.05;
      draw(scale);
    }
  } catch (const std::exception&) {
    preview.GetHost().MsgBox("预览附表30时发生错误,请稍后试试", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
