#pragma once
// A report of the report window printed as a user prints it (打印, every sheet through the hidden
// preview) and the printed pages painted into a PDF by the desktop painter under
// tests/gui-grabs/, to be looked at (pdftoppm turns them into pictures); the PDF's text as
// pdftotext gives it, for the tests to check.
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GuiTest.h"
#include "gui/PrintPainter.h"
#include "reports/TableFixture.h"

namespace test {

class TablePdfFixture : public TableFixture {
 protected:
  void SetUp() override {
    GuiApp();
    TableFixture::SetUp();  // first: its TearDown, which a skip runs too, closes what it opened
    host.SetNow({2026, 5, 1, 9, 5, 7});
    if (const std::string why = NoPdfTools(); !why.empty()) GTEST_SKIP() << why;
  }

  // Prints the report chosen in the window and paints the pages printed into <file>.pdf; the
  // PDF's text ("" without poppler). A report of one item a sheet prints each sheet by itself:
  // `prints` print jobs.
  std::string PrintToPdf(hyd::frmdywj& w, const std::string& file, std::size_t prints = 1) {
    const std::size_t before = host.Printed().size();
    w.Command2.UserClick();  // 打印
    EXPECT_EQ(host.Printed().size(), before + prints);
    EXPECT_TRUE(host.Prompts().empty());
    const std::filesystem::path pdf = GrabPath(file).replace_extension(".pdf");
    std::filesystem::remove(pdf);
    WritePdf(pdf, before);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    return CommandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
  }

  std::string PrintToPdf(const std::string& title, const std::string& file, std::size_t prints = 1) {
    return PrintToPdf(Choose(title), file, prints);
  }

  // pdftotext spaces out the letters of wide cells and the spaced-out titles with blanks of its
  // own: a text without blanks, line breaks or page breaks, to look for a table's texts in.
  static std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](char ch) { return ch == ' ' || ch == '\n' || ch == '\f'; });
    return text;
  }

  // The pages printed in one job: the form feeds pdftotext puts between pages, plus one.
  static int PagesOf(const std::string& text) {
    int pages = 1;
    for (char ch : text)
      if (ch == '\f') ++pages;
    // pdftotext ends the last page with a form feed too.
    return text.empty() ? 0 : (text.back() == '\f' ? pages - 1 : pages);
  }

  // The pages printed from call `from` on, A4 each the way its page is turned, into the file as
  // the program writes its PDF files.
  void WritePdf(const std::filesystem::path& path, std::size_t from) {
    auto layoutOf = [](const print::Page& page) {
      QPageLayout layout(QPageSize(QPageSize::A4),
                         page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
      layout.setMode(QPageLayout::FullPageMode);
      return layout;
    };
    gui::PrintJob job(QString::fromStdString(path.string()));
    for (std::size_t i = from; i < host.Printed().size(); ++i)
      for (const print::Page& page : host.Printed()[i].pages) EXPECT_TRUE(job.Add({page}, layoutOf(page)));
    EXPECT_TRUE(job.End());
  }
};

}  // namespace test
