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
#include <vector>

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

// The rules filled as runs of dots on an image set the very dots Qt's own lines do: every
// scale of the preview (one-dot pens below 100 %, wider above, which stay lines), origins between
// dots, rules either way round, partly or wholly off the image, shorter than a dot, and a painter
// whose view is shifted as a widget's in its window is.
TEST(PageRules, FilledRunsSetTheDotsOfTheLines) {
  test::GuiApp();
  struct Case {
    double k;        // dots a twip
    QPointF origin;  // the page's top-left corner, dots
    QPoint view;     // the painter's view shifted by whole dots
  } cases[] = {
      {96 / 1440.0 * 0.37, {12, 12}, {0, 0}},          // whole page, the preview's default
      {96 / 1440.0 * 0.61, {12.5, 7.25}, {0, 0}},      // an origin between dots
      {96 / 1440.0 * 1.0, {12, -300.6}, {0, 0}},       // 100 %: still one dot; scrolled down
      {96 / 1440.0 * 0.25, {-3.49, 0.51}, {17, 23}},   // the view shifted
      {96 / 1440.0 * 1.5, {12, 12}, {0, 0}},           // wider pens: lines as before
      {1440 / 1440.0 * 0.5, {0.3, 0.7}, {0, 0}},       // a printer's resolution
  };
  // Twips, as PaintPage hands them on: along a row's top or a column's side, some the other way
  // round, some beyond the image, one of a fortieth of a dot.
  std::vector<QLineF> twips;
  for (int i = 0; i < 60; ++i) {
    const double a = 13.37 * i * i - 400 + 0.731 * i, b = a + 97.3 * (i % 7) + 0.013 * i + 0.2;
    const double at = 211.9 * i - 250 + 0.37 * (i % 5);
    twips.push_back(i % 3 == 0 ? QLineF(b, at, a, at) : QLineF(a, at, b, at));
    twips.push_back(i % 4 == 1 ? QLineF(at, b, at, a) : QLineF(at, a, at, b));
  }
  twips.push_back(QLineF(1000, 1000, 1000.4, 1000));
  twips.push_back(QLineF(2000, 1000, 2000, 1000.4));
  twips.push_back(QLineF(3000, 1000, 3000, 1000));  // a dot and a slanted line: drawn as lines
  twips.push_back(QLineF(3000, 1500, 3900, 2100));
  for (const Case& c : cases) {
    QList<QLineF> lines;
    for (const QLineF& t : twips) lines.push_back(QLineF(t.x1() * c.k, t.y1() * c.k, t.x2() * c.k, t.y2() * c.k));
    // And ends and sides on every 64th of a dot, and a hair either side of it, where the stroker's
    // fixed point rounds.
    for (int m = 0; m < 64; ++m)
      for (double hair : {0.0, 1e-9, -1e-9}) {
        const double at = 20 + 3 * m + m / 64.0 + hair, from = 7 + m / 64.0 - hair, to = 300 + m / 32.0 + hair;
        lines.push_back(QLineF(from, at, to, at));
        lines.push_back(QLineF(at + 250, from, at + 250, to));
      }
    const auto paint = [&](bool filled) {
      QImage image(640, 480, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter p(&image);
      if (!c.view.isNull()) {
        p.setViewport(QRect(c.view, image.size()));
        p.setWindow(QRect(QPoint(0, 0), image.size()));
      }
      p.translate(c.origin);
      QPen pen(Qt::black);
      pen.setWidthF(std::max(1.0, 15 * c.k));
      p.setPen(pen);
      if (filled) gui::DrawRules(p, lines);
      else p.drawLines(lines);
      return image;
    };
    const QImage filled = paint(true), drawn = paint(false);
    int differ = 0, ruled = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        differ += filled.pixel(x, y) != drawn.pixel(x, y);
        ruled += drawn.pixel(x, y) != qRgb(255, 255, 255);
      }
    EXPECT_EQ(differ, 0) << "scale " << c.k << " origin " << c.origin.x() << "," << c.origin.y();
    EXPECT_GT(ruled, 200) << c.k;  // the rules are on the image
  }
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
