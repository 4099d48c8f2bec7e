// Print pages on the desktop host: the painter on an image, the preview at several zooms, and a
// PDF file with one page per laid-out page.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "GuiTest.h"
#include "gui/PreviewWidget.h"
#include "gui/PrintPainter.h"
#include "platform/print/Document.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedHost.h"

namespace {

using print::TableSetting;

// Two pages: a title and a 60-row table with a shaded header (on the scripted host's metrics a
// 10 pt row is 300 twips, 46 to an A4 page).
class PrintPreviewTest : public ::testing::Test {
 protected:
  PrintPreviewTest() : doc(host) {
    test::GuiApp();
    doc.font.size = 10;
    doc.StartDoc();
    doc.textAlign = print::kAlignCenter;
    doc.Paragraph("预览");
    doc.StartTable();
    doc.SetTableCell(TableSetting::kCols, 3.0);
    doc.SetTableCell(TableSetting::kRows, 60.0);
    doc.SetTableCell(TableSetting::kColWidth, 3000.0);
    doc.SetTableCell(TableSetting::kBackColor, std::string("255"), {1, 0});  // red
    for (int r = 1; r <= 60; ++r) doc.SetTableCell(TableSetting::kText, "第" + std::to_string(r) + "行", {r, 1});
    doc.EndTable();
    doc.EndDoc();
  }

  test::ScriptedHost host;
  print::Document doc;
};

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

TEST_F(PrintPreviewTest, PdfHasOnePagePerLaidOutPage) {
  auto path = std::filesystem::temp_directory_path() / ("hyd_preview_" + std::to_string(::getpid()) + ".pdf");
  ASSERT_TRUE(gui::WritePdf(doc, QString::fromStdString(path.string())));
  QFile file(QString::fromStdString(path.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 2);
  if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
    const std::string out = test::CommandOutput("pdfinfo '" + path.string() + "'");
    EXPECT_TRUE(std::regex_search(out, std::regex("Pages:\\s+2\n"))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("Page size:.*\\(A4\\)"))) << out;
  }
  std::filesystem::remove(path);
}

// A PDF that cannot be written whole leaves the file that was there byte for byte and no
// temporary beside it. The limit on file sizes stands for a full disk where no small file system
// can be mounted; a child process takes it, so that nothing else of the tests is limited.
TEST_F(PrintPreviewTest, APdfNotWrittenWholeKeepsTheOldFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hyd_pdf_limit_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "报表.pdf";
  const std::string before = "%PDF-1.4\n" + std::string(3000, 'o') + "\n%%EOF\n";
  text::WriteFileAtomic(path, before);
  // The fonts loaded before the fork, as the child finds them.
  ASSERT_TRUE(gui::WritePdf(doc, QString::fromStdString((folder / "warm.pdf").string())));
  std::filesystem::remove(folder / "warm.pdf");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails (EFBIG) instead of ending the process
    const rlimit limit{4096, 4096};  // the old file's size and more; the new file is larger
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(gui::WritePdf(doc, QString::fromStdString(path.string())) ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "WritePdf said it wrote the file";
  EXPECT_TRUE(text::ReadFileBytes(path) == before) << "the old file was changed";
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
