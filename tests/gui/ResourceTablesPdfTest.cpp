// Tables 02 and 11 of the sample estimate printed as a user prints them (打印 in the report
// window, every sheet through the hidden preview), the printed pages painted into a PDF by the
// desktop painter: tests/gui-grabs/table02.pdf and table11.pdf, to be looked at (pdftoppm turns
// them into pictures). The test checks the pages and their texts.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GuiTest.h"
#include "gui/PrintPainter.h"
#include "reports/TableFixture.h"
#include "reports/preview/PreviewWindows.h"

namespace {

std::string Run(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  char buf[512];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  if (p) ::pclose(p);
  return out;
}

class ResourceTablesPdf : public test::TableFixture {
 protected:
  void SetUp() override {
    test::GuiApp();
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
    OpenSample();
  }

  // The pages printed from call `from` on, landscape A4, into the file.
  void WritePdf(const std::filesystem::path& path, std::size_t from) {
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setResolution(720);
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    QPainter painter(&writer);
    bool first = true;
    for (std::size_t i = from; i < host.Printed().size(); ++i)
      for (const print::Page& page : host.Printed()[i].pages) {
        if (!first) writer.newPage();
        first = false;
        gui::PaintPage(painter, page, writer.logicalDpiX() / 1440.0);
      }
  }
};

TEST_F(ResourceTablesPdf, SampleTablesPrintedToPdf) {
  // Two machines priced as the unit-price window would, so that table 11 has lines.
  Pub().ResourceTables.ResourceBudgetPrice[1001] = 1260.7;
  Pub().ResourceTables.ResourceBudgetPrice[2301] = 1600.1;
  const struct {
    const char* title;
    const char* file;
    std::vector<std::string> texts;
  } cases[] = {
      {"02表  人工、主要材料、机械台班数量汇总表", "table02", {"分项数量", "435.97", "185.2", "场外运输损耗"}},
      {"11表  机械台班单价计算表", "table11", {"调整系数：1", "740.7", "840.1", "长臂液压挖掘机"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::size_t before = host.Printed().size();
    hyd::frmdywj& w = Choose(c.title);
    w.Command2.UserClick();  // 打印
    ASSERT_EQ(host.Printed().size(), before + 1);
    EXPECT_TRUE(host.Prompts().empty());
    const std::filesystem::path pdf = test::GrabPath(c.file).replace_extension(".pdf");
    std::filesystem::remove(pdf);
    WritePdf(pdf, before);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = Run("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    if (text.empty()) continue;  // no poppler on this machine
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

}  // namespace
