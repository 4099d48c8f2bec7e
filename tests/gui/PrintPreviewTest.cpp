// Print pages on the desktop host: the painter on an image, the preview at several zooms, and a
// PDF file with one page per laid-out page.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "GuiTest.h"
#include "PrintPreviewFixture.h"
#include "gui/PreviewWidget.h"
#include "gui/PrintPainter.h"
#include "platform/print/Document.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedHost.h"

namespace {

using test::PrintPreviewTest;

TEST_F(PrintPreviewTest, PainterDrawsShadingRulesAndText) {
  auto pages = doc.Pages();
  ASSERT_EQ(pages.size(), 2u);
  const double k = 0.1;  // a dot every 10 twips
  QImage image(static_cast<int>(pages[0].width * k), static_cast<int>(pages[0].height * k), QImage::Format_RGB32);
  QPainter p(&image);
  gui::PageFonts fonts;
  gui::PaintPage(p, pages[0], k, fonts);
  p.end();
  image.save(QString::fromStdString(test::GrabPath("print-page-1").string()));
  // The header cell's inside is red; its top-left corner lies on a rule.
  const print::PageCell& head = pages[0].cells[0];
  QColor inside = image.pixelColor(static_cast<int>((head.x + 200) * k), static_cast<int>((head.y + head.height - 20) * k));
  EXPECT_EQ(inside.red(), 255);
  EXPECT_EQ(inside.green(), 0);
  QColor rule = image.pixelColor(static_cast<int>(head.x * k), static_cast<int>((head.y + head.height / 2) * k));
  EXPECT_LT(rule.lightness(), 64);
  EXPECT_FALSE(test::LooksBlank(image));
}

TEST_F(PrintPreviewTest, PreviewShowsEveryPageAtEveryZoom) {
  gui::PreviewWidget preview;
  preview.resize(800, 600);
  preview.show();
  preview.SetDocument(doc);
  EXPECT_EQ(preview.PageCount(), 2);
  EXPECT_EQ(preview.Mode(), gui::PreviewWidget::kWholePage);
  int whole = preview.Zoom();
  EXPECT_GT(whole, 10);
  EXPECT_LT(whole, 100);
  for (int zoom : {25, 100, 200}) {
    preview.SetZoom(zoom);
    EXPECT_EQ(preview.Zoom(), zoom);
    test::Pump(20);
    QImage shot = preview.viewport()->grab().toImage();
    EXPECT_FALSE(test::LooksBlank(shot)) << zoom;
  }
  preview.SetZoom(5000);
  EXPECT_EQ(preview.Zoom(), gui::PreviewWidget::kMaxZoom);
  preview.SetMode(gui::PreviewWidget::kPageWidth);
  EXPECT_GT(preview.Zoom(), whole);
  preview.resize(400, 600);  // follows the window
  test::Pump(20);
  EXPECT_LT(preview.Zoom(), 100);
}

// Each paint draws the pages it shows, and only those: a page scrolled to is drawn where it
// stands, not left the colour behind the pages.
TEST_F(PrintPreviewTest, APageScrolledToIsDrawnWhereItStands) {
  gui::PreviewWidget preview;
  preview.resize(800, 600);
  preview.show();
  preview.SetDocument(doc);
  preview.SetZoom(100);
  const QColor behind = preview.palette().color(QPalette::Dark);
  for (int page : {1, 2}) {
    preview.ShowPage(page);
    test::Pump(20);
    const QImage shot = preview.viewport()->grab().toImage();
    int paper = 0;
    for (int y = 0; y < shot.height(); y += 8)
      for (int x = 0; x < shot.width(); x += 8) paper += shot.pixelColor(x, y).rgb() != behind.rgb();
    EXPECT_GT(paper, (shot.height() / 8) * (shot.width() / 8) / 2) << page;
  }
}

TEST_F(PrintPreviewTest, PdfHasOnePagePerLaidOutPage) {
  auto path = std::filesystem::temp_directory_path() / ("hyd_preview_" + std::to_string(::getpid()) + ".pdf");
  ASSERT_TRUE(gui::WritePdf(doc, QString::fromStdString(path.string())));
  QByteArray bytes;
  {
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bytes = file.readAll();
  }
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 2);
  if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
    const std::string out = test::CommandOutput("pdfinfo '" + path.string() + "'");
    EXPECT_TRUE(std::regex_search(out, std::regex("Pages:\\s+2\n"))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("Page size:.*\\(A4\\)"))) << out;
  }
  // Nothing holds the file once written: Windows lets no one move or delete a file held open.
  std::error_code error;
  EXPECT_TRUE(std::filesystem::remove(path, error)) << error.message();
}

}  // namespace
