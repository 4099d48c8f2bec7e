// The text layer of the PDF files the program writes: every character drawn comes out of the
// file (pdftotext, as search and copy read it) as itself. The CJK fonts give one glyph to an
// ideograph and to its look-alike radical (工 and ⼯ U+2F2F, 一 and ⼀, 人 and ⼈, 示 and ⽰, 页 and
// ⻚), and a digit after Latin letters (the 3 of "m3") is drawn with a glyph no character maps to.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "gui/PrintPainter.h"
#include "platform/print/Document.h"
#include "support/ScriptedHost.h"

namespace {

struct Look {
  const char* name;  // the font asked for
  bool bold, italic, underline;
};

// Texts of the reports that came out as radicals, tabs or nothing.
const std::vector<std::string> kTexts = {
    "建设项目名称：示例渠道工程", "一人示工页", "第1页 共5页", "100m3", "m3", "单价（元/m3）", "合计：12,345.67元",
    "人工挖一般土方 Ⅰ～Ⅱ类土", "(一) 建筑工程",
};

// Every look the reports draw with: the body and title faces, bold, slanted and underlined.
const std::vector<Look> kLooks = {
    {"宋体", false, false, false}, {"黑体", true, false, false}, {"仿宋_GB2312", false, false, false},
    {"楷体_GB2312", true, false, false}, {"宋体", false, true, false}, {"宋体", false, false, true},
};

// Characters that stand for an ideograph only in look, and the tab a space came out as.
bool IsLookAlikeOrTab(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'\t' || c == 0xFFFD;
}

std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char ch) { return ch == ' ' || ch == '\n' || ch == '\f'; });
  return text;
}

TEST(PdfTextLayer, EveryCharacterDrawnIsFoundAsItself) {
  if (const std::string why = test::NoPdfTools(); !why.empty()) GTEST_SKIP() << why;
  test::GuiApp();
  test::ScriptedHost host;
  print::Document doc(host);
  doc.StartDoc();
  for (const Look& look : kLooks) {
    doc.font.name = look.name;
    doc.font.bold = look.bold;
    doc.font.italic = look.italic;
    doc.font.underline = look.underline;
    doc.font.size = 10;
    // As flowing text and in table cells, which the painter draws apart.
    for (const std::string& t : kTexts) doc.Paragraph(t);
    doc.StartTable();
    doc.SetTableCell(print::TableSetting::kCols, 2.0);
    doc.SetTableCell(print::TableSetting::kRows, static_cast<double>(kTexts.size()));
    doc.SetTableCell(print::TableSetting::kColWidth, 4000.0);
    for (std::size_t r = 0; r < kTexts.size(); ++r)
      doc.SetTableCell(print::TableSetting::kText, kTexts[r], {static_cast<int>(r) + 1, 2});
    doc.EndTable();
    doc.NewPage();
  }
  doc.EndDoc();
  const std::filesystem::path pdf = test::GrabPath("pdf-text-layer").replace_extension(".pdf");
  std::filesystem::remove(pdf);
  ASSERT_TRUE(gui::WritePdf(doc, QString::fromStdString(pdf.string())));

  const std::string text = test::CommandOutput("pdftotext '" + pdf.string() + "' - 2>/dev/null");
  const std::vector<std::string> pages = [&] {
    std::vector<std::string> out(1);
    for (char ch : text)
      if (ch == '\f') out.emplace_back();
      else out.back().push_back(ch);
    return out;
  }();
  ASSERT_GE(pages.size(), kLooks.size());
  for (std::size_t i = 0; i < kLooks.size(); ++i) {
    SCOPED_TRACE(std::string(kLooks[i].name) + (kLooks[i].bold ? " bold" : "") + (kLooks[i].italic ? " italic" : "") +
                 (kLooks[i].underline ? " underline" : ""));
    const std::string page = WithoutBlanks(pages[i]);
    for (const std::string& t : kTexts) {
      const std::string wanted = WithoutBlanks(t);
      std::size_t found = 0;
      for (std::size_t at = page.find(wanted); at != std::string::npos; at = page.find(wanted, at + 1)) ++found;
      EXPECT_GE(found, 2u) << t << " (once as text, once in its cell)\n" << pages[i];
    }
  }
  for (char32_t c : QString::fromStdString(text).toStdU32String())
    EXPECT_FALSE(IsLookAlikeOrTab(c)) << "U+" << std::hex << static_cast<unsigned>(c);
}

// The mend above has work to do: Qt's own file names the radicals (or tabs), and the mend writes
// a different file. Should a Qt write its PDF files so that the mend no longer finds the maps it
// mends, the file would come back unchanged: this says so instead of the mend going quiet.
TEST(PdfTextLayer, TheMendChangesWhatQtWrote) {
  test::GuiApp();
  test::ScriptedHost host;
  print::Document doc(host);
  doc.StartDoc();
  doc.font.name = "宋体";
  doc.font.size = 10;
  for (const std::string& t : kTexts) doc.Paragraph(t);
  doc.EndDoc();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  gui::DrawnGlyphs drawn;
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(720);
    QPainter painter(&writer);
    gui::PageFonts fonts;
    for (const print::Page& page : doc.Pages()) gui::PaintPage(painter, page, writer.logicalDpiX() / 1440.0, fonts, &drawn);
  }
  const QByteArray raw = buffer.data();
  ASSERT_FALSE(raw.isEmpty());
  ASSERT_FALSE(drawn.Empty());
  EXPECT_NE(gui::MendTextLayer(raw, drawn), raw);

  // Windows' font engines give the font in the file another name than its name table's (Noto
  // Sans CJK SC there is "NotoSansCJKSCRegular", here "NotoSansCJKsc-Regular"): the mend still
  // names 工 (U+5DE5) where Qt wrote its radical. The name is changed in place, of one length, so
  // that the file's byte offsets hold.
  const qsizetype at = raw.indexOf("/BaseFont /");
  ASSERT_GE(at, 0);
  qsizetype end = at + 11;
  while (end < raw.size() && raw[end] != ' ' && raw[end] != '\n' && raw[end] != '/' && raw[end] != '>') ++end;
  const QByteArray name = raw.mid(at + 11, end - at - 11);
  ASSERT_FALSE(name.isEmpty());
  QByteArray windowsName = name;
  windowsName[0] = windowsName[0] == 'W' ? 'V' : 'W';
  QByteArray renamed = raw;
  renamed.replace(name, windowsName);
  ASSERT_FALSE(renamed.contains("<5DE5>"));
  EXPECT_TRUE(gui::MendTextLayer(renamed, drawn).contains("<5DE5>"));
}

}  // namespace
