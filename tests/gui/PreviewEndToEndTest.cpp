// A report built in the report window, previewed, printed (the pages printed also go to a PDF
// file here), exported as RTF and written as a workbook: the whole road of a report's output.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "GuiTest.h"
#include "gui/PrintPainter.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "reports/ReportWindowFixture.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/preview/frmdyyl.h"

namespace {

std::string RtfText(const std::string& s) {
  std::string out;
  for (char32_t c : text::ToU32(s))
    out += c < 0x80 ? std::string(1, static_cast<char>(c))
                    : "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(c))) + "\\'3f";
  return out;
}

// The pages the program printed, one PDF page each.
void WritePrintedPages(const std::vector<test::ScriptedHost::PrintCall>& calls, const std::filesystem::path& path) {
  QPdfWriter writer(QString::fromStdString(path.string()));
  writer.setResolution(720);
  QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  layout.setMode(QPageLayout::FullPageMode);
  writer.setPageLayout(layout);
  // Declared after the writer, so it is destroyed first and finishes the document; the file can be
  // read once the function returns.
  QPainter painter(&writer);
  gui::PageFonts fonts;
  bool first = true;
  for (const auto& call : calls)
    for (const print::Page& page : call.pages) {
      // The painter has already begun the first page, so asking for one here too would leave a
      // blank page in front.
      if (!first) writer.newPage();
      first = false;
      // Page coordinates count 1440 to the inch, so at 720 dpi the scale is 0.5.
      gui::PaintPage(painter, page, writer.logicalDpiX() / 1440.0, fonts);
    }
}

class PreviewEndToEnd : public test::ReportWindowFixture {
 protected:
  void SetUp() override {
    test::GuiApp();
    ReportWindowFixture::SetUp();
    // The process id keeps test runs going on side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("hyd_preview_e2e_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    ReportWindowFixture::TearDown();
  }
  std::filesystem::path folder;
};

TEST_F(PreviewEndToEnd, BuiltReportIsPreviewedPrintedExportedAndWritten) {
  std::vector<std::string> rows = {"编号|项 目 名 称|单 位|数 量|单 价|合 价"};
  for (int i = 1; i <= 45; ++i) rows.push_back(std::to_string(i) + "|开挖" + std::to_string(i) + "|m3|10|2.5|25");
  RegisterTable(5, "建筑工程概算表", rows);
  hyd::frmdywj& w = Open();
  w.Combo11.SetText("05表  建筑工程概算表");
  w.Combo11_Click();
  ASSERT_EQ(Report().SheetCount, 2);

  const std::filesystem::path rtf = folder / u8"5表 1";
  // Registered before the click that opens the preview, because the handler stands in for the
  // person while the form is modal and has to unload it itself.
  host.OnModal<hyd::frmdyyl>("frmdyyl", [&](hyd::frmdyyl& p) {
    EXPECT_EQ(p.Text2.Text(), "2");
    EXPECT_FALSE(p.vp.Doc().Pages().empty());
    // The answer must be waiting before the menu click asks for a file name. It has no extension;
    // the export adds .rtf, as the read below shows.
    host.AnswerSaveFile(rtf.string());
    p.munrtf.UserClick();
    p.Command15.UserClick();  // both sheets
    p.Unload();
  });
  w.Command3.UserClick();
  EXPECT_EQ(host.ModalForms().back(), "frmdyyl");
  EXPECT_EQ(Report().CurrentSheetNo, 1);  // the close puts the report window back on sheet 1

  const std::string written = text::ReadFileBytes(rtf.string() + ".rtf");
  EXPECT_NE(written.find(RtfText("建筑工程概算表")), std::string::npos);
  EXPECT_NE(written.find(RtfText("开挖30")), std::string::npos);
  EXPECT_EQ(written.find(RtfText("开挖31")), std::string::npos);

  // The host's list of prints keeps growing: two from Command15 here, two more from Command2
  // below, hence four PDF pages.
  ASSERT_EQ(host.Printed().size(), 2u);
  w.Command2.UserClick();  // 打印: through the hidden preview, which goes again afterwards
  EXPECT_EQ(host.Printed().size(), 4u);
  EXPECT_FALSE(Program().Module<hyd::PreviewWindows>().frmdyyl.IsLoaded());
  const std::filesystem::path pdf = folder / "printed.pdf";
  WritePrintedPages(host.Printed(), pdf);
  // A negative count means no tool could read the PDF; the test goes on instead of skipping, since
  // the workbook is still to be checked.
  if (const int pages = test::PdfPages(pdf); pages >= 0) {
    EXPECT_EQ(pages, 4);
  }

  w.Command6.UserClick();  // 到Excel
  ASSERT_FALSE(host.ShellOpened().empty());
  const std::string book = host.ShellOpened().back();
  EXPECT_EQ(book.substr(book.size() - 5), ".xlsx");
  // An .xlsx file is a zip archive, which starts with these two letters.
  EXPECT_EQ(text::ReadFileBytes(book).substr(0, 2), "PK");
  // The test did not choose this path, so it does not count on TearDown's folder removal to delete
  // the workbook.
  std::filesystem::remove(book);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
}

}  // namespace
