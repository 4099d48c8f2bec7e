// Table 03 of the sample estimate, opened and calculated, written from its preview as a PDF: the
// file a user prints to PDF. With HYD_PDF_OUT set the PDF is kept at that path, to be rendered to
// PNG and looked at (see the README's development notes); otherwise it goes to a temporary folder.
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GuiTest.h"
#include "gui/PrintPainter.h"
#include "reports/TableFixture.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/preview/frmdyyl.h"

namespace {

class SamplePdf : public test::TableFixture {
 protected:
  void SetUp() override {
    test::GuiApp();
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
    OpenSample();
  }
};

TEST_F(SamplePdf, Table03OfTheSampleEstimate) {
  Choose("03表  建筑安装工程费计算表");
  ASSERT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
  hyd::frmdyyl& preview = Program().Module<hyd::PreviewWindows>().frmdyyl.Get();
  const auto& doc = preview.vp.Doc();
  ASSERT_FALSE(doc.Pages().empty());

  const char* kept = std::getenv("HYD_PDF_OUT");
  const std::filesystem::path pdf =
      kept && *kept ? std::filesystem::path(kept)
                    : std::filesystem::temp_directory_path() / ("hyd_table03_" + std::to_string(::getpid()) + ".pdf");
  if (pdf.has_parent_path()) std::filesystem::create_directories(pdf.parent_path());
  ASSERT_TRUE(gui::WritePdf(doc, QString::fromStdString(pdf.string())));
  QFile file(QString::fromStdString(pdf.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(4) == "%PDF");
  file.close();
  if (const int pages = test::PdfPages(pdf); pages >= 0) {
    EXPECT_EQ(static_cast<size_t>(pages), doc.Pages().size());
  }
  preview.Unload();
  if (!(kept && *kept)) std::filesystem::remove(pdf);
}

}  // namespace
