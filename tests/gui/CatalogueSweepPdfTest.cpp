// Every report the catalogue lists for the sample estimate and the sample bill, printed as a
// user prints it and painted into tests/gui-grabs/sweep-<kind>-<n>.pdf to be looked at: each
// prints without a message and on at least one page with its title on it.
#include <gtest/gtest.h>

#include <string>

#include "TablePdfFixture.h"

namespace {

class CatalogueSweepPdf : public test::TablePdfFixture {
 protected:
  void Sweep(const char* sample, const std::string& kind) {
    host.AnswerOpenFile((ProgramFolder().Folder() / "示例文件夹" / sample).string());
    hyd::Subdkwj(Main());
    Calculate();
    hyd::frmdywj& w = Open();
    for (int i = 0; i < w.Combo11.ListCount(); ++i) {
      if (!w.Combo11.ItemEnabled(i)) continue;
      const std::string title = w.Combo11.List(i);
      SCOPED_TRACE(title);
      Choose(title);
      const std::size_t before = host.Printed().size();
      w.Command2.UserClick();  // 打印
      EXPECT_GT(host.Printed().size(), before);
      for (const auto& prompt : host.Prompts()) ADD_FAILURE() << prompt.text;
      host.ClearPrompts();
      const std::filesystem::path pdf = test::GrabPath("sweep-" + kind + "-" + std::to_string(i)).replace_extension(".pdf");
      WritePdf(pdf, before);
      EXPECT_GE(test::PdfPages(pdf), 1);
    }
  }
};

TEST_F(CatalogueSweepPdf, EveryReportOfTheSampleEstimate) { Sweep("示例概算.qpj", "estimate"); }
TEST_F(CatalogueSweepPdf, EveryReportOfTheSampleBill) { Sweep("示例清单.qpj", "bill"); }

}  // namespace
